/*
 * These tests fix how the work files are read, emptied, copied and written. Record texts go
 * through FieldReader one field or one line at a time, and the faster fieldViews must yield the
 * same fields as readRecords. The file operations run on real files in a folder that the fixture
 * makes afresh for each of its tests. They check what an operation must leave alone as well as
 * what it changes, and some count the folder's entries to catch leftovers.
 */
#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace corvane::workfiles;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> allFields(const std::string& text) {
    FieldReader r(text);
    std::vector<std::string> fields;
    // The end is asked for before each read, because an empty string is also a valid field ("1,,3"
    // gives one). With "\r\n\r\n1\r\n\r\n" the loop must run just once: if the blank lines after
    // the 1 did not count as the end, an empty field would be added.
    while (!r.atEnd())
        fields.push_back(r.field());
    return fields;
}

struct FieldCase {
    const char* name;
    const char* text;
    // A flat list with no record bounds, so "1\r\n2\r\n" and "1,2" both give {"1", "2"}.
    std::vector<std::string> fields;
};

TEST(FieldReader, FieldsTable) {
    const FieldCase cases[] = {
        {"joint record", "1,Fixed,\"None\"\r\n", {"1", "Fixed", "None"}},
        {"blank-signed first field reads like a copied one", " 3,Fixed,\"None\"\r\n3,Fixed,\"None\"\r\n",
         {"3", "Fixed", "None", "3", "Fixed", "None"}},
        {"description with commas", "1,\"a, b, c\"\r\n", {"1", "a, b, c"}},
        {"line end separates like a comma", "1\r\n2\r\n", {"1", "2"}},
        {"empty lines yield no field", "\r\n\r\n1\r\n\r\n", {"1"}},
        {"blank lines of spaces too", "  \r\n 1 \r\n", {"1"}},
        {"internal blanks kept", "1,Pin Jointed,\"x\"\r\n", {"1", "Pin Jointed", "x"}},
        {"lone LF line ends", "1,2\n3\n", {"1", "2", "3"}},
        {"no line end after the last field", "1,2", {"1", "2"}},
        {"empty field between commas", "1,,3\r\n", {"1", "", "3"}},
        {"text after a closing quote is dropped", "\"a\"xyz,2\r\n", {"a", "2"}},
        {"unclosed quote runs to the end", "\"abc\r\n", {"abc\r\n"}},
        {"empty quoted field", "\"\",1\r\n", {"", "1"}},
        {"a record too many shifts the rest", "1,a,\"x\",extra\r\n2,b,\"y\"\r\n",
         {"1", "a", "x", "extra", "2", "b", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allFields(c.text), c.fields);
    }
}

TEST(FieldReader, LinesAndMixedReading) {
    // One reader serves both ways of reading, so the position left by field() has to be where
    // line() starts. field() trims blanks and quotes, while line() must hand them back as written.
    FieldReader r("HEAD\r\n 1, \"a\" \r\nlast");
    EXPECT_EQ(r.field(), "HEAD");
    // Reading lines goes on at the line after the field's line end, unchanged.
    EXPECT_EQ(r.line(), " 1, \"a\" ");
    EXPECT_FALSE(r.linesAtEnd());
    // A last line without a line end is still one line.
    EXPECT_EQ(r.line(), "last");
    EXPECT_TRUE(r.linesAtEnd());
    EXPECT_TRUE(r.atEnd());
    // Reading past the end gives an empty string instead of failing.
    EXPECT_EQ(r.field(), "");
}

// The fast reader of the long files takes the fields the shared reader takes.
TEST(FieldReader, ViewsAsTheSharedReaderTakesThem) {
    // The views do not own their characters; these texts are literals, so they outlive every view
    // taken of them.
    const char* texts[] = {
        "",
        "\r\n\r\n",
        " 1, 2,300,500,450,30,460,200000,250,6\r\n",
        "1,2,3\r\n4,5,6\r\n",
        "1,2,\r\n3,4\r\n",
        "1,,3\r\n",
        "a , b ,c\t\r\n d\n e\r f",
        "1,2,3,4\r\n5",
        " , ,\r\n,",
        "x\r\n\r\n  \r\ny,z",
        "1,2,3,4,5,6,7,8,9,10,11,12,13",
    };
    for (const char* text : texts)
        for (int fields : {1, 3, 10, 14}) {
            SCOPED_TRACE(std::string(text) + " / " + std::to_string(fields));
            std::vector<std::string_view> views;
            // SIZE_MAX sets no practical limit on the records read.
            ASSERT_TRUE(fieldViews(text, fields, SIZE_MAX, views));
            std::vector<std::string> flat;
            for (const auto& record : readRecords(std::string(text), fields))
                flat.insert(flat.end(), record.begin(), record.end());
            EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), flat);
        }
    std::vector<std::string_view> views;
    // The limit counts records, not fields: two records of two fields give 4 views, and "5,6" is
    // left unread.
    ASSERT_TRUE(fieldViews("1,2\r\n3,4\r\n5,6\r\n", 2, 2, views));
    EXPECT_EQ(views.size(), 4u);
    // Quoted text is refused with false, so a caller needs the shared reader for it.
    EXPECT_FALSE(fieldViews("1,\"a\"", 2, SIZE_MAX, views));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, which keeps the fixture's tests out of each other's
        // folders.
        dir = fs::temp_directory_path() /
              ("corvane-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left; the entry counts below rely
        // on an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FilesTest, CreateNFileEmptiesTheSevenAndNothingElse) {
    const std::vector<std::string> kept{names::BMMax, names::PointBM, names::UDLBM,
                                        names::DResult, names::JointTmp, names::BMTmp,
                                        names::CVTmp};
    for (const auto& name : kept)
        writeAll(dir / name, "kept\r\n");
    // Two of the seven hold text beforehand and five do not exist, so both emptying and creating
    // are covered.
    writeAll(dir / names::Joint, "1,Fixed,\"None\"\r\n");
    writeAll(dir / names::BeamDim, "1,1\r\n");
    createNFile(dir);
    EXPECT_EQ(newProjectFiles(),
              (std::vector<std::string>{"Joint.txt", "Member.txt", "Point.txt", "UDL.txt",
                                        "BM.txt", "CV.txt", "BeamDim.txt"}));
    for (const auto& name : newProjectFiles()) {
        SCOPED_TRACE(name);
        // Existence needs its own check, since readAll gives an empty text for a missing file too.
        EXPECT_TRUE(fs::exists(dir / name));
        EXPECT_EQ(readAll(dir / name), "");
    }
    for (const auto& name : kept) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readAll(dir / name), "kept\r\n");
    }
}

