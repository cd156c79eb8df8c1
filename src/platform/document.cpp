#include "platform/document.h"

#include "platform/reportbox.h"
#include "platform/rtf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <variant>
#include <vector>

namespace corvane::platform {

namespace {

// A twip is a twentieth of a point. The added half makes the cast round a positive length instead
// of cutting it: 12.34 points give 246.8, then 247.3, then 247.
int twips(double points) {
    return int(points * 20 + 0.5);
}

// A typed paragraph: its pieces between separators, each a list of runs and pictures.
struct Para {
    // Starts with one empty piece, so that cells.back() exists before anything is typed.
    std::vector<std::vector<RtfItem>> cells{1};
};

class RtfDocumentImpl : public Document {
public:
    // The first empty paragraph sets up a rule the class relies on: the last block is a paragraph,
    // because current() reads it as one. Tables therefore go in before the last block, never after
    // it.
    explicit RtfDocumentImpl(Shell& shell) : shell_(shell) { blocks_.emplace_back(Para{}); }

    void pageSetup(const PageSetup& s) override {
        RtfPage& p = page_;
        p.landscape = s.landscape;
        p.width = twips(s.pageWidth);
        p.height = twips(s.pageHeight);
        p.top = twips(s.topMargin);
        p.bottom = twips(s.bottomMargin);
        p.left = twips(s.leftMargin);
        p.right = twips(s.rightMargin);
        p.header = twips(s.headerDistance);
        p.footer = twips(s.footerDistance);
    }
    void fontName(const QString& name) override { format_.font = name; }
    void fontSize(double points) override { format_.size = points; }
    void bold(bool on) override { format_.bold = on; }
    void underline(bool on) override { format_.underline = on; }

    void typeText(const QString& text) override {
        if (text.isEmpty())
            return;
        room_ = 0;
        RtfRun run = format_;
        run.text = text;
        if (RtfTable* t = table()) {
            t->rows[row_][column_].push_back(run);
            // Text typed after the row was added makes the row wanted, so undo no longer takes it
            // away.
            grown_ = false;
        } else {
            current().cells.back().push_back(run);
        }
    }
    void typeSeparator() override {
        if (!table())
            current().cells.emplace_back();
    }
    void typeParagraph() override {
        if (table())
            return;
        // A picture stands over the text, as the word processors' frames do: the paragraph ends
        // typed below it run down beside it first, and only those past its foot take room.
        const int line = lineHeight();
        const Para& p = current();
        if (isEmpty(p) && room_ >= line) {
            room_ -= line;
            return;
        }
        // With a size of 10 a line is 240 twips. Below a picture 1000 high, the first paragraph
        // end leaves 760; the next three are swallowed (520, 280, 40), and the one after that adds
        // a real paragraph because 40 is less than a line.
        room_ = std::max(0, pictureHeight(p) - line);
        blocks_.emplace_back(Para{});
    }
    void typeTab() override {
        RtfTable* t = table();
        if (!t) {
            room_ = 0;
            current().cells.back().push_back(RtfTab{});
            return;
        }
        const int columns = int(t->rows.front().size());
        // In a table a tab moves to the next cell and from the last column to the first of the
        // next row. Past the last row it adds one with the same number of columns, so filling the
        // last cell and tabbing on leaves an empty row that undo can remove.
        if (++column_ < columns)
            return;
        column_ = 0;
        ++row_;
        if (row_ == int(t->rows.size())) {
            t->rows.emplace_back(columns);
            grown_ = true;
        }
    }

