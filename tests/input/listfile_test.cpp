/*
 * Checks how records are inserted into, removed from and read out of a comma-separated text file,
 * using real files in a temporary directory. The results are compared byte for byte, so leading
 * blanks, quotes and line ends count. A record copied from the old file loses its leading blank,
 * while a new line goes in as given and a renumbered record gets a blank again. The last test
 * needs no file and checks how a list row's text is built.
 */
#include "input/listfile.h"
#include "workfiles/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

class ListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("corvane_listfile_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left. The missing-file test depends on Joint.txt not
        // being there at the start.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The last value is the number of fields in a record, because records are split by count and
    // not by line. Joints have 3: number, type and description.
    input::ListFile list(int fields) { return {dir / "Joint.txt", dir / "Joint.tmp", fields}; }
    void put(const std::string& text) { workfiles::writeAll(dir / "Joint.txt", text); }
    std::string got() { return workfiles::readAll(dir / "Joint.txt"); }
    fs::path dir;
};

const std::string ThreeJoints = " 1,Cantilever,\"None\"\r\n"
                                " 2,Pin Jointed,\"None\"\r\n"
                                " 3,Fixed,\"Left, at the wall\"\r\n";

// The position counts records from 1, with 0 for the front. The inserted line's own number plays
// no part: it reads 1 in every case, wherever it lands.
TEST_F(ListFileTest, InsertPlacesTheLineAfterTheGivenRecordAndCopiesTheRestAsRead) {
    struct Case {
        const char* name;
        std::string before;
        int after;
        std::string expected;
    } cases[] = {
        {"empty file", "", 0, " 1,Fixed,\"None\"\r\n"},
        {"after the only record", " 1,Fixed,\"None\"\r\n", 1,
         "1,Fixed,\"None\"\r\n 1,Fixed,\"None\"\r\n"},
        {"after the first of three", ThreeJoints, 1,
         "1,Cantilever,\"None\"\r\n 1,Fixed,\"None\"\r\n2,Pin Jointed,\"None\"\r\n"
         "3,Fixed,\"Left, at the wall\"\r\n"},
        {"after the last", ThreeJoints, 3,
         "1,Cantilever,\"None\"\r\n2,Pin Jointed,\"None\"\r\n3,Fixed,\"Left, at the wall\"\r\n"
         " 1,Fixed,\"None\"\r\n"},
        {"past the end appends", ThreeJoints, 9,
         "1,Cantilever,\"None\"\r\n2,Pin Jointed,\"None\"\r\n3,Fixed,\"Left, at the wall\"\r\n"
         " 1,Fixed,\"None\"\r\n"},
        {"before the first", ThreeJoints, 0,
         " 1,Fixed,\"None\"\r\n1,Cantilever,\"None\"\r\n2,Pin Jointed,\"None\"\r\n"
         "3,Fixed,\"Left, at the wall\"\r\n"},
        {"empty description and bare line ends", "1,Fixed,\"\"\n2,Fixed,\"x\"", 2,
         "1,Fixed,\"\"\r\n2,Fixed,\"x\"\r\n 1,Fixed,\"None\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.before);
        input::insertAfter(list(3), c.after, " 1,Fixed,\"None\"");
        EXPECT_EQ(got(), c.expected);
        // The scratch copy holds the same bytes and stays behind.
        EXPECT_EQ(workfiles::readAll(dir / "Joint.tmp"), c.expected);
    }
}

// Removing record 2 of three with renumbering turns record 3 into " 2,Fixed,...", blank included;
// without it the others keep their numbers and lose the blank. Where nothing is removed, a
// renumbering copy would give the same text, so the false result is what tells these cases apart.
TEST_F(ListFileTest, RemoveDropsOneRecordAndRenumbersOnlyWhenAsked) {
    struct Case {
        const char* name;
        int position;
        bool renumber;
        bool removed;
        std::string expected;
    } cases[] = {
        {"first, renumbered", 1, true, true,
         " 1,Pin Jointed,\"None\"\r\n 2,Fixed,\"Left, at the wall\"\r\n"},
        {"middle, renumbered", 2, true, true,
         " 1,Cantilever,\"None\"\r\n 2,Fixed,\"Left, at the wall\"\r\n"},
        {"last, kept as read", 3, false, true,
         "1,Cantilever,\"None\"\r\n2,Pin Jointed,\"None\"\r\n"},
        {"first, kept as read", 1, false, true,
         "2,Pin Jointed,\"None\"\r\n3,Fixed,\"Left, at the wall\"\r\n"},
        {"no such record", 4, true, false, ThreeJoints},
        {"no selection", 0, true, false, ThreeJoints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(ThreeJoints);
        EXPECT_EQ(input::removeAt(list(3), c.position, c.renumber), c.removed);
        EXPECT_EQ(got(), c.expected);
    }
}

TEST_F(ListFileTest, AFieldHoldingACommaStaysQuotedWhenItsRecordIsCopied) {
    // A project file may hold a quoted comma in any field; Open writes it quoted, and every
    // later copy of the record must keep it so.
    const std::string loads = "1,\"1,5\",10,\"None\"\r\n1,2,20,\"Second\"\r\n";
    workfiles::writeAll(dir / "Joint.txt", loads);
    input::ListFile points{dir / "Joint.txt", dir / "Joint.tmp", 4};
    EXPECT_TRUE(input::removeAt(points, 2, false));
    EXPECT_EQ(got(), "1,\"1,5\",10,\"None\"\r\n");
    input::insertAfter(points, 1, " 1,3,30,\"None\"");
    EXPECT_EQ(got(), "1,\"1,5\",10,\"None\"\r\n 1,3,30,\"None\"\r\n");
    // Reading back takes the quotes off but keeps the comma inside its field, so the record still
    // has four fields.
    auto records = input::readRecords(dir / "Joint.txt", 4);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (input::Record{"1", "1,5", "10", "None"}));
}

TEST_F(ListFileTest, RemovingTheOnlyRecordLeavesAnEmptyFile) {
    put(" 1,Fixed,\"None\"\r\n");
    EXPECT_TRUE(input::removeAt(list(3), 1, true));
    EXPECT_EQ(got(), "");
}

TEST_F(ListFileTest, ARecordOutOfStepShiftsLaterRecordsAsTheFieldReaderDoes) {
    // A hand-edited line with a field too few: the next record's first field fills the gap.
    put("1,205,\"None\"\r\n2,205,1,4,\"Beam\"\r\n");
    // The file holds 3 + 5 = 8 fields. Read five at a time, the first record takes 2 and 205 from
    // the second line, and the second record gets the remaining three and two empty fields.
    auto records = input::readRecords(dir / "Joint.txt", 5);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (input::Record{"1", "205", "None", "2", "205"}));
    EXPECT_EQ(records[1], (input::Record{"1", "4", "Beam", "", ""}));
}

TEST_F(ListFileTest, MissingFileReadsAsNoRecordsAndInsertCreatesIt) {
    EXPECT_TRUE(input::readRecords(dir / "Joint.txt", 3).empty());
    input::insertAfter(list(3), 0, " 1,Fixed,\"None\"");
    EXPECT_EQ(got(), " 1,Fixed,\"None\"\r\n");
}

// The field is read as a number, and one that isn't negative gets a blank where the minus would
// stand: 3 shows two blanks after "Joint", -1 shows one. The blank in " 12" isn't doubled, and
// empty or non-numeric text counts as 0.
TEST(RowText, BlankSignsTheRecordNumber) {
    struct Case {
        const char* field;
        const char* expected;
    } cases[] = {{"3", "Joint  3"}, {" 12", "Joint  12"}, {"-1", "Joint -1"},
                 {"x", "Joint  0"}, {"", "Joint  0"},     {"2.5", "Joint  2.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(input::rowText("Joint ", c.field), c.expected);
    }
}

} // namespace
