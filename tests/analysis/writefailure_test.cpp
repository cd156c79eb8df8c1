// A working file the analysis cannot write stops the run with a message naming it, and the
// files of the later steps keep what the last run left.
#include "analysis_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// Every file the run writes, in the order it writes them.
const char* const resultFiles[] = {"Point.tmp",      "UDL.tmp", "CV.txt",    "UDLBM.txt",
                                   "PointBM.txt",    "BM.txt",  "BMMax.txt", "UDLBMMAX.txt",
                                   "PointBMMAX.txt", "BM.tmp"};

// A folder with a file in it, where the run wants to write a file: it can neither be removed
// nor opened for writing, also by a run with every permission.
void blockWith(const WorkFolder& w, const std::string& name) {
    fs::remove(w.dir / name);
    fs::create_directory(w.dir / name);
    w.write(name + "/inside", "in the way");
}

std::string expectedStart(const std::string& name) {
    return "The analysis could not write " + name + " in the working folder (";
}

TEST(WriteFailure, StopsTheRunNamingTheFile) {
    struct Case {
        const char* blocked;
        std::vector<std::string> untouched; // written only by later steps
    } cases[] = {
        {"Point.tmp", {"Point.txt", "UDL.txt", "CV.txt", "BM.txt"}},
        {"UDL.tmp", {"Point.txt", "UDL.txt", "CV.txt", "BM.txt"}},
        {"Point.txt", {"UDL.txt", "CV.txt", "BM.txt"}},
        {"UDL.txt", {"CV.txt", "BM.txt"}},
        {"CV.txt", {"UDLBM.txt", "BM.txt", "BMMax.txt"}},
        {"UDLBM.txt", {"BMMax.txt", "BM.tmp"}},
        {"PointBM.txt", {"BMMax.txt", "BM.tmp"}},
        {"BM.txt", {"BMMax.txt", "BM.tmp"}},
        {"BMMax.txt", {"BM.tmp"}},
        {"UDLBMMAX.txt", {"BM.tmp"}},
        {"PointBMMAX.txt", {"BM.tmp"}},
        {"BM.tmp", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        WorkFolder w;
        w.load("two_span");
        for (const char* f : resultFiles)
            w.write(f, std::string("last run's ") + f);
        const std::string point = w.read(names::Point), udl = w.read(names::UDL);
        blockWith(w, c.blocked);
        const auto before = w.snapshot();

        Outcome o = runAnalysis(w.dir, "4", "3");
        ASSERT_TRUE(o.message);
        EXPECT_EQ(o.message->rfind(expectedStart(c.blocked), 0), 0u) << *o.message;
        for (const std::string& f : c.untouched)
            EXPECT_EQ(w.read(f), before.at(f)) << f;
        // The loads are never lost: either as they were or in their normal form.
        if (std::string(c.blocked) != "Point.txt") {
            const std::string now = w.read(names::Point);
            EXPECT_TRUE(now == point || now == fixtureFile("two_span/expected/Point.txt")) << now;
        }
        if (std::string(c.blocked) != "UDL.txt") {
            const std::string now = w.read(names::UDL);
            EXPECT_TRUE(now == udl || now == fixtureFile("two_span/expected/UDL.txt")) << now;
        }
    }
}

TEST(WriteFailure, TheMessageSaysWhy) {
    WorkFolder w;
    w.load("two_span");
    blockWith(w, "BMMax.txt");
    Outcome o = runAnalysis(w.dir, "4", "3");
    ASSERT_TRUE(o.message);
    EXPECT_EQ(*o.message, "The analysis could not write BMMax.txt in the working folder (Is a "
                          "directory) and has stopped. Please make room on the disk or allow "
                          "writing there, then analyse again.");
}

// A disk that fills in the middle of a file: the write that does not fit fails (here through
// the limit on the size of a file, which fails a write as a full disk does).
TEST(WriteFailure, AFileCutShortStopsTheRun) {
    WorkFolder w;
    w.load("two_span");
    w.write(names::BMMax, "last run's maxima");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 20000; // CV.txt and the load files fit; 2 x 1001 stations do not
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Outcome o = runAnalysis(w.dir, "1000", "3");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->rfind(expectedStart("UDLBM.txt"), 0), 0u) << *o.message;
    EXPECT_EQ(w.read(names::BMMax), "last run's maxima");
}

} // namespace
} // namespace corvane::analysis::test
