/*
 * Builds the content of the two word-processor exports as plain data: the ordered list of
 * sections, the titles and headings, and the rows of the tables. Both exports take their list from
 * one private builder and differ in nothing but the heading rows. The results table takes a longer
 * path: writeCvTmp turns CV.txt into the comma-separated CV.tmp, and cvTmpRows reads that file
 * back through resultsRows. Both steps need the same joint count, because it fixes the number of
 * cells written and the number of columns read.
 */
#include "report/export.h"

#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <algorithm>

namespace corvane::report {

namespace names = workfiles::names;

// The nine values follow the declaration order of the fields, so a field inserted in the middle
// shifts the ones after it. Unlike a default-constructed ExportBoxes, this set also has cv on.
ExportBoxes ExportBoxes::all() {
    return {true, true, true, true, true, true, true, true, true};
}

ExportBoxes ExportBoxes::none() {
    return {false, false, false, false, false, false, false, false, false};
}

namespace {

// The design results window's fourteen column headings, one per field of DResult.txt.
constexpr const char* DesignHeading = "Member,x,As req,As'req,As prov,As'prov,Max Rein,Reinf,"
                                      "As/sv req,As/sv prov,Reinf,Def Actual,Def Allow,Def Note";

// Sections are appended in ascending number, which is the order of the document. For a Data
// section, columns must equal the fields per record of its file, since tableRows cuts the records
// by it, and also the number of cells in the heading.
std::vector<ExportSection> sections(const ExportBoxes& boxes, bool headings) {
    auto h = [&](const char* text) { return headings ? std::string(text) : std::string(); };
    std::vector<ExportSection> out;
    if (boxes.joint)
        out.push_back({1, SectionKind::Data, {"Joints"}, h("Joint,Type,Name"), names::Joint, 3});
    if (boxes.member)
        out.push_back(
            {2, SectionKind::Data, {"Members"}, h("Member,E,I,L,Name"), names::Member, 5});
    if (boxes.load) {
        // One box gives two sections, both numbered 3, because the two load files have different
        // column counts. The "LOADING" title stands on the first of them alone.
        out.push_back({3,
                       SectionKind::Data,
                       {"LOADING", "Point Load"},
                       h("Member,a,P,Name"),
                       names::Point,
                       4});
        out.push_back({3,
                       SectionKind::Data,
                       {"Uniformly Distributed Load"},
                       h("Member,a,b,w1,w2,Name"),
                       names::UDL,
                       6});
    }
    // The 0 is a placeholder: the real count is resultsColumns(joints), for example 5 for 3
    // joints.
    if (boxes.cv)
        out.push_back({4, SectionKind::Results, {"Corvane"}, "", names::CVTmp, 0});
    if (boxes.values)
        out.push_back(
            {5, SectionKind::Values, {"Bending Moment & Shear Force Values"}, "", names::BM, 3});
    if (boxes.beamDim)
        out.push_back({6,
                       SectionKind::Data,
                       {"Beam Dimensions and Properties"},
                       h("Member No,x,b,d,dp,fcu,fy,E,fyv,L"),
                       names::BeamDim,
                       10});
    if (boxes.design)
        out.push_back(
            {7, SectionKind::Data, {"Beam Design"}, h(DesignHeading), names::DResult, 14});
    if (boxes.byMember)
        out.push_back({8,
                       SectionKind::ByMember,
                       {"Bending Moments & Shear Force Diagrams By Members"},
                       "",
                       "",
                       0});
    if (boxes.continuous)
        out.push_back({9,
                       SectionKind::Continuous,
                       {"Continuous Bending Moment & Shear Force Diagrams"},
                       "",
                       "",
                       0});
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<ExportSection> wordSections(const ExportBoxes& boxes) {
    return sections(boxes, true);
}

std::vector<ExportSection> wordProSections(const ExportBoxes& boxes) {
    return sections(boxes, false);
}

std::string exportTitle(std::string_view project, std::string_view designer) {
    // Empty arguments leave the frame standing: "CORVANE () by ".
    std::string out = "CORVANE (";
    out += project;
    out += ") by ";
    out += designer;
    return out;
}

std::string memberHeading(int member) {
    return "Member  " + std::to_string(member);
}

int jointCount(const std::filesystem::path& jointFile) {
    return static_cast<int>(workfiles::readRecords(jointFile, 3).size());
}

std::string cvTmpText(std::string_view cvText, int joints) {
    // Two cells per member, and J joints make J - 1 members: 3 joints give 4 cells. With 0 or 1
    // joint a row consists of its label.
    const int cells = joints > 1 ? 2 * (joints - 1) : 0;
    std::string out;
    // Each field of CV.txt is one row: its rows hold no comma.
    workfiles::FieldReader reader{std::string(cvText)};
    while (!reader.atEnd()) {
        const std::string row = reader.field();
        // The label keeps its padding blanks. A row shorter than five characters is taken whole,
        // and pos then stands at its end.
        out += row.substr(0, 5);
        std::size_t pos = std::min<std::size_t>(5, row.size());
        // The loop runs by count, not to the end of the row, so that the rows come out equally
        // wide. With 3 joints, "Top    1.5  -2" becomes "Top  ,1.5,-2,,"; values beyond the count
        // are dropped.
        for (int k = 0; k < cells; ++k) {
            out += ',';
            while (pos < row.size() && isBlank(row[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < row.size() && !isBlank(row[pos]))
                ++pos;
            out.append(row, start, pos - start);
        }
        out += workfiles::CRLF;
    }
    return out;
}

bool writeCvTmp(const std::filesystem::path& folder, int joints) {
    return workfiles::writeAll(folder / names::CVTmp,
                               cvTmpText(workfiles::readAll(folder / names::CV), joints));
}

std::vector<Row> tableRows(const std::filesystem::path& file, int columns) {
    return workfiles::readRecords(file, columns);
}

std::vector<Row> cvTmpRows(const std::filesystem::path& file, int columns) {
    return resultsRows(workfiles::readAll(file), columns);
}

std::vector<Row> resultsRows(std::string_view cvTmp, int columns) {
    std::vector<Row> rows;
    workfiles::FieldReader reader{std::string(cvTmp)};
    while (!reader.linesAtEnd()) {
        const std::string line = reader.line();
        // A row whose cells are all empty still holds its commas, so it is not skipped here.
        if (line.empty())
            continue;
        Row row;
        std::size_t start = 0;
        while (int(row.size()) < columns) {
            const std::size_t comma = line.find(',', start);
            row.push_back(start <= line.size() ? line.substr(start, comma - start) : "");
            // One past the end marks the line as used up, while a start equal to the size is still
            // a real, empty last cell. "A,1," read for 4 columns gives "A", "1", "" and one
            // filled-up "".
            start = comma == std::string::npos ? line.size() + 1 : comma + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ValuesTable> valuesTables(const std::vector<workfiles::SpanBlock>& blocks) {
    std::vector<ValuesTable> out;
    out.reserve(blocks.size());
    for (const workfiles::SpanBlock& block : blocks) {
        ValuesTable table;
        table.span = "Span " + std::to_string(block.span);
        // A block without stations still gives a table, with its span text and no rows.
        table.rows.reserve(block.stations.size());
        for (const workfiles::Station& s : block.stations)
            table.rows.push_back(
                {workfiles::formatE(s.x), workfiles::formatE(s.M), workfiles::formatE(s.S)});
        out.push_back(std::move(table));
    }
    return out;
}

} // namespace corvane::report