TEST_F(FilesTest, DiscardResultsEmptiesTheResultsPresentAndNothingElse) {
    const std::vector<std::string> results{"BM.txt",         "BM.tmp",      "BMMax.txt",
                                           "UDLBM.txt",      "PointBM.txt", "UDLBMMAX.txt",
                                           "PointBMMAX.txt", "DResult.txt", "CV.tmp"};
    const std::vector<std::string> kept{"Joint.txt",   "Member.txt",  "Point.txt", "UDL.txt",
                                        "CV.txt",      "BeamDim.txt", "Joint.tmp", "BeamDim.tmp",
                                        "AreaofS.txt", "Asvosv.txt"};
    for (const auto& name : kept)
        writeAll(dir / name, "kept\r\n");
    // Present: emptied; missing: not made.
    for (std::size_t i = 0; i < results.size(); i += 2)
        writeAll(dir / results[i], "Span 1 \r\n0.00E+00,1.50E+02,-1.00E+02\r\n");
    discardResults(dir);
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i]);
        // Even places were written above and must still exist; odd ones must not have been
        // created.
        EXPECT_EQ(fs::exists(dir / results[i]), i % 2 == 0);
        EXPECT_EQ(readAll(dir / results[i]), "");
    }
    for (const auto& name : kept) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readAll(dir / name), "kept\r\n");
    }

    // DResult.txt has an odd place in the list, so it was absent until now. discardDesign must
    // empty it and leave the moments in BM.txt.
    writeAll(dir / "DResult.txt", " 1, 0\r\n");
    writeAll(dir / "BM.txt", "Span 1 \r\n");
    discardDesign(dir);
    EXPECT_EQ(readAll(dir / "DResult.txt"), "");
    EXPECT_EQ(readAll(dir / "BM.txt"), "Span 1 \r\n");
    fs::remove(dir / "DResult.txt");
    discardDesign(dir);
    EXPECT_FALSE(fs::exists(dir / "DResult.txt"));
}

