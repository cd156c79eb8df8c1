// The one reader of the station file BM.txt.
#include "workfiles/files.h"
#include "workfiles/stationfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corvane::workfiles {
namespace {

// What a parsed block is checked for here: its span number and how many stations it holds. The
// values are left to a test of their own.
struct BlockShape {
    int span;
    std::size_t stations;
};

struct Case {
    const char* name;
    std::string text;
    std::vector<BlockShape> blocks;
};

// A header opens a block and each following non-blank line adds a station until the next header.
// The counts come from the file alone: "Span 3" with nothing after it still gives a block, with
// zero stations. A repeated line, such as the two at 2.00E+00, counts twice.
const Case cases[] = {
    {"the final form: N + 2 lines per span",
     "Span 1 \r\n0.00E+00,0.00E+00,-2.00E+01\r\n2.00E+00,2.00E+01,0.00E+00\r\n"
     "2.00E+00,2.00E+01,0.00E+00\r\n4.00E+00,0.00E+00,2.00E+01\r\n"
     "Span 2 \r\n0.00E+00,1.00E+00,1.00E+00\r\n1.00E+00,1.00E+00,1.00E+00\r\n"
     "1.00E+00,1.00E+00,1.00E+00\r\n2.00E+00,1.00E+00,1.00E+00\r\n",
     {{1, 4}, {2, 4}}},
    {"the stage-1 form reads alike",
     "Span 1 \r\n 0, 0,-20\r\n 1, 15,-10\r\n 2, 20, 0\r\n",
     {{1, 3}}},
    {"blocks of other lengths than the setting expects",
     "Span 1 \r\n1,2,3\r\nSpan 2 \r\n"
     "1,2,3\r\n4,5,6\r\n7,8,9\r\nSpan 3 \r\n",
     {{1, 1}, {2, 3}, {3, 0}}},
    {"an empty file has no blocks", "", {}},
    {"lines before the first header belong to no span", "1,2,3\r\nSpan 4 \r\n5,6,7", {{4, 1}}},
    {"blank lines and LF line ends", "Span 1\n\n1,2,3\n\nSpan 2\n4,5,6\n", {{1, 1}, {2, 1}}},
};

TEST(StationFile, TakesTheBlocksAsTheFileHoldsThem) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpanBlock> blocks = parseStationFile(c.text);
        // Has to be fatal, since the loop below uses one index for both vectors.
        ASSERT_EQ(blocks.size(), c.blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].span, c.blocks[i].span);
            EXPECT_EQ(blocks[i].stations.size(), c.blocks[i].stations);
        }
    }
}

TEST(StationFile, ReadsTheValuesOfEachStation) {
    // The columns are x, M and S in that order, and both notations may stand in one block:
    // -1.23E+02 in the second column becomes an M of -123.
    std::vector<SpanBlock> blocks =
        parseStationFile("Span 1 \r\n3.33E+00,-1.23E+02,4.50E-02\r\n 2.5, 12.3,-4.5\r\n");
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].stations.size(), 2u);
    EXPECT_EQ(blocks[0].stations[0].x, 3.33);
    EXPECT_EQ(blocks[0].stations[0].M, -123);
    EXPECT_EQ(blocks[0].stations[0].S, 0.045);
    EXPECT_EQ(blocks[0].stations[1].x, 2.5);
    EXPECT_EQ(blocks[0].stations[1].M, 12.3);
    EXPECT_EQ(blocks[0].stations[1].S, -4.5);
}

TEST(StationFile, LooksUpASpan) {
    std::vector<SpanBlock> blocks = parseStationFile("Span 2 \r\n1,2,3\r\nSpan 3 \r\n4,5,6\r\n");
    // Stops the test on null before the next line dereferences the result. Span 3 is the second
    // block, so the search must go by span number and not by position.
    ASSERT_NE(findSpan(blocks, 3), nullptr);
    EXPECT_EQ(findSpan(blocks, 3)->stations[0].x, 4);
    EXPECT_EQ(findSpan(blocks, 1), nullptr) << "a member the file lacks has no block";
}

// A missing file gives the same empty result as an empty one, so callers cannot tell the two apart
// from the blocks.
TEST(StationFile, AMissingFileHasNoBlocks) {
    EXPECT_TRUE(readStationFile(std::filesystem::temp_directory_path() / "no-such-BM.txt").empty());
}

TEST(StationFile, ReadingAgainSeesEveryChangeOfTheFile) {
    // The reader keeps the blocks of the last text it read; a file rewritten in between, even
    // to the same length, or another file, must never be served the kept blocks.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("corvane_stationfile_" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Succeeds if the directory already exists, and both files are rewritten before the first
    // read, so old contents do no harm.
    std::filesystem::create_directories(dir);
    const auto first = dir / "BM.txt";
    const auto second = dir / "other.txt";
    writeAll(first, "Span 1 \r\n1,2,3\r\n");
    writeAll(second, "Span 7 \r\n4,5,6\r\n7,8,9\r\n");
    // The steps build on each other and their order matters: each read meets what the read before
    // it left in the reader. After the rewrite the file has as many bytes as before but M goes
    // from 2 to 5, so comparing sizes alone would serve the old value.
    struct Step {
        const char* name;
        std::filesystem::path path;
        std::string rewrite; // written before the read when not empty
        int span;
        double firstM;
        std::size_t stations;
    } steps[] = {
        {"first read", first, "", 1, 2, 1},
        {"the same file again", first, "", 1, 2, 1},
        {"rewritten to the same length", first, "Span 1 \r\n1,5,3\r\n", 1, 5, 1},
        {"another file", second, "", 7, 5, 2},
        {"back to the first", first, "", 1, 5, 1},
        {"emptied", first, " ", 0, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // An empty rewrite means leave the file alone, so a single blank stands for emptying it.
        if (!step.rewrite.empty())
            writeAll(step.path, step.rewrite == " " ? "" : step.rewrite);
        auto blocks = readStationFile(step.path);
        // An emptied file has no block to index, so the checks below are passed over; this also
        // proves that the kept blocks are dropped.
        if (step.stations == 0) {
            EXPECT_TRUE(blocks.empty());
            continue;
        }
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].span, step.span);
        ASSERT_EQ(blocks[0].stations.size(), step.stations);
        EXPECT_EQ(blocks[0].stations[0].M, step.firstM);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace corvane::workfiles
