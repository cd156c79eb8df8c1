#include "workfiles/stationfile.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <string>

namespace corvane::workfiles {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

int spanNumber(std::string_view rest) {
    // The header's number is written in list form; "Span #" (the maximum file) is read alike.
    rest = trimmed(rest);
    if (!rest.empty() && rest.front() == '#')
        rest.remove_prefix(1);
    double v = val(rest);
    if (!(v > std::numeric_limits<int>::min() && v < std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(std::trunc(v));
}

} // namespace

std::vector<SpanBlock> parseStationFile(std::string_view text) {
    std::vector<SpanBlock> blocks;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;

        std::string_view content = trimmed(line);
        if (content.empty())
            continue;
        if (content.substr(0, 4) == "Span") {
            blocks.push_back(SpanBlock{spanNumber(content.substr(4)), {}});
            continue;
        }
        if (blocks.empty())
            continue;
        FieldReader fields{std::string(line)};
        Station s;
        s.x = val(fields.field());
        s.M = val(fields.field());
        s.S = val(fields.field());
        blocks.back().stations.push_back(s);
    }
    return blocks;
}

std::vector<SpanBlock> readStationFile(const std::filesystem::path& path) {
    // The diagrams read the same file once per choice of member, the exports once per member:
    // the blocks of the last text read are kept, and the same text is not parsed again. Only a
    // file of moderate size is kept, so a long beam's blocks do not stay in memory.
    constexpr std::size_t KeptUpTo = 4 << 20;
    static std::mutex lock;
    static std::string keptText;
    static std::vector<SpanBlock> keptBlocks;
    std::string text = readAll(path);
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!keptText.empty() && text == keptText)
            return keptBlocks;
    }
    std::vector<SpanBlock> blocks = parseStationFile(text);
    if (text.size() <= KeptUpTo) {
        std::lock_guard<std::mutex> hold(lock);
        keptText = std::move(text);
        keptBlocks = blocks;
    }
    return blocks;
}

const SpanBlock* findSpan(const std::vector<SpanBlock>& blocks, int span) {
    for (const SpanBlock& b : blocks)
        if (b.span == span)
            return &b;
    return nullptr;
}

} // namespace corvane::workfiles
