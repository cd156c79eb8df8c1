#pragma once
// The picture box: lines, circles and text drawn in twips on a persistent image shown in the
// window, which can be put on the clipboard as a picture. What was drawn since the last clear
// is also kept as a list of primitives, so the drawing can be checked without reading pixels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

namespace corvane::platform {

// The sixteen-colour palette by code (0 black ... 15 bright white).
QColor QBColor(int code);

struct Primitive {
    enum Kind { Line, Circle, Text } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips; a circle's centre is (x1, y1)
    double r = 0;
    QColor color;
    QString text;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = {});

    QColor BackColor = Qt::white;
    QColor ForeColor = Qt::black;
    // Where the next Print starts, in twips.
    double CurrentX = 0;
    double CurrentY = 0;

    // Clears the image and the primitives; the text position goes back to the top left.
    void Cls();
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Circle(double x, double y, double r, const QColor& color);
    // Prints one line of text at the current position and moves to the next line; a tab goes
    // to the next tab stop, every eight average character widths.
    void Print(const QString& text);
    double TextHeight() const;
    double TextWidth(const QString& text) const;
    // Where each piece of a printed line between tabs starts, in twips from CurrentX.
    std::vector<double> tabbedStarts(const QString& text) const;

    // The drawing as it is now.
    QImage image() const { return image_; }
    // Clears the clipboard and puts the drawing on it as a picture.
    void putOnClipboard() const;
    const std::vector<Primitive>& primitives() const { return primitives_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    QImage image_;
    std::vector<Primitive> primitives_;
};

} // namespace corvane::platform
