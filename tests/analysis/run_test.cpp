// Whole runs over small beams whose every number was worked out by hand, compared byte for byte
// with the files the run leaves behind.
#include "analysis_support.h"

#include "workfiles/names.h"

#include "support/decimalcomma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// The name serves twice, as the fixture folder to load and as the trace label. A file not listed
// is not compared with an expected text.
struct GoldenCase {
    const char* name;
    const char* division;
    std::vector<std::string> files; // expected/<file> must equal the file the run leaves
};

const GoldenCase goldenCases[] = {
    {"fixed_point",
     "4",
     {"CV.txt", "BM.txt", "BMMax.txt", "Point.txt", "UDL.txt", "UDLBM.txt", "PointBM.txt",
      "UDLBMMAX.txt", "PointBMMAX.txt"}},
    {"two_span", "4", {"CV.txt", "BM.txt", "BMMax.txt", "Point.txt", "UDL.txt"}},
    {"overhang",
     "4",
     {"CV.txt", "BM.txt", "BMMax.txt", "Point.txt", "UDL.txt", "UDLBMMAX.txt", "PointBMMAX.txt"}},
    {"pinned_point", "4", {"CV.txt"}},
    {"propped", "4", {"CV.txt"}},
    {"fixed_uniform", "4", {"CV.txt"}},
    // Balancing by factors of 40 % and 60 % and halving makes three-figure ties (.1125, -.05625)
    // that binary holds just off the half: hand calculation rounds them up.
    {"three_span_ties", "4", {"CV.txt", "BM.txt", "BMMax.txt"}},
};

TEST(AnalysisRun, LeavesTheHandWorkedFiles) {
    for (const GoldenCase& c : goldenCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.load(c.name);
        Outcome o = runAnalysis(w.dir, c.division, "3");
        ASSERT_FALSE(o.message) << *o.message;
        for (const std::string& f : c.files) {
            SCOPED_TRACE(f);
            // Checked first because an empty expected text would let an empty result pass as
            // equal.
            ASSERT_FALSE(fixtureFile(std::string(c.name) + "/expected/" + f).empty());
            EXPECT_EQ(w.read(f), fixtureFile(std::string(c.name) + "/expected/" + f));
        }
        // The scratch copies hold what their files hold.
        EXPECT_EQ(w.read(names::PointTmp), w.read(names::Point));
        EXPECT_EQ(w.read(names::UDLTmp), w.read(names::UDL));
        EXPECT_EQ(w.read(names::BMTmp), w.read(names::BM));
    }
}

// The files separate their fields with commas, so a number written by the locale's rules as 1,5
// would split into two fields.
TEST(AnalysisRun, ADecimalCommaLocaleChangesNoByte) {
    if (!corvane::test::useDecimalCommaLocale())
        GTEST_SKIP() << "no decimal-comma locale installed";
    WorkFolder w;
    w.load("two_span");
    Outcome o = runAnalysis(w.dir, "4", "3");
    // Reset before the assertions: a failing ASSERT returns from the test at once and would leave
    // the comma locale set for later tests in the same process.
    std::setlocale(LC_ALL, "C");
    ASSERT_FALSE(o.message);
    for (const char* f : {"CV.txt", "BM.txt", "BMMax.txt"})
        EXPECT_EQ(w.read(f), fixtureFile(std::string("two_span/expected/") + f)) << f;
}

// The second run starts from load files the first one has already rewritten and from its finished
// results, so text that is appended instead of replaced, or a load form that changes again, shows
// up as a difference.
TEST(AnalysisRun, SecondRunWritesTheSameBytes) {
    for (const GoldenCase& c : goldenCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.load(c.name);
        ASSERT_FALSE(runAnalysis(w.dir, c.division).message);
        auto first = w.snapshot();
        ASSERT_FALSE(runAnalysis(w.dir, c.division).message);
        EXPECT_EQ(w.snapshot(), first);
    }
}

TEST(AnalysisRun, ProgressRisesToOneHundred) {
    WorkFolder w;
    w.load("two_span");
    Outcome o = runAnalysis(w.dir, "4");
    ASSERT_FALSE(o.progress.empty());
    // The search of the spans fills the upper half of the bar: with two spans, span 1 stands at 50
    // + 50 * 1/2 = 75 and span 2 at 100.
    EXPECT_EQ(o.progress.front(), 50);
    EXPECT_EQ(o.progress.back(), 100);
    // Span 1 of 2 reports 75 after each of its stations walked.
    EXPECT_NE(std::find(o.progress.begin(), o.progress.end(), 75.0), o.progress.end());
    // is_sorted accepts equal neighbours, which is needed because a span repeats its value at each
    // station.
    EXPECT_TRUE(std::is_sorted(o.progress.begin(), o.progress.end()));
}

