#pragma once
// The number forms of numbers.h for the writers of the long files, a million numbers per long
// beam (the evaluation and station files, the Hardy Cross table, DResult.txt): the same bytes
// and values, written in place without allocations. Like numbers.h every form starts from the
// value's fifteen-digit decimal. Not for the windows: they use numbers.h.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace corvane::workfiles::fast {

// The most characters one number takes in any form below ("-1.23456789012346E-308 " is the
// longest).
constexpr std::size_t NumberRoom = 32;

// A line being built: the forms write into it without a growing string. It holds every line
// whose texts together stay within TextRoom beside up to sixteen numbers.
struct LineBuffer {
    static constexpr std::size_t TextRoom = 512;
    char buffer[TextRoom + 16 * (NumberRoom + 1)];
    std::size_t n = 0;

    void operator+=(char c) { buffer[n++] = c; }
    void operator+=(std::string_view s) { append(s.data(), s.size()); }
    void append(const char* p, std::size_t count) {
        std::memcpy(buffer + n, p, count);
        n += count;
    }
    std::size_t size() const { return n; }
    const char* data() const { return buffer; }
    std::string_view view() const { return {buffer, n}; }
};

// Each writes one form of the value at p, at most NumberRoom characters, and returns the end,
// as std::to_chars does.
char* blankSignedTo(char* p, double value);
char* listFormTo(char* p, double value);
char* formatETo(char* p, double value);
char* formatSignedETo(char* p, double value);
// rounded(value): three significant figures, blank-signed.
char* roundedTo(char* p, double value);
// blankSigned(floor(value)), the whole-number fields of DResult.txt.
char* wholeTo(char* p, double value);
// blankSigned(value), quickest for a whole number such as a count, a size or a member number.
char* countTo(char* p, double value);
// formatNine(value) of a whole number from 0 on.
char* nineTo(char* p, int value);
// formatE(val(text)): the pattern of the value a blank-signed text reads as, formed from the
// text's own digits.
char* patternTo(char* p, std::string_view text);

// Appends what a writer above writes.
template <class Write> void append(std::string& out, Write write) {
    char text[NumberRoom];
    out.append(text, write(text));
}
template <class Write> void append(LineBuffer& out, Write write) {
    out.n = static_cast<std::size_t>(write(out.buffer + out.n) - out.buffer);
}

template <class Out> void appendBlankSigned(Out& out, double value) {
    append(out, [value](char* p) { return blankSignedTo(p, value); });
}
template <class Out> void appendListForm(Out& out, double value) {
    append(out, [value](char* p) { return listFormTo(p, value); });
}
template <class Out> void appendFormatE(Out& out, double value) {
    append(out, [value](char* p) { return formatETo(p, value); });
}
template <class Out> void appendFormatSignedE(Out& out, double value) {
    append(out, [value](char* p) { return formatSignedETo(p, value); });
}
template <class Out> void appendRounded(Out& out, double value) {
    append(out, [value](char* p) { return roundedTo(p, value); });
}
template <class Out> void appendWhole(Out& out, double value) {
    append(out, [value](char* p) { return wholeTo(p, value); });
}
template <class Out> void appendCount(Out& out, double value) {
    append(out, [value](char* p) { return countTo(p, value); });
}
template <class Out> void appendNine(Out& out, int value) {
    append(out, [value](char* p) { return nineTo(p, value); });
}
template <class Out> void appendPattern(Out& out, std::string_view text) {
    append(out, [text](char* p) { return patternTo(p, text); });
}
std::string formatE(double value);

// The blank-signed text of a value and the value it reads back as.
struct Fifteen {
    char text[NumberRoom];
    int length = 0;
    double value = 0;
    std::string_view view() const { return {text, static_cast<std::size_t>(length)}; }
};
Fifteen fifteenText(double value);

// val(blankSigned(value)): the value after its trip through its fifteen-digit text.
double through15(double value);
// roundTo3(value): the value after its trip through "0.00E+00".
double through3(double value);
// val(text), the sign of a zero included.
double readNumber(std::string_view text);

} // namespace corvane::workfiles::fast
