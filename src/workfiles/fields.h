#pragma once
// Reading comma-separated fields and whole lines from a working file's text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::workfiles {

class FieldReader {
public:
    explicit FieldReader(std::string text);
    // A missing or unreadable file reads as empty.
    static FieldReader fromFile(const std::filesystem::path& path);

    // True when only blanks and line ends remain: no further field.
    bool atEnd() const;
    // The next field: leading blanks and line ends skipped, a quoted field without its
    // quotes (it may hold commas), the ending comma or line end consumed. Empty at the end.
    std::string field();
    // The rest of the current line, unchanged, without its line end.
    std::string line();
    // True when nothing at all is left (the end for a reader of lines).
    bool linesAtEnd() const { return pos_ >= text_.size(); }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// One record: its fields as the reader takes them.
using Record = std::vector<std::string>;

// Every record of a working file's text, `fields` fields each, until only blanks and line ends
// are left. A record cut short at the end of the text (only a hand-edited file has one) still
// counts, its missing fields empty.
std::vector<Record> readRecords(std::string text, int fields);
// The same from a file; a missing file holds no records.
std::vector<Record> readRecords(const std::filesystem::path& file, int fields);

// The records of a working file's text as readRecords takes them, `fields` views each (a record
// cut short at the end gets empty views), at most maxRecords of them, for the readers of the
// long files. False, with nothing taken, when the text holds a double quote: quoted fields are
// left to readRecords.
bool fieldViews(std::string_view text, int fields, std::size_t maxRecords,
                std::vector<std::string_view>& out);

} // namespace corvane::workfiles
