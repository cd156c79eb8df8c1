#include "design/beamdim.h"

#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <algorithm>
#include <map>

namespace corvane::design {
namespace wf = workfiles;

namespace {

std::string unquotedLine(const wf::Record& record) {
    std::string line;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i)
            line += ',';
        line += record[i];
    }
    return line;
}

void replaceWith(const std::filesystem::path& folder, const std::string& content) {
    wf::writeAll(folder / wf::names::BeamDimTmp, content);
    wf::duplicateFile(folder / wf::names::BeamDimTmp, folder / wf::names::BeamDim);
}

std::vector<wf::Record> records(const std::filesystem::path& file) {
    return wf::readRecords(file, DimensionFields);
}

// What the dimension list sorts a record's row by: its member number as the row shows it.
std::string rowNumber(std::string_view firstField) {
    return wf::blankSigned(wf::val(firstField));
}

// The list's order of two row texts: as text, letter case ignored.
int compareRows(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a')
                                    : static_cast<unsigned char>(c);
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (lower(a[i]) != lower(b[i]))
            return lower(a[i]) < lower(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The last record of the greatest row text, from 0; -1 for none.
struct LastRow {
    long long index = -1;
    std::string number;
};
LastRow lastRow(const std::vector<wf::Record>& all) {
    LastRow last;
    const std::string* previousField = nullptr;
    std::string number;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Neighbours mostly share their member: its text is made once for them.
        if (!previousField || *previousField != all[i][0])
            number = rowNumber(all[i][0]);
        previousField = &all[i][0];
        if (last.index < 0 || compareRows(number, last.number) >= 0) {
            last.index = static_cast<long long>(i);
            last.number = number;
        }
    }
    return last;
}

// Written unquoted, the record reads back as the same fields: no separator in a field, no
// quote or blank at a field's ends for the reader to take, and a last field that is not empty
// (an empty one would take the next line's first field).
bool readsBackAsIs(const wf::Record& record) {
    if (record.size() != static_cast<std::size_t>(DimensionFields) || record.back().empty())
        return false;
    for (const std::string& field : record) {
        if (field.find_first_of(",\r\n") != std::string::npos)
            return false;
        if (!field.empty() &&
            (field.front() == '"' || field.front() == ' ' || field.front() == '\t' ||
             field.back() == ' ' || field.back() == '\t'))
            return false;
    }
    return true;
}

// An unquoted field without separators as the reader takes it.
std::string_view asRead(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    return field;
}

// One record at a time, each written in full and the list's selection followed as Adding
// leaves it: for files a copy changes (quoted fields, records cut short), which only a hand edit
// makes. There the row selected after an Add, the one at the position of the old row count,
// need not be the last.
long long addUniformOneByOne(const std::filesystem::path& folder, int after, int m,
                             long long sections, const std::array<std::string, 7>& boxes,
                             double L) {
    long long selected = -1;
    for (long long k = 1; k <= sections; ++k) {
        const std::vector<wf::Record> all = records(folder / wf::names::BeamDim);
        const long long count = static_cast<long long>(all.size());
        if (k > 1) {
            std::vector<std::string> numbers;
            std::vector<long long> shown;
            for (long long i = 0; i < count; ++i) {
                numbers.push_back(rowNumber(all[static_cast<std::size_t>(i)][0]));
                shown.push_back(i);
            }
            std::stable_sort(shown.begin(), shown.end(), [&](long long a, long long b) {
                return compareRows(numbers[static_cast<std::size_t>(a)],
                                   numbers[static_cast<std::size_t>(b)]) < 0;
            });
            after = static_cast<int>(
                selected < count ? shown[static_cast<std::size_t>(selected)] + 1 : count);
        }
        selected = count;
        insertDimension(folder, after, dimensionLine(m, static_cast<int>(k), boxes, L));
    }
    return selected;
}

} // namespace

std::string plainDecimal(double value) {
    const std::string blank = wf::blankSigned(value);
    std::string_view s = blank;
    std::string plain;
    if (!s.empty() && s[0] == '-') {
        plain += '-';
        s.remove_prefix(1);
    } else if (!s.empty() && s[0] == ' ') {
        s.remove_prefix(1);
    }
    if (!s.empty() && s[0] == '.')
        plain += '0';
    plain += s;
    return plain;
}

std::string dimensionLine(int m, int k, const std::array<std::string, 7>& boxes, double L) {
    std::string line = wf::blankSigned(m) + "," + wf::blankSigned(k);
    for (const std::string& box : boxes)
        line += "," + box;
    return line + "," + plainDecimal(L);
}

// The line goes in behind that many records: 0 puts it first, 2 puts it after the second. A value
// at or beyond the record count, or a negative one, never matches in the loop, and the line is
// appended.
void insertDimension(const std::filesystem::path& folder, int after, const std::string& line) {
    std::string content;
    int position = 0;
    bool written = false;
    for (const wf::Record& record : records(folder / wf::names::BeamDim)) {
        if (position == after) {
            content += line;
            content += wf::CRLF;
            written = true;
        }
        content += unquotedLine(record);
        content += wf::CRLF;
        ++position;
    }
    if (!written) {
        content += line;
        content += wf::CRLF;
    }
    replaceWith(folder, content);
}

