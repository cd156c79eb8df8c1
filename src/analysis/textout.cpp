#include "analysis/internal.h"

#include "workfiles/numbers.h"

#include <charconv>
#include <cmath>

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
    int exponent = 0;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.' && d.n < static_cast<int>(sizeof d.digits))
            d.digits[d.n++] = *p;
    if (p != last) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, last, exponent);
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

void appendExponent(std::string& out, int exponent) {
    out += exponent < 0 ? '-' : '+';
    unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char buf[12];
    auto r = std::to_chars(buf, buf + sizeof buf, e);
    if (r.ptr - buf < 2)
        out += '0';
    out.append(buf, r.ptr);
}

void appendBlankSignedText(std::string& out, const Decimal& d) {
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
        appendExponent(out, exponent);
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

void appendScientific3(std::string& out, double value, bool plusSign) {
    Decimal d = shortest(value);
    roundTo(d, 3);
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
    appendExponent(out, d.pointPos - 1);
}

double readBack(const char* first, const char* last) {
    double v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc())
        return workfiles::val(std::string_view(first, last - first));
    return v == 0 ? 0.0 : v; // the text of zero has no sign
}

} // namespace

OutFile::OutFile(const std::filesystem::path& path) : f_(std::fopen(path.c_str(), "wb")) {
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
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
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

std::string formatE(double value) {
    std::string s;
    appendScientific3(s, value, false);
    return s;
}

} // namespace corvane::analysis::detail
