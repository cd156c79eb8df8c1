#include "analysis/internal.h"

#include "workfiles/numbers.h"
#include "workfiles/parallel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <thread>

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
        std::memcpy(p + n, s, static_cast<std::size_t>(e - s));
        n += static_cast<int>(e - s);
    }
    void append(const char* s, int count) { append(s, s + count); }
    void append(int count, char c) {
        std::memset(p + n, c, static_cast<std::size_t>(count));
        n += count;
    }
};

// The exponent's sign and at least two digits.
template <class Out> void appendExponentTo(Out& out, int exponent) {
    out += exponent < 0 ? '-' : '+';
    unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (e < 100) {
        out += static_cast<char>('0' + e / 10);
        out += static_cast<char>('0' + e % 10);
        return;
    }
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

template <class Out> void writeScientific3Into(Out& out, const Decimal& d, bool plusSign) {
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

void writeScientific3(std::string& out, const Decimal& d, bool plusSign) {
    // Built aside and appended at once: the string checks its room once.
    char buf[32];
    Chars text{buf};
    writeScientific3Into(text, d, plusSign);
    out.append(buf, static_cast<std::size_t>(text.n));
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

// Three figures rounded half away from zero from the fifteen digits, not from the exact value:
// 0.15 x 0.75 is 0.11249999999999999 in binary but .1125 in fifteen digits, and gives 1.13.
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

void appendScientific3(std::string& out, double value, bool plusSign) {
    if (!std::isfinite(value)) {
        out += plusSign ? workfiles::formatSignedE(value) : workfiles::formatE(value);
        return;
    }
    Decimal d;
    if (!exactThree(value, d)) {
        d = fifteen(value);
        roundTo(d, 3);
    }
    writeScientific3(out, d, plusSign);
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
    if (digits == 0) {
        v = 0.0; // the text of zero has no sign
        return true;
    }
    v = static_cast<double>(digits) / tens.real[afterPoint];
    if (negative)
        v = -v;
    return true;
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
    if (!f_)
        failed();
    buf_.reserve(1u << 21);
}

OutFile::~OutFile() {
    close();
}

void OutFile::failed() {
    if (ok_)
        error_ = std::error_code(errno, std::generic_category()).message();
    ok_ = false;
}

void OutFile::flush() {
    if (f_ && ok_ && !buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size())
        failed();
    buf_.clear();
}

void OutFile::write(std::string_view s) {
    if (s.size() < (1u << 16)) {
        put(s);
        return;
    }
    flush();
    if (f_ && ok_ && std::fwrite(s.data(), 1, s.size(), f_) != s.size())
        failed();
}

BackgroundFile::BackgroundFile(const std::filesystem::path& path) : path_(path) {
    // Opening removes the old file, which costs as much as writing a large one: that too is
    // done on the writing thread.
    if (workfiles::threadCount() > 1)
        thread_ = std::thread([this] { run(); });
    else
        file_ = std::make_unique<OutFile>(path_);
}

BackgroundFile::~BackgroundFile() {
    finish();
}

void BackgroundFile::write(std::string&& text) {
    if (!thread_.joinable()) {
        file_->write(text);
        return;
    }
    write(std::make_shared<const std::string>(std::move(text)));
}

void BackgroundFile::write(std::shared_ptr<const std::string> text) {
    if (!thread_.joinable()) {
        file_->write(*text);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.push_back(std::move(text));
    }
    cv_.notify_one();
}

void BackgroundFile::run() {
    file_ = std::make_unique<OutFile>(path_);
    for (;;) {
        std::shared_ptr<const std::string> text;
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            text = std::move(queue_.front());
            queue_.pop_front();
        }
        file_->write(*text);
    }
}

std::optional<std::string> BackgroundFile::finish() {
    if (finished_)
        return std::nullopt;
    finished_ = true;
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_);
            closing_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    return closeChecked(*file_, path_);
}

bool OutFile::close() {
    if (f_) {
        flush();
        // The disk may take the last blocks only when the file is closed.
        if (std::fclose(f_) != 0)
            failed();
        f_ = nullptr;
    }
    return ok_;
}

std::optional<std::string> closeChecked(OutFile& file, const std::filesystem::path& path) {
    if (file.close())
        return std::nullopt;
    return writeFailureMessage(path.filename().string(), file.error());
}

std::optional<std::string> writeWhole(const std::filesystem::path& path, std::string_view text) {
    OutFile out(path);
    out.put(text);
    return closeChecked(out, path);
}

std::string readFile(const std::filesystem::path& path) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    // Read in one piece at the size the file has, then on for anything added meanwhile.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::size_t n = 0;
    if (!ec && size > 0) {
        text.resize(static_cast<std::size_t>(size));
        n = std::fread(text.data(), 1, text.size(), f);
        text.resize(n);
    }
    char buf[1 << 16];
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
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
    Decimal d;
    if (exactFifteen(value, d, f.value)) {
        Chars out{f.text};
        blankSignedInto(out, d);
        f.length = out.n;
        return f;
    }
    // The shortest digits decide the fifteen-digit rounding of the exact value unless they end
    // on the tie itself: then the exact value has to be rounded.
    d = shortest(value);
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
    Decimal d;
    if (exactThree(value, d)) {
        appendBlankSignedText(out, d);
        return;
    }
    d = fifteen(value);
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
    if (plainDecimal(f, v))
        return v;
    auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    if (f.empty() || r.ec != std::errc() || r.ptr != f.data() + f.size() || !std::isfinite(v))
        return workfiles::val(field);
    return v == 0 ? 0.0 : v;
}

void appendNine(std::string& out, int value) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    const auto n = static_cast<std::size_t>(r.ptr - buf);
    if (n < 9)
        out.append(9 - n, '0');
    out.append(buf, n);
}

std::string formatE(double value) {
    std::string s;
    appendScientific3(s, value, false);
    return s;
}

} // namespace corvane::analysis::detail

namespace corvane::analysis {

void setThreads(int n) {
    workfiles::setThreadCount(n);
}

} // namespace corvane::analysis
