/*
 * Turns numbers into the working files' text forms and reads them back. Each formatter first deals
 * with infinities and NaN, then takes the value as a Decimal of 15 significant digits (7 for
 * single precision) and does its rounding on those digits, not on the binary value.
 * blankSignedText, scientific3 and fixedText lay the digits out, and val reads text into a double
 * without throwing.
 */
#include "workfiles/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace corvane::workfiles {
namespace {

// Infinities and NaN have no decimal text: they print as the words, never as digit soup.
std::string nonFinite(double value, bool blankSign) {
    // NaN goes first because it fails every ordered comparison and would otherwise come out as
    // Infinity.
    if (std::isnan(value))
        return blankSign ? " NaN" : "NaN";
    if (value < 0)
        return "-Infinity";
    return blankSign ? " Infinity" : "Infinity";
}


// A decimal value as text: digits with the point after pointPos of them
// (value = 0.d1d2d3... x 10^pointPos).
struct Decimal {
    // Can stay true for a zero, as from -0.0, so the printers look at digits before they write a
    // minus.
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    // 12.5 is digits 125 with pointPos 2; 0.00125 is the same digits with pointPos -2.
    int pointPos = 0;
};

Decimal fromChars(const char* first, const char* last) {
    // first..last holds "[-]d[.ddd]e[+-]XX" from to_chars(scientific).
    Decimal d;
    const char* p = first;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int exponent = 0;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    if (p != last) {
        ++p;
        // std::from_chars accepts a minus but no plus, so the plus is stepped over.
        if (*p == '+')
            ++p;
        std::from_chars(p, last, exponent);
    }
    // The text has one digit before its point and Decimal has none, so the exponent grows by one:
    // 1.25e+01 becomes 0.125 x 10^2.
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty() || d.digits == "0") {
        d.digits.clear();
        d.pointPos = 0;
    }
    return d;
}

// Scientific precision counts the digits after the point, hence digits - 1. The value must be
// finite: letters such as inf would be collected as digits.
Decimal significant(double value, int digits) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    return fromChars(buf, r.ptr);
}

Decimal significant(float value, int digits) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    return fromChars(buf, r.ptr);
}

// Keeps the first `keep` digits (keep may be 0 or less), rounding half away from zero.
void roundTo(Decimal& d, int keep) {
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    // The first digit lies at least two places below the last one kept, so the value is under half
    // a unit and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // A carry runs left through nines. With keep 0 there is no digit to raise, so 0.06 to one
        // decimal takes the else branch and becomes 0.1.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All kept digits were nines: 0.999 to two digits turns into 00, then 100 with
            // pointPos 1, which is 1 once the zeros are stripped.
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.pointPos = 0;
}

// minDigits only pads: -5 gives -05 and 300 gives +300.
std::string exponentText(int exponent, int minDigits) {
    std::string s = exponent < 0 ? "-" : "+";
    std::string n = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(n.size()) < minDigits)
        n.insert(0, minDigits - n.size(), '0');
    return s + n;
}

std::string blankSignedText(const Decimal& d) {
    if (d.digits.empty())
        return " 0";
    std::string s = d.negative ? "-" : " ";
    int exponent = d.pointPos - 1;
    if (exponent < -4 || exponent >= 15) {
        s += d.digits[0];
        if (d.digits.size() > 1) {
            s += '.';
            s.append(d.digits, 1);
        }
        s += 'E';
        s += exponentText(exponent, 2);
        return s;
    }
    // 0.05 has digits 5 and pointPos -1, which gives one zero after the point: " .05".
    if (d.pointPos <= 0) {
        s += '.';
        s.append(-d.pointPos, '0');
        s += d.digits;
    } else if (d.pointPos >= static_cast<int>(d.digits.size())) {
        s += d.digits;
        // Puts back the zeros that Decimal drops: 1200 is held as 12 with pointPos 4.
        s.append(d.pointPos - d.digits.size(), '0');
    } else {
        s.append(d.digits, 0, d.pointPos);
        s += '.';
        s.append(d.digits, d.pointPos);
    }
    return s;
}

