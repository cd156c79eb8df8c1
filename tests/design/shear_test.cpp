// Shear: the stress limits, the required Asv/sv and the links chosen.
#include "design_support.h"

#include "workfiles/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::design::test {
namespace {

struct ShearCase {
    const char* name;
    double V, fcu, d, AsProvBot, fyv;
    double AsvReq;    // hand calculation, to 0.001
    const char* link; // empty when not designed
    double AsvProv;
};

// b 300 throughout. v = V 1e3 / (b d); pt = 100 AsProvBot / (b d) <= 3; r = 400/d <= 1;
// f = (fcu/25)^(1/3) with fcu <= 40; vc = 0.79 pt^(1/3) r^(1/4) / 1.25 f.
const ShearCase shearCases[] = {
    // v 0.741, pt 0.727, r 0.889, vc 0.586: minimum links 0.4 b / (0.87 fyv) = 0.552;
    // 2 x 28.27 / s > 0.552 gives s = 102, Asv/sv 0.554.
    {"minimum links", 100, 30, 450, 981.7, 250, 0.552, " 1R 6- 102", 0.554},
    // v 2.222: 300 (2.222 - 0.586) / 217.5 = 2.256; only 12 mm at 100 mm serves: 2.262.
    {"largest single link", 300, 30, 450, 981.7, 250, 2.256, " 1R 12- 100", 2.262},
    // 4.300 needs two links: 4 x 113.1 / s > 4.300 gives s = 105, 4.308.
    {"two links", 500, 30, 450, 981.7, 250, 4.300, " 2R 12- 105", 4.308},
    // fyv 460: grade Y; 0.4 x 300 / 400.2 = 0.300, 6 mm at 188 mm gives 0.3008.
    {"high-yield links", 100, 30, 450, 981.7, 460, 0.300, " 1Y 6- 188", 0.301},
    // fcu 50 counts as 40: f = 1.170, vc = 0.646; v = 300e3 / 135000 = 2.222, v > vc + 0.4:
    // 300 (2.222 - 0.646) / 217.5 = 2.175; 226.2 / 104 = 2.1749 is just above it.
    {"strong concrete capped", 300, 50, 450, 981.7, 250, 2.175, " 1R 12- 104", 2.175},
    // d 300: r = 1.333 counts as 1; pt = 1.091, vc = 0.691; v = 3.333: 300 (3.333 - 0.691) /
    // 217.5 = 3.644; one 12 mm link gives at most 2.262, so two: 452.4 / s > 3.644, s = 124.
    {"shallow section", 300, 30, 300, 981.7, 250, 3.644, " 2R 12- 124", 3.648},
    // pt 100 x 5000 / 135000 = 3.7 counts as 3: vc = 0.79 x 1.442 x 0.971 / 1.25 x 1.063
    // = 0.940; v 2.222: 300 (2.222 - 0.940) / 217.5 = 1.768; 12 mm at 127 mm: 1.781.
    {"steel ratio capped", 300, 30, 450, 5000, 250, 1.768, " 1R 12- 127", 1.781},
    // No bottom steel: pt 0, vc 0, v 0.741 > 0.4: 300 x 0.741 / 217.5 = 1.022; 10 mm at 153.
    {"no tension steel", 100, 30, 450, 0, 250, 1.022, " 1R 10- 153", 1.027},
};

TEST(DesignShear, RequiredAndProvidedLinksByHand) {
    for (const ShearCase& c : shearCases) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection(150, c.V);
        s.fcu = c.fcu;
        s.d = c.d;
        s.AsProvBot = c.AsProvBot;
        s.fyv = c.fyv;
        ASSERT_TRUE(DesignShear(s));
        EXPECT_NEAR(s.AsvReq, c.AsvReq, 0.0015);
        ASSERT_TRUE(ProvideShearLinks(s));
        EXPECT_EQ(s.LinkText, c.link);
        EXPECT_NEAR(s.AsvProv, c.AsvProv, 0.0015);
    }
}

TEST(DesignShear, StressLimits) {
    struct Limit {
        const char* name;
        double V, fcu, b, d;
        bool passes;
    };
    const Limit limits[] = {
        // 0.87 sqrt(30) = 4.765: v = 4.81 fails, 4.74 passes.
        {"above 0.87 sqrt fcu", 650, 30, 300, 450, false},
        {"below 0.87 sqrt fcu", 640, 30, 300, 450, true},
        // fcu 40: 0.87 sqrt(40) = 5.50, so 5 N/mm² governs: v = 5.04 fails, 4.96 passes.
        {"above 5", 680, 40, 300, 450, false},
        {"below 5", 670, 40, 300, 450, true},
        {"negative shear by its size", -650, 30, 300, 450, false},
    };
    for (const Limit& c : limits) {
        SCOPED_TRACE(c.name);
        Section s = exampleSection(150, c.V);
        s.fcu = c.fcu;
        s.AsProvBot = 981.7;
        EXPECT_EQ(DesignShear(s), c.passes);
        if (!c.passes) {
            EXPECT_EQ(s.AsvReq, 0);
        }
    }
}

TEST(ProvideShearLinks, SectionsNoSpacingCanServe) {
    // 0.75 d below 100: d 133 gives 99 mm.
    Section shallow = exampleSection();
    shallow.d = 133;
    shallow.AsvReq = 0.5;
    EXPECT_FALSE(ProvideShearLinks(shallow));
    // d 134 gives exactly 100 mm: 2 x 28.27 / 100 = 0.565 > 0.5.
    shallow.d = 134;
    ASSERT_TRUE(ProvideShearLinks(shallow));
    EXPECT_EQ(shallow.LinkText, " 1R 6- 100");
    for (double req : {double(INFINITY), double(NAN), 1e300}) {
        SCOPED_TRACE(req);
        Section s = exampleSection();
        s.AsvReq = req;
        EXPECT_FALSE(ProvideShearLinks(s));
    }
}

// The search as first written: every count, size and spacing in turn.
std::string countedSearch(double req, double d, double& prov) {
    for (int k = 1; k < 100; ++k)
        for (int dia : {6, 8, 10, 12})
            for (int s = int(std::floor(0.75 * d)); s >= 100; --s) {
                const double p = 2 * k * (Pi * dia * dia / 4) / s;
                if (p > req) {
                    prov = p;
                    return workfiles::blankSigned(k) + "R" + workfiles::blankSigned(dia) + "-" +
                           workfiles::blankSigned(s);
                }
            }
    return {};
}

TEST(ProvideShearLinks, AgreesWithTheCountedSearch) {
    // Requirements on both sides of every combination's exact value included.
    for (double d : {140.0, 450.0, 1200.0})
        for (int i = 1; i < 3000; ++i) {
            const double req = i * 0.0047;
            Section s = exampleSection();
            s.d = d;
            s.AsvReq = req;
            double prov = 0;
            const std::string expected =
                countedSearch(workfiles::val(workfiles::blankSigned(req)), d, prov);
            ASSERT_TRUE(ProvideShearLinks(s)) << req;
            ASSERT_EQ(s.LinkText, expected) << req << " d " << d;
            ASSERT_EQ(s.AsvProv, prov);
        }
    // Exactly a combination's value is not more than it: the next spacing down is taken.
    Section s = exampleSection();
    s.AsvReq = 2 * 1 * (Pi * 36 / 4) / 150;
    ASSERT_TRUE(ProvideShearLinks(s));
    EXPECT_EQ(s.LinkText, " 1R 6- 149");
}

} // namespace
} // namespace corvane::design::test
