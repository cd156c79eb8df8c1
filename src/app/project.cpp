/*
 * Converts between the six working files of a beam and the single text of a project file, and
 * replaces the working files as a set. Saving goes from readFiles through build, which writes
 * titles and sections in a fixed order under their headings. Loading goes through read, which
 * takes the same order line by line and stops at the first thing that does not fit, returning a
 * Reading that describe puts into words. The files of a good Reading are what writeFiles puts into
 * the folder. The field counts and the order of the headings stand in both build and read, and
 * must change together.
 */
#include "app/project.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>

namespace corvane::app::project {
namespace {

namespace fs = std::filesystem;
using workfiles::CRLF;
using workfiles::FieldReader;

void addLine(std::string& out, std::string_view line) {
    out += line;
    out += CRLF;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The field reader skips blanks before an unquoted field and drops them after it, and it ends
// such a field at a comma: only quotes keep those.
bool needsQuotes(const std::string& field) {
    return field.find(',') != std::string::npos ||
           (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
}

// Records are copied field by field, a fixed number of fields each, as every reader of the
// working files takes them.
void addRecords(std::string& out, const std::string& file, int fieldsPerRecord) {
    // The end is tested only between records, so a last record cut short still asks for its full
    // number of fields.
    FieldReader in(file);
    while (!in.atEnd()) {
        std::vector<std::string> fields;
        for (int i = 0; i < fieldsPerRecord; ++i)
            fields.push_back(in.field());
        addLine(out, recordLine(fields));
    }
}

void addLines(std::string& out, const std::string& file) {
    FieldReader in(file);
    while (!in.linesAtEnd())
        addLine(out, in.line());
}

// The text's lines as the field reader's line() takes them: a line ends at CR LF, CR or LF.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The pieces are views into the text, which must outlive them. A line end closing the text
    // adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), isBlank);
}

// One line split into fields by the field reader's rules; the error says what does not read.
struct LineFields {
    // When error is set, fields holds only those read before the faulty one.
    std::vector<std::string> fields;
    std::string error;
};

// Each turn of the loop takes one field and stops at its comma or at the end of the line. For
// example 1, "a, b" , gives three fields: 1, then a, b with its comma kept, then an empty one
// after the last comma. An empty line gives one empty field, not none.
LineFields splitFields(std::string_view line) {
    LineFields out;
    std::size_t pos = 0;
    const std::size_t n = line.size();
    for (;;) {
        const std::string number = std::to_string(out.fields.size() + 1);
        while (pos < n && isBlank(line[pos]))
            ++pos;
        if (pos < n && line[pos] == '"') {
            // The next double quote closes the field; there is no way to escape one, so a quoted
            // field cannot contain it.
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                out.error = "field " + number + " has no closing double quote";
                return out;
            }
            out.fields.emplace_back(line.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            while (pos < n && isBlank(line[pos]))
                ++pos;
            if (pos < n && line[pos] != ',') {
                out.error = "field " + number + " has text after its closing double quote";
                return out;
            }
        } else {
            // A double quote that is not the first character is kept as ordinary text here, which
            // is why readRecords and read look for quotes afterwards.
            const std::size_t start = pos;
            while (pos < n && line[pos] != ',')
                ++pos;
            std::string field(line.substr(start, pos - start));
            while (!field.empty() && isBlank(field.back()))
                field.pop_back();
            out.fields.push_back(std::move(field));
        }
        if (pos >= n)
            return out;
        ++pos; // the comma: another field follows, even an empty one at the end of the line
    }
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// A heading reads as one field: quotes or blanks around it do not damage it.
bool isHeading(std::string_view line, std::string_view heading) {
    LineFields f = splitFields(line);
    // The comparison is exact, letter case included; near misses are left to looksLikeAHeading.
    return f.error.empty() && f.fields.size() == 1 && f.fields[0] == heading;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The edit distance, ignoring the case of A to Z: the least number of letters added, dropped or
// replaced to turn a into b. One row is kept instead of a table; after turn i, row[j] is the
// distance between the first i letters of a and the first j of b.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value for j - 1, which the loop has already overwritten in row;
        // above saves the next one before it is lost.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

constexpr std::array<std::string_view, 6> SectionHeadings{JointsHeading,    MembersHeading,
                                                          PointLoadHeading, DistributedLoadHeading,
                                                          ResultsHeading,   BeamDimensionsHeading};

// A section heading with its letter case changed or a few letters lost, added or replaced;
// a record line is never that close to one.
bool looksLikeAHeading(std::string_view line) {
    const std::string text = trimmed(line);
    for (std::string_view heading : SectionHeadings) {
        // A heading shorter than 24 characters may differ by 2 edits, one of 24 by 3.
        const std::size_t allowed = std::max<std::size_t>(2, heading.size() / 8);
        const std::size_t longer = std::max(text.size(), heading.size());
        const std::size_t shorter = std::min(text.size(), heading.size());
        // The distance is never less than the difference in length, so comparing lengths first
        // spares the longer calculation for most unlike lines.
        if (longer - shorter <= allowed && distance(text, heading) <= allowed)
            return true;
    }
    return false;
}

// The reader's place in the text and the refusal it met, if any.
class Reader {
public:
    // Keeps views into the caller's text, so that text must stay alive as long as the reader.
    // Lines are taken once and in order; nothing steps back.
    explicit Reader(std::string_view text) : lines_(splitLines(text)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line that is not blank, or nothing at the end of the text.
    std::optional<std::string_view> nextFilled() {
        while (next_ < lines_.size() && isBlankLine(lines_[next_]))
            ++next_;
        if (next_ >= lines_.size())
            return std::nullopt;
        return lines_[next_++];
    }
    std::optional<std::string_view> nextLine() {
        if (next_ >= lines_.size())
            return std::nullopt;
        return lines_[next_++];
    }
    // next_ already points past the line taken, so the zero-based index of the next line is the
    // one-based number of this one.
    int lineNumber() const { return int(next_); } // of the line just taken
    const std::vector<std::string_view>& lines() const { return lines_; }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

Reading refusal(Problem problem, std::string section) {
    Reading r;
    r.problem = problem;
    r.section = std::move(section);
    return r;
}

Reading damagedHeading(const char* section, int line, std::string_view text,
                       std::string_view heading) {
    Reading r = refusal(Problem::DamagedHeading, section);
    r.line = line;
    r.text = std::string(text);
    r.heading = std::string(heading);
    return r;
}

Reading badLine(const char* section, int line, std::string_view text, std::string why) {
    Reading r = refusal(Problem::BadLine, section);
    r.line = line;
    r.text = std::string(text);
    r.why = std::move(why);
    return r;
}

std::string count(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The heading that must stand next, after blank lines.
std::optional<Reading> readHeading(Reader& in, const char* section, std::string_view heading) {
    // The heading is consumed when it matches, and an empty result means that reading may go on.
    std::optional<std::string_view> line = in.nextFilled();
    if (!line)
        return refusal(Problem::EndsEarly, section);
    if (!isHeading(*line, heading))
        return damagedHeading(section, in.lineNumber(), *line, heading);
    return std::nullopt;
}

// What sets one record section apart from another, so that readRecords can serve all four. The
// heading is the one that ends the section, and file selects the member of Files that receives the
// records.
struct RecordSection {
    const char* section;
    const char* record; // "a joint"
    std::size_t fields;
    std::string_view nextHeading;
    std::string Files::*file;
};

// One record a line up to the next heading; each record written back as Save writes it.
std::optional<Reading> readRecords(Reader& in, const RecordSection& s, Files& files) {
    for (;;) {
        std::optional<std::string_view> line = in.nextFilled();
        if (!line)
            return refusal(Problem::EndsEarly, s.section);
        // Tested before the line is split as a record, and consumed here: the next section starts
        // directly at its records, with no readHeading call between.
        if (isHeading(*line, s.nextHeading))
            return std::nullopt;
        const int number = in.lineNumber();
        LineFields f = splitFields(*line);
        std::string why = f.error;
        if (why.empty() && f.fields.size() != s.fields)
            why = "it holds " + count(f.fields.size(), "field") + " where " + s.record + " has " +
                  std::to_string(s.fields);
        // recordLine puts the last field in quotes without escaping, so a quote inside would end
        // it early when read back. Earlier fields need no such test: one that holds a quote was
        // read unquoted, so it has no comma or outer blanks and is written back bare.
        if (why.empty() && f.fields.back().find('"') != std::string::npos)
            why = "its description holds a double quote";
        if (!why.empty()) {
            // Only a line that failed as a record is compared with the headings, so a good record
            // is never refused for resembling one. A heading with a letter lost usually reads as a
            // single field and arrives here through the field count.
            if (looksLikeAHeading(*line))
                return damagedHeading(s.section, number, *line, s.nextHeading);
            return badLine(s.section, number, *line, why);
        }
        addLine(files.*s.file, recordLine(f.fields));
    }
}

} // namespace

Files readFiles(const std::filesystem::path& folder) {
    using namespace workfiles;
    // Filled by position, so the order of the names must follow that of the members of Files.
    return {readAll(folder / names::Joint), readAll(folder / names::Member),
            readAll(folder / names::Point), readAll(folder / names::UDL),
            readAll(folder / names::CV),    readAll(folder / names::BeamDim)};
}

// Works in two passes: all six contents go to scratch files first, and only when each is written
// do the renames begin. A full disk therefore shows up while the old working files are still
// untouched. On failure the result is false, and failed and why, either of which may be null,
// receive the file's name and a reason.
bool writeFiles(const std::filesystem::path& folder, const Files& files, std::string* failed,
                std::string* why) {
    using namespace workfiles;
    const std::array<std::pair<const char*, const std::string*>, 6> targets{{
        {names::Joint, &files.joint},
        {names::Member, &files.member},
        {names::Point, &files.point},
        {names::UDL, &files.udl},
        {names::CV, &files.cv},
        {names::BeamDim, &files.beamDim},
    }};
    // The scratch file lies in the same folder as its target, so the rename stays within one
    // directory.
    auto scratch = [&folder](const char* name) { return folder / (std::string(name) + ".part"); };
    // Only what this call made is removed again, never something else of the same name.
    std::vector<fs::path> made;
    auto fail = [&](const char* name, std::string reason) {
        std::error_code ignored;
        for (const fs::path& path : made)
            fs::remove(path, ignored);
        if (failed)
            *failed = name;
        if (why)
            *why = std::move(reason);
        return false;
    };

    for (const auto& [name, content] : targets) {
        std::error_code ec;
        // symlink_status looks at the entry itself and does not follow it, so a link of that name
        // is refused even if it leads to a regular file.
        if (fs::exists(fs::symlink_status(scratch(name), ec)) &&
            !fs::is_regular_file(fs::symlink_status(scratch(name), ec)))
            return fail(name,
                        "its scratch file " + scratch(name).filename().string() + " is in the way");
        std::ofstream out(scratch(name), std::ios::binary | std::ios::trunc);
        if (!out)
            return fail(name, std::error_code(errno, std::generic_category()).message());
        made.push_back(scratch(name));
        out.write(content->data(), static_cast<std::streamsize>(content->size()));
        out.flush();
        out.close();
        // Tested after the close, because buffered data may reach the disk only at the flush or
        // the close; the stream keeps an error from any of the three steps.
        if (out.fail())
            return fail(name, "the file could not be written (the disk may be full)");
    }

    // Renames within one folder do not fail for want of room; one that fails for another
    // reason (a folder of that name) puts the files already replaced back as they were.
    const Files old = readFiles(folder);
    const std::array<const std::string*, 6> before{&old.joint, &old.member, &old.point,
                                                   &old.udl,   &old.cv,     &old.beamDim};
    std::array<bool, 6> existed{};
    // An absent file and an empty one can have the same content in old, so existence is noted
    // separately: it decides whether undoing means writing the file back or removing it.
    for (std::size_t i = 0; i < targets.size(); ++i)
        existed[i] = fs::exists(folder / targets[i].first);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        std::error_code ec;
        fs::rename(scratch(targets[i].first), folder / targets[i].first, ec);
        if (!ec) {
            // The scratch name is gone after the rename, so it leaves the list that fail clears
            // up.
            made.erase(std::find(made.begin(), made.end(), scratch(targets[i].first)));
            continue;
        }
        // Only the targets before i have been replaced; i itself and those after it still hold
        // their old state.
        for (std::size_t j = 0; j < i; ++j) {
            const fs::path put = folder / targets[j].first;
            if (existed[j])
                writeReplacing(put, *before[j]);
            else
                fs::remove(put, ec);
        }
        return fail(targets[i].first, ec.message());
    }
    return true;
}

// The last field, the description, is quoted in every case, the others only where bare text would
// not read back: 1, 2.5 and an empty description give 1,2.5,"".
std::string recordLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        if (i + 1 == fields.size() || needsQuotes(fields[i]))
            line += '"' + fields[i] + '"';
        else
            line += fields[i];
    }
    return line;
}

// The numbers passed to addRecords are the fields per record of each file and must agree with the
// section table in read. Records are rebuilt field by field, while the results and beam dimensions
// are copied as lines, because their layout is not one of records.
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
    Reader in(text);

    // The warning line is what every project file starts with; a text that does not is some
    // other file, whatever else it holds.
    std::optional<std::string_view> line = in.nextFilled();
    if (!line || !isHeading(*line, WarningLine))
        return refusal(Problem::NotProject, "");
    if (auto refused = readHeading(in, "title", TitleHeading))
        return *refused;

    Reading r;
    int taken = 0;
    for (std::string* title : {&r.titles.project, &r.titles.designer, &r.titles.beamName}) {
        // Skipping blank lines loses no empty title: build writes one as a pair of quotes, which
        // is not a blank line.
        line = in.nextFilled();
        if (!line)
            return refusal(Problem::EndsEarly, "title");
        // The heading would otherwise pass as a title, being a single field, and the error would
        // surface later at an innocent line. With one title missing the message says that it
        // stands after 2 titles where 3 belong.
        if (isHeading(*line, JointsHeading))
            return badLine("title", in.lineNumber(), *line,
                           "the joints heading stands after " + count(taken, "title") +
                               " where 3 belong");
        LineFields f = splitFields(*line);
        std::string why = f.error;
        if (why.empty() && f.fields.size() != 1)
            why = "it holds " + count(f.fields.size(), "field") + " where a title has 1";
        // Titles are saved between plain quotes, so one with a quote inside could not be read
        // back.
        if (why.empty() && f.fields[0].find('"') != std::string::npos)
            why = "the title holds a double quote";
        if (!why.empty())
            return badLine("title", in.lineNumber(), *line, why);
        *title = f.fields[0];
        ++taken;
    }
    if (auto refused = readHeading(in, "title", JointsHeading))
        return *refused;

    // The order is that of build. Each entry ends at the heading that opens the next, and the last
    // one consumes the results heading, so the loop leaves the reader at the first line of the
    // results.
    const RecordSection sections[] = {
        {"joints", "a joint", 3, MembersHeading, &Files::joint},
        {"members", "a member", 5, PointLoadHeading, &Files::member},
        {"point loads", "a point load", 4, DistributedLoadHeading, &Files::point},
        {"distributed loads", "a distributed load", 6, ResultsHeading, &Files::udl},
    };
    for (const RecordSection& s : sections)
        if (auto refused = readRecords(in, s, r.files))
            return *refused;

    // The results table is taken line by line, unchanged, blank lines too.
    const std::size_t resultsStart = std::size_t(in.lineNumber());
    for (;;) {
        line = in.nextLine();
        if (!line) {
            // A damaged heading is looked for only once the text has run out without the real one.
            // Until then a results line may resemble a heading without harm. The first line that
            // comes close is reported; if there is none, the file counts as cut short.
            const auto& lines = in.lines();
            for (std::size_t i = resultsStart; i < lines.size(); ++i)
                if (looksLikeAHeading(lines[i]))
                    return damagedHeading("results", int(i + 1), lines[i], BeamDimensionsHeading);
            return refusal(Problem::EndsEarly, "results");
        }
        if (isHeading(*line, BeamDimensionsHeading))
            break;
        addLine(r.files.cv, *line);
    }
    // No heading closes this last section: whatever remains belongs to it, and nothing at all is
    // accepted too.
    while ((line = in.nextLine()))
        addLine(r.files.beamDim, *line);
    return r;
}

// The phrases begin with a verb, so the caller has to put the subject, such as the file's name, in
// front. A Reading without a problem gives an empty string.
std::string describe(const Reading& reading) {
    switch (reading.problem) {
    case Problem::None:
        return {};
    case Problem::NotProject:
        return "is not a Corvane project file";
    case Problem::EndsEarly:
        return "ends early, in its " + reading.section + " section";
    case Problem::DamagedHeading:
        return "has a damaged heading at line " + std::to_string(reading.line) + ": \"" +
               trimmed(reading.text) + "\" stands where \"" + reading.heading + "\" belongs";
    case Problem::BadLine:
        return "cannot be read at line " + std::to_string(reading.line) + ", in its " +
               reading.section + " section: " + reading.why;
    }
    return {};
}

} // namespace corvane::app::project
