#include "app/project.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"

#include <vector>

namespace corvane::app::project {
namespace {

using workfiles::CRLF;
using workfiles::FieldReader;

void addLine(std::string& out, std::string_view line) {
    out += line;
    out += CRLF;
}

// Records are copied field by field, a fixed number of fields each, as every reader of the
// working files takes them.
void addRecords(std::string& out, const std::string& file, int fieldsPerRecord) {
    FieldReader in(file);
    while (!in.atEnd()) {
        std::vector<std::string> fields;
        for (int i = 0; i < fieldsPerRecord; ++i)
            fields.push_back(in.field());
        addLine(out, workfiles::recordLine(fields));
    }
}

void addLines(std::string& out, const std::string& file) {
    FieldReader in(file);
    while (!in.linesAtEnd())
        addLine(out, in.line());
}

// Reads one section of records up to the heading that follows it, recognised by its first
// letter. False when the text ends first.
bool readRecords(FieldReader& in, char nextHeading, int fieldsPerRecord, std::string& out) {
    for (;;) {
        if (in.atEnd())
            return false;
        std::vector<std::string> fields{in.field()};
        if (!fields[0].empty() && fields[0][0] == nextHeading)
            return true;
        for (int i = 1; i < fieldsPerRecord; ++i) {
            if (in.atEnd())
                return false;
            fields.push_back(in.field());
        }
        addLine(out, workfiles::recordLine(fields));
    }
}

bool readLines(FieldReader& in, std::string_view nextHeading, std::string& out) {
    for (;;) {
        if (in.linesAtEnd())
            return false;
        std::string line = in.line();
        if (line.starts_with(nextHeading))
            return true;
        addLine(out, line);
    }
}

Reading endsEarly(const char* section) {
    Reading r;
    r.problem = Problem::EndsEarly;
    r.section = section;
    return r;
}

} // namespace

Files readFiles(const std::filesystem::path& folder) {
    using namespace workfiles;
    return {readAll(folder / names::Joint), readAll(folder / names::Member),
            readAll(folder / names::Point), readAll(folder / names::UDL),
            readAll(folder / names::CV),    readAll(folder / names::BeamDim)};
}

void writeFiles(const std::filesystem::path& folder, const Files& files) {
    using namespace workfiles;
    writeAll(folder / names::Joint, files.joint);
    writeAll(folder / names::Member, files.member);
    writeAll(folder / names::Point, files.point);
    writeAll(folder / names::UDL, files.udl);
    writeAll(folder / names::CV, files.cv);
    writeAll(folder / names::BeamDim, files.beamDim);
}

std::string build(const Titles& titles, const Files& files) {
    std::string out;
    addLine(out, WarningLine);
    addLine(out, TitleHeading);
    for (const std::string* title : {&titles.project, &titles.designer, &titles.beamName})
        addLine(out, '"' + *title + '"');
    addLine(out, JointsHeading);
    addRecords(out, files.joint, 3);
    addLine(out, MembersHeading);
    addRecords(out, files.member, 5);
    addLine(out, PointLoadHeading);
    addRecords(out, files.point, 4);
    addLine(out, DistributedLoadHeading);
    addRecords(out, files.udl, 6);
    addLine(out, ResultsHeading);
    addLines(out, files.cv);
    addLine(out, BeamDimensionsHeading);
    addLines(out, files.beamDim);
    return out;
}

Reading read(std::string_view text) {
    FieldReader in{std::string(text)};
    Reading notProject;
    notProject.problem = Problem::NotProject;

    // The warning line and the title heading are what every project file starts with; a
    // text that does not is some other file, whatever else it holds.
    if (in.atEnd() || in.field() != WarningLine)
        return notProject;
    if (in.atEnd())
        return endsEarly("title");
    if (in.field() != TitleHeading)
        return notProject;

    Reading r;
    for (std::string* title : {&r.titles.project, &r.titles.designer, &r.titles.beamName}) {
        if (in.atEnd())
            return endsEarly("title");
        *title = in.field();
    }
    if (in.atEnd())
        return endsEarly("title");
    if (!in.field().starts_with('J'))
        return notProject;

    if (!readRecords(in, 'M', 3, r.files.joint))
        return endsEarly("joints");
    if (!readRecords(in, 'L', 5, r.files.member))
        return endsEarly("members");
    if (!readRecords(in, 'L', 4, r.files.point))
        return endsEarly("point loads");
    // The distributed loads and the results table are taken as whole lines, unchanged.
    if (!readLines(in, "C", r.files.udl))
        return endsEarly("distributed loads");
    if (!readLines(in, "BEAM", r.files.cv))
        return endsEarly("results");
    while (!in.linesAtEnd())
        addLine(r.files.beamDim, in.line());
    return r;
}

} // namespace corvane::app::project
