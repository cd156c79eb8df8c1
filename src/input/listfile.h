#pragma once
// The working file behind each list window: records as fields, inserted after a chosen line
// and removed by line position. Every change is written in full to the scratch copy, which is
// then copied over the working file.
#include "workfiles/fields.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::input {

using workfiles::Record;
using workfiles::readRecords;

struct ListFile {
    std::filesystem::path file;
    std::filesystem::path scratch;
    int fields;
};

// A list row's first column: the row word, then the record's number blank-signed.
std::string rowText(const std::string& rowWord, const std::string& firstField);

// Writes the file anew with `line` (no line end) after record `after` (0: first).
// A position past the last record appends.
void insertAfter(const ListFile& list, int after, const std::string& line);

// Writes the file anew without record `position` (from 1). With renumber, the records left
// are numbered 1, 2, 3 ... blank-signed; otherwise they keep their fields. False (and nothing
// written) when there is no such record.
bool removeAt(const ListFile& list, int position, bool renumber);

} // namespace corvane::input
