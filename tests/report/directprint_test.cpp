// The direct print as data: header and record lines, the page breaks of the text sections,
// the strips of the results table and the grid the font must fit.
#include "report/directprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::report {
namespace {

// Built by hand in the shape pageHeaderLine gives: title, designer, date and time with five blanks
// between and no leading zeros in the time. directPrint takes the line ready-made, so the page
// tests can look for exactly this text wherever a header line must stand.
const std::string Header = "P     Designer:D     Monday, 1 June 2026     9:5:0";

// Every line gets its line end, the last one too, and an empty list gives an empty text. That is
// what the case without joints feeds to directPrint.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

// Records count from 1 and each name carries its number, so joints(2) ends in 2,Continuous,"J2"
// and a test can tell from a printed line which record it came from.
std::string joints(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back(std::to_string(i) + ",Continuous,\"J" + std::to_string(i) + "\"");
    return crlf(lines);
}

// A results table row of `cells` nine-character cells, as the analysis writes it.
std::string row(const std::string& label, int cells, const std::string& cell = "+1.00E+00") {
    // With a five-character label the first cell starts at column 10, and each nine-character cell
    // takes 14 columns with its five blanks. Four cells therefore reach column 66, the width the
    // strip and grid tests rely on.
    std::string r = label + "     ";
    for (int c = 0; c < cells; ++c)
        r += cell + "     ";
    // The field reader drops the blanks that end the row.
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    // With the last blanks gone, a row of six cells is 10 + 6 * 14 - 5 = 89 characters long, and a
    // row of no cells is the bare label.
    return r;
}

// The count includes the JOINT row, which is why the loop starts at 1: table(7, 2) is one JOINT
// row and six Bal.. rows.
std::string table(int rows, int cells) {
    std::vector<std::string> lines{row("JOINT", cells, "000000001")};
    for (int i = 1; i < rows; ++i)
        lines.push_back(row("Bal..", cells));
    return crlf(lines);
}

// Reduces each page to its number of lines, so one comparison checks both how many pages there are
// and where each one breaks.
std::vector<std::size_t> sizes(const std::vector<PrintedPage>& pages) {
    std::vector<std::size_t> s;
    for (const PrintedPage& p : pages)
        s.push_back(p.lines.size());
    return s;
}

TEST(DirectPrintLines, HeaderAndRecordLines) {
    EXPECT_EQ(pageHeaderLine("Untitled", "Annonymous", "Saturday, 19 December 2026", 9, 5, 0),
              "Untitled     Designer:Annonymous     Saturday, 19 December 2026     9:5:0");
    // Empty fields keep their separators, so the line then starts with five blanks.
    EXPECT_EQ(pageHeaderLine("", "", "x", 23, 59, 59), "     Designer:     x     23:59:59");
    EXPECT_EQ(recordLine({"1", "Cantilever", "None"}), "1     Cantilever     None");
    EXPECT_EQ(recordLine({"2"}), "2");
}

struct TextCase {
    // Shown through SCOPED_TRACE when an expectation fails, since all the cases run in one loop.
    const char* name;
    int joints;
    // Lines on each page, header and title included; the length of the list is the expected number
    // of pages.
    std::vector<std::size_t> pageSizes;
};

// First page: the header line, the title and 55 records make 57 counted lines; the break
// comes right after the 57th line, and the next page starts with the header line.
const TextCase textCases[] = {
    {"54 joints fit one page with room for one line", 54, {56}},
    {"55 joints end the section on line 57: a page of the header line alone follows", 55, {57, 1}},
    {"56 joints: the 56th record stands under the second page's header line", 56, {57, 2}},
    {"109 joints: 55 on the first page, 54 under the second page's header, then a page of the "
     "header line alone",
     109,
     {57, 55, 1}},
    {"no joints: the header line and the title", 0, {2}},
};

TEST(DirectPrintPages, JointDataBreaks) {
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        // Landscape is asked for on purpose: the pages must still come out portrait, because the
        // orientation chosen applies only to the results table.
        DirectPrintChoice choice{true, false, false, false, Orientation::Landscape};
        DirectPrintFiles files;
        files.joint = joints(c.joints);
        std::vector<PrintedPage> pages = directPrint(choice, Header, files);
        EXPECT_EQ(sizes(pages), c.pageSizes);
        for (const PrintedPage& p : pages)
            EXPECT_EQ(p.orientation, Orientation::Portrait);
        EXPECT_EQ(pages[0].lines[0], Header);
        EXPECT_EQ(pages[0].lines[1], "Joint Data");
        // Without joints the page ends after the title, so there is no third line to look at.
        if (c.joints > 0) {
            EXPECT_EQ(pages[0].lines[2], "1     Continuous     J1");
        }
        // Only the header line is repeated on the pages that follow. The section title stays on
        // the first page, so records start at index 1 there and at index 2 on page one.
        for (std::size_t i = 1; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].lines[0], Header);
    }
    DirectPrintFiles files;
    files.joint = joints(56);
    auto pages = directPrint({true, false, false, false, Orientation::Portrait}, Header, files);
    // The first page takes 55 records, so the 56th comes directly under the header line.
    EXPECT_EQ(pages[1].lines[1], "56     Continuous     J56");
}

