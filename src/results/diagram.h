#pragma once
// From the station file to what the diagrams and value lists show.
#include "workfiles/stationfile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::results {

// Which value of a station a diagram shows.
enum class Quantity { Moment, Shear };

// +1 for the convention "Option A" (the stored value), -1 for any other caption.
int plotSign(std::string_view convention);

// The number of records of the member file.
int memberCount(const std::filesystem::path& memberFile);
// The continuous diagrams' list items have two blanks before the number, the single-member
// boxes one: the number is blank-signed after "Member " and "Member".
std::string continuousItem(int member);
std::string singleItem(int member);

struct DiagramPoint {
    double x;
    double value;
};

// The selected members (numbered from 1, in list order) laid end to end: x runs on from the
// end of one member's curve to the next, so each junction has two points and a jump in the
// shear shows as a vertical step. A member the file has no block for adds no point.
std::vector<DiagramPoint> continuousPoints(const std::vector<workfiles::SpanBlock>& blocks,
                                           const std::vector<int>& members, Quantity quantity,
                                           int sign);
// One member's stations at their own x; none when the file has no block for it.
std::vector<DiagramPoint> memberPoints(const std::vector<workfiles::SpanBlock>& blocks, int member,
                                       Quantity quantity, int sign);

// One row of a value list: x blank-signed, the value in the station file's pattern.
struct ValueRow {
    std::string x;
    std::string value;
};
std::vector<ValueRow> valueRows(const std::vector<workfiles::SpanBlock>& blocks, int member,
                                Quantity quantity);

} // namespace corvane::results
