#include "workfiles/fastnumbers.h"

#include "workfiles/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace corvane::workfiles::fast {
namespace {

struct Decimal {
    bool negative = false;
    char digits[40];
    int n = 0;
    int pointPos = 0; // value = 0.d1d2d3... x 10^pointPos
};

Decimal fromChars(const char* first, const char* last) {
    // first..last holds "[-]d[.ddd]e[+-]XX" from to_chars(scientific).
    Decimal d;
    const char* p = first;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.' && d.n < static_cast<int>(sizeof d.digits))
            d.digits[d.n++] = *p;
    int exponent = 0;
    if (p != last) {
        ++p;
        bool negative = p != last && *p == '-';
        if (p != last && (*p == '+' || *p == '-'))
            ++p;
        for (; p != last && *p >= '0' && *p <= '9'; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    d.pointPos = exponent + 1;
    while (d.n > 0 && d.digits[d.n - 1] == '0')
        --d.n;
    if (d.n == 0)
        d.pointPos = 0;
    return d;
}

Decimal shortest(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return fromChars(buf, r.ptr);
}

Decimal fifteen(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return fromChars(buf, r.ptr);
}

// Half away from zero on the digits held.
void roundTo(Decimal& d, int keep) {
    if (d.n <= keep)
        return;
    if (keep < 0) {
        d.n = 0;
        d.pointPos = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            for (int k = d.n; k > 0; --k)
                d.digits[k] = d.digits[k - 1];
            d.digits[0] = '1';
            ++d.n;
            ++d.pointPos;
        }
    }
    while (d.n > 0 && d.digits[d.n - 1] == '0')
        --d.n;
    if (d.n == 0)
        d.pointPos = 0;
}

char* put(char* p, const char* s, int count) {
    std::memcpy(p, s, static_cast<std::size_t>(count));
    return p + count;
}

char* put(char* p, const std::string& s) {
    return put(p, s.data(), static_cast<int>(s.size()));
}

char* fill(char* p, int count, char c) {
    std::memset(p, c, static_cast<std::size_t>(count));
    return p + count;
}

// The exponent's sign and at least two digits.
char* exponentTo(char* p, int exponent) {
    *p++ = exponent < 0 ? '-' : '+';
    const unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (e >= 100)
        return std::to_chars(p, p + 8, e).ptr;
    *p++ = static_cast<char>('0' + e / 10);
    *p++ = static_cast<char>('0' + e % 10);
    return p;
}

char* blankSignedTo(char* p, const Decimal& d) {
    if (d.n == 0) {
        *p++ = ' ';
        *p++ = '0';
        return p;
    }
    *p++ = d.negative ? '-' : ' ';
    const int exponent = d.pointPos - 1;
    if (exponent < -4 || exponent >= 15) {
        *p++ = d.digits[0];
        if (d.n > 1) {
            *p++ = '.';
            p = put(p, d.digits + 1, d.n - 1);
        }
        *p++ = 'E';
        return exponentTo(p, exponent);
    }
    if (d.pointPos <= 0) {
        *p++ = '.';
        p = fill(p, -d.pointPos, '0');
        return put(p, d.digits, d.n);
    }
    if (d.pointPos >= d.n) {
        p = put(p, d.digits, d.n);
        return fill(p, d.pointPos - d.n, '0');
    }
    p = put(p, d.digits, d.pointPos);
    *p++ = '.';
    return put(p, d.digits + d.pointPos, d.n - d.pointPos);
}

char* scientific3To(char* p, const Decimal& d, bool plusSign) {
    if (d.n == 0) {
        if (plusSign)
            *p++ = '+';
        return put(p, "0.00E+00", 8);
    }
    if (d.negative)
        *p++ = '-';
    else if (plusSign)
        *p++ = '+';
    *p++ = d.digits[0];
    *p++ = '.';
    *p++ = d.n > 1 ? d.digits[1] : '0';
    *p++ = d.n > 2 ? d.digits[2] : '0';
    *p++ = 'E';
    return exponentTo(p, d.pointPos - 1);
}

__extension__ typedef unsigned __int128 Wide;

constexpr Wide wideTen(int k) {
    Wide r = 1;
    while (k-- > 0)
        r *= 10;
    return r;
}
constexpr double doubleTen(int k) {
    double r = 1;
    while (k-- > 0)
        r *= 10;
    return r;
}
// Powers of ten up to 10^22, the last one a double holds exactly.
struct Tens {
    Wide wide[23];
    double real[23];
    constexpr Tens() : wide(), real() {
        for (int k = 0; k < 23; ++k) {
            wide[k] = wideTen(k);
            real[k] = doubleTen(k);
        }
    }
};
constexpr Tens tens;

// |value| x 10^k as an exact fraction: its whole part and where its fraction lies against one
// half. The exact binary value is m / 2^s.
struct Scaled {
    std::uint64_t whole = 0;
    int half = 0; // sign of (fraction - 1/2)
};

inline void scaleExact(std::uint64_t m, int s, int k, Scaled& r) {
    Wide twice, den;
    if (k >= 0) {
        const Wide num = static_cast<Wide>(m) * tens.wide[k];
        const Wide q = num >> s;
        r.whole = static_cast<std::uint64_t>(q);
        twice = (num - (q << s)) << 1;
        den = static_cast<Wide>(1) << s;
    } else {
        // Below 2^53 / 100 for the values taken (10^-k <= |value| / 100, 2^s < 2 / |value|).
        const std::uint64_t d = static_cast<std::uint64_t>(tens.wide[-k]) << s;
        r.whole = m / d;
        twice = static_cast<Wide>(m % d) << 1;
        den = d;
    }
    r.half = twice > den ? 1 : (twice < den ? -1 : 0);
}

// The whole part of |value| x 10^(places - 1 - e10) with e10 the decimal exponent of |value|,
// for finite normal values in [1e-20, 1e15); places is 3 or 15.
inline bool scaleToPlaces(double value, int places, int& e10, Scaled& r) {
    const double a = std::fabs(value);
    if (!(a >= 1e-20 && a < 1e15))
        return false;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int E = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 52 - E; // at least 3 here
    const std::uint64_t low = static_cast<std::uint64_t>(tens.wide[places - 1]);
    const std::uint64_t high = static_cast<std::uint64_t>(tens.wide[places]);
    // floor(E log10 2) is the exponent or one below it; the inexact powers only guess, the
    // exact whole part below decides.
    e10 = (E * 78913) >> 18;
    const int up = e10 + 1;
    if (a >= (up >= 0 ? tens.real[up] : 1 / tens.real[-up]))
        e10 = up;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = places - 1 - e10;
        if (k > 22)
            return false;
        scaleExact(m, s, k, r);
        if (r.whole >= high)
            ++e10;
        else if (r.whole < low)
            --e10;
        else
            return true;
    }
    return false;
}

constexpr char pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight digits of q < 10^8 at p.
inline void eightDigits(char* p, std::uint32_t q) {
    for (int i = 6; i >= 0; i -= 2) {
        const std::uint32_t r = q % 100;
        q /= 100;
        p[i] = pairs[2 * r];
        p[i + 1] = pairs[2 * r + 1];
    }
}

inline void setDigits(Decimal& d, std::uint64_t q, int places, int e10, bool negative) {
    d.negative = negative;
    if (places == 15) {
        // q < 10^15: seven digits, then eight.
        char hi[8];
        eightDigits(hi, static_cast<std::uint32_t>(q / 100000000));
        eightDigits(d.digits + 7, static_cast<std::uint32_t>(q % 100000000));
        std::memcpy(d.digits, hi + 1, 7);
    } else {
        for (int i = places - 1; i >= 0; --i) {
            d.digits[i] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
    }
    d.n = places;
    d.pointPos = e10 + 1;
    while (d.n > 0 && d.digits[d.n - 1] == '0')
        --d.n;
}

// The fifteen-figure rounding of the exact value (a tie to even, as to_chars rounds): q holds
// the fifteen digits, e10 the decimal exponent.
bool exactFifteenDigits(double value, std::uint64_t& q, int& e10) {
    Scaled r;
    if (!scaleToPlaces(value, 15, e10, r) || e10 < -8)
        return false;
    q = r.whole;
    if (r.half > 0 || (r.half == 0 && (q & 1)))
        ++q;
    return true;
}

// The fifteen digits and the value the text reads as: the digits over a power of ten up to
// 10^22, both exact in a double, divide to the correctly rounded value.
bool exactFifteenValue(double value, std::uint64_t& q, int& e10, double& back) {
    if (!exactFifteenDigits(value, q, e10))
        return false;
    back = static_cast<double>(q) / tens.real[14 - e10];
    if (value < 0)
        back = -back;
    return true;
}

// Three figures rounded half away from zero from the fifteen digits, not from the exact value
// nor from the shortest text: 0.15 x 0.75 is 0.11249999999999999 in binary but .1125 in fifteen
// digits, and gives 1.13.
bool exactThree(double value, Decimal& d) {
    int e10 = 0;
    std::uint64_t q = 0;
    if (!exactFifteenDigits(value, q, e10))
        return false;
    constexpr std::uint64_t twelve = 1000000000000;
    std::uint64_t q3 = q / twelve + (q % twelve >= twelve / 2 ? 1 : 0);
    if (q3 >= 1000) {
        q3 = 100;
        ++e10;
    }
    setDigits(d, q3, 3, e10, value < 0);
    return true;
}

bool exactFifteen(double value, Decimal& d, double& back) {
    int e10 = 0;
    std::uint64_t q = 0;
    if (!exactFifteenValue(value, q, e10, back))
        return false;
    if (q == 1000000000000000) {
        q = 100000000000000;
        ++e10;
    }
    setDigits(d, q, 15, e10, value < 0);
    return true;
}

char* scientific3To(char* p, double value, bool plusSign) {
    Decimal d;
    if (exactThree(value, d))
        return scientific3To(p, d, plusSign);
    if (!std::isfinite(value))
        return put(p, plusSign ? workfiles::formatSignedE(value) : workfiles::formatE(value));
    d = fifteen(value);
    roundTo(d, 3);
    return scientific3To(p, d, plusSign);
}

double readBack(const char* first, const char* last) {
    double v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc())
        return workfiles::val(std::string_view(first, static_cast<std::size_t>(last - first)));
    return v == 0 ? 0.0 : v; // the text of zero has no sign
}

// The fifteen digits of a finite nonzero value off the exact path, and the value they read back
// as.
Decimal inexactFifteen(double value, double& back) {
    // The shortest digits decide the fifteen-digit rounding of the exact value unless they end
    // on the tie itself: then the exact value has to be rounded.
    Decimal d = shortest(value);
    // Subnormal values carry fewer digits than their shortest text suggests.
    if ((d.n == 16 && d.digits[15] == '5') ||
        std::fabs(value) < std::numeric_limits<double>::min()) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        back = readBack(buf, r.ptr);
        return fromChars(buf, r.ptr);
    }
    if (d.n > 15) {
        roundTo(d, 15);
        char buf[64];
        int n = 0;
        if (d.negative)
            buf[n++] = '-';
        buf[n++] = '.';
        for (int i = 0; i < d.n; ++i)
            buf[n++] = d.digits[i];
        buf[n++] = 'e';
        auto r = std::to_chars(buf + n, buf + sizeof buf, d.pointPos);
        back = readBack(buf, r.ptr);
        return d;
    }
    back = value;
    return d;
}

