// The search of every span for its maximum moment, BMMax.txt, and the final station file.
#include "analysis_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// A simply supported member of L = 4 under a uniform load of 10: R = 20, S = 10x - 20,
// M = 20x - 5x^2.
void simplySupportedUniform(const WorkFolder& w) {
    w.write(names::Joint, lines({"1,Pin Jointed,\"None\"", "2,Pin Jointed,\"None\""}));
    w.write(names::Member, lines({"1,1,1,4,\"None\""}));
    w.write(names::Point, "");
    w.write(names::UDL, lines({"1,0,4,10,10,\"None\""}));
}

struct SearchCase {
    const char* name;
    const char* fixture; // a fixture folder, or nullptr for the simply supported member
    const char* division;
    const char* places;
    std::string bmMax;
    std::vector<std::string> block; // the station lines of the final BM.txt (span 1)
};

const SearchCase searchCases[] = {
    {"a bisection point that hits zero shear is the recorded point",
     nullptr,
     "5",
     "3",
     lines({"Span # 1 ", " 2 ,2.00E+01,0.00E+00"}),
     {"0.00E+00,0.00E+00,-2.00E+01", "8.00E-01,1.28E+01,-1.20E+01", "1.60E+00,1.92E+01,-4.00E+00",
      "2.00E+00,2.00E+01,0.00E+00", "2.40E+00,1.92E+01,4.00E+00", "3.20E+00,1.28E+01,1.20E+01",
      "4.00E+00,0.00E+00,2.00E+01"}},
    {"a station with zero shear: the bisection closes in on it from the left",
     nullptr,
     "4",
     "3",
     lines({"Span # 1 ", " 1.99993896484375 ,2.00E+01,-6.10E-04"}),
     {"0.00E+00,0.00E+00,-2.00E+01", "1.00E+00,1.50E+01,-1.00E+01", "2.00E+00,2.00E+01,-6.10E-04",
      "2.00E+00,2.00E+01,0.00E+00", "3.00E+00,1.50E+01,1.00E+01", "4.00E+00,0.00E+00,2.00E+01"}},
    {"thirds of a span are written with three figures",
     nullptr,
     "3",
     "0",
     // tol = 0.1: the bracket [1.33, 2.67] halves to 2, where the shear is zero.
     lines({"Span # 1 ", " 2 ,2.00E+01,0.00E+00"}),
     {"0.00E+00,0.00E+00,-2.00E+01", "1.33E+00,1.78E+01,-6.67E+00", "2.00E+00,2.00E+01,0.00E+00",
      "2.67E+00,1.78E+01,6.67E+00", "4.00E+00,0.00E+00,2.00E+01"}},
    {"a tolerance finer than the numbers ends at the shear jump under a point load",
     "fixed_point",
     "4",
     "400",
     lines({"Span # 1 ", " 2 ,4.00E+00,4.00E+00"}),
     {"0.00E+00,-4.00E+00,-4.00E+00", "1.00E+00,0.00E+00,-4.00E+00", "2.00E+00,4.00E+00,4.00E+00",
      "2.00E+00,4.00E+00,-4.00E+00", "3.00E+00,0.00E+00,4.00E+00", "4.00E+00,-4.00E+00,4.00E+00"}},
    {"lengths in millimetres with a tolerance finer than their numbers",
     "fixed_point_mm",
     "4",
     "14",
     lines({"Span # 1 ", " 2000 ,4.00E+03,4.00E+00"}),
     {"0.00E+00,-4.00E+03,-4.00E+00", "1.00E+03,0.00E+00,-4.00E+00", "2.00E+03,4.00E+03,4.00E+00",
      "2.00E+03,4.00E+03,-4.00E+00", "3.00E+03,0.00E+00,4.00E+00", "4.00E+03,-4.00E+03,4.00E+00"}},
    {"stations closer than the tolerance: the left station's own moment and shear",
     "fixed_point",
     "4",
     "-3",
     lines({"Span # 1 ", " 2 ,4.00E+00,-4.00E+00"}),
     {"0.00E+00,-4.00E+00,-4.00E+00", "1.00E+00,0.00E+00,-4.00E+00", "2.00E+00,4.00E+00,-4.00E+00",
      "2.00E+00,4.00E+00,-4.00E+00", "3.00E+00,0.00E+00,4.00E+00", "4.00E+00,-4.00E+00,4.00E+00"}},
    {"a fractional decimal-places setting",
     "fixed_point",
     "4",
     "2.5",
     // tol = 10^-3.5: twelve halvings of [2, 3] (2^-12 is the first width below it).
     lines({"Span # 1 ", " 2 ,4.00E+00,4.00E+00"}),
     {"0.00E+00,-4.00E+00,-4.00E+00", "1.00E+00,0.00E+00,-4.00E+00", "2.00E+00,4.00E+00,4.00E+00",
      "2.00E+00,4.00E+00,-4.00E+00", "3.00E+00,0.00E+00,4.00E+00", "4.00E+00,-4.00E+00,4.00E+00"}},
};

