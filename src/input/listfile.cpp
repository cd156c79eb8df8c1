/*
 * Edits a list's working file by reading all its records, building the new content in memory and
 * replacing the file as a whole. Insertion and removal both end in the same replacing step, which
 * goes through the scratch file. Positions count records in file order, not the numbers stored in
 * them.
 */
#include "input/listfile.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"

namespace corvane::input {
namespace wf = corvane::workfiles;

std::string rowText(const std::string& rowWord, const std::string& firstField) {
    return rowWord + wf::blankSigned(wf::val(firstField));
}

namespace {
// The order matters: the scratch file is the source of the copy, so it must hold the new content
// first.
void replaceWith(const ListFile& list, const std::string& content) {
    wf::writeAll(list.scratch, content);
    wf::duplicateFile(list.scratch, list.file);
}
} // namespace

void insertAfter(const ListFile& list, int after, const std::string& line) {
    const std::vector<Record> records = readRecords(list.file, list.fields);
    std::string content;
    int position = 0;
    bool written = false;
    for (const Record& record : records) {
        // position is the number of records already written, so after = 2 puts the line between
        // the second and third.
        if (position == after) {
            content += line;
            content += wf::CRLF;
            written = true;
        }
        content += wf::recordLine(record);
        content += wf::CRLF;
        ++position;
    }
    // Reached when the file is empty or `after` is at or past the record count, since the loop
    // then never meets the position.
    if (!written) {
        content += line;
        content += wf::CRLF;
    }
    replaceWith(list, content);
}

bool removeAt(const ListFile& list, int position, bool renumber) {
    std::vector<Record> records = readRecords(list.file, list.fields);
    // Checked before anything is written, so a position of 0 or one past the end leaves both files
    // as they were.
    if (position < 1 || position > static_cast<int>(records.size()))
        return false;
    records.erase(records.begin() + (position - 1));
    std::string content;
    int n = 0;
    for (Record& record : records) {
        ++n;
        // Removing the second of 1, 2, 3 turns the old 3 into 2. A record without fields has no
        // number to replace, but still counts.
        if (renumber && !record.empty())
            record[0] = wf::blankSigned(n);
        content += wf::recordLine(record);
        content += wf::CRLF;
    }
    replaceWith(list, content);
    return true;
}

} // namespace corvane::input
