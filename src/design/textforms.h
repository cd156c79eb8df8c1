#pragma once
// The number forms of DResult.txt and the tolerant reading of BeamDim.txt, a hundred thousand
// times per long beam: the same bytes and values as workfiles/numbers.h without its
// allocations. Not for the windows.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::design::detail {

// A line being built: the forms below write into it without a growing string. It holds every
// line of DResult.txt whose three texts together stay within TextRoom.
struct LineBuffer {
    static constexpr std::size_t TextRoom = 512;
    char buffer[1024];
    std::size_t n = 0;

    void operator+=(char c) { buffer[n++] = c; }
    void operator+=(std::string_view s) { append(s.data(), s.size()); }
    void append(const char* p, std::size_t count) {
        std::memcpy(buffer + n, p, count);
        n += count;
    }
    void append(const char* first, const char* last) {
        append(first, static_cast<std::size_t>(last - first));
    }
    void append(std::size_t count, char c) {
        std::memset(buffer + n, c, count);
        n += count;
    }
    std::size_t size() const { return n; }
    const char* data() const { return buffer; }
    std::string_view view() const { return {buffer, n}; }
};

// blankSigned(floor(value)).
void appendWhole(std::string& out, double value);
// rounded(value): three significant figures, blank-signed.
void appendRounded(std::string& out, double value);
// blankSigned(value) of a whole number such as a count or a size.
void appendCount(std::string& out, double value);
void appendWhole(LineBuffer& out, double value);
void appendRounded(LineBuffer& out, double value);
void appendCount(LineBuffer& out, double value);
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
