#include "analysis/internal.h"

#include "workfiles/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

// The number forms of the evaluation and station files are written here a million times per
// long beam; these build the same bytes as workfiles/numbers.h without its allocations.
namespace corvane::analysis::detail {
namespace {

struct Decimal {
    bool negative = false;
    char digits[40];
    int n = 0;
    int pointPos = 0; // value = 0.d1d2d3... x 10^pointPos
};

Decimal fromChars(const char* first, const char* last) {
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

// A fixed buffer with the few string operations the texts need.
struct Chars {
    char* p;
    int n = 0;
    Chars& operator+=(char c) {
        p[n++] = c;
        return *this;
    }
    Chars& operator+=(const char* s) {
        while (*s)
            p[n++] = *s++;
        return *this;
    }
    void append(const char* s, const char* e) {
        while (s != e)
            p[n++] = *s++;
    }
    void append(const char* s, int count) { append(s, s + count); }
    void append(int count, char c) {
        for (int i = 0; i < count; ++i)
            p[n++] = c;
    }
};

// The exponent's sign and at least two digits.
template <class Out> void appendExponentTo(Out& out, int exponent) {
    out += exponent < 0 ? '-' : '+';
    unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char buf[12];
    auto r = std::to_chars(buf, buf + sizeof buf, e);
    if (r.ptr - buf < 2)
        out += '0';
    out.append(buf, r.ptr);
}

template <class Out> void blankSignedInto(Out& out, const Decimal& d) {
    if (d.n == 0) {
        out += " 0";
        return;
    }
    out += d.negative ? '-' : ' ';
    const int exponent = d.pointPos - 1;
    if (exponent < -4 || exponent >= 15) {
        out += d.digits[0];
        if (d.n > 1) {
            out += '.';
            out.append(d.digits + 1, d.n - 1);
        }
        out += 'E';
        appendExponentTo(out, exponent);
        return;
    }
    if (d.pointPos <= 0) {
        out += '.';
        out.append(-d.pointPos, '0');
        out.append(d.digits, d.n);
    } else if (d.pointPos >= d.n) {
        out.append(d.digits, d.n);
        out.append(d.pointPos - d.n, '0');
    } else {
        out.append(d.digits, d.pointPos);
        out += '.';
        out.append(d.digits + d.pointPos, d.n - d.pointPos);
    }
}

void appendBlankSignedText(std::string& out, const Decimal& d) {
    blankSignedInto(out, d);
}

void writeScientific3(std::string& out, const Decimal& d, bool plusSign) {
    if (d.n == 0) {
        if (plusSign)
            out += '+';
        out += "0.00E+00";
        return;
    }
    if (d.negative)
        out += '-';
    else if (plusSign)
        out += '+';
    out += d.digits[0];
    out += '.';
    out += d.n > 1 ? d.digits[1] : '0';
    out += d.n > 2 ? d.digits[2] : '0';
    out += 'E';
    appendExponentTo(out, d.pointPos - 1);
}

void appendScientific3(std::string& out, double value, bool plusSign) {
    if (!std::isfinite(value)) {
        out += plusSign ? workfiles::formatSignedE(value) : workfiles::formatE(value);
        return;
    }
    Decimal d = shortest(value);
    roundTo(d, 3);
    writeScientific3(out, d, plusSign);
}

double readBack(const char* first, const char* last) {
    double v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc())
        return workfiles::val(std::string_view(first, last - first));
    return v == 0 ? 0.0 : v; // the text of zero has no sign
}

} // namespace

OutFile::OutFile(const std::filesystem::path& path) {
    // A new file rather than the old one emptied: the file system writes the blocks of a file
    // emptied and refilled (or renamed over another) to disk at once, which costs more than
    // writing the file.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    f_ = std::fopen(path.c_str(), "wb");
    ok_ = f_ != nullptr;
    buf_.reserve(1u << 21);
}

OutFile::~OutFile() {
    close();
}

void OutFile::flush() {
    if (f_ && !buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size())
        ok_ = false;
    buf_.clear();
}

bool OutFile::close() {
    if (f_) {
        flush();
        if (std::fclose(f_) != 0)
            ok_ = false;
        f_ = nullptr;
    }
    return ok_;
}

std::string readFile(const std::filesystem::path& path) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

double through15(double value) {
    if (!std::isfinite(value))
        return workfiles::val(workfiles::blankSigned(value));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return readBack(buf, r.ptr);
}

double through3(double value) {
    if (!std::isfinite(value))
        return workfiles::roundTo3(value);
    std::string s;
    appendScientific3(s, value, false);
    return readBack(s.data(), s.data() + s.size());
}

double readPattern(const std::string& text) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also takes "inf" and "nan", which the tolerant reading gives as 0.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return workfiles::val(text);
    return v == 0 ? 0.0 : v;
}