// A decimal without exponent of at most nineteen digits, the form of the station texts: its
// digits and its power of ten, both exact in a double, divide to the correctly rounded value,
// which is what from_chars gives. False for any other text.
bool plainDecimal(std::string_view f, double& v) {
    const char* p = f.data();
    const char* const e = p + f.size();
    const bool negative = p != e && *p == '-';
    if (negative)
        ++p;
    std::uint64_t digits = 0;
    int significant = 0, afterPoint = 0;
    bool point = false, any = false, trailingPoint = false;
    for (; p != e; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            any = true;
            trailingPoint = false;
            if (point)
                ++afterPoint;
            if (digits == 0 && c == '0')
                continue;
            if (++significant > 19)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c == '.' && !point) {
            point = true;
            trailingPoint = true;
        } else {
            return false;
        }
    }
    if (!any || trailingPoint || digits >= (std::uint64_t{1} << 53) || afterPoint > 22)
        return false;
    v = static_cast<double>(digits) / tens.real[afterPoint];
    if (negative)
        v = -v;
    return true;
}

// Whole numbers of up to fifteen digits print as themselves.
constexpr double WholeLimit = 1e15;

char* integerTo(char* p, double whole) {
    const auto n = static_cast<std::int64_t>(whole);
    if (n >= 0)
        *p++ = ' ';
    return std::to_chars(p, p + 24, n).ptr;
}

} // namespace

