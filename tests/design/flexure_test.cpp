// Bending steel: the required areas, the minima and the bars chosen per face.
#include "design_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::design::test {
namespace {

struct MomentCase {
    const char* name;
    double M;
    double cover;
    double AsBot, AsTop; // hand calculation, to 0.1 mm²
};

// K = Mu / (fcu b d²); z = d (0.5 + sqrt(0.25 - K/0.9)) capped at 0.9 d below K' = 0.156.
const MomentCase momentCases[] = {
    // K = 0.0823, z = 404.18, As = 150e6 / (0.87 x 460 x 404.18)
    {"worked example", 150, 25, 927.3, 0},
    // K = 0.0110: z = 444.4 is capped at 405, As = 20e6 / (0.87 x 460 x 405)
    {"lever arm capped", 20, 25, 123.4, 0},
    // K = 0.2195: z = 349.6, xn = 223.1, d'/d = 0.083 so fsc = 0.87 fy = 400.2
    {"compression steel", 400, 25, 2732.9, 700.8},
    {"compression steel hogging", -400, 25, 700.8, 2732.9},
    // d' = 112.5, d'/d = 0.25 > 0.215: fsc = 200000 x 0.0035 x (223.1 - 112.5) / 223.1 = 347.0
    {"deep cover", 400, 100, 3019.8, 987.7},
    {"no moment", 0, 25, 0, 0},
};

TEST(DesignMoment, RequiredSteelByHand) {
    for (const MomentCase& c : momentCases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection(c.M);
        ASSERT_TRUE(DesignMoment(s, c.cover));
        EXPECT_NEAR(s.AsBot, c.AsBot, 0.1);
        EXPECT_NEAR(s.AsTop, c.AsTop, 0.1);
    }
}

TEST(DesignMoment, RefusesCompressionBarsAtOrBelowTheNeutralAxis) {
    // xn = 223.1 for K >= K': d' = 240 and d' = 500 (beyond d) cannot be in compression.
    for (double cover : {227.5, 487.5}) {
        SCOPED_TRACE(cover);
        Section s = exampleSection(400);
        EXPECT_FALSE(DesignMoment(s, cover));
    }
    // Below K' the cover does not matter.
    Section s = exampleSection(150);
    EXPECT_TRUE(DesignMoment(s, 487.5));
    // A moment beyond any number.
    Section huge = exampleSection(1e305);
    EXPECT_FALSE(DesignMoment(huge, 25));
}

// E gives only the stress of compression bars deeper than 0.215 d in a section above K'.
TEST(DesignMoment, ModulusOnlyWhereTheCompressionBarsNeedIt) {
    struct Case {
        const char* name;
        double M, cover, E;
        bool designed;
        double AsBot, AsTop;
    };
    const Case cases[] = {
        {"no compression steel", 150, 25, 0, true, 927.3, 0},
        {"compression bars at full stress", 400, 25, 0, true, 2732.9, 700.8},
        {"deep cover, E given", 400, 100, 200000, true, 3019.8, 987.7},
        {"deep cover, E zero", 400, 100, 0, false, 0, 0},
        {"deep cover, E negative", 400, 100, -200000, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection(c.M);
        s.E = c.E;
        EXPECT_EQ(DesignMoment(s, c.cover), c.designed);
        if (c.designed) {
            EXPECT_NEAR(s.AsBot, c.AsBot, 0.1);
            EXPECT_NEAR(s.AsTop, c.AsTop, 0.1);
        }
    }
}

struct MinimumCase {
    double fy;
    double M;
    double AsMinT, AsMinC;
    double AsBot, AsTop; // after the minima, from AsBot = AsTop = 10 required
};

TEST(MinReinforcement, MinimaByStrengthAndFace) {
    // b d = 135000 mm²: 0.24 % = 324, 0.2 % = 270.
    const MinimumCase cases[] = {
        {200, 50, 324, 270, 324, 270}, {210, 50, 324, 270, 324, 270},
        {211, 50, 0, 0, 10, 10},       {250, 50, 0, 0, 10, 10},
        {251, 50, 270, 270, 270, 270}, {200, -50, 324, 270, 270, 324},
    };
    for (const MinimumCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fy) + " M " + std::to_string(c.M));
        Section s = exampleSection(c.M);
        s.fy = c.fy;
        MinReinforcement(s);
        EXPECT_DOUBLE_EQ(s.AsMinT, c.AsMinT);
        EXPECT_DOUBLE_EQ(s.AsMinC, c.AsMinC);
        s.AsBot = s.AsTop = 10;
        applyMinima(s);
        EXPECT_DOUBLE_EQ(s.AsBot, c.AsBot);
        EXPECT_DOUBLE_EQ(s.AsTop, c.AsTop);
    }
    Section s = exampleSection();
    MaxReinforcement(s);
    EXPECT_DOUBLE_EQ(s.AsMax, 5400);
}

