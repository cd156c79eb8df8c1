#pragma once
// A read-only multi-line text box for tables of fixed-width columns, in a fixed-pitch font,
// with both scroll bars. A stored table can hold a few rows of half a million characters each,
// which a rich-text box takes seconds to lay out and paint: this one keeps the text as it was
// given and lays out and paints only the lines and columns in view. Every character takes one
// cell of the font's width; lines end at '\n'.
//
// Mouse selection (drag, Shift+click, double-click for a word), Ctrl+A, Ctrl+C and a context
// menu copy as the rich-text box did; the arrow, page, Home, End and space keys scroll.
#include <QAbstractScrollArea>
#include <QTimer>

#include <vector>

namespace corvane::platform {

class TextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr, const QString& name = {});

    void setPlainText(const QString& text);
    QString toPlainText() const { return text_; }

    // The box never takes typing; the flag is kept for the window that locks it.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool isReadOnly() const { return readOnly_; }

    int lineCount() const { return static_cast<int>(starts_.size()); }
    // The selected text, empty when nothing is selected.
    QString selectedText() const;
    void selectAll();
    void copy() const;

    // The first line and the first column in view.
    int firstVisibleLine() const;
    int firstVisibleColumn() const;
    // What the view shows, one string per visible line, cut to the visible columns.
    QStringList visibleText() const;
    // The text position (offset into the text) under a point of the viewport.
    qsizetype positionAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateScrollBars();
    qsizetype lineLength(int line) const;
    int lineOf(qsizetype position) const;
    double cellWidth() const;
    int lineHeight() const;
    void select(qsizetype anchor, qsizetype cursor);
    void dragTo(QPoint point);

    QString text_;
    std::vector<qsizetype> starts_{0};
    qsizetype longest_ = 0;
    bool readOnly_ = false;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    bool dragging_ = false;
    QPoint lastDrag_;
    QTimer autoScroll_;
};

} // namespace corvane::platform
