/*
 * Splits text into fields that end at a comma or a line end and groups them into records purely by
 * count, so a record may span several lines. FieldReader owns the text and one position, which
 * field() and line() move forward while atEnd() only looks ahead. readRecords builds copied
 * strings on it; fieldViews applies the same splitting to text without quotes and hands out views
 * instead.
 */
#include "workfiles/fields.h"

#include "workfiles/files.h"

#include <array>

namespace corvane::workfiles {
namespace {
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Past the comma or the line end (CR LF, CR or LF) that ends a field at pos.
std::size_t pastSeparator(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return pos;
    // CR LF counts as one separator.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}
} // namespace

FieldReader::FieldReader(std::string text) : text_(std::move(text)) {}

FieldReader FieldReader::fromFile(const std::filesystem::path& path) {
    return FieldReader(readAll(path));
}

bool FieldReader::atEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!isSkipped(text_[i]))
            return false;
    return true;
}

std::string FieldReader::field() {
    const std::size_t n = text_.size();
    // Line ends are skipped here too, so "1,,2" gives an empty middle field but "1,<line end>2"
    // gives just 1 and 2.
    while (pos_ < n && isSkipped(text_[pos_]))
        ++pos_;
    std::string result;
    if (pos_ < n && text_[pos_] == '"') {
        // Commas, line ends and outer blanks inside quotes are kept; without a closing quote the
        // field runs to the end of the text.
        std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos)
            close = n;
        result = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close < n ? close + 1 : n;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        result = text_.substr(start, pos_ - start);
        while (!result.empty() && (result.back() == ' ' || result.back() == '\t'))
            result.pop_back();
    }
    pos_ = pastSeparator(text_, pos_);
    return result;
}

// Takes the rest of the current line untrimmed, commas and quotes included; right after a field
// that ended its line, this is the next line.
std::string FieldReader::line() {
    const std::size_t n = text_.size();
    std::size_t start = pos_;
    while (pos_ < n && text_[pos_] != '\r' && text_[pos_] != '\n')
        ++pos_;
    std::string result = text_.substr(start, pos_ - start);
    if (pos_ < n && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < n && text_[pos_] == '\n')
        ++pos_;
    return result;
}

std::vector<Record> readRecords(std::string text, int fields) {
    FieldReader reader{std::move(text)};
    std::vector<Record> records;
    while (!reader.atEnd()) {
        Record record;
        record.reserve(fields);
        // Text that runs out mid-record leaves the remaining fields empty, so a record has its
        // full count.
        for (int f = 0; f < fields; ++f)
            record.push_back(reader.field());
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<Record> readRecords(const std::filesystem::path& file, int fields) {
    return readRecords(readAll(file), fields);
}

// False, with out empty, means the text holds a quote and needs another reader. On success out is
// one flat run, field f of record r at r * fields + f, and the views last only as long as the
// text's storage.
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
    for (std::size_t record = 0; record < maxRecords; ++record) {
        // Looks ahead without moving pos, so trailing blank lines do not start a record of empty
        // fields.
        std::size_t ahead = pos;
        while (ahead < n && isSkipped(text[ahead]))
            ++ahead;
        if (ahead >= n)
            break;
        for (int f = 0; f < fields; ++f) {
            while (pos < n && isSkipped(text[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < n && !ends[static_cast<unsigned char>(text[pos])])
                ++pos;
            std::size_t end = pos;
            while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
                --end;
            out.push_back(text.substr(start, end - start));
            pos = pastSeparator(text, pos);
        }
    }
    return true;
}

} // namespace corvane::workfiles