char* blankSignedTo(char* p, double value) {
    Decimal d;
    double back = 0;
    if (exactFifteen(value, d, back))
        return blankSignedTo(p, d);
    if (!std::isfinite(value))
        return put(p, workfiles::blankSigned(value));
    if (value == 0)
        return blankSignedTo(p, Decimal{});
    return blankSignedTo(p, inexactFifteen(value, back));
}

char* listFormTo(char* p, double value) {
    p = blankSignedTo(p, value);
    *p++ = ' ';
    return p;
}

char* formatETo(char* p, double value) {
    return scientific3To(p, value, false);
}

char* formatSignedETo(char* p, double value) {
    return scientific3To(p, value, true);
}

char* roundedTo(char* p, double value) {
    Decimal d;
    if (exactThree(value, d))
        return blankSignedTo(p, d);
    if (!std::isfinite(value))
        return put(p, workfiles::rounded(value));
    d = fifteen(value);
    roundTo(d, 3);
    // Beyond the exponents a double holds at three digits the text does not read back alike.
    if (d.pointPos < -290 || d.pointPos > 290)
        return put(p, workfiles::rounded(value));
    return blankSignedTo(p, d);
}

char* wholeTo(char* p, double value) {
    const double whole = std::floor(value);
    if (std::isfinite(whole) && std::fabs(whole) < WholeLimit)
        return integerTo(p, whole);
    return blankSignedTo(p, whole);
}