void appendBlankSigned(std::string& out, double value) {
    appendBlankSignedText(out, fifteen(value));
}

void appendListForm(std::string& out, double value) {
    appendBlankSignedText(out, fifteen(value));
    out += ' ';
}

void appendFormatE(std::string& out, double value) {
    appendScientific3(out, value, false);
}

void appendFormatSignedE(std::string& out, double value) {
    appendScientific3(out, value, true);
}

Fifteen fifteenText(double value) {
    Fifteen f;
    if (!std::isfinite(value)) {
        std::string t = workfiles::blankSigned(value);
        f.length = static_cast<int>(t.copy(f.text, sizeof f.text));
        f.value = workfiles::val(t);
        return f;
    }
    if (value == 0) {
        f.text[0] = ' ';
        f.text[1] = '0';
        f.length = 2;
        return f;
    }
    // The shortest digits decide the fifteen-digit rounding of the exact value unless they end
    // on the tie itself: then the exact value has to be rounded.
    Decimal d = shortest(value);
    // Subnormal values carry fewer digits than their shortest text suggests.
    if ((d.n == 16 && d.digits[15] == '5') ||
        std::fabs(value) < std::numeric_limits<double>::min()) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        f.value = readBack(buf, r.ptr);
        d = fromChars(buf, r.ptr);
    } else if (d.n > 15) {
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
        f.value = readBack(buf, r.ptr);
    } else {
        f.value = value == 0 ? 0.0 : value;
    }
    Chars out{f.text};
    blankSignedInto(out, d);
    f.length = out.n;
    return f;
}

void appendPattern(std::string& out, std::string_view text) {
    // The digits of a blank-signed text of at most fifteen significant figures are the shortest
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
    if (!ok || !any || i != n) {
        appendFormatE(out, readNumber(text));
        return;
    }
    d.pointPos =
        (point && digitsBeforePoint == 0 ? -leadingZerosAfterPoint : digitsBeforePoint) + exponent;
    while (d.n > 0 && d.digits[d.n - 1] == '0')
        --d.n;
    if (d.n == 0) {
        d.pointPos = 0;
        d.negative = false;
    }
    if (d.pointPos < -290 || d.pointPos > 290) {
        appendFormatE(out, readNumber(text));
        return;
    }
    roundTo(d, 3);
    writeScientific3(out, d, false);
}

void appendRounded(std::string& out, double value) {
    Decimal d = shortest(value);
    roundTo(d, 3);
    // Beyond the exponents a double holds at three digits the text does not read back alike.
    if (d.pointPos < -290 || d.pointPos > 290 || !std::isfinite(value)) {
        out += workfiles::rounded(value);
        return;
    }
    appendBlankSignedText(out, d);
}

double readNumber(std::string_view field) {
    std::string_view f = field;
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t'))
        f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t'))
        f.remove_suffix(1);
    double v = 0;
    auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    if (f.empty() || r.ec != std::errc() || r.ptr != f.data() + f.size() || !std::isfinite(v))
        return workfiles::val(field);
    return v == 0 ? 0.0 : v;
}

std::string formatE(double value) {
    std::string s;
    appendScientific3(s, value, false);
    return s;
}

} // namespace corvane::analysis::detail
