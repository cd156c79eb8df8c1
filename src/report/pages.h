#pragma once
// The report's pages, as plain numbers. The report box lays its pictures out in lines; these
// functions decide which lines go on which page and where a page is drawn on the sheet, so
// that the preview and the printout break and place every page the same way.
//
// Lengths are twips (1440 per inch). The drawing rectangle is measured from the top left
// corner of the printable area, the margins from the paper edges.
#include <vector>

namespace corvane::report {

// One laid-out line of the report: its top and height, its natural width, and the character
// positions it holds, [first, end).
struct LayoutLine {
    double top = 0;
    double height = 0;
    double width = 0;
    int first = 0;
    int end = 0;
};

struct Rect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
    long width() const { return right - left; }
    long height() const { return bottom - top; }
};

struct Margins {
    long left = 1440;
    long top = 1440;
    long right = 1440;
    long bottom = 1440;
};

// A length rounded to a whole number, a half to the even neighbour.
long roundHalfEven(double value);

// Where the pages are drawn: the margins measured from the paper edge, shifted by the
// printable area's offset from that edge (offX, offY in twips, already rounded). Never
// narrower or lower than one twip, so that a margin wider than the paper cannot turn the page
// inside out.
Rect drawRectangle(const Margins& margins, long paperWidth, long paperHeight, long offX, long offY);

// The size of the preview's picture of zoom level 1 to 5 ("150", "100", "75", "50", "25") for
// a page of width x height twips: "150" scales the page's area by 1.5, so each side by the root
// of 1.5; the others scale each side. Rounded to whole twips, a half to the even neighbour.
struct Size {
    long width = 0;
    long height = 0;
};
Size zoomPictureSize(int level, long width, long height);

// One page of the report: the lines [firstLine, endLine) drawn from the top of the drawing
// rectangle at scale (1 unless a line is larger than the rectangle), and the first character
// that the next page starts with.
struct PageSpan {
    int firstLine = 0;
    int endLine = 0;
    int nextChar = 0;
    double scale = 1;
};

// The page that starts with character `first`: as many whole lines as fit the height of the
// drawing rectangle. A page always takes at least one line, so every page makes progress; a
// line taller or wider than the rectangle stands alone and is scaled down to fit. With no line
// left (an empty report, or `first` past the end) the page is empty and nextChar is
// textLength.
PageSpan fitPage(const std::vector<LayoutLine>& lines, int first, double drawWidth,
                 double drawHeight, int textLength);

// Every page of the report in order, as the page loop of printing and preview finds them.
std::vector<PageSpan> paginate(const std::vector<LayoutLine>& lines, double drawWidth,
                               double drawHeight, int textLength);

} // namespace corvane::report