long long addUniformDimensions(const std::filesystem::path& folder, int after, int m,
                               long long sections, const std::array<std::string, 7>& boxes,
                               double L) {
    if (sections < 1)
        return -1;
    const std::vector<wf::Record> old = records(folder / wf::names::BeamDim);
    const std::string first = dimensionLine(m, 1, boxes, L);
    bool stepwise = first.find_first_of("\"\r\n") != std::string::npos ||
                    std::count(first.begin(), first.end(), ',') != DimensionFields - 1;
    for (std::size_t i = 0; i < old.size() && !stepwise; ++i)
        stepwise = !readsBackAsIs(old[i]);
    if (stepwise)
        return addUniformOneByOne(folder, after, m, sections, boxes, L);

    // The new records as a later copy writes them: around the section number, the fields of the
    // first one as read.
    const wf::Record fields = wf::readRecords(first, DimensionFields).front();
    const std::string head = fields[0] + ",";
    std::string tail;
    for (int f = 2; f < DimensionFields; ++f)
        tail += "," + fields[f];
    const auto copied = [&](long long k) {
        return head + std::string(asRead(wf::blankSigned(static_cast<double>(k)))) + tail;
    };
    const auto line = [&](long long k) {
        return k == sections ? dimensionLine(m, static_cast<int>(k), boxes, L) : copied(k);
    };

    // Where the first one goes, and the list's last row once it is in.
    const long long count = static_cast<long long>(old.size());
    const long long at = after >= 0 && after < count ? after : count;
    const LastRow last = lastRow(old);
    const int order = last.index < 0 ? 1 : compareRows(rowNumber(fields[0]), last.number);
    // The record the later ones follow, counted in `old`; -1 for the first new one.
    const long long behind = order > 0 || (order == 0 && at > last.index) ? -1 : last.index;
    const bool reversed = order < 0;

    std::string content;
    content.reserve(static_cast<std::size_t>(count + sections) * (first.size() + 8));
    const auto put = [&content](std::string_view text) {
        content += text;
        content += wf::CRLF;
    };
    const auto putLater = [&] {
        if (reversed)
            for (long long k = sections; k >= 2; --k)
                put(line(k));
        else
            for (long long k = 2; k <= sections; ++k)
                put(line(k));
    };
    for (long long i = 0; i <= count; ++i) {
        if (i == at) {
            put(line(1));
            if (behind < 0)
                putLater();
        }
        if (i == count)
            break;
        put(unquotedLine(old[static_cast<std::size_t>(i)]));
        if (i == behind)
            putLater();
    }
    replaceWith(folder, content);
    return count + sections - 1;
}

// Positions count from 1; one outside the list returns false with both files untouched.
bool removeDimension(const std::filesystem::path& folder, int position) {
    auto all = records(folder / wf::names::BeamDim);
    if (position < 1 || position > static_cast<int>(all.size()))
        return false;
    all.erase(all.begin() + (position - 1));
    std::string content;
    for (const wf::Record& record : all) {
        content += unquotedLine(record);
        content += wf::CRLF;
    }
    replaceWith(folder, content);
    return true;
}

void orderDimensions(const std::filesystem::path& folder, int members, int sections) {
    wf::duplicateFile(folder / wf::names::BeamDim, folder / wf::names::BeamDimTmp);
    // One pass with a stable grouping gives the order of reading the copy once per member
    // section.
    std::map<std::pair<int, int>, std::vector<const wf::Record*>> groups;
    // The groups hold pointers into this list, so it must stay alive and unchanged until the text
    // is built.
    const auto all = records(folder / wf::names::BeamDimTmp);
    for (const wf::Record& record : all) {
        const double m = wf::val(record[0]);
        const double s = wf::val(record[1]);
        // The range is tested before the casts, so that huge values never reach them. A record
        // with a fractional number such as 1.5 is dropped from the file, like one out of range.
        if (m >= 1 && m <= members && s >= 1 && s <= sections && m == static_cast<int>(m) &&
            s == static_cast<int>(s))
            groups[{static_cast<int>(m), static_cast<int>(s)}].push_back(&record);
    }
    std::string content;
    // The map runs by member, then section: 2/1, 1/2, 1/1 come out as 1/1, 1/2, 2/1.
    for (const auto& [where, group] : groups)
        for (const wf::Record* record : group) {
            content += unquotedLine(*record);
            content += wf::CRLF;
        }
    wf::writeAll(folder / wf::names::BeamDim, content);
}

void removeAllDimensions(const std::filesystem::path& folder) {
    wf::murderFile(folder / wf::names::BeamDim);
    wf::murderFile(folder / wf::names::BeamDimTmp);
    wf::writeAll(folder / wf::names::BeamDim, "");
}

bool overLinkCap(std::string_view fyvText) {
    return wf::val(fyvText) > MaxLinkStrength;
}

} // namespace corvane::design