struct BarCase {
    const char* name;
    double b, fy, AsBot, AsTop;
    Settings settings;
    const char* text;
    double provBot, provTop;
};

const BarCase barCases[] = {
    // Bottom: 12x10 (W 245), 9x12, 5x16, 3x20 need three bars or more, so 2x25 (W 125); top:
    // 4x10, 3x12, then 2x16 (W 107).
    {"worked example", 300, 460, 927.3, 270, {}, " 2Y 25 &   2Y 16", 981.7, 402.1},
    {"nothing required on top", 300, 460, 927.3, 0, {}, " 2Y 25 &   0Y 10", 981.7, 0},
    // One 10 mm bar (78.5) would do: two are taken, on either face.
    {"one bar becomes two", 300, 250, 50, 70, {}, " 2R 10 &   2R 10", 157.1, 157.1},
    // b 100: 2x10 needs W 95 < 100; 927.3 needs 25 mm bars in any case.
    {"narrow section", 100, 460, 927.3, 150, {}, " 2Y 25 &   2Y 10", 981.7, 157.1},
    // b 80: not even two 10 mm bars fit (W 95); 25 mm bars are taken anyway.
    {"nothing fits", 80, 460, 1500, 100, {}, " 4Y 25 &   2Y 25", 1963.5, 981.7},
    // b 120, 270 required: three 12 mm bars fit (W 116) but two 16 mm bars (W 107) replace them.
    {"three bars replaced by two", 120, 460, 270, 0, {}, " 2Y 16 &   0Y 10", 402.1, 0},
    // Cover 40: two 16 mm bars need 137 and two 20 mm bars 145, so 25 mm bars are taken.
    {"cover widens the bars", 120, 460, 270, 0, {40, 10, 0, true}, " 2Y 25 &   0Y 10", 981.7, 0},
    // Links 12 and aggregate 20 with cover 25: two 16 mm bars need 50 + 24 + 32 + 45 = 151.
    {"links and aggregate widen the gap",
     150,
     460,
     270,
     0,
     {25, 12, 20, true},
     " 2Y 25 &   0Y 10",
     981.7,
     0},
};

TEST(ProvideReinforcement, BarsChosenByHand) {
    for (const BarCase& c : barCases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection();
        s.b = c.b;
        s.fy = c.fy;
        s.AsBot = c.AsBot;
        s.AsTop = c.AsTop;
        ASSERT_TRUE(ProvideReinforcement(s, c.settings));
        EXPECT_EQ(s.BarText, c.text);
        EXPECT_NEAR(s.AsProvBot, c.provBot, 0.1);
        EXPECT_NEAR(s.AsProvTop, c.provTop, 0.1);
    }
}

TEST(ProvideReinforcement, BarCountIsExactAtTheBoundary) {
    // Exactly the area of two 10 mm bars needs two of them (>=); a hair more needs three, and
    // three bars give way to two of 12 mm.
    Section wide = exampleSection();
    wide.b = 2000;
    wide.AsBot = 2 * (Pi * 5 * 5);
    wide.AsTop = 2 * (Pi * 5 * 5) * 1.0000001;
    ASSERT_TRUE(ProvideReinforcement(wide, {}));
    EXPECT_EQ(wide.BarText, " 2Y 10 &   2Y 12");
}

TEST(ProvideReinforcement, RequirementBeyondAnyCountIsRefused) {
    Section s = exampleSection();
    s.AsBot = 1e300;
    EXPECT_FALSE(ProvideReinforcement(s, {}));
    s.AsBot = INFINITY;
    EXPECT_FALSE(ProvideReinforcement(s, {}));
}

} // namespace
} // namespace corvane::design::test
