/*
 * Works out by hand where the lines, circles and legend text of the structure and load diagrams
 * should fall and compares them with the returned drawings, without opening a window. Small
 * records built by the helpers go into the drawing functions, and the resulting Drawing is
 * searched for single lines or compared whole. Coordinates are in twips with y growing downwards,
 * so a smaller y is higher in the picture. The load functions can also return nothing, which the
 * tests keep apart from a drawing that holds only its legend. The tests share no state and can run
 * in any order.
 */
#include "input/drawings.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvane::input;

namespace {

// Fields run in the order number, E, I, L and a last word; only the number and the length vary,
// because the length alone sets the horizontal scale.
Record member(const char* n, const char* L) {
    return {n, "205", "0.5", L, "None"};
}
Record joint(const char* n, const char* type) {
    return {n, type, "None"};
}

bool hasLine(const Drawing& d, Line l) {
    return std::find(d.lines.begin(), d.lines.end(), l) != d.lines.end();
}
// Counts lines whose two ends both lie near x. Joint symbols reach 50 twips to either side, and
// the extra half twip absorbs rounding; a long beam line that merely ends at x is not counted.
int linesAtX(const Drawing& d, double x) {
    return static_cast<int>(std::count_if(d.lines.begin(), d.lines.end(), [x](const Line& l) {
        return l.x1 >= x - 50.5 && l.x1 <= x + 50.5 && l.x2 >= x - 50.5 && l.x2 <= x + 50.5;
    }));
}

TEST(JointSymbol, EachTypeDrawsItsOwnSymbolAndUnknownWordsNothing) {
    struct Case {
        const char* type;
        // Fixed gives two wall halves plus 13 strokes, one every 50 twips from y - 300 to y + 300
        // (600 / 50 + 1). The lower-case spellings expect nothing because the type words are
        // matched by case.
        std::size_t lines, circles;
    } cases[] = {{"Fixed", 2 + 13, 0}, {"Continuous", 3, 0}, {"Pin Jointed", 3, 99},
                 {"Cantilever", 0, 0}, {"fixed", 0, 0},      {"Pin jointed", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Drawing d;
        drawJoint(d, c.type, 1000, 2000);
        EXPECT_EQ(d.lines.size(), c.lines);
        EXPECT_EQ(d.circles.size(), c.circles);
    }
}

TEST(JointSymbol, FixedIsAHatchedWallAndPinADarkRedDotOnATriangle) {
    Drawing fixed;
    drawJoint(fixed, "Fixed", 100, 3100);
    EXPECT_TRUE(hasLine(fixed, {100, 3100, 100, 2800}));
    EXPECT_TRUE(hasLine(fixed, {100, 3100, 100, 3400}));
    EXPECT_TRUE(hasLine(fixed, {50, 2780, 150, 2820})); // first stroke, k = y - 300
    EXPECT_TRUE(hasLine(fixed, {50, 3380, 150, 3420})); // last stroke, k = y + 300
    Drawing pin;
    drawJoint(pin, "Pin Jointed", 500, 700);
    EXPECT_TRUE(hasLine(pin, {500, 700, 450, 850}));
    EXPECT_TRUE(hasLine(pin, {500, 700, 550, 850}));
    EXPECT_TRUE(hasLine(pin, {450, 850, 550, 850}));
    // The dot is filled by concentric circles, the smallest first: radius 1 at the front, 50 at
    // the back.
    EXPECT_EQ(pin.circles.front(), (Circle{500, 700, 1, DarkRed}));
    EXPECT_EQ(pin.circles.back(), (Circle{500, 700, 50, DarkRed}));
}

TEST(StructureDiagram, OneMemberFixedToFreeInASixByFourThousandWindow) {
    Drawing d = drawStructure({joint("1", "Fixed"), joint("2", "Cantilever")}, {member("1", "5")},
                              6000, 4000);
    // s = 5800 / 5 = 1160; the beam line 400 twips above the picture's bottom at 3500.
    EXPECT_TRUE(hasLine(d, {100, 3100, 5800, 3100}));
    EXPECT_TRUE(hasLine(d, {100, 3100, 100, 2800}));
    // A free end has no symbol. The beam also ends at 5800 but starts at 100, so linesAtX leaves
    // it out.
    EXPECT_EQ(linesAtX(d, 5800), 0);
    EXPECT_EQ(d.lines.size(), 1u + 15u);
}

TEST(StructureDiagram, JointsStandAtTheScaledRunningLengthTheFirstAt100) {
    Drawing d = drawStructure(
        {joint("1", "Continuous"), joint("2", "Continuous"), joint("3", "Continuous")},
        {member("1", "4"), member("2", "6")}, 6000, 4000);
    const double s = 5800.0 / 10;
    EXPECT_TRUE(hasLine(d, {100, 3100, 50, 3250}));
    // Later joints stand at s times the running length without the 100 offset of the first: 580 x
    // 4 = 2320, not 2420.
    EXPECT_TRUE(hasLine(d, {s * 4, 3100, s * 4 - 50, 3250}));
    EXPECT_TRUE(hasLine(d, {5800, 3100, 5750, 3250}));
}

TEST(StructureDiagram, EdgeCasesDrawWithoutFailing) {
    struct Case {
        const char* name;
        std::vector<Record> joints, members;
        double w, h;
        std::size_t lines;
        double beamY;
    } cases[] = {
        {"low window: beam line above the picture",
         {joint("1", "Cantilever")},
         {member("1", "5")},
         3000,
         300,
         1,
         -400},
        {"no members: table header only", {joint("1", "Fixed")}, {}, 6000, 4000, 0, 0},
        {"lengths sum to zero", {joint("1", "Fixed")}, {member("1", "0")}, 6000, 4000, 0, 0},
        {"members before their joints",
         {},
         {member("1", "5"), member("2", "5")},
         6000,
         4000,
         1,
         3100},
        {"negative window", {}, {member("1", "5")}, -10, -10, 1, -400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is 500 lower than the window but not less than 0 high, so heights of 300 and
        // -10 both put the beam at 0 - 400 = -400.
        Drawing d = drawStructure(c.joints, c.members, c.w, c.h);
        ASSERT_EQ(d.lines.size(), c.lines);
        // The beam is the first line drawn; cases without a scale have no line to index.
        if (c.lines) {
            EXPECT_EQ(d.lines[0].y1, c.beamY);
        }
        // One heading plus a row for every two members, rounded up: 0, 1 and 2 members give 1, 2
        // and 2 entries.
        EXPECT_EQ(d.text.size(), 1 + (c.members.size() + 1) / 2);
    }
}

TEST(StructureDiagram, TheMemberTableHoldsTwoMembersALine) {
    // " 1" and "2" come out with the same single leading blank, and an odd last member leaves its
    // row half filled.
    std::vector<std::string> t =
        memberTable({member(" 1", "6"), member("2", "4"), {"3", "2.1E+5", ".001", "12.5", "x"}});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Member    E\t\t    I\t\t    L\t          Member\t    E\t\t    I\t\t    L");
    EXPECT_EQ(t[1], " 1 \t2.05E+02\t5.00E-01\t6.00E+00\t 2 \t2.05E+02\t5.00E-01\t4.00E+00\t");
    EXPECT_EQ(t[2], " 3 \t2.10E+05\t1.00E-03\t1.25E+01\t");
}

TEST(PointLoadDrawing, ArrowOnTheMemberAndLegend) {
    std::vector<Record> members{member("1", "6"), member("2", "4")};
    auto d = drawPointLoad("1.5", "-10", 2, members);
    ASSERT_TRUE(d);
    // The scale comes from the chosen member 2, of length 4, not from member 1: 733.75 x 1.5 + 100
    // = 1200.625.
    const double x0 = 2935.0 / 4 * 1.5 + 100;
    EXPECT_EQ(d->lines, (std::vector<Line>{{x0, 700, x0, 100},
                                           {x0, 700, x0 - 100, 600},
                                           {x0, 700, x0 + 100, 600},
                                           {100, 700, 3035, 700}}));
    EXPECT_EQ(d->text, (std::vector<std::string>{"", "a = 1.5        P = -10",
                                                 "L =  4         Member  2 "}));
}

TEST(PointLoadDrawing, ZeroLoadKeepsThePreviousDrawingAndNoScaleDrawsOnlyTheLegend) {
    std::vector<Record> members{member("1", "6"), member("2", "0")};
    // A half-typed "-" or "." counts as zero, like an empty box.
    for (const char* p : {"", "0", "-", "."})
        EXPECT_FALSE(drawPointLoad("1", p, 1, members)) << p;
    // Members are numbered from 1, so 0 and 3 name none of the two, while member 2 has length 0;
    // none of them gives a scale.
    for (int m : {0, 2, 3}) {
        auto d = drawPointLoad("1", "5", m, members);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->lines.empty());
        EXPECT_EQ(d->text.size(), 3u);
    }
}

TEST(DistributedLoadDrawing, TrapezoidHatchedEveryHundredthOfTheMember) {
    std::vector<Record> members{member("1", "6")};
    auto d = drawDistributedLoad("1.5", "3", "-5", "-10", 1, members);
    ASSERT_TRUE(d);
    // With L = 6 the load runs from x0 = 833.75 to x1 = 2301.25.
    const double s = 2935.0 / 6, x0 = s * 1.5 + 100, x1 = x0 + s * 3;
    std::vector<Line> hatch, outline;
    for (const Line& l : d->lines)
        (l.color == DarkBlue ? hatch : outline).push_back(l);
    ASSERT_EQ(hatch.size(), 51u); // 1467.5 twips in steps of 29.35, both ends included
    EXPECT_DOUBLE_EQ(hatch.front().x1, x0);
    EXPECT_DOUBLE_EQ(hatch.front().y2, 700 - 300); // k = 60: |w1| 5 is drawn 300 high
    EXPECT_NEAR(hatch.back().x1, x1, 1e-6);
    EXPECT_NEAR(hatch.back().y2, 100, 1e-6);
    // The middle stroke, 25 steps in, carries the mean intensity 7.5, and 7.5 x 60 = 450.
    EXPECT_NEAR(hatch[25].y2, 700 - 450, 1e-6);
    EXPECT_EQ(
        outline,
        (std::vector<Line>{
            {x0, 700, x0, 400}, {x1, 700, x1, 100}, {x0, 400, x1, 100}, {100, 700, 3035, 700}}));
    EXPECT_EQ(d->text, (std::vector<std::string>{"", "a = 1.5        b = 3        ",
                                                 "w1 = -5        w2 = -10        ",
                                                 "L =  6         Member  1 "}));
}

TEST(DistributedLoadDrawing, EdgeCases) {
    std::vector<Record> members{member("1", "6")};
    EXPECT_FALSE(drawDistributedLoad("1", "", "5", "5", 1, members));
    EXPECT_FALSE(drawDistributedLoad("1", "0", "5", "5", 1, members));
    // Negative width: outline only, right edge left of the left one.
    auto neg = drawDistributedLoad("7", "-1", "5", "5", 1, members);
    ASSERT_TRUE(neg);
    ASSERT_EQ(neg->lines.size(), 4u);
    // The first two lines are the left and right edges: the start at 7 and the end at 7 - 1 = 6.
    EXPECT_LT(neg->lines[1].x1, neg->lines[0].x1);
    // Both intensities zero: edges without height.
    auto flat = drawDistributedLoad("0", "6", "0", "0", 1, members);
    ASSERT_TRUE(flat);
    for (const Line& l : flat->lines)
        EXPECT_EQ(l.y2, 700);
    // A width far beyond the member: hatching only as far as the picture reaches.
    auto huge = drawDistributedLoad("0", "1000000000", "5", "5", 1, members);
    ASSERT_TRUE(huge);
    // 104 strokes end at 100 + 103 x 29.35 = 3123.05, a little past the member's end at 3035; the
    // other four lines are the outline.
    EXPECT_EQ(huge->lines.size(), 104u + 4u); // x = 100 ... 3123.05 in steps of 29.35
    // A member of negative length (a hand-edited project) with a start far to the left: only
    // the strokes inside the picture, still on the steps counted from the load's start.
    auto left = drawDistributedLoad("1000000000", "-1000000006", "5", "5", 1, {member("1", "-6")});
    ASSERT_TRUE(left);
    std::vector<double> strokes;
    for (const Line& l : left->lines)
        if (l.color == DarkBlue)
            strokes.push_back(l.x1);
    ASSERT_GE(strokes.size(), 103u); // 0 ... 3035, the member's drawn end, every 29.35
    // A first stroke within one step of 0 shows that none inside the picture was skipped.
    EXPECT_LT(strokes.front(), 29.35);
    EXPECT_GE(strokes.front(), 0);
    EXPECT_LE(strokes.back(), 3035);
    // Positions counted from so distant a start are rounded to about 0.00006 twips, hence the
    // tolerance of 0.001.
    for (std::size_t i = 1; i < strokes.size(); ++i)
        EXPECT_NEAR(strokes[i] - strokes[i - 1], 29.35, 1e-3);
    // No member to scale by: legend alone.
    auto none = drawDistributedLoad("0", "6", "1", "1", 0, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->lines.empty());
    EXPECT_EQ(none->text.back(), "L =  0         Member  0 ");
}

} // namespace