    // Turns the given number of paragraphs just before the insertion paragraph into one table, a
    // row from each and a cell from each piece. It refuses inside an open table, or when there are
    // too few blocks or one of them is already a table. Typing goes on below the new table, not in
    // it.
    bool convertToTable(int rows, int columns, const TableFormat& format) override {
        // The insertion paragraph is the last block; the rows are the paragraphs before it.
        const int last = int(blocks_.size()) - 1;
        if (table() || rows <= 0 || columns <= 0 || rows > last)
            return false;
        room_ = 0;
        for (int i = last - rows; i < last; ++i)
            if (!std::holds_alternative<Para>(blocks_[i]))
                return false;
        RtfTable t;
        t.headingRows = format.headingRows;
        t.borders = format.borders;
        for (int i = last - rows; i < last; ++i) {
            const Para& p = std::get<Para>(blocks_[i]);
            std::vector<std::vector<RtfRun>> cells(columns);
            for (std::size_t c = 0; c < p.cells.size(); ++c) {
                // With 3 columns the pieces a, b, c, d, e fill the cells a, b and "c,d,e", as
                // indexes 3 and 4 are both clamped to 2. A paragraph with fewer pieces leaves its
                // last cells empty.
                auto& cell = cells[std::min<std::size_t>(c, columns - 1)];
                // More pieces than columns: the rest stays whole in the last cell.
                if (c >= std::size_t(columns) && !p.cells[c].empty()) {
                    RtfRun comma = format_;
                    comma.text = ",";
                    cell.push_back(comma);
                }
                // Table cells hold text runs alone, so tabs and pictures in a piece are not
                // carried over.
                for (const RtfItem& item : p.cells[c])
                    if (const auto* run = std::get_if<RtfRun>(&item))
                        cell.push_back(*run);
            }
            if (format.fontSize > 0)
                for (auto& cell : cells)
                    for (RtfRun& run : cell)
                        run.size = format.fontSize;
            t.rows.push_back(std::move(cells));
        }
        // With four blocks and two rows, last is 3: blocks 1 and 2 go, and the table takes their
        // place between block 0 and the insertion paragraph.
        blocks_.erase(blocks_.begin() + (last - rows), blocks_.begin() + last);
        blocks_.insert(blocks_.end() - 1, std::move(t));
        return true;
    }

    bool createTable(int columns, int rows, const TableFormat& format) override {
        if (table() || rows <= 0 || columns <= 0)
            return false;
        room_ = 0;
        RtfTable t;
        t.headingRows = format.headingRows;
        t.borders = format.borders;
        t.rows.assign(rows, std::vector<std::vector<RtfRun>>(columns));
        // The table stands before the insertion paragraph, which follows it once it is left.
        blocks_.insert(blocks_.end() - 1, std::move(t));
        tableIndex_ = int(blocks_.size()) - 2;
        row_ = column_ = 0;
        grown_ = false;
        return true;
    }
    // Takes back only a row that typeTab has just added and that is still without text, and
    // returns to the last cell of the row above. In any other state it does nothing.
    void undo() override {
        RtfTable* t = table();
        if (!t || !grown_)
            return;
        t->rows.pop_back();
        --row_;
        column_ = int(t->rows.front().size()) - 1;
        grown_ = false;
    }
    void leaveTable() override { tableIndex_ = -1; }

    bool paste(double widthPoints) override {
        QImage image = clipboardPicture();
        if (image.isNull() || table())
            return false;
        room_ = 0;
        Para& p = current();
        auto& items = p.cells.back();
        // Tabs typed after a picture count from the margin, as the picture stands over the text:
        // the next one stands where they reach, at the default stops half an inch apart.
        int tabs = 0;
        while (tabs < int(items.size()) &&
               std::holds_alternative<RtfTab>(items[items.size() - 1 - tabs]))
            ++tabs;
        int left = 0;
        if (tabs > 0 && tabs < int(items.size()) &&
            std::holds_alternative<RtfPicture>(items[items.size() - 1 - tabs])) {
            items.resize(items.size() - tabs);
            left = tabs * DefaultTabStop;
        }
        RtfPicture picture{image, left, widthPoints > 0 ? twips(widthPoints) : 0};
        // The heading kept with the picture takes room on its page: the picture fits below it.
        if (const int above = headingHeight(); above > 0) {
            RtfPage below = page_;
            below.top += above;
            const QSize shown = rtfShownSize(picture, below);
            if (shown != rtfShownSize(picture, page_))
                picture.width = shown.width();
        }
        items.push_back(picture);
        pictures_.push_back(
            {int(blocks_.size()) - 1, int(p.cells.size()) - 1, int(p.cells.back().size()) - 1});
        selected_ = -1;
        return true;
    }
    bool selectShape(const QString& name) override {
        bool ok = false;
        const int number =
            name.startsWith(QStringLiteral("Picture ")) ? name.mid(8).trimmed().toInt(&ok) : 0;
        const int index = number - FirstPicture;
        if (!ok || index < 0 || index >= int(pictures_.size()))
            return false;
        selected_ = index;
        return true;
    }
    void incrementLeft(double points) override {
        if (selected_ < 0)
            return;
        const PictureAt& at = pictures_[selected_];
        auto& item = std::get<Para>(blocks_[at.block]).cells[at.cell][at.item];
        std::get<RtfPicture>(item).left += twips(points);
    }
    void endKey() override {
        leaveTable();
        room_ = 0;
        // Pictures float apart from the text: what is typed after them goes below them.
        for (const auto& cell : current().cells)
            for (const RtfItem& item : cell)
                if (std::holds_alternative<RtfPicture>(item)) {
                    blocks_.emplace_back(Para{});
                    return;
                }
    }

