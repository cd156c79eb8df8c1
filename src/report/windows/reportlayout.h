#pragma once
// The report box laid out for paper: its pictures at the size the saved report shows them,
// broken into lines at the printed line width, and a page of them drawn inside a rectangle on
// any device, the printer's page or the preview's picture alike. It stands in for the
// rich-text box's own page formatting, so that printing and preview break and draw every page
// the same way, and as a word processor pages the saved report.
#include "report/pages.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace corvane::platform {
struct RtfPage;
}

namespace corvane::report {

// What a reader sees of a page: a picture, or the text of one line, with its place and size
// in twips from the top left corner of the drawing rectangle.
struct PagePiece {
    int position = 0;
    bool picture = false;
    QString text;
    QRectF rect;
};

class ReportLayout {
public:
    // Lays out a copy of the box's content between the margins of `page`; every picture is
    // shown as the saved report shows it on that page, scaled down to the text area.
    ReportLayout(const QTextDocument& content, const platform::RtfPage& page);
    ~ReportLayout();

    // The number of characters of the report; every picture is one.
    int textLength() const { return length_; }
    const std::vector<LayoutLine>& lines() const { return lines_; }

    // Draws the page that starts with character `first` inside `rect` (twips from the origin
    // of the painter, whose device has `dotsPerInch`) and returns the first character that
    // did not fit; with no painter it only measures. Nothing is drawn outside `rect`, and
    // nothing of another page inside it.
    int formatRange(QPainter* painter, const Rect& rect, int first, double dotsPerInch) const;

    // The pictures and text lines of that page, in order, where formatRange draws them.
    std::vector<PagePiece> pageContent(const Rect& rect, int first) const;

private:
    struct LinePlace {
        int block = 0;
        int line = 0;
    };
    std::unique_ptr<QTextDocument> doc_;
    std::vector<LayoutLine> lines_;
    std::vector<LinePlace> places_;
    int length_ = 0;
};

// The lines are laid out in twips: a picture's size is a whole number of layout units, and in
// the screen's pixels the rounding would make a diagram scaled to the text width a few twips
// wider than it, standing alone on a page again.
inline constexpr double LayoutTwipsPerUnit = 1;

} // namespace corvane::report
