#pragma once
// The direct print of the printing-options window, as plain data: the lines of every sheet.
// The window builds the page header line once per job, reads the files, calls directPrint and
// puts the pages on the printer:
//
//   header = pageHeaderLine(txtProject, txtDesigner, long date, time)   (taken once per job)
//   pages  = directPrint(choice, header, Joint.txt, Member.txt, Point.txt, UDL.txt, CV.txt)
//   for each page: orientation, then every line 20 mm from the left, the first 20 mm from
//   the top, one line height apart
//
// The joint, member and load sections follow one another on portrait pages; after them a
// new page, then the results table in vertical strips on pages of the chosen orientation.
//
// All texts are UTF-8: the window decodes the single-byte working files, and the header's
// date may hold characters they cannot.
#include <string>
#include <string_view>
#include <vector>

namespace corvane::report {

enum class Orientation { Portrait = 1, Landscape = 2 };

// Millimetres from the top left corner of the printable area to the first character of a
// page.
inline constexpr double DirectPrintLeftMm = 20;
inline constexpr double DirectPrintTopMm = 20;
// Counted lines of the text sections on the first page; every later page holds its page
// header line and this many fewer.
inline constexpr int TextLinesFirstPage = 57;
inline constexpr int TextLinesLaterPage = 55;
// Rows of the results table under the page header line and the strip title of a strip page.
inline constexpr int StripRowsPerPage = 53;
// Characters of the results table a strip shows beside the ten of the row labels.
inline constexpr int stripWidth(Orientation o) {
    return o == Orientation::Landscape ? 84 : 56;
}
// Cells of nine characters and five blanks in one strip: 6 in landscape, 4 in portrait.
inline constexpr int cellsPerStrip(Orientation o) {
    return stripWidth(o) / 14;
}

struct DirectPrintChoice {
    bool joint = true;
    bool member = true;
    bool load = true;
    bool cv = false;
    Orientation strips = Orientation::Landscape;
};

struct DirectPrintFiles {
    std::string joint;
    std::string member;
    std::string point;
    std::string udl;
    std::string cv;
};

struct PrintedPage {
    Orientation orientation = Orientation::Portrait;
    std::vector<std::string> lines;
};

// The project title, five blanks, "Designer:" and the designer, five blanks, the date, five
// blanks, the time as hours, minutes and seconds without leading zeros ("9:5:0").
std::string pageHeaderLine(std::string_view project, std::string_view designer,
                           std::string_view longDate, int hour, int minute, int second);

// One record: every field but the last followed by five blanks.
std::string recordLine(const std::vector<std::string>& fields);

// The results table rows cut into strips between cells: strip p (from 1) of row `row` holds
// its first ten characters (label and blanks) and the cells (p - 1) k + 1 ... p k, k cells per
// strip, each with the blanks that follow it in the row. A cell wider than nine characters
// moves the later ones right but never loses a character.
std::string stripOfRow(std::string_view row, int strip, int cellsPerStrip);
// The number of strips: the cells of the first row over the cells per strip, rounded up; 0
// for an empty table, which prints no strip.
int stripCount(std::string_view firstRow, int cellsPerStrip);

// Every sheet of one direct print, in order. No sheet comes out for a choice that prints
// nothing. The text sections always stand on portrait sheets; the strips on sheets of the
// chosen orientation.
std::vector<PrintedPage> directPrint(const DirectPrintChoice& choice, const std::string& header,
                                     const DirectPrintFiles& files);

// The most lines and the most characters on one sheet of the given orientation that the font
// of those sheets must fit: the fixed counts of a full page (57 lines on portrait sheets, 55
// on landscape ones; the strip width and its labels), or more where a line of the job is
// longer.
struct SheetGrid {
    int lines = 0;
    int columns = 0;
};
SheetGrid sheetGrid(const std::vector<PrintedPage>& pages, Orientation orientation);

} // namespace corvane::report