// Sections run on down the same page instead of each starting a new one. The header line is
// repeated before the member and point load titles, but not before the distributed loads, which
// follow the point loads directly.
TEST(DirectPrintPages, SectionsFollowOnePageAndNothingChosenPrintsNothing) {
    DirectPrintFiles files;
    files.joint = joints(2);
    files.member = crlf({"1,205,0.5,6,\"None\""});
    files.point = crlf({"1,2,10,\"P1\""});
    files.udl = crlf({"1,0,6,5,5,\"W\""});
    auto pages = directPrint({true, true, true, false, Orientation::Landscape}, Header, files);
    // Stops the test here if the count is wrong, since the next check indexes the first page.
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> expected{Header,
                                            "Joint Data",
                                            "1     Continuous     J1",
                                            "2     Continuous     J2",
                                            Header,
                                            "Member Data",
                                            "1     205     0.5     6     None",
                                            Header,
                                            "Point Load Data",
                                            "1     2     10     P1",
                                            "Uniformly Distributed Load Data",
                                            "1     0     6     5     5     W"};
    EXPECT_EQ(pages[0].lines, expected);

    // The files still hold records, so it is the choice alone that leaves the result empty: not
    // even a page with a header line comes out.
    EXPECT_TRUE(
        directPrint({false, false, false, false, Orientation::Landscape}, Header, files).empty());
}

// Strips are numbered from 1 and each repeats the row's label, so every printed page can be read
// by itself. The last argument is the number of cells to a strip.
TEST(DirectPrintStrips, CutBetweenCells) {
    const std::string joint = row("JOINT", 6, "000000001");
    // The fixed slices of 56 characters give the same text while every cell has nine.
    EXPECT_EQ(stripOfRow(joint, 1, 4), joint.substr(0, 66));
    // 66 is 10 for the label and its blanks plus 4 * 14 for the cells; the blanks after the fourth
    // cell are part of the strip.
    EXPECT_EQ(stripOfRow(joint, 1, 4).size(), 66u);
    EXPECT_EQ(stripOfRow(joint, 2, 4), "JOINT     000000001     000000001");
    // Six cells end within the second strip, so a third holds only the label and its five blanks.
    EXPECT_EQ(stripOfRow(joint, 3, 4), "JOINT     ");
    // A ten-character cell moves the later cells right: the cut still falls between cells.
    const std::string dfac = "D.Fac     100.00000%     50.00000%     50.00000%     50.00000%     "
                             "100.00000%     50.00000%";
    // This strip is 67 characters long, 10 + 15 + 3 * 14. A cut at a fixed 66 would leave one
    // blank behind and push the second strip's cells one column to the right.
    EXPECT_EQ(stripOfRow(dfac, 1, 4),
              "D.Fac     100.00000%     50.00000%     50.00000%     50.00000%     ");
    EXPECT_EQ(stripOfRow(dfac, 2, 4), "D.Fac     100.00000%     50.00000%");
    EXPECT_EQ(stripOfRow(dfac, 1, 6), dfac);
    // A row without cells comes back as it is, with no blanks added after the label.
    EXPECT_EQ(stripOfRow("Final", 1, 4), "Final");
}

struct StripCase {
    const char* name;
    int cells;
    Orientation orientation;
    // The cells divided by the cells in a strip, rounded up. Portrait takes four and landscape
    // six, so ten cells make 4 + 4 + 2 or 6 + 4.
    int strips;
};

const StripCase stripCases[] = {
    {"two joints, portrait", 2, Orientation::Portrait, 1},
    {"two joints, landscape", 2, Orientation::Landscape, 1},
    {"six joints (ten cells), portrait", 10, Orientation::Portrait, 3},
    {"six joints (ten cells), landscape", 10, Orientation::Landscape, 2},
    {"cells exactly fill two portrait strips", 8, Orientation::Portrait, 2},
    {"cells exactly fill one landscape strip", 6, Orientation::Landscape, 1},
    {"empty table", 0, Orientation::Portrait, 0},
};