char* countTo(char* p, double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < WholeLimit)
        return integerTo(p, value);
    return blankSignedTo(p, value);
}

char* nineTo(char* p, int value) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    const int n = static_cast<int>(r.ptr - buf);
    if (n < 9)
        p = fill(p, 9 - n, '0');
    return put(p, buf, n);
}

char* patternTo(char* p, std::string_view text) {
    // The digits of a blank-signed text of at most fifteen significant figures are the fifteen
    // digits of the value it reads as, so the pattern can be formed from the text itself.
    Decimal d;
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool ok = true, point = false, any = false;
    int digitsBeforePoint = 0, leadingZerosAfterPoint = 0;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (d.n == 0 && c == '0') {
                if (point)
                    ++leadingZerosAfterPoint;
                continue;
            }
            if (d.n >= 15) {
                ok = false;
                break;
            }
            d.digits[d.n++] = c;
            if (!point)
                ++digitsBeforePoint;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (ok && i < n && text[i] == 'E') {
        ++i;
        auto r = std::from_chars(text.data() + i + (i < n && text[i] == '+' ? 1 : 0),
                                 text.data() + n, exponent);
        if (r.ec != std::errc())
            ok = false;
        i = static_cast<std::size_t>(r.ptr - text.data());
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (!ok || !any || i != n)
        return formatETo(p, readNumber(text));
    d.pointPos =
        (point && digitsBeforePoint == 0 ? -leadingZerosAfterPoint : digitsBeforePoint) + exponent;
    while (d.n > 0 && d.digits[d.n - 1] == '0')
        --d.n;
    if (d.n == 0) {
        d.pointPos = 0;
        d.negative = false;
    }
    if (d.pointPos < -290 || d.pointPos > 290)
        return formatETo(p, readNumber(text));
    roundTo(d, 3);
    return scientific3To(p, d, false);
}

std::string formatE(double value) {
    char text[NumberRoom];
    return std::string(text, formatETo(text, value));
}

Fifteen fifteenText(double value) {
    Fifteen f;
    Decimal d;
    if (exactFifteen(value, d, f.value)) {
        f.length = static_cast<int>(blankSignedTo(f.text, d) - f.text);
        return f;
    }
    if (!std::isfinite(value)) {
        const std::string t = workfiles::blankSigned(value);
        f.length = static_cast<int>(t.copy(f.text, sizeof f.text));
        f.value = workfiles::val(t);
        return f;
    }
    if (value == 0) {
        f.length = static_cast<int>(blankSignedTo(f.text, Decimal{}) - f.text);
        return f;
    }
    d = inexactFifteen(value, f.value);
    f.length = static_cast<int>(blankSignedTo(f.text, d) - f.text);
    return f;
}

double through15(double value) {
    if (!std::isfinite(value))
        return workfiles::val(workfiles::blankSigned(value));
    int e10 = 0;
    std::uint64_t q = 0;
    double back = 0;
    if (exactFifteenValue(value, q, e10, back))
        return back;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return readBack(buf, r.ptr);
}

double through3(double value) {
    if (!std::isfinite(value))
        return workfiles::roundTo3(value);
    char text[NumberRoom];
    return readBack(text, formatETo(text, value));
}

double readNumber(std::string_view text) {
    std::string_view f = text;
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t'))
        f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t'))
        f.remove_suffix(1);
    double v = 0;
    if (plainDecimal(f, v))
        return v;
    auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    // from_chars also takes "inf" and "nan", which the tolerant reading gives as 0.
    if (f.empty() || r.ec != std::errc() || r.ptr != f.data() + f.size() || !std::isfinite(v))
        return workfiles::val(text);
    return v;
}

} // namespace corvane::workfiles::fast
