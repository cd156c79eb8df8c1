// Moment and shear at the stations of the members (FindMxSx), in both of its modes.
#include "analysis_support.h"

#include "workfiles/fields.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/stationfile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// The tables of the Hardy Cross step for a beam of members of the given lengths.
struct Tables {
    std::vector<double> lengths;    // member 1.. at index 1..
    std::vector<double> endMoments; // end 1.. at index 1..
    std::vector<int> types;         // joint 1.. at index 1..
    int joints() const { return static_cast<int>(types.size()) - 1; }
};

struct Values {
    std::vector<double> x, M, S;
};

// The station lines of one evaluation file, read back.
Values readEvaluationFile(const std::string& text) {
    Values v;
    workfiles::FieldReader r{text};
    while (!r.atEnd()) {
        v.x.push_back(workfiles::val(r.field()));
        v.M.push_back(workfiles::val(r.field()));
        v.S.push_back(workfiles::val(r.field()));
    }
    return v;
}

void evaluateAll(const WorkFolder& w, const Tables& t, int N) {
    std::string m, s;
    std::vector<double> sm, ss;
    findMxSx(w.dir, N, 0, 0, m, s, "N", sm, ss, t.lengths, t.endMoments, t.types, t.joints());
}

std::pair<std::string, std::string> evaluateAt(const WorkFolder& w, const Tables& t, int span,
                                               double x) {
    std::string m, s;
    std::vector<double> sm, ss;
    findMxSx(w.dir, 10, span, x, m, s, "Y", sm, ss, t.lengths, t.endMoments, t.types, t.joints());
    return {m, s};
}

const Tables fourLong{{0, 4}, {0, 0, 0}, {0, CodePinJointed, CodePinJointed}};

struct StationCase {
    const char* name;
    Tables tables;
    std::string point, udl; // in normal form
    int N;
    std::vector<double> M, S;
};

const StationCase stationCases[] = {
    {"full uniform load of 10 on L = 4",
     fourLong,
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,0,4,10,10,\"None\""}),
     4,
     {0, 15, 20, 15, 0},
     {-20, -10, 0, 10, 20}},
    {"point load of 10 at a = 1: a station at the load shows the shear left of it",
     fourLong,
     lines({" 1,1,10,\"None\""}),
     lines({" 1,0,1,0,0,Zero Load"}),
     4,
     {0, 7.5, 5, 2.5, 0},
     {-7.5, -7.5, 2.5, 2.5, 2.5}},
    {"only the default loads: the end moments alone",
     {{0, 4}, {0, -6, 2}, {0, CodeFixed, CodeFixed}},
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,0,1,0,0,Zero Load"}),
     4,
     {-6, -5, -4, -3, -2},
     {-1, -1, -1, -1, -1}},
    {"two distributed loads: the end moments come in with the first only",
     {{0, 4}, {0, -4, 4}, {0, CodeFixed, CodeFixed}},
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,0,4,10,10,\"None\"", " 1,0,2,0,0,\"None\""}),
     4,
     {-4, 11, 16, 11, -4},
     {-20, -10, 0, 10, 20}},
    {"cantilever then fixed: no left reaction",
     {{0, 4}, {0, 0, 40}, {0, CodeCantilever, CodeFixed}},
     lines({" 1,2,10,\"None\""}),
     lines({" 1,0,2,5,5,\"None\""}),
     4,
     {0, -2.5, -10, -30, -50},
     {0, 5, 10, 20, 20}},
    {"a station at the start of a load uses the first case, at its end the second",
     fourLong,
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,1,2,6,6,\"None\""}),
     4,
     {0, 6, 9, 6, 0},
     {-6, -6, 0, 6, 6}},
    {"a trapezoidal load rising from 0 to 6 over L = 3",
     {{0, 3}, {0, 0, 0}, {0, CodePinJointed, CodePinJointed}},
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,0,3,0,6,\"None\""}),
     3,
     // R_A = 3; M = 3x - x^3/3, S = x^2 - 3.
     {0, 3 - 1.0 / 3, 6 - 8.0 / 3, 0},
     {-3, -2, 1, 6}},
    {"a falling load is the mirror image",
     {{0, 3}, {0, 0, 0}, {0, CodePinJointed, CodePinJointed}},
     lines({" 1,1,0,Zero Load"}),
     lines({" 1,0,3,6,0,\"None\""}),
     3,
     {0, 6 - 8.0 / 3, 3 - 1.0 / 3, 0},
     {-6, -1, 2, 3}},
};

