/*
 * Edits the file of beam dimensions by reading it whole, building the new text in memory and
 * writing it back. Adding and removing write the temporary file first and copy it over the real
 * one; ordering takes the copy first and then writes the real file. Small helpers format numbers
 * and test a link strength against its cap.
 */
#include "design/beamdim.h"

#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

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

} // namespace

// Turns the blank-signed form into a plain one: " .5" becomes "0.5", "-.5" becomes "-0.5" and "
// 12" becomes "12". The blank has to go first, as the test for a leading point looks at the first
// character.
std::string plainDecimal(double value) {
    std::string s = wf::blankSigned(value);
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    if (!s.empty() && s[0] == '.')
        s.insert(0, "0");
    else if (s.size() > 1 && s[0] == '-' && s[1] == '.')
        s.insert(1, "0");
    return s;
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
