#include "workfiles/fields.h"

#include "workfiles/files.h"

namespace corvane::workfiles {
namespace {
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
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
    while (pos_ < n && isSkipped(text_[pos_]))
        ++pos_;
    std::string result;
    if (pos_ < n && text_[pos_] == '"') {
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
    if (pos_ < n) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && text_[pos_] == '\n')
                ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }
    return result;
}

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
        for (int f = 0; f < fields; ++f)
            record.push_back(reader.field());
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<Record> readRecords(const std::filesystem::path& file, int fields) {
    return readRecords(readAll(file), fields);
}

} // namespace corvane::workfiles
