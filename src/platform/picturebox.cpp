/*
 * Records each figure twice, as pixels in an image that outlives repaints and as a primitive with
 * its twips values. The drawing methods fit the image to the widget, paint on it and ask for an
 * update; paintEvent() then merely copies the image to the window. Line() and Print() also move
 * the shared text position, while Circle() leaves it alone.
 */
#include "platform/picturebox.h"

#include "platform/twips.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace corvane::platform {

QColor QBColor(int code) {
    static const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    // Only the low four bits count, so no code reads outside the table: 16 gives entry 0.
    return QColor(palette[code & 15]);
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    // Qt no longer clears the background before a repaint, so paintEvent() must cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Fits the image to the widget, at least 1 by 1 pixel because a painter cannot work on an empty
// image. The old drawing stays at the top left. Growing adds BackColor around it; shrinking cuts
// pixels off for good, though their primitives remain.
void PictureBox::ensureImage() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (image_.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(BackColor);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}

void PictureBox::Cls() {
    ensureImage();
    image_.fill(BackColor);
    primitives_.clear();
    CurrentX = 0;
    CurrentY = 0;
    update();
}

namespace {
QPointF at(double x, double y) {
    return QPointF(x / TwipsPerPixel, y / TwipsPerPixel);
}
} // namespace

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, ForeColor);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    ensureImage();
    {
        QPainter p(&image_);
        // Width 0 makes a cosmetic pen, one pixel wide under any scaling.
        p.setPen(QPen(color, 0));
        p.drawLine(at(x1, y1), at(x2, y2));
    }
    primitives_.push_back({Primitive::Line, x1, y1, x2, y2, 0, color, {}});
    // A Print() straight after a line starts at the line's end point.
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Circle(double x, double y, double r, const QColor& color) {
    ensureImage();
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 1));
        const double rp = r / TwipsPerPixel;
        p.drawEllipse(at(x, y), rp, rp);
    }
    primitives_.push_back({Primitive::Circle, x, y, x, y, r, color, {}});
    update();
}

double PictureBox::TextHeight() const {
    return QFontMetricsF(font()).height() * TwipsPerPixel;
}

double PictureBox::TextWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text) * TwipsPerPixel;
}

namespace {
// The average character width as the classic font tables weight the lower-case letters and
// the blank: a metric-compatible face then gets the tab stops of the face it stands in for.
double weightedAverageWidth(const QFontMetricsF& fm) {
    static const int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                    56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    // The weights of the letters add up to 834 and the blank has 166, together 1000, hence the
    // divisor. If each character were 6 pixels wide, the result would be 6.
    double sum = 166 * fm.horizontalAdvance(QChar(' '));
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * fm.horizontalAdvance(QChar('a' + i));
    return sum / 1000;
}
} // namespace

std::vector<double> PictureBox::tabbedStarts(const QString& text) const {
    const QFontMetricsF fm(font());
    const double stop = 8 * weightedAverageWidth(fm);
    std::vector<double> starts;
    double x = 0;
    const QStringList pieces = text.split('\t');
    for (int i = 0; i < pieces.size(); ++i) {
        // A tab moves on even from an exact stop: with stops every 48 pixels, 50 goes to 96 and so
        // does 48. The small addend keeps a position that rounding left just below a stop from
        // being sent to that same stop.
        if (i > 0)
            x = (std::floor(x / stop + 1e-9) + 1) * stop;
        starts.push_back(x * TwipsPerPixel);
        x += fm.horizontalAdvance(pieces[i]);
    }
    return starts;
}

void PictureBox::Print(const QString& text) {
    ensureImage();
    const std::vector<double> starts = tabbedStarts(text);
    const QStringList pieces = text.split('\t');
    {
        QPainter p(&image_);
        p.setFont(font());
        p.setPen(ForeColor);
        const QFontMetricsF fm(font());
        // drawText() expects the baseline, so the ascent is added to make CurrentY the top of the
        // line.
        for (int i = 0; i < pieces.size(); ++i)
            p.drawText(QPointF((CurrentX + starts[i]) / TwipsPerPixel,
                               CurrentY / TwipsPerPixel + fm.ascent()),
                       pieces[i]);
    }
    // The whole line becomes one primitive, tabs included, at the position before the move below.
    primitives_.push_back(
        {Primitive::Text, CurrentX, CurrentY, CurrentX, CurrentY, 0, ForeColor, text});
    // The next line starts at the left edge, not below the place where this one began.
    CurrentX = 0;
    CurrentY += TextHeight();
    update();
}

void PictureBox::putOnClipboard() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image_);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), BackColor);
    p.drawImage(0, 0, image_);
}

} // namespace corvane::platform
