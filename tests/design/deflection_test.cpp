// The span/effective-depth check.
#include "design_support.h"

#include <gtest/gtest.h>

namespace corvane::design::test {
namespace {

struct DeflectionCase {
    const char* name;
    EndCondition end;
    double L;
    bool restrict;
    double AsProvBot, AsProvTop;
    double allowed, actual; // hand calculation, to 0.01
    const char* note;
};

// b 300, d 450, fy 460, Mabs 150, AsBot 927.3. With AsProvBot 981.7: fs = 5/8 x 460 x 927.3 /
// 981.7 = 271.6, MFt = 0.55 + 205.4 / (120 (0.9 + 2.469)) = 1.058; with AsProvTop 402.1:
// r = 0.298, MFc = 1.090.
const DeflectionCase cases[] = {
    {"continuous", EndCondition::Continuous, 6, true, 981.7, 402.1, 23.997, 13.33, "x Def. OK"},
    // 20.8 x 10 / 12 = 17.33
    {"long span restricted", EndCondition::Continuous, 12, true, 981.7, 402.1, 19.998, 26.67,
     "x Def. Failed!"},
    {"long span unrestricted", EndCondition::Continuous, 12, false, 981.7, 402.1, 23.997, 26.67,
     "x Def. Failed!"},
    {"cantilever", EndCondition::Cantilever, 4, true, 981.7, 402.1, 6.461, 8.89, "x Def. Failed!"},
    {"simply supported", EndCondition::SimplySupported, 6, true, 981.7, 402.1, 18.459, 13.33,
     "x Def. OK"},
    // No top steel: MFc = 1; no bottom steel: MFt = 1.
    {"no top steel", EndCondition::Continuous, 6, true, 981.7, 0, 22.010, 13.33, "x Def. OK"},
    {"no bottom steel", EndCondition::Continuous, 6, true, 0, 402.1, 22.678, 13.33, "x Def. OK"},
    // 16 x 10 / 11 = 14.545, x 1.058 x 1.090: a pinned 11 m span, L/d = 24.44.
    {"long simply supported", EndCondition::SimplySupported, 11, true, 981.7, 402.1, 16.781, 24.44,
     "x Def. Failed!"},
    // A cantilever over 10 m without the restriction keeps its basic ratio 5.6.
    {"long cantilever unrestricted", EndCondition::Cantilever, 11, false, 981.7, 402.1, 6.461,
     24.44, "x Def. Failed!"},
};

TEST(DesignDeflection, RatiosByHand) {
    for (const DeflectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection();
        s.L = c.L;
        s.AsBot = 927.3;
        s.AsProvBot = c.AsProvBot;
        s.AsProvTop = c.AsProvTop;
        s.Note = "x";
        ASSERT_TRUE(DesignDeflection(s, c.end, c.restrict));
        EXPECT_NEAR(s.RatioAllowed, c.allowed, 0.01);
        EXPECT_NEAR(s.RatioActual, c.actual, 0.01);
        EXPECT_EQ(s.Note, c.note);
    }
}

TEST(DesignDeflection, EqualRatiosPassAndFactorsAreCapped) {
    // d 250, L 5.2: actual 20.8; no steel at all gives allowed 20.8 exactly.
    Section s = exampleSection();
    s.d = 250;
    s.L = 5.2;
    s.Note = "Shear OK";
    ASSERT_TRUE(DesignDeflection(s, EndCondition::Continuous, true));
    EXPECT_EQ(s.RatioActual, 20.8);
    EXPECT_EQ(s.RatioAllowed, 20.8);
    EXPECT_EQ(s.Note, "Shear OK Def. OK");
    // Light moment, much steel: MFt capped at 2; r = 100 x 20000 / 135000 = 14.8 gives MFc
    // 1.83, capped at 1.5: 20.8 x 2 x 1.5 = 62.4.
    Section capped = exampleSection(1);
    capped.AsBot = 100;
    capped.AsProvBot = 981.7;
    capped.AsProvTop = 20000;
    ASSERT_TRUE(DesignDeflection(capped, EndCondition::Continuous, true));
    EXPECT_NEAR(capped.RatioAllowed, 62.4, 1e-9);
    // fs above 477 takes MFt below 0.55: fs = 5/8 x 460 x 2 = 575, MFt = 0.55 - 98 / 404.3.
    Section low = exampleSection();
    low.AsBot = 2 * 981.7;
    low.AsProvBot = 981.7;
    ASSERT_TRUE(DesignDeflection(low, EndCondition::Continuous, true));
    EXPECT_NEAR(low.RatioAllowed, 20.8 * (0.55 - 98 / (120 * (0.9 + 150e6 / (300 * 202500.0)))),
                1e-9);
}

TEST(DesignDeflection, WhatIsNotChecked) {
    struct Case {
        const char* name;
        EndCondition end;
        double L;
    };
    const Case cases[] = {
        {"cantilever over 10 m", EndCondition::Cantilever, 10.5},
        {"unknown end condition", EndCondition::Unknown, 6},
        // The record of a member lost from Member.txt carries L = 0.
        {"no length", EndCondition::Continuous, 0},
        {"negative length", EndCondition::SimplySupported, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection();
        s.L = c.L;
        s.AsBot = 927.3;
        s.AsProvBot = 981.7;
        s.Note = "Shear OK";
        EXPECT_FALSE(DesignDeflection(s, c.end, true));
        EXPECT_EQ(s.RatioActual, 0);
        EXPECT_EQ(s.RatioAllowed, 0);
        EXPECT_EQ(s.Note, "Shear OK");
    }
}

TEST(EndCondition, JointTypesComparedExactly) {
    struct Case {
        const char* left;
        const char* right;
        EndCondition end;
    };
    const Case cases[] = {
        {"Cantilever", "Fixed", EndCondition::Cantilever},
        {"Pin Jointed", "Cantilever", EndCondition::Cantilever},
        {"Pin Jointed", "Continuous", EndCondition::SimplySupported},
        {"Fixed", "Pin Jointed", EndCondition::SimplySupported},
        {"Fixed", "Continuous", EndCondition::Continuous},
        // Letter case counts here, unlike in the analysis.
        {"cantilever", "pin jointed", EndCondition::Continuous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        EXPECT_EQ(endCondition(c.left, c.right), c.end);
    }
}

} // namespace
} // namespace corvane::design::test
