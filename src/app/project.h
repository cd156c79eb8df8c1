#pragma once
// The project file "*.CV": the title and six working files in one text of headed sections.
// Building and reading are pure functions over the file contents; the main window does the
// dialogs, the title boxes and the disk.
#include <filesystem>
#include <string>
#include <string_view>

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
// Writes the six files afresh, in the order the project file holds them.
void writeFiles(const std::filesystem::path& folder, const Files& files);

// The project file's text. Record lines are copied field by field (numbers lose a leading
// blank, descriptions are quoted again); the results and dimensions are copied line by line,
// each line given a line end.
std::string build(const Titles& titles, const Files& files);

enum class Problem {
    None,
    // The text does not start as a project file does.
    NotProject,
    // The text ends before its last section heading.
    EndsEarly,
};

struct Reading {
    Problem problem = Problem::None;
    // Where an early end was met: "title", "joints", "members", "point loads",
    // "distributed loads" or "results".
    std::string section;
    Titles titles;
    Files files;
    bool ok() const { return problem == Problem::None; }
};

// Reads a project file's text into the titles and the six files as they are written back.
// Sections are recognised by the first letter of the next heading ("BEAM" for the last one),
// as the program always has; nothing is returned unless the whole text reads.
Reading read(std::string_view text);

} // namespace corvane::app::project