    bool show(QString* error) override {
        auto fail = [&](const QString& text) {
            if (error)
                *error = text;
            return false;
        };
        const QString path = temporaryDocument(bytes());
        if (path.isEmpty())
            return fail(QStringLiteral("The document could not be written to a temporary file."));
        if (!shell_.open(path))
            return fail(QStringLiteral("No word processor could open the document. It is kept "
                                       "as %1 for you to open by hand.")
                            .arg(QDir::toNativeSeparators(path)));
        return true;
    }

    QByteArray bytes() const {
        RtfComposed out;
        out.page = page_;
        const std::vector<bool> keep = kept();
        // Paragraph ends typed at the end show nothing, but past the foot of a page they would
        // make a blank last page.
        std::size_t end = blocks_.size();
        while (end > 0 && std::holds_alternative<Para>(blocks_[end - 1]) &&
               isEmpty(std::get<Para>(blocks_[end - 1])))
            --end;
        for (std::size_t i = 0; i < end; ++i) {
            const auto& block = blocks_[i];
            if (const auto* t = std::get_if<RtfTable>(&block)) {
                out.blocks.emplace_back(*t);
                continue;
            }
            // A separator never turned into a cell boundary shows as the comma it stands for.
            RtfParagraph p;
            const Para& para = std::get<Para>(block);
            for (std::size_t c = 0; c < para.cells.size(); ++c) {
                if (c > 0) {
                    RtfRun comma = format_;
                    comma.text = ",";
                    p.items.emplace_back(comma);
                }
                p.items.insert(p.items.end(), para.cells[c].begin(), para.cells[c].end());
            }
            p.keepWithNext = keep[i];
            out.blocks.emplace_back(std::move(p));
        }
        return rtfComposed(out);
    }

private:
    // The number Word gives the first picture pasted into a new document.
    static constexpr int FirstPicture = 2;
    // Half an inch, in twips.
    static constexpr int DefaultTabStop = 720;

    // Indexes rather than pointers, because blocks_ and the item lists move their contents as they
    // grow.
    struct PictureAt {
        int block, cell, item;
    };

    Para& current() { return std::get<Para>(blocks_.back()); }
    static bool isEmpty(const Para& p) { return p.cells.size() == 1 && p.cells.front().empty(); }
    static bool hasPicture(const Para& p) {
        for (const auto& cell : p.cells)
            for (const RtfItem& item : cell)
                if (std::holds_alternative<RtfPicture>(item))
                    return true;
        return false;
    }
    // A line of the typed size, with the usual leading of a fifth of it.
    int lineHeight() const { return int(format_.size * 20 * 1.2 + 0.5); }
    int pictureHeight(const Para& p) const {
        int height = 0;
        for (const auto& cell : p.cells)
            for (const RtfItem& item : cell)
                if (const auto* picture = std::get_if<RtfPicture>(&item))
                    height = std::max(height, rtfShownSize(*picture, page_).height());
        return height;
    }
    // A heading stands on the page of what it heads: a paragraph of text, and the empty ones
    // typed after it, keep with the next paragraph.
    std::vector<bool> kept() const {
        std::vector<bool> out(blocks_.size(), false);
        bool before = false;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const Para* p = std::get_if<Para>(&blocks_[i]);
            out[i] = p && (isEmpty(*p) ? before : !hasPicture(*p));
            before = out[i];
        }
        return out;
    }
    // The height of the kept paragraphs just before the insertion paragraph, in twips: a line
    // each, at half as much again as the largest text in it, which covers the tall line of
    // Arial Black.
    int headingHeight() const {
        const std::vector<bool> keep = kept();
        int height = 0;
        for (int i = int(blocks_.size()) - 2; i >= 0 && keep[i]; --i) {
            double size = 10;
            for (const auto& cell : std::get<Para>(blocks_[i]).cells)
                for (const RtfItem& item : cell)
                    if (const auto* run = std::get_if<RtfRun>(&item))
                        size = std::max(size, run->size);
            height += int(size * 20 * 1.5 + 0.5);
        }
        return height;
    }
    RtfTable* table() {
        return tableIndex_ >= 0 ? &std::get<RtfTable>(blocks_[tableIndex_]) : nullptr;
    }