TEST(DirectPrintStrips, Count) {
    for (const StripCase& c : stripCases) {
        SCOPED_TRACE(c.name);
        // The empty table needs an empty first row here, because row() with no cells would still
        // give the label.
        const std::string first = c.cells ? row("JOINT", c.cells, "000000001") : "";
        EXPECT_EQ(stripCount(first, cellsPerStrip(c.orientation)), c.strips);
        DirectPrintFiles files;
        files.cv = c.cells ? table(7, c.cells) : "";
        auto pages = directPrint({false, false, false, true, c.orientation}, Header, files);
        // For the empty table this expects no pages at all, and the loop below then has nothing to
        // check.
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.strips));
        for (int p = 0; p < c.strips; ++p) {
            EXPECT_EQ(pages[p].orientation, c.orientation);
            EXPECT_EQ(pages[p].lines[0], Header);
            EXPECT_EQ(pages[p].lines[1], "Corvane Results    Page  " + std::to_string(p + 1) +
                                             " of  " + std::to_string(c.strips));
            // The header line, the title and the seven rows of the table.
            EXPECT_EQ(pages[p].lines.size(), 9u);
        }
    }
}

TEST(DirectPrintStrips, RowsPerPage) {
    struct Case {
        const char* name;
        int rows;
        // Two lines more than the rows, for the header line and title. A page is full at 55 lines,
        // and the break comes as soon as it fills, whether or not another row follows.
        std::vector<std::size_t> pageSizes;
    } cases[] = {
        {"52 rows", 52, {54}},
        {"53 rows fill the page; a page of header and title follows", 53, {55, 2}},
        {"54 rows: the last one on the second page", 54, {55, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectPrintFiles files;
        files.cv = table(c.rows, 2);
        auto pages = directPrint({false, false, false, true, Orientation::Portrait}, Header, files);
        EXPECT_EQ(sizes(pages), c.pageSizes);
        // The numbers in the title count strips, not sheets: two cells make one strip, so its
        // second sheet says page 1 of 1 again.
        EXPECT_EQ(pages.back().lines[1], "Corvane Results    Page  1 of  1");
    }
}

// Both kinds of page in one print: the results table starts on a page of its own after the joint
// data, and its ten cells make two landscape strips.
TEST(DirectPrintStrips, TextPagesArePortraitStripsTakeTheChoice) {
    DirectPrintFiles files;
    files.joint = joints(1);
    files.cv = table(3, 10);
    auto pages = directPrint({true, false, false, true, Orientation::Landscape}, Header, files);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(pages[1].orientation, Orientation::Landscape);
    EXPECT_EQ(pages[2].orientation, Orientation::Landscape);
    // Cells seven to ten, after the label: the first landscape strip took six.
    EXPECT_EQ(pages[2].lines[2], "JOINT     000000001     000000001     000000001     000000001");
}

TEST(DirectPrintGrid, FixedCountsOrLongerLines) {
    DirectPrintFiles files;
    files.joint = joints(3);
    auto pages = directPrint({true, false, false, false, Orientation::Portrait}, Header, files);
    // The page has only five short lines, yet the grid keeps its full size, so the font doesn't
    // grow with a short print. 57 is a full first page of text.
    EXPECT_EQ(sheetGrid(pages, Orientation::Portrait).lines, 57);
    EXPECT_EQ(sheetGrid(pages, Orientation::Portrait).columns, 66);
    EXPECT_EQ(sheetGrid(pages, Orientation::Landscape).lines, 55);
    // 94 is the width of a landscape strip, 10 + 6 * 14, just as 66 is 10 + 4 * 14 in portrait.
    EXPECT_EQ(sheetGrid(pages, Orientation::Landscape).columns, 94);
    files.joint = crlf({"1,Fixed,\"" + std::string(100, 'x') + "\""});
    pages = directPrint({true, false, false, false, Orientation::Portrait}, Header, files);
    // The number, five blanks, "Fixed", five blanks and the name make 116 columns. That is more
    // than the 66 of a portrait strip, so the longest line sets the width.
    EXPECT_EQ(sheetGrid(pages, Orientation::Portrait).columns, 1 + 5 + 5 + 5 + 100);
    // The lines are UTF-8: 100 accented letters of two bytes each are 100 characters wide.
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "\xc3\xa9";
    files.joint = crlf({"1,Fixed,\"" + accents + "\""});
    pages = directPrint({true, false, false, false, Orientation::Portrait}, Header, files);
    // Counting bytes instead of characters would give 216 here.
    EXPECT_EQ(sheetGrid(pages, Orientation::Portrait).columns, 1 + 5 + 5 + 5 + 100);
}

} // namespace
} // namespace corvane::report
