#pragma once
// The report box laid out for paper: its pictures broken into lines at the printed line width,
// and a page of them drawn inside a rectangle on any device, the printer's page or the
// preview's picture alike. It stands in for the rich-text box's own page formatting, so that
// printing and preview break and draw every page the same way.
#include "report/pages.h"

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace corvane::report {

class ReportLayout {
public:
    // Lays out a copy of the box's content `lineWidth` twips wide.
    ReportLayout(const QTextDocument& content, double lineWidth);
    ~ReportLayout();

    // The number of characters of the report; every picture is one.
    int textLength() const { return length_; }
    const std::vector<LayoutLine>& lines() const { return lines_; }

    // Draws the page that starts with character `first` inside `rect` (twips from the origin
    // of the painter, whose device has `dotsPerInch`) and returns the first character that
    // did not fit; with no painter it only measures.
    int formatRange(QPainter* painter, const Rect& rect, int first, double dotsPerInch) const;

private:
    std::unique_ptr<QTextDocument> doc_;
    std::vector<LayoutLine> lines_;
    int length_ = 0;
};

// The lines are laid out in the pixels of the 96-dot screen the report is built on.
inline constexpr double LayoutTwipsPerPixel = 15;

} // namespace corvane::report