TEST(MaximumSearch, RecordsAndPlacesTheMaximum) {
    for (const SearchCase& c : searchCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        if (c.fixture)
            w.load(c.fixture);
        else
            simplySupportedUniform(w);
        Outcome o = runAnalysis(w.dir, c.division, c.places);
        ASSERT_FALSE(o.message) << *o.message;
        EXPECT_EQ(w.read(names::BMMax), c.bmMax);
        std::string block = "Span 1 \r\n";
        for (const std::string& l : c.block)
            block += l + "\r\n";
        EXPECT_EQ(w.read(names::BM), block);
    }
}

TEST(MaximumSearch, FractionalPlacesHalveTwelveTimes) {
    WorkFolder w;
    w.load("fixed_point");
    ASSERT_FALSE(runAnalysis(w.dir, "4", "2.5").message);
    // The last point evaluated is 2 + 2^-12; with p = 3 it would be 2 + 2^-14.
    EXPECT_EQ(w.read(names::PointBMMAX).substr(0, 18), " 2.000244140625 , ");
}

// The search on hand-made tables: one member of L = 4 carrying only the default loads, so that
// M runs linearly from the left end moment to minus the right one and S = (EL + ER) / L.
struct EndCase {
    const char* name;
    double EL, ER;
    std::string bmMax;
    int position; // where the maximum line stands among the station lines
};

TEST(MaximumSearch, ShearOfOneSignTakesTheLargerEnd) {
    const EndCase cases[] = {
        {"equal moments: the tie goes to L", 4, 4, lines({"Span # 1 ", " 4 ,-4.00E+00,2.00E+00"}),
         4},
        {"the larger moment at 0", 6, 2, lines({"Span # 1 ", " 0 ,6.00E+00,2.00E+00"}), 0},
        {"the larger moment at L", -1, 7, lines({"Span # 1 ", " 4 ,-7.00E+00,1.50E+00"}), 4},
        {"zero shear at x = 0 ends the span there", 0, 0,
         lines({"Span # 1 ", " 0 ,0.00E+00,0.00E+00"}), 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Point, lines({" 1,1,0,Zero Load"}));
        w.write(names::UDL, lines({" 1,0,1,0,0,Zero Load"}));
        HardyCrossResult t;
        t.converged = true;
        t.JointCount = 2;
        t.JointType = {0, CodeFixed, CodeFixed};
        t.MemberLength = {0, 4};
        t.EndMoment = {0, c.EL, c.ER};
        std::string m, s;
        std::vector<double> sm, ss;
        findMxSx(w.dir, 3, 0, 0, m, s, "N", sm, ss, t.MemberLength, t.EndMoment, t.JointType,
                 t.JointCount);
        searchMaxima(w.dir, 3, 1e-4, t);
        EXPECT_EQ(w.read(names::BMMax), c.bmMax);
        writeFinalStationFile(w.dir, 3, t);
        std::string bm = w.read(names::BM);
        std::vector<std::string> l;
        for (std::size_t pos = 0, end; (end = bm.find("\r\n", pos)) != std::string::npos;
             pos = end + 2)
            l.push_back(bm.substr(pos, end - pos));
        ASSERT_EQ(l.size(), 6u);
        const std::string x = c.position == 0 ? "0.00E+00" : "4.00E+00";
        EXPECT_EQ(l[1 + c.position].substr(0, 9), x + ",");
        EXPECT_EQ(l[1 + c.position], l[c.position == 0 ? 2 : 5]) << "the maximum repeats a station";
    }
}

TEST(MaximumSearch, ProgressAfterEveryStationWalked) {
    WorkFolder w;
    w.load("overhang");
    Outcome o = runAnalysis(w.dir, "4");
    // Span 1 keeps its sign to L: five stations at 75; span 2 likewise at 100.
    std::vector<double> expected = {50, 75, 75, 75, 75, 75, 100, 100, 100, 100, 100};
    EXPECT_EQ(o.progress, expected);
}

} // namespace
} // namespace corvane::analysis::test
