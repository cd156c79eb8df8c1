/*
 * Shows a large read-only text by index instead of by layout: setPlainText records where the lines
 * start and how long the longest one is, and painting, hit testing and scroll ranges are then
 * arithmetic on cells of one width. The scroll bars hold the view's position, the vertical one in
 * lines and the horizontal one in pixels. The selection is a pair of text offsets, anchor_ and
 * cursor_, which the mouse, the keys and the menu change through select(). A new text, font or
 * view size must be followed by updateScrollBars(), since the ranges depend on them.
 */
#include "platform/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace corvane::platform {

namespace {
// The rich-text box kept this much room round its text.
constexpr int Margin = 4;
} // namespace

TextView::TextView(QWidget* parent, const QString& name) : QAbstractScrollArea(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // A mouse held still outside the view sends no move events, so the timer repeats the drag with
    // the current mouse position.
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this,
            [this] { dragTo(viewport()->mapFromGlobal(QCursor::pos())); });
    updateScrollBars();
}

// Builds the line index: "ab\ncde" gives starts_ {0, 3} and longest_ 3, line breaks not counted.
// An empty text, or the part after a final '\n', still counts as a line, so starts_ is never
// empty.
void TextView::setPlainText(const QString& text) {
    text_ = text;
    starts_.assign(1, 0);
    longest_ = 0;
    const QStringView all(text_);
    qsizetype from = 0;
    for (qsizetype end; (end = all.indexOf(u'\n', from)) >= 0; from = end + 1) {
        longest_ = std::max(longest_, end - from);
        starts_.push_back(end + 1);
    }
    longest_ = std::max(longest_, all.size() - from);
    // Offsets into the old text mean nothing in the new one, and a drag still running would go on
    // selecting with them.
    anchor_ = cursor_ = 0;
    dragging_ = false;
    autoScroll_.stop();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

// The next line's start less one leaves out the '\n'; the last line has none and ends with the
// text.
qsizetype TextView::lineLength(int line) const {
    const std::size_t i = static_cast<std::size_t>(line);
    const qsizetype end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : text_.size();
    return end - starts_[i];
}

int TextView::lineOf(qsizetype position) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<int>(it - starts_.begin()) - 1;
}

// Kept as a fraction: rounded to whole pixels, the error would add up along a line of many
// thousand characters.
double TextView::cellWidth() const {
    return QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
}

// At least 1, because callers divide by it.
int TextView::lineHeight() const {
    return std::max(1, QFontMetrics(font()).lineSpacing());
}

// The vertical bar counts lines, the horizontal one pixels, as far as the last line and the
// longest line's end just come into view.
void TextView::updateScrollBars() {
    const QSize view = viewport()->size();
    // Only whole lines count. A view 104 pixels high with lines of 20 shows (104 - 4) / 20 = 5, so
    // 12 lines give the range 0 to 7.
    const int shown = std::max(1, (view.height() - Margin) / lineHeight());
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, lineCount() - shown));
    v->setPageStep(shown);
    v->setSingleStep(1);
    const double width = 2 * Margin + std::ceil(static_cast<double>(longest_) * cellWidth());
    // Limited while still a double, since converting a value beyond int's range is undefined. Text
    // narrower than the view gives a negative overflow, which becomes 0 below.
    const double overflow = std::min<double>(width - view.width(), INT_MAX);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, static_cast<int>(overflow)));
    h->setPageStep(std::max(1, view.width()));
    h->setSingleStep(std::max(1, static_cast<int>(std::lround(cellWidth() * 2))));
}

int TextView::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

// The left margin scrolls away with the text, so it comes off first: with cells 8 wide, a bar at
// 20 gives (20 - 4) / 8 = column 2.
int TextView::firstVisibleColumn() const {
    return static_cast<int>(
        std::floor(std::max(0, horizontalScrollBar()->value() - Margin) / cellWidth()));
}

