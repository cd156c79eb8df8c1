/*
 * Splits the laid-out report into pages and computes the sizes they are drawn at. paginate calls
 * fitPage repeatedly, handing each page's nextChar to the next call as its first character, until
 * the text is used up. The functions keep no state, so equal input gives equal breaks.
 */
#include "report/pages.h"

#include <algorithm>
#include <cmath>

namespace corvane::report {

long roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<long>(std::nearbyint(value));
}

Rect drawRectangle(const Margins& margins, long paperWidth, long paperHeight, long offX,
                   long offY) {
    Rect r;
    r.left = margins.left - offX;
    r.top = margins.top - offY;
    // Both edges move by the same offset, so the width does not depend on it: paper 12240 wide
    // with margins of 1440 and offset 360 gives 1080 to 10440.
    r.right = std::max(r.left + 1, paperWidth - margins.right - offX);
    r.bottom = std::max(r.top + 1, paperHeight - margins.bottom - offY);
    return r;
}

Size zoomPictureSize(int level, long width, long height) {
    if (level == 1) {
        const double side = std::sqrt(1.5);
        return {roundHalfEven(side * width), roundHalfEven(side * height)};
    }
    // Level 2, and any level outside 1 to 5, gives 100 percent.
    const int percent = level == 3 ? 75 : level == 4 ? 50 : level == 5 ? 25 : 100;
    return {roundHalfEven(width * percent / 100.0), roundHalfEven(height * percent / 100.0)};
}

PageSpan fitPage(const std::vector<LayoutLine>& lines, int first, double drawWidth,
                 double drawHeight, int textLength) {
    PageSpan page;
    const int n = static_cast<int>(lines.size());
    int i = 0;
    // The first line that still holds a character at or after `first`; an empty line counts
    // when it stands at `first` itself.
    while (i < n && lines[i].end <= first &&
           !(lines[i].first == lines[i].end && lines[i].first == first && first < textLength))
        ++i;
    page.firstLine = page.endLine = i;
    if (i >= n) {
        page.nextChar = textLength;
        return page;
    }
    const LayoutLine& head = lines[i];
    const bool alone = head.height > drawHeight || head.width > drawWidth;
    // Heights count from the top of the first line, gaps included. A line wider than the rectangle
    // ends the page, so that it can stand alone on the next.
    int end = i + 1;
    while (!alone && end < n && lines[end].top + lines[end].height - head.top <= drawHeight &&
           lines[end].width <= drawWidth)
        ++end;
    if (alone) {
        if (head.height > drawHeight)
            page.scale = std::min(page.scale, drawHeight / head.height);
        if (head.width > drawWidth)
            page.scale = std::min(page.scale, drawWidth / head.width);
    }
    page.endLine = end;
    page.nextChar = end < n ? std::min(lines[end].first, textLength) : textLength;
    return page;
}

std::vector<PageSpan> paginate(const std::vector<LayoutLine>& lines, double drawWidth,
                               double drawHeight, int textLength) {
    std::vector<PageSpan> pages;
    int first = 0;
    for (;;) {
        PageSpan page = fitPage(lines, first, drawWidth, drawHeight, textLength);
        pages.push_back(page);
        // The second test stops the loop if the position does not advance. An empty report still
        // returns one empty page.
        if (page.nextChar >= textLength || page.nextChar <= first)
            break;
        first = page.nextChar;
    }
    return pages;
}

} // namespace corvane::report
