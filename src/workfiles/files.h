#pragma once
// Whole-file operations on the working files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::workfiles {

inline constexpr std::string_view CRLF = "\r\n";

// The file's bytes; empty when it is missing or cannot be read.
std::string readAll(const std::filesystem::path& path);
// Writes the file afresh; false when it cannot be written.
bool writeAll(const std::filesystem::path& path, std::string_view content);
// Appends to the file, creating it; false when it cannot be written.
bool appendAll(const std::filesystem::path& path, std::string_view content);
// Writes to a temporary file beside the target and renames it into place, so a failed write
// leaves the old file whole. On failure `error` (when given) says why.
bool writeReplacing(const std::filesystem::path& path, std::string_view content,
                    std::string* error = nullptr);

// Copies source over destination. Reports nothing: a missing source or a destination that
// cannot be replaced leaves the destination as it was.
void duplicateFile(const std::filesystem::path& source, const std::filesystem::path& destination);
// Deletes the file. Reports nothing.
void murderFile(const std::filesystem::path& path);
// Creates or empties the seven files a project starts with, in their order.
void createNFile(const std::filesystem::path& folder);
// The seven files, in the order they are emptied.
const std::vector<std::string>& newProjectFiles();
// The files File > Exit deletes, in that order.
const std::vector<std::string>& exitFiles();

// The results an analysis and a design leave behind: the station files, the evaluation files,
// the design results and the scratch copies that hold the same numbers.
const std::vector<std::string>& resultFiles();
// Empties every result file that is present (one that cannot be emptied is deleted), so that no
// window, print or document shows them beside another beam. Missing files stay missing.
void discardResults(const std::filesystem::path& folder);
// Empties DResult.txt when present: a design belongs to the analysis it was made from.
void discardDesign(const std::filesystem::path& folder);

// A record line: the fields joined by "," with the last one (the description) quoted, no line
// end.
std::string recordLine(const std::vector<std::string>& fields);

} // namespace corvane::workfiles