std::string scientific3(double value, bool plusSign) {
    if (!std::isfinite(value))
        return (plusSign && !(value < 0) && !std::isnan(value) ? "+" : "") +
               nonFinite(value, false);
    // The digits the blank-signed form prints, so that a value the blank-signed form shows as a
    // tie (.1125 for 0.15 x 0.75) rounds as in hand calculation.
    Decimal d = significant(value, 15);
    roundTo(d, 3);
    std::string s;
    if (d.digits.empty()) {
        s = plusSign ? "+" : "";
        return s + "0.00E+00";
    }
    s = d.negative ? "-" : (plusSign ? "+" : "");
    std::string m = d.digits;
    // roundTo strips trailing zeros, so 2 arrives as the single digit 2 and is filled up to 200
    // for 2.00E+00.
    m.resize(3, '0');
    s += m[0];
    s += '.';
    s.append(m, 1, 2);
    s += 'E';
    s += exponentText(d.pointPos - 1, 2);
    return s;
}

std::string fixedText(Decimal d, int decimals, int minIntDigits) {
    // The digits to keep are those before the point plus the decimals: 12.3456 to three decimals
    // keeps 2 + 3 and gives 12.346. Rounding can raise pointPos, so the loops below read it
    // afterwards.
    roundTo(d, d.pointPos + decimals);
    std::string intPart;
    std::string frac;
    int n = static_cast<int>(d.digits.size());
    for (int i = 0; i < d.pointPos; ++i)
        intPart += i < n ? d.digits[i] : '0';
    // i starts below zero when zeros follow the point: 0.05 to three decimals has pointPos -1 and
    // gives 050.
    for (int i = d.pointPos; i < d.pointPos + decimals; ++i)
        frac += (i >= 0 && i < n) ? d.digits[i] : '0';
    if (static_cast<int>(intPart.size()) < minIntDigits)
        intPart.insert(0, minIntDigits - intPart.size(), '0');
    // A negative value that rounds to nothing loses its sign: -0.0001 to three decimals is 0.000.
    std::string s = (d.negative && !d.digits.empty()) ? "-" : "";
    s += intPart;
    if (decimals > 0)
        s += '.' + frac;
    return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Blanks go before any parsing, even between digits, so "3 4" reads as 34 and "1 2.5kN" as 12.5.
double val(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!isBlank(c))
            s += c;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string number;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        number += s[i++];
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            number += s[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            exponent += s[j++];
        }
        std::size_t start = j;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        // An E without digits after it is not an exponent: "1e" reads as 1.
        if (j > start)
            number += exponent;
    }
    double value = 0.0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value unchanged when out of range, so the exponent's sign decides: 1e999
    // becomes infinity and 1e-400 becomes 0.
    if (r.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string blankSigned(double value) {
    if (!std::isfinite(value))
        return nonFinite(value, true);
    return blankSignedText(significant(value, 15));
}

std::string blankSignedSingle(float value) {
    if (!std::isfinite(value))
        return nonFinite(value, true);
    return blankSignedText(significant(value, 7));
}

std::string listForm(double value) { return blankSigned(value) + " "; }

// 12345 goes through 1.23E+04 and comes back as 12300.
double roundTo3(double value) { return val(formatE(value)); }

std::string rounded(double value) { return blankSigned(roundTo3(value)); }

std::string formatE(double value) { return scientific3(value, false); }

std::string formatSignedE(double value) { return scientific3(value, true); }

std::string formatFixed(double value, int decimals, int minIntDigits) {
    if (!std::isfinite(value))
        return nonFinite(value, false);
    return fixedText(significant(value, 15), decimals, minIntDigits);
}

// 42.5 gives 000000043.
std::string formatNine(double value) { return formatFixed(value, 0, 9); }

std::string formatPercent(double value) {
    if (!std::isfinite(value))
        return nonFinite(value, false) + "%";
    Decimal d = significant(value, 15);
    // Moving the point multiplies by 100 without a binary rounding error: 0.0125 becomes
    // 01.25000%. Zero keeps pointPos 0.
    if (!d.digits.empty())
        d.pointPos += 2;
    return fixedText(d, 5, 2) + "%";
}

std::string formatThree(double value) { return formatFixed(value, 3, 1); }

} // namespace corvane::workfiles