TEST(Evaluation, StationsOfOneMember) {
    for (const StationCase& c : stationCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Point, c.point);
        w.write(names::UDL, c.udl);
        evaluateAll(w, c.tables, c.N);
        Values u = readEvaluationFile(w.read(names::UDLBM));
        Values p = readEvaluationFile(w.read(names::PointBM));
        ASSERT_EQ(u.x.size(), static_cast<std::size_t>(c.N + 1));
        ASSERT_EQ(p.x.size(), u.x.size());
        auto blocks = workfiles::readStationFile(w.dir / names::BM);
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(blocks[0].stations.size(), u.x.size());
        for (int k = 0; k <= c.N; ++k) {
            SCOPED_TRACE(k);
            const double x = k * (c.tables.lengths[1] / c.N);
            EXPECT_DOUBLE_EQ(u.x[k], x);
            EXPECT_NEAR(u.M[k] + p.M[k], c.M[k], 1e-9);
            EXPECT_NEAR(u.S[k] + p.S[k], c.S[k], 1e-9);
            // The stage-1 file carries three significant figures.
            EXPECT_EQ(blocks[0].stations[k].M, workfiles::roundTo3(u.M[k] + p.M[k]));
            EXPECT_EQ(blocks[0].stations[k].S, workfiles::roundTo3(u.S[k] + p.S[k]));
        }
    }
}

TEST(Evaluation, StageOneFileLines) {
    WorkFolder w;
    w.write(names::Point, lines({" 1,1,0,Zero Load", " 2,1,0,Zero Load"}));
    w.write(names::UDL, lines({" 1,0,4,10,10,\"None\"", " 2,0,1,0,0,Zero Load"}));
    evaluateAll(w, {{0, 4, 1}, {0, 0, 0, 12.345, 0}, {0, 2, 3, 4}}, 4);
    EXPECT_EQ(w.read(names::BM),
              lines({"Span 1 ", " 0, 0,-20", " 1, 15,-10", " 2, 20, 0", " 3, 15, 10", " 4, 0, 20",
                     "Span 2 ", " 0, 12.3, 12.3", " .25, 9.26, 12.3", " .5, 6.17, 12.3",
                     " .75, 3.09, 12.3", " 1, 0, 12.3"}));
    EXPECT_EQ(w.read(names::UDLBM).substr(0, 43),
              " 0 , 0 ,-20 \r\n 1 , 15 ,-10 \r\n 2 , 20 , 0 \r\n");
}

TEST(Evaluation, OnePointWritesOneLineToEachMaxFile) {
    WorkFolder w;
    w.write(names::Point, lines({" 1,1,10,\"None\""}));
    w.write(names::UDL, lines({" 1,0,4,10,10,\"None\""}));
    w.write(names::BM, "stage one");
    auto [m, s] = evaluateAt(w, fourLong, 1, 2.5);
    // 10 x 2.5 x 1.5 / 2 = 18.75 from the uniform load, 7.5 x 2.5 - 10 x 1.5 = 3.75 from P.
    EXPECT_EQ(m, "2.25E+01");
    EXPECT_EQ(s, "7.50E+00");
    EXPECT_EQ(w.read(names::UDLBMMAX), " 2.5 , 18.75 , 5 \r\n");
    EXPECT_EQ(w.read(names::PointBMMAX), " 2.5 , 3.75 , 2.5 \r\n");
    EXPECT_EQ(w.read(names::BM), "stage one");
}

TEST(Evaluation, CombinesTheFifteenDigitTexts) {
    // The combination adds the contributions as the evaluation files hold them (fifteen
    // significant figures), then rounds to three.
    WorkFolder w;
    w.write(names::Point, lines({" 1,1,0,Zero Load"}));
    w.write(names::UDL, lines({" 1,0,1,0,0,Zero Load"}));
    // M at 0 is the left end moment: the double just below 1.235 reads as 1.235 at fifteen
    // digits and so rounds up to 1.24, as its own pattern does, although the exact binary value
    // lies below the half.
    const double below = std::nextafter(1.235, 0.0);
    Tables t{{0, 1}, {0, below, -below}, {0, CodeFixed, CodeFixed}};
    ASSERT_EQ(workfiles::formatE(below), "1.24E+00");
    auto [m, s] = evaluateAt(w, t, 1, 0);
    EXPECT_EQ(m, "1.24E+00");
}

} // namespace
} // namespace corvane::analysis::test
