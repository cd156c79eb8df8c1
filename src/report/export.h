#pragma once
// What the two word-processor exports put into a document, as plain data. The windows drive a
// document through its calls; this decides which sections come, in which order, with which
// titles, heading rows and table shapes, and what each table holds:
//
//   title "CORVANE (project) by designer", then the beam name
//   per set box, in this order:
//     1 Joints                      Joint.txt    3 columns
//     2 Members                     Member.txt   5 columns
//     3 LOADING / Point Load        Point.txt    4 columns
//       Uniformly Distributed Load  UDL.txt      6 columns
//     4 Corvane                     CV.tmp       2J - 1 columns, written from CV.txt first
//     5 values                      BM.txt       one table per member block, 3 columns
//     6 Beam Dimensions             BeamDim.txt  10 columns
//     7 Beam Design                 DResult.txt  14 columns
//     8 diagrams by member          the single-member charts, moment then shear per member
//     9 continuous diagrams         the continuous charts, moment then shear
//
// No function here touches a window or a document.
#include "workfiles/fields.h"
#include "workfiles/stationfile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::report {

// The check boxes of the printing options that choose the sections.
struct ExportBoxes {
    bool joint = true;      // chkJoint
    bool member = true;     // chkMember
    bool load = true;       // chkLoad
    bool cv = false;        // chkCV
    bool values = true;     // chkBMSV
    bool beamDim = true;    // chkBeamDim
    bool design = true;     // chkDesign
    bool byMember = true;   // chkBMSDBY
    bool continuous = true; // chkCBMS

    static ExportBoxes all();
    static ExportBoxes none();
};

enum class SectionKind {
    Data,       // a table typed from a working file
    Results,    // the results table, from CV.tmp
    Values,     // the station values, one table per member
    ByMember,   // the single-member diagrams
    Continuous, // the continuous diagrams
};

struct ExportSection {
    int number; // 1 ... 9, as in the list above
    SectionKind kind;
    std::vector<std::string> titles; // typed before the table, in order
    std::string heading;             // the heading row, cells joined by ","; empty for none
    std::string file;                // the working file read
    int columns = 0;                 // for the results table, set from the joint count
};

// The sections of the set boxes, in the export's order. Both exports produce the same list;
// Word Pro's tables carry no heading row (`heading` is left empty for it).
std::vector<ExportSection> wordSections(const ExportBoxes& boxes);
std::vector<ExportSection> wordProSections(const ExportBoxes& boxes);

// "CORVANE (" project ") by " designer, joined without further blanks.
std::string exportTitle(std::string_view project, std::string_view designer);

// The heading of the member m in the diagrams by member: "Member " and m with one leading blank.
std::string memberHeading(int member);

// The number of joints: the records of Joint.txt, three fields each.
int jointCount(const std::filesystem::path& jointFile);
// The results table's column count: the label and two cells per member.
inline int resultsColumns(int joints) {
    return joints > 0 ? 2 * joints - 1 : 1;
}

// CV.tmp from the text of CV.txt: per row of the table its five-character label, then for each
// of the 2 (J - 1) cells a "," and the cell, then CR LF. The cells are taken as the blank-
// separated values after the label, so a ten-character cell (100.00000%, an exponent of three
// digits) keeps its last character and the cells after it stay whole. A row with fewer cells
// gets empty ones; an empty CV.txt gives an empty CV.tmp.
std::string cvTmpText(std::string_view cvText, int joints);
// Writes CV.tmp afresh in the folder from its CV.txt; false when it cannot be written.
bool writeCvTmp(const std::filesystem::path& folder, int joints);

// One row of a data table, its fields as the field rule takes them.
using Row = workfiles::Record;

// The records of a working file, `columns` fields each by the field rule; a missing file has
// none.
std::vector<Row> tableRows(const std::filesystem::path& file, int columns);
// The rows of CV.tmp's text, `columns` cells each: empty cells stay empty, and a row with fewer
// cells is filled up with empty ones.
std::vector<Row> resultsRows(std::string_view cvTmp, int columns);
// CV.tmp read a line to a row, its cells split at the commas (resultsRows): where CV.txt had
// fewer cells than the joints ask for (a joint added after the analysis), its rows end in empty
// cells, and the field rule would read the next row's label into them. A missing file has none.
std::vector<Row> cvTmpRows(const std::filesystem::path& file, int columns);

// A member's values table: the two heading rows ("Span" and the span number with two empty
// cells; "x", "M", "S"), then one row per station of the block, in the station file's pattern.
struct ValuesTable {
    std::string span;      // "Span 1"
    std::vector<Row> rows; // x, M, S per station
};
std::vector<ValuesTable> valuesTables(const std::vector<workfiles::SpanBlock>& blocks);

} // namespace corvane::report
