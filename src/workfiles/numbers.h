#pragma once
// The number forms of the working files. The decimal point is always "." whatever the
// locale: everything here goes through std::to_chars / std::from_chars.
#include <string>
#include <string_view>

namespace corvane::workfiles {

// Tolerant conversion: blanks ignored, the longest leading decimal number taken, 0 when none.
double val(std::string_view text);

// Shortest text of up to 15 significant digits (7 for single precision), a blank before a
// non-negative value, no zero before the decimal point; exponent form below 1E-4 and from
// 1E+15 on (" 1E-05", "-2.5E-07").
std::string blankSigned(double value);
std::string blankSignedSingle(float value);
// Blank-signed text followed by one blank.
std::string listForm(double value);
// The value after a round trip through "0.00E+00".
double roundTo3(double value);
// roundTo3, then blank-signed.
std::string rounded(double value);

// Patterns. Each rounds the value's 15-significant-digit decimal (the digits blankSigned
// prints) half away from zero, so 0.15 x 0.75 (0.11249999999999999) gives "1.13E-01" as in
// hand calculation; negative zero prints as zero.
std::string formatE(double value);       // "0.00E+00"
std::string formatSignedE(double value); // "+0.00E+00;-0.00E+00"
std::string formatNine(double value);    // "000000000"
std::string formatPercent(double value); // "00.00000%"
std::string formatThree(double value);   // "0.000"

// Fixed decimals with at least minInt digits before the point, ties away from zero.
std::string formatFixed(double value, int decimals, int minIntDigits);

} // namespace corvane::workfiles