TEST_F(FilesTest, DuplicateFileReplacesAndAMissingSourceChangesNothing) {
    writeAll(dir / "Joint.tmp", "new\r\n");
    writeAll(dir / "Joint.txt", "old\r\n");
    duplicateFile(dir / "Joint.tmp", dir / "Joint.txt");
    EXPECT_EQ(readAll(dir / "Joint.txt"), "new\r\n");
    // The scratch copy stays.
    EXPECT_EQ(readAll(dir / "Joint.tmp"), "new\r\n");

    duplicateFile(dir / "Missing.tmp", dir / "Joint.txt");
    EXPECT_EQ(readAll(dir / "Joint.txt"), "new\r\n");
    duplicateFile(dir / "Missing.tmp", dir / "Absent.txt");
    EXPECT_FALSE(fs::exists(dir / "Absent.txt"));
    // Nothing of the attempt is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, MurderFileDeletesFilesOnlyAndNeverReports) {
    writeAll(dir / "BM.txt", "x");
    murderFile(dir / "BM.txt");
    EXPECT_FALSE(fs::exists(dir / "BM.txt"));
    murderFile(dir / "BM.txt"); // missing: nothing happens
    // A folder bearing a work file's name must survive the call.
    fs::create_directory(dir / "CV.txt");
    murderFile(dir / "CV.txt");
    EXPECT_TRUE(fs::is_directory(dir / "CV.txt"));
}

TEST_F(FilesTest, WriteReplacingKeepsTheOldFileWhenItCannotWrite) {
    writeAll(dir / "a.CV", "old");
    std::string error;
    EXPECT_TRUE(writeReplacing(dir / "a.CV", "new", &error));
    EXPECT_EQ(readAll(dir / "a.CV"), "new");
    // The parent folder "gone" does not exist, so the write has to fail and fill in the error.
    EXPECT_FALSE(writeReplacing(dir / "gone" / "a.CV", "x", &error));
    EXPECT_FALSE(error.empty());
    // A folder in the target's place cannot be replaced by a file. The final count of 2 is a.CV
    // and b.CV, so no partial file remains from either failure.
    fs::create_directory(dir / "b.CV");
    EXPECT_FALSE(writeReplacing(dir / "b.CV", "x", &error));
    EXPECT_TRUE(fs::is_directory(dir / "b.CV"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST(Records, RecordLineQuotesTheDescriptionOnly) {
    // The last field is the one quoted, whatever the record's length.
    EXPECT_EQ(recordLine({"1", "Fixed", "None"}), "1,Fixed,\"None\"");
    EXPECT_EQ(recordLine({"2", "1.5", "3", "a, b"}), "2,1.5,3,\"a, b\"");
    // A description survives any number of read-write rounds.
    std::string line = recordLine({"1", "x, y,, z"});
    // field() strips the quotes and recordLine puts them back, so the commas inside never split
    // the description and the quotes do not pile up.
    for (int i = 0; i < 3; ++i) {
        FieldReader r(line + "\r\n");
        std::string a = r.field();
        std::string b = r.field();
        line = recordLine({a, b});
    }
    EXPECT_EQ(line, "1,\"x, y,, z\"");
}

} // namespace
