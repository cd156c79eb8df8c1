// What the word-processor exports put into the document, without a document.
#include "report/export.h"
#include "workfiles/files.h"
#include "workfiles/stationfile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::report {
namespace {

// Reads a file below CORVANE_FIXTURES, a path the build has to define. The text is compared byte
// for byte by some callers, so a fixture saved with other line ends makes those tests fail.
std::string fixture(const std::string& relative) {
    return workfiles::readAll(std::filesystem::path(CORVANE_FIXTURES) / relative);
}

// One table and the text cvTmpText has to make of it. The cell count of a row comes from `joints`,
// not from the table: 2 * (joints - 1) cells follow the label, so 3 joints give four cells and 2
// joints give two.
struct CvCase {
    const char* name;
    std::string cv;
    int joints;
    std::string expected;
};

// Blanks at the end of a row make no extra cell, and the last row gets "\r\n" even where the input
// has no line end. With 3 joints the short row has a label and one value, so three empty cells
// fill it up to five fields. An empty table gives no text at all, not a row of commas.
const CvCase cvCases[] = {
    {"the joint row of three joints",
     "JOINT     000000001     000000002     000000002     000000003     ", 3,
     "JOINT,000000001,000000002,000000002,000000003\r\n"},
    {"one member: label and two cells",
     "JOINT     000000001     000000002     \r\nFinal     -1.00E+00     +1.00E+00     ", 2,
     "JOINT,000000001,000000002\r\nFinal,-1.00E+00,+1.00E+00\r\n"},
    // Both ten-character factors keep their "%", and the cells after the first stay whole.
    {"ten-character cells are not cut",
     "D.Fac     100.00000%     50.00000%     50.00000%     100.00000%     ", 3,
     "D.Fac,100.00000%,50.00000%,50.00000%,100.00000%\r\n"},
    {"a three-digit exponent", "Final     -1.23E+100     +4.56E-01     ", 2,
     "Final,-1.23E+100,+4.56E-01\r\n"},
    {"a short row gets empty cells", "JOINT     000000001", 3, "JOINT,000000001,,,\r\n"},
    {"a row of another beam gives only this beam's cells",
     "JOINT     000000001     000000002     000000002     000000003     ", 2,
     "JOINT,000000001,000000002\r\n"},
    {"an empty table", "", 3, ""},
};

TEST(CvTmp, RowsBecomeCommaSeparatedCells) {
    for (const CvCase& c : cvCases) {
        // EXPECT_EQ lets the loop run on, so the trace is what tells which case failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cvTmpText(c.cv, c.joints), c.expected);
    }
}

TEST(CvTmp, WholeTableOfTwoSpansByteForByte) {
    // Two spans have three joints, hence the 3: each row holds a label and four cells.
    EXPECT_EQ(cvTmpText(fixture("analysis/two_span/expected/CV.txt"), 3),
              fixture("export/two_span_CV.tmp"));
}

TEST(CvTmp, WrittenIntoTheFolder) {
    const auto dir = std::filesystem::temp_directory_path() / "corvane-export-cvtmp";
    // An ASSERT that fails leaves the test before the removal at its end, so a folder from an
    // earlier run may still be here. A CV.tmp left in it could hide that nothing was written this
    // time.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    workfiles::writeAll(dir / "CV.txt", fixture("analysis/two_span/expected/CV.txt"));
    // The function takes only the folder: it finds CV.txt there and puts CV.tmp beside it.
    ASSERT_TRUE(writeCvTmp(dir, 3));
    EXPECT_EQ(workfiles::readAll(dir / "CV.tmp"), fixture("export/two_span_CV.tmp"));
    std::filesystem::remove_all(dir);
}

// Keeps order and repeats, so one comparison checks both which sections are chosen and how they
// follow each other. Number 3 can come twice, because point loads and distributed loads are two
// sections under one number.
std::vector<int> numbers(const std::vector<ExportSection>& sections) {
    std::vector<int> out;
    for (const auto& s : sections)
        out.push_back(s.number);
    return out;
}

TEST(ExportSections, OrderFollowsTheBoxes) {
    struct Case {
        const char* name;
        ExportBoxes boxes;
        std::vector<int> expected;
    };
    // Each of these two starts from none() or all() and changes a single box, so the expected list
    // shows what that box alone does: `design` brings in 7, and clearing `values` takes out 5.
    ExportBoxes onlyDesign = ExportBoxes::none();
    onlyDesign.design = true;
    ExportBoxes valuesClear = ExportBoxes::all();
    valuesClear.values = false;
    const Case cases[] = {
        // The window's defaults leave the results table out.
        {"default boxes", ExportBoxes{}, {1, 2, 3, 3, 5, 6, 7, 8, 9}},
        {"every box", ExportBoxes::all(), {1, 2, 3, 3, 4, 5, 6, 7, 8, 9}},
        {"no box", ExportBoxes::none(), {}},
        {"design alone", onlyDesign, {7}},
        {"values clear", valuesClear, {1, 2, 3, 3, 4, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both exports have to choose the same sections; they differ in the headings, which the
        // next test checks.
        EXPECT_EQ(numbers(wordSections(c.boxes)), c.expected);
        EXPECT_EQ(numbers(wordProSections(c.boxes)), c.expected);
    }
}

TEST(ExportSections, TitlesHeadingsAndColumns) {
    // `titles` is a list because a section may open with more than one title line, as "LOADING"
    // does above "Point Load". `columns` is 0 for the diagrams, which have no file, and for
    // CV.tmp, whose width depends on the joints and comes from resultsColumns.
    struct Expect {
        std::vector<std::string> titles;
        std::string heading;
        std::string file;
        int columns;
    };
    // In the order wordSections gives for all boxes, since the loop below compares by index.
    const std::vector<Expect> expected = {
        {{"Joints"}, "Joint,Type,Name", "Joint.txt", 3},
        {{"Members"}, "Member,E,I,L,Name", "Member.txt", 5},
        {{"LOADING", "Point Load"}, "Member,a,P,Name", "Point.txt", 4},
        {{"Uniformly Distributed Load"}, "Member,a,b,w1,w2,Name", "UDL.txt", 6},
        {{"Corvane"}, "", "CV.tmp", 0},
        {{"Bending Moment & Shear Force Values"}, "", "BM.txt", 3},
        {{"Beam Dimensions and Properties"},
         "Member No,x,b,d,dp,fcu,fy,E,fyv,L",
         "BeamDim.txt",
         10},
        {{"Beam Design"},
         "Member,x,As req,As'req,As prov,As'prov,Max Rein,Reinf,As/sv req,As/sv prov,Reinf,"
         "Def Actual,Def Allow,Def Note",
         "DResult.txt",
         14},
        {{"Bending Moments & Shear Force Diagrams By Members"}, "", "", 0},
        {{"Continuous Bending Moment & Shear Force Diagrams"}, "", "", 0},
    };
    const auto word = wordSections(ExportBoxes::all());
    const auto pro = wordProSections(ExportBoxes::all());
    // Both sizes must hold before the loop, which indexes `word` and `pro` by the length of
    // `expected`; a shorter list would be read past its end.
    ASSERT_EQ(word.size(), expected.size());
    ASSERT_EQ(pro.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].titles.front());
        EXPECT_EQ(word[i].titles, expected[i].titles);
        EXPECT_EQ(word[i].heading, expected[i].heading);
        EXPECT_EQ(word[i].file, expected[i].file);
        EXPECT_EQ(word[i].columns, expected[i].columns);
        // Word Pro: the same sections, no heading rows.
        EXPECT_EQ(pro[i].titles, expected[i].titles);
        EXPECT_EQ(pro[i].heading, "");
        EXPECT_EQ(pro[i].columns, expected[i].columns);
    }
    // Every heading row has one name per field.
    for (const auto& s : word) {
        // An empty heading would count as one name, while its section has 0 or 3 columns.
        if (s.heading.empty())
            continue;
        SCOPED_TRACE(s.heading);
        // Names are counted by their commas: "Joint,Type,Name" has two, so three columns.
        EXPECT_EQ(std::count(s.heading.begin(), s.heading.end(), ',') + 1, s.columns);
    }
}

TEST(ExportTexts, TitlesAndHeadings) {
    EXPECT_EQ(exportTitle("Bridge", "A. Smith"), "CORVANE (Bridge) by A. Smith");
    // Empty names leave the brackets and the blank after "by" in place.
    EXPECT_EQ(exportTitle("", ""), "CORVANE () by ");
    EXPECT_EQ(memberHeading(1), "Member  1");
    EXPECT_EQ(memberHeading(12), "Member  12");
    // One label column and two for each span: 1 + 2 * (2 - 1) = 3, and 1 + 2 * (3 - 1) = 5.
    EXPECT_EQ(resultsColumns(2), 3);
    EXPECT_EQ(resultsColumns(3), 5);
}

TEST(ExportValues, OneTablePerBlockAsTheFileHoldsIt) {
    const auto blocks = workfiles::parseStationFile(fixture("results/two_span_BM.txt"));
    const auto tables = valuesTables(blocks);
    // The lines below index both tables, so a wrong count has to end the test here.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].span, "Span 1");
    EXPECT_EQ(tables[1].span, "Span 2");
    // N = 10: eleven stations and the maximum.
    ASSERT_EQ(tables[0].rows.size(), 12u);
    // Cells are compared as text: the figures must come through in the file's own notation,
    // without being read as numbers and written again.
    EXPECT_EQ(tables[0].rows[0], (Row{"0.00E+00", "0.00E+00", "-1.13E+01"}));
    EXPECT_EQ(tables[0].rows[3], (Row{"1.13E+00", "6.33E+00", "0.00E+00"}));
    // Stations take indexes 0 to 10, so 11 is the maximum, kept as an ordinary last row.
    EXPECT_EQ(tables[0].rows[11], (Row{"4.00E+00", "-3.50E+01", "2.88E+01"}));

    // A block written for another sections setting keeps its own length.
    const auto other = valuesTables(
        workfiles::parseStationFile("Span 1 \r\n0.00E+00,1.00E+00,2.00E+00\r\nSpan 2 \r\n"));
    ASSERT_EQ(other.size(), 2u);
    // "Span 2" has a heading and no lines, and still gets a table, with no rows.
    EXPECT_EQ(other[0].rows.size(), 1u);
    EXPECT_EQ(other[1].rows.size(), 0u);
    EXPECT_TRUE(valuesTables({}).empty());
}

TEST(ExportRows, ResultsTableALineToARow) {
    // `columns` counts the label too, so the five joints of the first case give 1 + 2 * 4 = 9.
    struct Case {
        const char* name;
        std::string cvTmp;
        int columns;
        std::vector<Row> expected;
    };
    const Case cases[] = {
        // A joint added after the analysis: five joints ask for eight cells, the table of four
        // joints has six, so every row ends in two empty cells.
        {"rows ending in empty cells",
         "JOINT,000000001,000000002,000000002,000000003,000000003,000000004,,\r\n"
         "D.Fac,100.00000%,50.00000%,50.00000%,50.00000%,50.00000%,100.00000%,,\r\n",
         9,
         {{"JOINT", "000000001", "000000002", "000000002", "000000003", "000000003", "000000004",
           "", ""},
          {"D.Fac", "100.00000%", "50.00000%", "50.00000%", "50.00000%", "50.00000%", "100.00000%",
           "", ""}}},
        {"an empty cell between two others",
         "Bal..,+1.00E+00,,-1.00E+00\r\n",
         4,
         {{"Bal..", "+1.00E+00", "", "-1.00E+00"}}},
        {"a row shorter than the table", "Final,+1.00E+00\r\n", 3, {{"Final", "+1.00E+00", ""}}},
        {"the last row without a line end",
         "JOINT,000000001,000000002\r\nFinal,+0.00E+00,-1.00E+00",
         3,
         {{"JOINT", "000000001", "000000002"}, {"Final", "+0.00E+00", "-1.00E+00"}}},
        {"an empty table", "", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows come out padded to `columns`: "Final,+1.00E+00" read for 3 columns ends in one
        // empty cell. Empty cells keep their place, so later values do not move to the left.
        EXPECT_EQ(resultsRows(c.cvTmp, c.columns), c.expected);
    }
}

TEST(ExportRows, FieldsAsTheFieldRuleTakesThem) {
    const auto dir = std::filesystem::temp_directory_path() / "corvane-export-rows";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    workfiles::writeAll(dir / "Joint.txt",
                        "1,Fixed,\"Left, end\"\r\n2,Continuous,\"None\"\r\n3,Fixed,\"None\"\r\n");
    const auto rows = tableRows(dir / "Joint.txt", 3);
    // Three records of three fields; the comma inside the quotes must not start a fourth field,
    // which would shift all that follows.
    ASSERT_EQ(rows.size(), 3u);
    // A description keeps its comma and loses its quotes.
    EXPECT_EQ(rows[0], (Row{"1", "Fixed", "Left, end"}));
    EXPECT_EQ(jointCount(dir / "Joint.txt"), 3);
    // A missing file counts as no joints and gives no rows, rather than an error the caller would
    // have to handle.
    EXPECT_EQ(jointCount(dir / "missing.txt"), 0);
    EXPECT_TRUE(tableRows(dir / "missing.txt", 3).empty());
    std::filesystem::remove_all(dir);
}

// The reader is the caller's choice, not the file name's: CV.tmp read by its lines, any file by
// the field rule, whatever it is called.
TEST(ExportRows, TheCallerChoosesTheReader) {
    const auto dir = std::filesystem::temp_directory_path() / "corvane-export-readers";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Chosen so that the two readers disagree. Cut at each comma, the second line gives D.Fac, "a,
    // b" and 1 as four cells, with the quotes kept; by the field rule the quoted part is one
    // field, leaving three.
    const std::string text = "JOINT,000000001,,\r\nD.Fac,\"a, b\",1\r\n";
    for (const char* name : {"CV.tmp", "Other.txt"}) {
        SCOPED_TRACE(name);
        // The same bytes go under both names, so a reader that looked at the name would give
        // different rows in one of the two rounds.
        workfiles::writeAll(dir / name, text);
        EXPECT_EQ(cvTmpRows(dir / name, 4), (std::vector<Row>{{"JOINT", "000000001", "", ""},
                                                              {"D.Fac", "\"a", " b\"", "1"}}));
        // The field rule runs on past the line end: the next row's label fills the first row,
        // and the last row is short of fields at the end of the file.
        EXPECT_EQ(tableRows(dir / name, 4),
                  (std::vector<Row>{{"JOINT", "000000001", "", "D.Fac"}, {"a, b", "1", "", ""}}));
    }
    EXPECT_TRUE(cvTmpRows(dir / "missing.tmp", 3).empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace corvane::report
