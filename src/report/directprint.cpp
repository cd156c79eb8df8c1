/*
 * Turns the working files of a print job into the lines of its sheets. directPrint feeds the
 * chosen text sections through one TextPages, which appends to the job's page list and breaks
 * pages by a running count. It then takes all rows of the results table once per strip, so a wide
 * table comes out as one complete strip after another. sheetGrid runs on the finished list and
 * measures the sheets of one orientation.
 */
#include "report/directprint.h"

#include "workfiles/fields.h"

#include <algorithm>

namespace corvane::report {

namespace {

const std::string Gap = "     ";

// The lines of the text sections and their page breaks: a page is full after 57 counted
// lines on the first page and after 55 on the later ones (their header line counts there),
// and the break comes right after the line that fills it.
class TextPages {
public:
    // Both references are kept, so the page list and the header must outlive this object.
    TextPages(std::vector<PrintedPage>& pages, const std::string& header)
        : pages_(pages), header_(header) {}

    void line(const std::string& text) {
        // The first page opens with the first line, so a job without text sections adds no blank
        // sheet.
        if (!open_) {
            pages_.push_back({Orientation::Portrait, {}});
            open_ = true;
        }
        pages_.back().lines.push_back(text);
        // The first page breaks when the count reaches 57. A later page starts at 3, so 54 more
        // lines bring it to 57 and it holds 55 with its header.
        if (++count_ > TextLinesFirstPage - 1) {
            // The new page starts with the header line, counted as its first two lines.
            count_ = 2;
            pages_.push_back({Orientation::Portrait, {header_}});
            ++count_;
        }
    }

private:
    std::vector<PrintedPage>& pages_;
    const std::string& header_;
    int count_ = 0;
    bool open_ = false;
};

void section(TextPages& out, const std::string& text, int fields) {
    for (const workfiles::Record& r : workfiles::readRecords(text, fields))
        out.line(recordLine(r));
}

std::string firstField(const std::string& text) {
    workfiles::FieldReader reader(text);
    return reader.field();
}

} // namespace

std::string pageHeaderLine(std::string_view project, std::string_view designer,
                           std::string_view longDate, int hour, int minute, int second) {
    std::string line;
    line.append(project).append(Gap).append("Designer:").append(designer).append(Gap);
    line.append(longDate).append(Gap);
    line += std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second);
    return line;
}

std::string recordLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += Gap;
        line += fields[i];
    }
    return line;
}

namespace {
// Where each cell of a row starts, after its ten label characters.
std::vector<std::size_t> cellStarts(std::string_view row) {
    // A cell starts at a non-blank that follows a blank. Position 10 counts whatever stands at 9,
    // so a label that fills its ten characters does not hide the first cell.
    std::vector<std::size_t> starts;
    for (std::size_t i = 10; i < row.size(); ++i)
        if (row[i] != ' ' && (i == 10 || row[i - 1] == ' '))
            starts.push_back(i);
    return starts;
}
} // namespace

std::string stripOfRow(std::string_view row, int strip, int perStrip) {
    std::string out(row.substr(0, std::min<std::size_t>(10, row.size())));
    const std::vector<std::size_t> starts = cellStarts(row);
    const std::size_t from = static_cast<std::size_t>(strip - 1) * perStrip;
    // A row too short for this strip still gives its label, so it keeps its line on the sheet.
    if (from >= starts.size())
        return out;
    const std::size_t to = from + perStrip;
    // With 4 cells per strip, strip 2 runs from the fifth cell up to the ninth, or to the end of
    // the row if there is no ninth.
    const std::size_t end = to < starts.size() ? starts[to] : row.size();
    out.append(row.substr(starts[from], end - starts[from]));
    return out;
}

int stripCount(std::string_view firstRow, int perStrip) {
    const int cells = static_cast<int>(cellStarts(firstRow).size());
    // Ten cells at 4 per strip give 13 / 4 = 3 strips; no cells give 3 / 4 = 0.
    return (cells + perStrip - 1) / perStrip;
}

std::vector<PrintedPage> directPrint(const DirectPrintChoice& choice, const std::string& header,
                                     const DirectPrintFiles& files) {
    std::vector<PrintedPage> pages;
    {
        TextPages text(pages, header);
        if (choice.joint) {
            // Each section brings the header as an ordinary counted line, even in the middle of a
            // page; the header after a page break comes from TextPages.
            text.line(header);
            text.line("Joint Data");
            section(text, files.joint, 3);
        }
        if (choice.member) {
            text.line(header);
            text.line("Member Data");
            section(text, files.member, 5);
        }
        if (choice.load) {
            text.line(header);
            text.line("Point Load Data");
            section(text, files.point, 4);
            text.line("Uniformly Distributed Load Data");
            section(text, files.udl, 6);
        }
    }
    if (!choice.cv)
        return pages;

    const Orientation o = choice.strips;
    const int perStrip = cellsPerStrip(o);
    // The first row alone sets the number of strips for the whole table.
    const int m = stripCount(firstField(files.cv), perStrip);
    std::vector<std::string> rows;
    for (workfiles::FieldReader reader(files.cv); !reader.atEnd();)
        rows.push_back(reader.field());
    for (int p = 1; p <= m; ++p) {
        // The title counts strips, not sheets: a strip that runs on to another sheet repeats its
        // number there.
        const std::string title =
            "Corvane Results    Page  " + std::to_string(p) + " of  " + std::to_string(m);
        pages.push_back({o, {header, title}});
        int count = 2;
        for (const std::string& row : rows) {
            pages.back().lines.push_back(stripOfRow(row, p, perStrip));
            // The count starts at 2 for the header and the title, so the 53rd row brings it to 55
            // and opens the next sheet.
            if (++count == StripRowsPerPage + 2) {
                count = 2;
                pages.push_back({o, {header, title}});
            }
        }
    }
    return pages;
}

namespace {
// Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
int characters(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
} // namespace

SheetGrid sheetGrid(const std::vector<PrintedPage>& pages, Orientation orientation) {
    // The grid starts at 57 lines by 66 columns in portrait and 55 by 94 in landscape. The pages
    // can only enlarge it, so a short job does not shrink it.
    SheetGrid grid{orientation == Orientation::Portrait ? TextLinesFirstPage : StripRowsPerPage + 2,
                   10 + stripWidth(orientation)};
    for (const PrintedPage& page : pages) {
        if (page.orientation != orientation)
            continue;
        grid.lines = std::max(grid.lines, static_cast<int>(page.lines.size()));
        for (const std::string& line : page.lines)
            grid.columns = std::max(grid.columns, characters(line));
    }
    return grid;
}

} // namespace corvane::report
