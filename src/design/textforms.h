#pragma once
// The number forms of DResult.txt and the tolerant reading of BeamDim.txt, a hundred thousand
// times per long beam: the same bytes and values as workfiles/numbers.h without its
// allocations. Not for the windows.
#include <string>
#include <string_view>
#include <vector>

namespace corvane::design::detail {

// blankSigned(floor(value)).
void appendWhole(std::string& out, double value);
// rounded(value): three significant figures, blank-signed.
void appendRounded(std::string& out, double value);
// blankSigned(value) of a whole number such as a count or a size.
void appendCount(std::string& out, double value);
// val(blankSigned(value)): the value as its fifteen-digit decimal reads back.
double fifteenDigits(double value);
// val(text).
double quickVal(std::string_view text);

// The records of a working file's text as readRecords takes them, `fields` views each (a record
// cut short at the end gets empty views), at most maxRecords of them. False, with nothing
// taken, when the text holds a double quote: quoted fields are left to the shared reader.
bool fieldViews(std::string_view text, int fields, std::size_t maxRecords,
                std::vector<std::string_view>& out);

} // namespace corvane::design::detail