QStringList TextView::visibleText() const {
    QStringList shown;
    const int height = lineHeight();
    const int first = firstVisibleLine();
    const qsizetype column = firstVisibleColumn();
    // One column more than fits, as the first may be partly scrolled out.
    const qsizetype columns =
        static_cast<qsizetype>(std::ceil(viewport()->width() / cellWidth())) + 1;
    for (int line = first;
         line < lineCount() && (line - first) * height + Margin < viewport()->height(); ++line) {
        const qsizetype length = lineLength(line);
        // A line that ends left of the view still adds an empty string, so the list stays in step
        // with the rows.
        shown << (column < length ? text_.mid(starts_[std::size_t(line)] + column,
                                              std::min(columns, length - column))
                                  : QString());
    }
    return shown;
}

qsizetype TextView::positionAt(QPoint point) const {
    if (lineCount() == 0)
        return 0;
    // Rounding down, not towards zero, gives row -1 for a point just above the text, so a drag
    // there reaches the line before the first visible one.
    const int row =
        static_cast<int>(std::floor(static_cast<double>(point.y() - Margin) / lineHeight()));
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
    const double x = point.x() + horizontalScrollBar()->value() - Margin;
    // Past the middle of a cell the position is after it, as a caret would go.
    const qsizetype column = std::clamp<qsizetype>(
        static_cast<qsizetype>(std::floor(x / cellWidth() + 0.5)), 0, lineLength(line));
    return starts_[std::size_t(line)] + column;
}

QString TextView::selectedText() const {
    const qsizetype from = std::min(anchor_, cursor_);
    return text_.mid(from, std::max(anchor_, cursor_) - from);
}

// Takes the offsets unchecked: both must lie between 0 and the text's size. The cursor may come
// before the anchor, so readers order the two themselves.
void TextView::select(qsizetype anchor, qsizetype cursor) {
    anchor_ = anchor;
    cursor_ = cursor;
    viewport()->update();
}

void TextView::selectAll() {
    select(0, text_.size());
}

// With nothing selected the clipboard keeps what it held.
void TextView::copy() const {
    if (anchor_ != cursor_)
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QPalette& colours = palette();
    const double cell = cellWidth();
    const int height = lineHeight();
    const int ascent = QFontMetrics(font()).ascent();
    const int scrollX = horizontalScrollBar()->value();
    const qsizetype column = firstVisibleColumn();
    const qsizetype columns = static_cast<qsizetype>(std::ceil(viewport()->width() / cell)) + 2;
    const qsizetype selFrom = std::min(anchor_, cursor_);
    const qsizetype selTo = std::max(anchor_, cursor_);
    const int first = firstVisibleLine();
    const QRect dirty = event->rect();
    for (int line = first; line < lineCount(); ++line) {
        const int top = Margin + (line - first) * height;
        // QRect::bottom() is the last row inside the rectangle, hence the 1. Later lines lie lower
        // still, so the loop can end here, while lines above the dirty area are only skipped.
        if (top >= dirty.bottom() + 1)
            break;
        if (top + height <= dirty.top())
            continue;
        const qsizetype start = starts_[std::size_t(line)];
        const qsizetype length = lineLength(line);
        // On a line that ends left of the view, from and to both become its length, and no text is
        // drawn.
        const qsizetype from = std::min(column, length);
        const qsizetype to = std::min(length, column + columns);
        const auto xOf = [&](qsizetype c) { return Margin - scrollX + c * cell; };
        // The selection, as far as it covers this line's cells in view; its line end shows as
        // one cell more.
        const qsizetype a = std::max(selFrom - start, from);
        // With a line of 3 characters selected from its column 1 into the next line, a is 1 and b
        // is 4: two characters and the line end.
        const qsizetype b = std::min(selTo - start, to + (selTo - start > length ? 1 : 0));
        if (selFrom < selTo && a < b)
            painter.fillRect(QRectF(xOf(a), top, (b - a) * cell, height),
                             colours.brush(group, QPalette::Highlight));
        // Must stay after the fill, so that an empty line inside the selection still shows its one
        // cell.
        if (from >= to)
            continue;
        const auto run = [&](qsizetype p, qsizetype q, QPalette::ColorRole role) {
            if (p >= q)
                return;
            QString piece = text_.mid(start + p, q - p);
            // Drawn as a space, a tab keeps to one cell; text_ is untouched, so copying still
            // gives the tab.
            piece.replace(u'\t', u' ');
            painter.setPen(colours.color(group, role));
            painter.drawText(QPointF(xOf(p), top + ascent), piece);
        };
        // Clamping cuts the line into before, inside and after the selection: columns 0 to 10 with
        // 3 to 6 selected give 0-3, 3-6 and 6-10. Empty parts are dropped by run.
        const qsizetype sa = std::clamp(selFrom - start, from, to);
        const qsizetype sb = std::clamp(selTo - start, from, to);
        run(from, sa, QPalette::Text);
        run(sa, sb, QPalette::HighlightedText);
        run(sb, to, QPalette::Text);
    }
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // The line index counts characters and stays valid; only the pixel sizes change.
    if (event->type() == QEvent::FontChange) {
        updateScrollBars();
        viewport()->update();
    }
}

