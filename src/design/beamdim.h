#pragma once
// BeamDim.txt, the section dimensions: ten unquoted fields per record (member, section, b, h,
// d, fcu, fy, E, fyv, L). Every change is written in full to the scratch copy BeamDim.tmp,
// which is then copied over the file; copied records keep their fields as read.
#include "workfiles/fields.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::design {

inline constexpr int DimensionFields = 10;
// Link strength cap, N/mm².
inline constexpr double MaxLinkStrength = 460;

// L as plain decimal text: the shortest text, no leading blank, a zero before a leading point.
std::string plainDecimal(double value);

// A new record: m and k blank-signed, the seven box texts as typed, then L as plain decimal.
std::string dimensionLine(int m, int k, const std::array<std::string, 7>& boxes, double L);

// Writes BeamDim.txt anew with `line` after record `after` (0: first; past the end: last).
void insertDimension(const std::filesystem::path& folder, int after, const std::string& line);
// A Uniform Add of member m: its records for sections 1 ... sections (none below 1), the file
// written once as adding them one at a time through the list leaves it. The first goes after
// record `after` (as insertDimension); each later one after the record of the list's last row,
// that is the last record of the greatest row text (the list sorts by the member number's
// text, equal rows in file order): so the member's records follow one another when it has the
// greatest row text, and otherwise stand in reverse order behind that record. Only the last
// record keeps its blanks; every other one is copied as read. Returns the list row to select
// afterwards (from 0; -1 for none): the row at the position of the row count before the last
// record went in, which is the last row unless the copies changed the file's records.
long long addUniformDimensions(const std::filesystem::path& folder, int after, int m,
                               long long sections, const std::array<std::string, 7>& boxes,
                               double L);
// Writes it anew without record `position` (from 1), the others as read; false (nothing
// written) when there is no such record.
bool removeDimension(const std::filesystem::path& folder, int position);
// Orders the file by member 1 ... members, then section 1 ... sections, through BeamDim.tmp;
// records for the same member and section keep their order, and records outside the ranges
// are dropped.
void orderDimensions(const std::filesystem::path& folder, int members, int sections);
// Deletes BeamDim.txt and BeamDim.tmp and creates BeamDim.txt empty.
void removeAllDimensions(const std::filesystem::path& folder);

// True when the fyv text converts to more than the cap.
bool overLinkCap(std::string_view fyvText);

} // namespace corvane::design
