#pragma once
// The project file "*.CV": the title and six working files in one text of headed sections.
// Building and reading are pure functions over the file contents; the main window does the
// dialogs, the title boxes and the disk.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::project {

inline constexpr std::string_view WarningLine =
    "WARNNING! DO NOT CHANGE CAPITALISED TEXT. JUST CHANGE NUMBERS AS TEXT SERVES AS "
    "INDICATORS FOR THIS DATA FILE";
inline constexpr std::string_view TitleHeading = "TITLE";
inline constexpr std::string_view JointsHeading = "JOINTS - Joint No_ Joint Type And Description";
inline constexpr std::string_view MembersHeading = "MEMBERS - Member No_ E_ I_ L And Description";
inline constexpr std::string_view PointLoadHeading =
    "LOADING - Point Load - Member No_ Distance From Left Support_ Intensity and Description";
inline constexpr std::string_view DistributedLoadHeading =
    "LOADING - UDL Load - Member No_ Distance From Left Support_ Width of Load_ Intensity w1_ "
    "Intensity w2 and Description";
inline constexpr std::string_view ResultsHeading = "CORVANE RESULTS";
inline constexpr std::string_view BeamDimensionsHeading = "BEAM DIMENSIONS";

// The three texts of the title window, single-byte.
struct Titles {
    std::string project;
    std::string designer;
    std::string beamName;
    bool operator==(const Titles&) const = default;
};

// The whole contents of the six working files a project carries.
struct Files {
    std::string joint;
    std::string member;
    std::string point;
    std::string udl;
    std::string cv;
    std::string beamDim;
    bool operator==(const Files&) const = default;
};

// Reads the six files of the working folder (a missing file reads as empty).
Files readFiles(const std::filesystem::path& folder);

// Writes the six files, all or none: each goes to a scratch file beside it first, and only when
// all six are written are they renamed into place; a rename that fails puts back the files
// already replaced. False on failure, with the working file that could not be written in
// `failed` and the reason in `why`; the folder then holds the old files and no scratch file.
bool writeFiles(const std::filesystem::path& folder, const Files& files,
                std::string* failed = nullptr, std::string* why = nullptr);

// One record line of the project file and of the working files Open writes: fields joined by
// "," with the last one (the description) quoted, and any other field quoted when the field
// reader would not give it back unquoted (a comma, a blank at either end), no line end.
std::string recordLine(const std::vector<std::string>& fields);

// The project file's text. Record lines are copied field by field (numbers lose a leading
// blank, descriptions are quoted again); the results and dimensions are copied line by line,
// each line given a line end.
std::string build(const Titles& titles, const Files& files);

enum class Problem {
    None,
    // The text does not start with the warning line every project file starts with.
    NotProject,
    // The text ends before its last section heading.
    EndsEarly,
    // A line stands where a section heading belongs and is not that heading word for word.
    DamagedHeading,
    // A line of a title or record section that does not read as one title or one record.
    BadLine,
};

struct Reading {
    Problem problem = Problem::None;
    // The section where the problem was met: "title", "joints", "members", "point loads",
    // "distributed loads" or "results".
    std::string section;
    // DamagedHeading and BadLine: the line, counted from 1, and its text as it stands.
    int line = 0;
    std::string text;
    // DamagedHeading: the heading that belongs there.
    std::string heading;
    // BadLine: what could not be read, such as "field 3 has text after its closing double quote".
    std::string why;
    Titles titles;
    Files files;
    bool ok() const { return problem == Problem::None; }
};

// Reads a project file's text into the titles and the six files as they are written back.
// Sections end at their next heading, compared whole (blanks around it aside), as the warning
// line asks; each line of the title and record sections must hold one title or one record of
// its section's field count (blank lines are skipped); the results and dimensions are taken
// line by line, unchanged. Nothing is returned unless the whole text reads, so what it returns,
// built again, reads back the same.
Reading read(std::string_view text);

// Why a reading was refused, to follow the file's name in a message: "is not a Corvane project
// file", "ends early, in its members section", "has a damaged heading at line 19: ...",
// "cannot be read at line 7, in its joints section: ...". Empty for a reading that is fine.
std::string describe(const Reading& reading);

} // namespace corvane::app::project