void TextView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    QScrollBar* v = verticalScrollBar();
    // The modifiers are compared whole, so a combination such as Ctrl+Home goes on to the base
    // class. Shift has a meaning here only with the space key.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier ||
        event->modifiers() == Qt::ShiftModifier) {
        const bool shift = event->modifiers() == Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Space:
            v->triggerAction(shift ? QAbstractSlider::SliderPageStepSub
                                   : QAbstractSlider::SliderPageStepAdd);
            return;
        case Qt::Key_Home:
            if (!shift) {
                v->triggerAction(QAbstractSlider::SliderToMinimum);
                return;
            }
            break;
        case Qt::Key_End:
            if (!shift) {
                v->triggerAction(QAbstractSlider::SliderToMaximum);
                return;
            }
            break;
        default:
            break;
        }
    }
    // Arrows and page keys move the bars.
    QAbstractScrollArea::keyPressEvent(event);
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype at = positionAt(event->position().toPoint());
    // Shift keeps the old anchor and extends the selection; a plain press puts both ends at one
    // place, which clears it.
    select(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    dragging_ = true;
}

void TextView::dragTo(QPoint point) {
    const QRect view = viewport()->rect();
    // Outside the view the text scrolls towards the mouse, as long as the button is held.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= view.height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (point.x() < 0)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.x() >= view.width())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // An active timer is not started again, as that would restart its interval and moves in quick
    // succession could hold it off.
    if (view.contains(point))
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start();
    // Comes after the scrolling, so the position is read from the lines now in view.
    select(anchor_, positionAt(point));
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        dragTo(event->position().toPoint());
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    autoScroll_.stop();
    // Where the platform has a separate mouse selection, it gets the text on release; the ordinary
    // clipboard changes only through copy().
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && anchor_ != cursor_)
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || lineCount() == 0)
        return;
    // A word is a run of characters other than blanks: one number of the table.
    const qsizetype at = positionAt(event->position().toPoint());
    const int line = lineOf(at);
    const qsizetype start = starts_[std::size_t(line)];
    const qsizetype end = start + lineLength(line);
    const auto blank = [this](qsizetype p) { return text_.at(p).isSpace(); };
    qsizetype from = at;
    qsizetype to = at;
    // The bound is tested first, because at the end of the text there is no character to read.
    if (to < end && !blank(to)) {
        while (from > start && !blank(from - 1))
            --from;
        while (to < end && !blank(to))
            ++to;
    } else if (from > start && !blank(from - 1)) {
        // The click fell just behind a word, so that word is taken: in "12  34" position 2 selects
        // "12". Position 3 has blanks on both sides and selects nothing.
        while (from > start && !blank(from - 1))
            --from;
    }
    select(from, to);
    // Moves made before the button is released must not replace the word with a dragged selection.
    dragging_ = false;
}

void TextView::contextMenuEvent(QContextMenuEvent* event) {
    // The actions live only while the menu is open; at other times keyPressEvent answers the same
    // shortcuts.
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &TextView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(anchor_ != cursor_);
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select All"), this, &TextView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text_.isEmpty());
    menu.exec(event->globalPos());
}

} // namespace corvane::platform
