// The report's pages as numbers: rounding, the drawing rectangle and the page breaks.
#include "report/pages.h"

#include <gtest/gtest.h>

namespace corvane::report {
namespace {

TEST(ReportPages, RoundsHalfToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(359.6), 360);
}

TEST(ReportPages, ZoomPictureSizes) {
    struct Case {
        int level;
        long width, height;
    } cases[] = {
        {1, 14697, 18371}, {2, 12000, 15000}, {3, 9000, 11250}, {4, 6000, 7500}, {5, 3000, 3750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Size s = zoomPictureSize(c.level, 12000, 15000);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
    }
    // Halves go to the even neighbour: 75 % of 4002 is 3001.5.
    EXPECT_EQ(zoomPictureSize(3, 4002, 4006).width, 3002);
    EXPECT_EQ(zoomPictureSize(3, 4002, 4006).height, 3004);
}

TEST(ReportPages, DrawRectangleIsMeasuredFromThePaperEdge) {
    // A4 in twips; the printable area a quarter inch (360 twips) in from the left and top.
    Rect r = drawRectangle({1440, 1440, 1440, 1440}, 11906, 16838, 360, 360);
    EXPECT_EQ(r.left, 1080);
    EXPECT_EQ(r.top, 1080);
    EXPECT_EQ(r.right, 11906 - 1440 - 360);
    EXPECT_EQ(r.bottom, 16838 - 1440 - 360);
    // No offset: the margins themselves.
    r = drawRectangle({1440, 720, 1440, 720}, 12240, 15840, 0, 0);
    EXPECT_EQ(r.left, 1440);
    EXPECT_EQ(r.top, 720);
    EXPECT_EQ(r.width(), 12240 - 2880);
    EXPECT_EQ(r.height(), 15840 - 1440);
    // Margins wider than the paper still leave a rectangle the right way round.
    r = drawRectangle({9000, 9000, 9000, 9000}, 12240, 15840, 0, 0);
    EXPECT_GT(r.width(), 0);
    EXPECT_GT(r.height(), 0);
}

// n pictures of the given heights, one per paragraph: picture i is character 2i, its
// paragraph end 2i + 1.
std::vector<LayoutLine> pictures(const std::vector<double>& heights, double width = 1000) {
    std::vector<LayoutLine> lines;
    double top = 0;
    int i = 0;
    for (double h : heights) {
        lines.push_back({top, h, width, 2 * i, 2 * i + 1});
        top += h;
        ++i;
    }
    return lines;
}

struct PageCase {
    const char* name;
    std::vector<double> heights;
    std::vector<int> firstLines;
    std::vector<int> nextChars;
    std::vector<double> scales;
};

const PageCase pageCases[] = {
    {"one page", {1000, 1000}, {0}, {3}, {1}},
    {"three pages of two pictures, the last one alone",
     {1000, 1000, 1000, 1000, 1000},
     {0, 2, 4},
     {4, 8, 9},
     {1, 1, 1}},
    {"a picture exactly the page height", {2500, 1000}, {0, 1}, {2, 3}, {1, 1}},
    {"a picture taller than the page stands alone, scaled to fit",
     {1000, 5000, 1000},
     {0, 1, 2},
     {2, 4, 5},
     {1, 0.5, 1}},
};

TEST(ReportPages, BreaksBetweenLines) {
    for (const PageCase& c : pageCases) {
        SCOPED_TRACE(c.name);
        const auto lines = pictures(c.heights);
        const int length = 2 * static_cast<int>(lines.size()) - 1;
        const auto pages = paginate(lines, 9000, 2500, length);
        ASSERT_EQ(pages.size(), c.firstLines.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].firstLine, c.firstLines[p]);
            EXPECT_EQ(pages[p].nextChar, c.nextChars[p]);
            EXPECT_DOUBLE_EQ(pages[p].scale, c.scales[p]);
            // Each page begins with the first character the page before did not take.
            if (p > 0) {
                EXPECT_EQ(lines[pages[p].firstLine].first, pages[p - 1].nextChar);
            }
        }
    }
}

TEST(ReportPages, EmptyReportIsOneEmptyPage) {
    const std::vector<LayoutLine> one{{0, 200, 0, 0, 0}};
    auto pages = paginate(one, 9000, 2500, 0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].nextChar, 0);
    pages = paginate({}, 9000, 2500, 0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].firstLine, pages[0].endLine);
}

TEST(ReportPages, WidePictureIsScaledToTheWidth) {
    auto lines = pictures({1000, 1000}, 1000);
    lines[0].width = 4000;
    const auto pages = paginate(lines, 2000, 2500, 3);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pages[0].scale, 0.5);
    EXPECT_EQ(pages[0].endLine, 1);
    EXPECT_DOUBLE_EQ(pages[1].scale, 1);
}

TEST(ReportPages, StartingMidwayFindsTheLine) {
    const auto lines = pictures({1000, 1000, 1000});
    // Character 3 ends the second picture's paragraph: a page from character 2 begins with the
    // second picture, one from character 3 with the third.
    EXPECT_EQ(fitPage(lines, 2, 9000, 1500, 5).firstLine, 1);
    EXPECT_EQ(fitPage(lines, 3, 9000, 1500, 5).firstLine, 2);
    EXPECT_EQ(fitPage(lines, 5, 9000, 1500, 5).nextChar, 5);
}

} // namespace
} // namespace corvane::report