    Shell& shell_;
    RtfPage page_;
    RtfRun format_;
    std::vector<std::variant<Para, RtfTable>> blocks_;
    int tableIndex_ = -1;
    int row_ = 0, column_ = 0;
    bool grown_ = false;
    std::vector<PictureAt> pictures_;
    int selected_ = -1;
    // What is left of the height of the last paragraph's pictures beside which paragraph ends
    // still run, in twips.
    int room_ = 0;
};

// One shared slot, returned by reference so that the setter can replace it; being local, it is
// constructed on first use, whatever the start-up order of other static objects.
DocumentFactory& factory() {
    static DocumentFactory f;
    return f;
}

} // namespace

QString temporaryDocument(const QByteArray& content) {
    // A missing temporary folder gives an empty path, which would put the file in the root.
    const QString folder = QDir::tempPath();
    QTemporaryFile file(folder + "/Corvane-XXXXXX.rtf");
    file.setAutoRemove(false);
    if (folder.isEmpty() || !file.open() || file.write(content) != content.size() ||
        !file.flush()) {
        const QString name = file.fileName();
        file.close();
        if (!name.isEmpty())
            QFile::remove(name);
        return {};
    }
    const QString path = file.fileName();
    file.close();
    return path;
}

std::unique_ptr<Document> rtfDocument(Shell& shell) {
    return std::make_unique<RtfDocumentImpl>(shell);
}

// Gives an empty array for a Document of any other class, such as one made by an installed
// factory.
QByteArray documentBytes(Document& document) {
    if (auto* rtf = dynamic_cast<RtfDocumentImpl*>(&document))
        return rtf->bytes();
    return {};
}

// An installed factory decides alone: its result is returned as it is, even if null. The program
// id and error are used only by it.
std::unique_ptr<Document> startWordProcessor(Shell& shell, const QString& programId,
                                             QString* error) {
    if (factory())
        return factory()(programId, error);
    return rtfDocument(shell);
}

void setWordProcessorFactory(DocumentFactory f) {
    factory() = std::move(f);
}

// A toggle, while Document takes on or off. The state is kept here, so bold set directly on the
// document would not be noticed.
void WordPro::Bold() {
    bold_ = !bold_;
    document_.bold(bold_);
}

void WordPro::Underline() {
    underline_ = !underline_;
    document_.underline(underline_);
}

// Text is collected and flushed before each command to keep the order: "Span[Tab]3 m[Enter]"
// becomes text, tab, text, paragraph. Codes ignore case. A bracket that is never closed is plain
// text, and so is an unknown code, brackets included.
void WordPro::Type(const QString& text) {
    qsizetype pos = 0;
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty())
            document_.typeText(plain);
        plain.clear();
    };
    while (pos < text.size()) {
        const qsizetype close = text[pos] == '[' ? text.indexOf(']', pos) : -1;
        if (close < 0) {
            plain += text[pos++];
            continue;
        }
        // A code ends at the first closing bracket, so "[a[tab]" is one unknown code and is typed
        // whole.
        const QString code = text.mid(pos, close - pos + 1);
        const QString key = code.mid(1, code.size() - 2).toLower();
        pos = close + 1;
        if (key == "enter") {
            flush();
            document_.typeParagraph();
        } else if (key == "tab") {
            flush();
            document_.typeTab();
        } else if (key == "down" || key == "right") {
            flush();
            document_.leaveTable();
        } else if (key == "esc" || key == "shiftright") {
            // These keys have no counterpart in Document; they are consumed so that they do not
            // appear as text.
            flush();
        } else {
            plain += code;
        }
    }
    flush();
}

} // namespace corvane::platform
