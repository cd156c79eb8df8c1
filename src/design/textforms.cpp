/*
 * Turns numbers into the text forms of the working files and reads such text back, handling
 * ordinary values here and passing the rest to the shared workfiles functions. The append
 * functions forward to templates, so a std::string and a LineBuffer get the same bytes. Rounded
 * texts go through a cache kept per thread. On the reading side, quickVal parses a plain decimal
 * in place, and fieldViews cuts a text into views that stay valid only as long as that text does.
 */
#include "design/textforms.h"

#include "workfiles/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace corvane::design::detail {
namespace {

// Whole numbers of up to fifteen digits print as themselves.
constexpr double WholeLimit = 1e15;

// The value must be whole and within the int64 range, or the cast is undefined; both callers
// ensure this with WholeLimit. A value of zero or more gets a blank where the minus sign would
// stand, so 25 becomes " 25".
template <class Out> void appendInteger(Out& out, double whole) {
    char buf[24];
    const auto n = static_cast<std::int64_t>(whole);
    if (n >= 0)
        out += ' ';
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

template <class Out> void countText(Out& out, double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < WholeLimit)
        appendInteger(out, value);
    else
        out += workfiles::blankSigned(value);
}

// Floor goes towards minus infinity, so -2.5 is written as -3.
template <class Out> void wholeText(Out& out, double value) {
    const double whole = std::floor(value);
    if (std::isfinite(whole) && std::fabs(whole) < WholeLimit)
        appendInteger(out, whole);
    else
        out += workfiles::blankSigned(whole);
}

template <class Out> void roundedText(Out& out, double value);

// Station positions repeat from member to member and link areas from section to section: the
// texts of recent values are kept, one slot per value's bit pattern.
struct RoundedSlot {
    // The key is the bit pattern, not the number: 0 and -0 do not match each other, while a NaN
    // can match itself.
    std::uint64_t bits = 0;
    unsigned char length = 0; // 0: empty
    char text[23];
};
thread_local std::array<RoundedSlot, 512> roundedSlots;

// A value has one possible slot, chosen by folding higher bits into the low nine, and a newcomer
// replaces what the slot held. The text is copied from what roundedText has just appended, so
// anything already in out is left alone.
template <class Out> void cachedRounded(Out& out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    RoundedSlot& slot = roundedSlots[(bits ^ (bits >> 29) ^ (bits >> 41)) & 511];
    if (slot.length && slot.bits == bits) {
        out.append(slot.text, slot.length);
        return;
    }
    const std::size_t start = out.size();
    roundedText(out, value);
    const std::size_t length = out.size() - start;
    // A slot takes at most 22 characters; a longer text is still written to out but not kept.
    if (length < sizeof slot.text) {
        slot.bits = bits;
        slot.length = static_cast<unsigned char>(length);
        std::memcpy(slot.text, out.data() + start, length);
    }
}

// Works on the digits of the shortest decimal that reads back as the value. 1234.5 gives the
// digits 1234 and exponent 3; the fourth digit, 4, rounds down, and the remaining 123 is padded
// with a zero to " 1230".
template <class Out> void roundedText(Out& out, double value) {
    // Far out of range the round trip through three figures meets infinities and subnormals:
    // the shared forms handle those.
    const double size = std::fabs(value);
    if (!std::isfinite(value) || (size != 0 && (size < 1e-290 || size > 1e290))) {
        out += workfiles::rounded(value);
        return;
    }
    if (value == 0) {
        out += " 0";
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[4] = {'0', '0', '0', '0'};
    int n = 0;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.' && n < 4)
            digits[n++] = *p;
    int exponent = 0;
    // from_chars accepts no plus sign, so one is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    // Half away from zero on the shortest decimal: the fourth digit decides.
    if (digits[3] >= '5') {
        // The carry runs left through nines. 9.996 turns 999 into 000, so the first digit becomes
        // 1 and the exponent rises from 0 to 1, which prints " 10".
        int i = 2;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    n = 3;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    out += negative ? '-' : ' ';
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, n - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e < 10)
            out += '0';
        out += std::to_string(e);
        return;
    }
    const int pointPos = exponent + 1;
    // No digit stands before the point, not even a zero: 0.0568 has exponent -2 and pointPos -1,
    // so one zero follows the point, giving " .0568".
    if (pointPos <= 0) {
        out += '.';
        out.append(-pointPos, '0');
        out.append(digits, n);
    } else if (pointPos >= n) {
        out.append(digits, n);
        out.append(pointPos - n, '0');
    } else {
        out.append(digits, pointPos);
        out += '.';
        out.append(digits + pointPos, n - pointPos);
    }
}

} // namespace

void appendCount(std::string& out, double value) {
    countText(out, value);
}
void appendWhole(std::string& out, double value) {
    wholeText(out, value);
}
void appendRounded(std::string& out, double value) {
    cachedRounded(out, value);
}
void appendCount(LineBuffer& out, double value) {
    countText(out, value);
}
void appendWhole(LineBuffer& out, double value) {
    wholeText(out, value);
}
void appendRounded(LineBuffer& out, double value) {
    cachedRounded(out, value);
}

// Fourteen decimals in scientific form make fifteen significant digits. The sum 0.1 + 0.2, held as
// 0.30000000000000004, comes back as 0.3.
double fifteenDigits(double value) {
    if (!std::isfinite(value))
        return workfiles::val(workfiles::blankSigned(value));
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double back = 0;
    std::from_chars(buf, r.ptr, back);
    return back;
}

double quickVal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string_view s = text.substr(i);
    // Only a plain decimal without blanks, sign or exponent is read here.
    std::size_t j = s.empty() || s[0] != '-' ? 0 : 1;
    std::size_t digits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++digits;
    }
    // Anything but a complete plain decimal goes to val with the original text: a lone minus sign
    // or point, trailing characters, or more than 17 digits, leading zeros included.
    if (digits == 0 || j != s.size() || digits > 17)
        return workfiles::val(text);
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc())
        return workfiles::val(text);
    return value;
}

bool fieldViews(std::string_view text, int fields, std::size_t maxRecords,
                std::vector<std::string_view>& out) {
    // A field ends at a comma or a line end.
    static const auto ends = [] {
        std::array<bool, 256> e{};
        e[','] = e['\r'] = e['\n'] = true;
        return e;
    }();
    out.clear();
    if (text.find('"') != std::string_view::npos)
        return false;
    const std::size_t n = text.size();
    std::size_t pos = 0;
    const auto skipped = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    for (std::size_t record = 0; record < maxRecords; ++record) {
        // Looks past blanks and line ends before starting a record, so that empty lines at the end
        // of the text do not yield a record of empty views.
        std::size_t ahead = pos;
        while (ahead < n && skipped(text[ahead]))
            ++ahead;
        if (ahead >= n)
            break;
        for (int f = 0; f < fields; ++f) {
            // Line ends are skipped here like blanks, so a record may run over several lines.
            while (pos < n && skipped(text[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < n && !ends[static_cast<unsigned char>(text[pos])])
                ++pos;
            std::size_t end = pos;
            while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
                --end;
            out.push_back(text.substr(start, end - start));
            if (pos < n) {
                if (text[pos] == ',') {
                    ++pos;
                } else if (text[pos] == '\r') {
                    ++pos;
                    if (pos < n && text[pos] == '\n')
                        ++pos;
                } else {
                    ++pos;
                }
            }
        }
    }
    return true;
}

} // namespace corvane::design::detail
