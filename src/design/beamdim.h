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
