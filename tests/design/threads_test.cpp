// The design shared out over threads: the same text, byte for byte, as one thread writes.
#include "design_support.h"

#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <gtest/gtest.h>

namespace corvane::design::test {
namespace {

namespace names = workfiles::names;

constexpr int Members = 400;
constexpr int N = 62; // 64 sections a member: several chunks of members on any thread count

// Members that differ from their neighbours, so a chunk joined out of place or lost shows: the
// load, the joint types, a member without dimensions, one whose shear fails, and the last few
// without a block in BM.txt.
void writeBeam(const WorkFolder& w) {
    std::string members, joints, beamDim, bm;
    const char* types[] = {"Continuous", "Pin Jointed", "Cantilever", "Continuous"};
    for (int j = 1; j <= Members + 1; ++j)
        joints += std::to_string(j) + "," + types[j % 4] + ",\"None\"\r\n";
    for (int m = 1; m <= Members; ++m) {
        members += std::to_string(m) + ",200,1,6,\"None\"\r\n";
        if (m % 97 != 0)
            for (int s = 1; s <= N + 2; ++s)
                beamDim += workfiles::blankSigned(m) + "," + workfiles::blankSigned(s) +
                           ",300,500," + std::to_string(400 + m % 7 * 10) +
                           ",30,460,200000,250,6\r\n";
        if (m > Members - 3)
            continue;
        const double w = m == 251 ? 900 : 10 + m % 13; // kN/m; member 251 fails in shear
        bm += "Span" + workfiles::listForm(m) + "\r\n";
        for (int k = 0; k <= N; ++k) {
            const double x = 6.0 * k / N;
            bm += workfiles::formatE(x) + "," + workfiles::formatE(w * x * (6 - x) / 2 - 5 * w) +
                  "," + workfiles::formatE(w * (3 - x)) + "\r\n";
        }
    }
    w.write(names::Member, members);
    w.write(names::Joint, joints);
    w.write(names::BeamDim, beamDim);
    w.write(names::BM, bm);
}

TEST(DesignThreads, SameTextAsOneThread) {
    WorkFolder w;
    writeBeam(w);
    const DesignInputs in = readDesignInputs(w.dir);
    const std::string before = "kept\r\n";
    std::string reference = before;
    const RunOutcome one = designLines(in, N, {}, reference, 1);
    EXPECT_EQ(one.lines, Members * (N + 2));
    EXPECT_TRUE(one.shearFailed);
    // Member 97 has no dimensions: every one of its lines asks for a manual calculation.
    EXPECT_NE(reference.find("\r\n 97, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual "
                             "Calculation\r\n"),
              std::string::npos);

    for (int threads : {2, 3, 4, 7, 0}) {
        SCOPED_TRACE(threads);
        std::string text = before;
        const RunOutcome many = designLines(in, N, {}, text, threads);
        EXPECT_EQ(many.lines, one.lines);
        EXPECT_EQ(many.members, Members);
        EXPECT_TRUE(many.shearFailed);
        ASSERT_EQ(text.size(), reference.size());
        EXPECT_TRUE(text == reference);
    }
}

} // namespace
} // namespace corvane::design::test
