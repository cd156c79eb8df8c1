#pragma once
// The number forms of DResult.txt and the tolerant reading of BeamDim.txt, a hundred thousand
// times per long beam: the same bytes and values as workfiles/numbers.h without its
// allocations. Not for the windows.
#include <string>
#include <string_view>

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

} // namespace corvane::design::detail
