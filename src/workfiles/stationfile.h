#pragma once
// Reading the station file BM.txt: per member a "Span" header line, then the member's station
// lines x, M, S. Every reader takes the blocks as the file holds them, so a file laid out for
// another sections setting never puts a reader out of step.
#include <filesystem>
#include <string_view>
#include <vector>

namespace corvane::workfiles {

struct Station {
    double x = 0;
    double M = 0;
    double S = 0;
};

struct SpanBlock {
    int span = 0;
    std::vector<Station> stations;
};

// The blocks in file order: every line that starts with "Span" opens a block numbered by the
// rest of the line; each non-empty line after it, up to the next header or the end of the
// file, is one station of three fields. Lines before the first header are not stations of any
// span. A missing file has no blocks.
std::vector<SpanBlock> parseStationFile(std::string_view text);
std::vector<SpanBlock> readStationFile(const std::filesystem::path& path);

// The first block of the span, or nullptr when the file has none for it.
const SpanBlock* findSpan(const std::vector<SpanBlock>& blocks, int span);

} // namespace corvane::workfiles