TEST(AnalysisRun, EveryBlockHasNPlusTwoStationLines) {
    for (const char* division : {"1", "3", "7", "10", "10.9"}) {
        SCOPED_TRACE(division);
        WorkFolder w;
        w.load("overhang");
        ASSERT_FALSE(runAnalysis(w.dir, division).message);
        // N sections have N + 1 stations, both ends included, and the maximum adds one line: 3
        // sections give 5 lines. N comes from the program's own reading of the setting, so 10.9 is
        // counted as the run counts it.
        const int N = sectionsSetting(division);
        std::string bm = w.read(names::BM);
        int headers = 0, stations = 0;
        std::size_t pos = 0;
        while (pos < bm.size()) {
            std::size_t end = bm.find("\r\n", pos);
            // The loop's end depends on this too: npos + 2 wraps round to 1, so a last line
            // without CR LF would send the scan back to the start.
            ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
            std::string line = bm.substr(pos, end - pos);
            pos = end + 2;
            if (line.rfind("Span", 0) == 0) {
                // A block's count is complete only when the next header comes, so the last block
                // is checked after the loop.
                if (headers > 0) {
                    EXPECT_EQ(stations, N + 2);
                }
                ++headers;
                stations = 0;
            } else {
                ++stations;
            }
        }
        EXPECT_EQ(headers, 2);
        EXPECT_EQ(stations, N + 2);
    }
}

// A long beam of varied spans and loads, written as the input windows would.
void writeLongBeam(const WorkFolder& w, int spans, bool cantilevers) {
    std::string joints, members, points, udls;
    for (int j = 1; j <= spans + 1; ++j) {
        const bool end = j == 1 || j == spans + 1;
        // Inner joints are continuous. Without cantilevers the beam is fixed at the left and
        // pinned at the right, so its two ends differ.
        const char* type = !end ? "Continuous" : (cantilevers ? "Cantilever" : "Fixed");
        if (!cantilevers && j == spans + 1)
            type = "Pin Jointed";
        joints += std::to_string(j) + "," + type + ",\"None\"\r\n";
    }
    for (int i = 1; i <= spans; ++i) {
        // Lengths run from 3 to 8, and 3 is long enough for the partial load added below.
        const int L = 3 + i % 6;
        members += std::to_string(i) + ",200," + std::to_string(1 + i % 4) + "," +
                   std::to_string(L) + ",\"None\"\r\n";
        if (i % 3 != 0)
            points += std::to_string(i) + "," + std::to_string(L / 3.0) + "," +
                      std::to_string(5 + i % 11) + ",\"point\"\r\n";
        udls += std::to_string(i) + ",0," + std::to_string(L) + ",4.5,4.5,\"uniform\"\r\n";
        // When i is an odd multiple of 5 the first intensity is 0, and the 7 alone keeps the load
        // through the rewrite.
        if (i % 2)
            udls += std::to_string(i) + ",.5,1.75," + std::to_string(i % 5) + ",7,\"part\"\r\n";
    }
    w.write(names::Joint, joints);
    w.write(names::Member, members);
    w.write(names::Point, points);
    w.write(names::UDL, udls);
}

// The spans of a long beam are made on several threads; every file must be what one thread
// writes.
TEST(AnalysisRun, ThreadsWriteWhatOneThreadWrites) {
    // 1013 is prime, so no chunk size between 1 and the whole beam divides it.
    struct Case {
        const char* name;
        int spans;
        bool cantilevers;
        const char* division;
    } cases[] = {
        {"900 spans", 900, false, "20"},
        {"cantilevers at both ends", 700, true, "7"},
        {"spans not dividing evenly into the chunks", 1013, false, "3"},
        {"rows of the table made in chunks", 5000, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder one, many;
        writeLongBeam(one, c.spans, c.cantilevers);
        writeLongBeam(many, c.spans, c.cantilevers);
        setThreads(1);
        Outcome o1 = runAnalysis(one.dir, c.division);
        setThreads(7);
        Outcome o7 = runAnalysis(many.dir, c.division);
        // Set before the assertions, since a failing ASSERT leaves the test at once and later
        // tests would keep seven threads.
        setThreads(0);
        ASSERT_FALSE(o1.message);
        ASSERT_FALSE(o7.message);
        const auto a = one.snapshot(), b = many.snapshot();
        // With equal counts, walking one snapshot covers both: a file missing from the other makes
        // at() throw.
        ASSERT_EQ(a.size(), b.size());
        for (const auto& [file, text] : a) {
            SCOPED_TRACE(file);
            EXPECT_TRUE(text == b.at(file)); // not printed: megabytes
            EXPECT_FALSE(text.empty());
        }
        // The bar still climbs to 100, never back.
        ASSERT_FALSE(o7.progress.empty());
        EXPECT_EQ(o7.progress.back(), 100);
        EXPECT_TRUE(std::is_sorted(o7.progress.begin(), o7.progress.end()));
    }
}

} // namespace
} // namespace corvane::analysis::test
