/*
 * Turns the member file and the parsed station blocks into what the result windows show: member
 * captions, curve points and value rows. The sign from plotSign reaches a curve through
 * signedValue, while valueRows keeps the stored values, so a change of convention turns a curve
 * over and leaves its list alone. No state is kept between calls.
 */
#include "results/diagram.h"

#include "workfiles/files.h"
#include "workfiles/numbers.h"

#include <cmath>

namespace corvane::results {

namespace {
double valueOf(const workfiles::Station& s, Quantity quantity) {
    return quantity == Quantity::Moment ? s.M : s.S;
}
// Negating a stored 0 must not plot or print as -0.
double signedValue(const workfiles::Station& s, Quantity quantity, int sign) {
    // With sign -1 a stored 0 becomes -0.0; adding +0.0 makes it +0.0 and changes no other value.
    return sign * valueOf(s, quantity) + 0.0;
}
} // namespace

int plotSign(std::string_view convention) {
    return convention == "Option A" ? 1 : -1;
}

int memberCount(const std::filesystem::path& memberFile) {
    const std::string text = workfiles::readAll(memberFile);
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // The search may run on into later lines or find nothing, so its result is compared with
        // this line's end. Blank lines are not counted: "a\n\nb" gives 2.
        if (text.find_first_not_of(" \t\r", start) < end)
            ++count;
        start = end + 1;
    }
    return count;
}

std::string continuousItem(int member) {
    return "Member " + workfiles::blankSigned(member);
}
std::string singleItem(int member) {
    return "Member" + workfiles::blankSigned(member);
}

std::vector<DiagramPoint> continuousPoints(const std::vector<workfiles::SpanBlock>& blocks,
                                           const std::vector<int>& members, Quantity quantity,
                                           int sign) {
    std::vector<DiagramPoint> points;
    double total = 0;
    for (int member : members) {
        const workfiles::SpanBlock* block = workfiles::findSpan(blocks, member);
        if (!block)
            continue;
        // Each member's x starts again from 0 while total runs on. Stations 0, 5, 10 followed by
        // 0, 4 are plotted at 0, 5, 10, 10, 14.
        double previous = 0;
        for (const workfiles::Station& s : block->stations) {
            total += std::abs(s.x - previous);
            previous = s.x;
            points.push_back({total, signedValue(s, quantity, sign)});
        }
    }
    return points;
}

std::vector<DiagramPoint> memberPoints(const std::vector<workfiles::SpanBlock>& blocks, int member,
                                       Quantity quantity, int sign) {
    std::vector<DiagramPoint> points;
    if (const workfiles::SpanBlock* block = workfiles::findSpan(blocks, member))
        for (const workfiles::Station& s : block->stations)
            points.push_back({s.x, signedValue(s, quantity, sign)});
    return points;
}

std::vector<ValueRow> valueRows(const std::vector<workfiles::SpanBlock>& blocks, int member,
                                Quantity quantity) {
    std::vector<ValueRow> rows;
    if (const workfiles::SpanBlock* block = workfiles::findSpan(blocks, member))
        for (const workfiles::Station& s : block->stations)
            rows.push_back({workfiles::blankSigned(s.x), workfiles::formatE(valueOf(s, quantity))});
    return rows;
}

} // namespace corvane::results
