/*
 * Builds RTF in memory by three routes: from a Qt text document, from a plain list of pictures,
 * and from composed blocks of paragraphs and tables. The routes share the page setup, the text
 * escaping and the picture writer, which embeds PNG data as hex, and rtfShownSize alone decides
 * how large a picture appears on the page. The first two routes put a fixed head in front of their
 * content. The composed route packs its pictures first, then writes the body while collecting its
 * fonts, and only then the head that lists them.
 */
#include "platform/rtf.h"

#include "platform/twips.h"

#include <QBuffer>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <unordered_map>
#include <vector>

namespace corvane::platform {

namespace {

// A plain font table keeps the file valid for readers that insist on one.
constexpr char Head[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";
constexpr char Body[] = "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
constexpr char Footer[] = "\r\n}\r\n";

void appendText(QByteArray& out, const QString& text) {
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u >= 0x80) {
            // \uN takes a signed 16-bit number; "?" is what readers without Unicode show.
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        }
    }
}

// Gives a null image when the document has no resource of that name or one that is no picture; the
// caller has to test for it.
QImage resourceImage(const QTextDocument& document, const QString& name) {
    QVariant v = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (v.canConvert<QImage>())
        return v.value<QImage>();
    return {};
}

} // namespace

// The pixels are stored at full size whatever the goal size, which only tells the reader how large
// to show them. A width or height of 0 or less falls back to the image's own pixels times
// TwipsPerPixel, each independently of the other.
QByteArray rtfPicture(const QImage& image, int widthTwips, int heightTwips, int quality) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless at any quality: a higher number only means lighter compression, so faster
    // packing and a larger file.
    image.save(&buffer, "PNG", quality);
    if (widthTwips <= 0)
        widthTwips = image.width() * TwipsPerPixel;
    if (heightTwips <= 0)
        heightTwips = image.height() * TwipsPerPixel;
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                     QByteArray::number(image.height()) + "\\picwgoal" +
                     QByteArray::number(widthTwips) + "\\pichgoal" +
                     QByteArray::number(heightTwips) + "\r\n";
    QByteArray hex = png.toHex();
    // Short lines: readers ignore the line ends inside the hex data.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + "\r\n";
    out += '}';
    return out;
}

namespace {

// The paper and margins, once for the document and once for its one section: readers take
// either.
QByteArray pageSetup(const RtfPage& page) {
    auto n = [](int v) { return QByteArray::number(v); };
    QByteArray out = "\\paperw" + n(page.width) + "\\paperh" + n(page.height) + "\\margl" +
                     n(page.left) + "\\margr" + n(page.right) + "\\margt" + n(page.top) +
                     "\\margb" + n(page.bottom);
    // Width and height go out exactly as given, so a landscape page must already come with its
    // sides turned; the flag does not swap them.
    if (page.landscape)
        out += "\\landscape";
    // \sectd resets the section to its defaults, so the section's own values have to come after
    // it.
    out += "\\sectd";
    if (page.landscape)
        out += "\\lndscpsxn";
    out += "\\pgwsxn" + n(page.width) + "\\pghsxn" + n(page.height) + "\\marglsxn" + n(page.left) +
           "\\margrsxn" + n(page.right) + "\\margtsxn" + n(page.top) + "\\margbsxn" +
           n(page.bottom) + "\\headery" + n(page.header) + "\\footery" + n(page.footer) + "\r\n";
    return out;
}

QByteArray shownPicture(const QImage& image, int widthTwips, const RtfPage& page) {
    const QSize shown = rtfShownSize(RtfPicture{image, 0, widthTwips}, page);
    return rtfPicture(image, shown.width(), shown.height());
}

} // namespace

// Carries over text and pictures only; fonts, bold and other character formats are not written.
QByteArray rtfDocument(const QTextDocument& document, const RtfPage& page) {
    QByteArray out = Head;
    out += pageSetup(page);
    out += Body;
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // \par goes between blocks rather than after each one, so the last block leaves no empty
        // paragraph behind it.
        if (!first)
            out += "\r\n\\par ";
        first = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) {
                appendText(out, fragment.text());
                continue;
            }
            QTextImageFormat imageFormat = format.toImageFormat();
            QImage image = resourceImage(document, imageFormat.name());
            // A width or height set on the picture shows it that large, its shape kept.
            int width = 0;
            // A width wins over a height when both are set. With only a height of 100 on a 400 by
            // 200 image, the width becomes 200 pixels, in twips. Left at 0, the picture keeps its
            // natural size.
            if (imageFormat.width() > 0)
                width = int(imageFormat.width() * TwipsPerPixel + 0.5);
            else if (imageFormat.height() > 0 && image.height() > 0)
                width = int(imageFormat.height() * TwipsPerPixel * image.width() / image.height() +
                            0.5);
            // Equal neighbours share a fragment: one object character per picture.
            for (QChar c : fragment.text())
                if (c == QChar::ObjectReplacementCharacter && !image.isNull())
                    out += shownPicture(image, width, page);
        }
    }
    out += Footer;
    return out;
}

// The pictures follow one another in a single paragraph, each at its natural size unless the page
// forces it smaller.
QByteArray rtfPictures(const QList<QImage>& pictures, const RtfPage& page) {
    QByteArray out = Head;
    out += pageSetup(page);
    out += Body;
    for (const QImage& image : pictures)
        out += shownPicture(image, 0, page);
    out += Footer;
    return out;
}

// Applies the wanted width, then the text width, then the text height, rescaling the other side
// each time so the shape holds. On a 12240 by 15840 page with margins of 1440, the limits are 9360
// and 12480: a picture of 18720 by 37440 twips first becomes 9360 by 18720, then 6240 by 12480.
// The last step only shrinks, so the width limit still holds after it.
QSize rtfShownSize(const RtfPicture& picture, const RtfPage& page) {
    int w = picture.image.width() * TwipsPerPixel;
    int h = picture.image.height() * TwipsPerPixel;
    if (picture.width > 0 && w > 0) {
        h = int(double(h) * picture.width / w + 0.5);
        w = picture.width;
    }
    const int textWidth = page.width - page.left - page.right;
    // Margins that leave no room switch the limit off instead of giving a zero or negative size.
    if (textWidth > 0 && w > textWidth) {
        h = int(double(h) * textWidth / w + 0.5);
        w = textWidth;
    }
    // Two lines of 12 points.
    const int textHeight = page.height - page.top - page.bottom - 2 * 240;
    if (textHeight > 0 && h > textHeight) {
        w = int(double(w) * textHeight / h + 0.5);
        h = textHeight;
    }
    // A sliver of a picture still shows.
    return {std::max(w, 1), std::max(h, 1)};
}

namespace {

// Numbers fonts in order of first use. A number never changes once given, since the body written
// so far already refers to it.
class FontTable {
public:
    int index(const QString& name) {
        auto it = std::find(names_.begin(), names_.end(), name);
        if (it != names_.end())
            return int(it - names_.begin());
        names_.push_back(name);
        return int(names_.size()) - 1;
    }
    // Complete only after the last run has been written, because appendRun adds fonts as it meets
    // them.
    QByteArray table() const {
        QByteArray out = "{\\fonttbl";
        for (std::size_t i = 0; i < names_.size(); ++i) {
            out += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil ";
            appendText(out, names_[i]);
            out += ";}";
        }
        out += '}';
        return out;
    }

private:
    std::vector<QString> names_;
};

// The braces keep the font, size and styles from reaching the next run. Sizes are rounded to half
// points: 10.3 gives \fs21.
void appendRun(QByteArray& out, FontTable& fonts, const RtfRun& run) {
    out += "{\\f" + QByteArray::number(fonts.index(run.font)) + "\\fs" +
           QByteArray::number(std::max(1, int(run.size * 2 + 0.5)));
    if (run.bold)
        out += "\\b";
    if (run.underline)
        out += "\\ul";
    out += ' ';
    appendText(out, run.text);
    out += '}';
}

QByteArray fittedPicture(const RtfPicture& picture, const RtfPage& page) {
    const QImage& image = picture.image;
    const QSize shown = rtfShownSize(picture, page);
    const int w = shown.width();
    const int h = shown.height();
    // A long export holds hundreds of charts: packing them lightly and without the alpha
    // channel a chart does not use keeps it quick.
    if (!image.hasAlphaChannel())
        return rtfPicture(image, w, h, 80);
    // On white, as the page shows it.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is finished before it is
    // packed.
    QPainter(&opaque).drawImage(0, 0, image);
    return rtfPicture(opaque, w, h, 80);
}

// Pictures already packed, by the picture they were made from.
using PackedPictures = std::unordered_map<const RtfPicture*, QByteArray>;

// Packing the charts is most of a long export's writing: they are packed side by side on
// several threads (each its own image and buffer), in any order, and placed in document order.
PackedPictures packPictures(const RtfComposed& document) {
    // The pointers lead into the document's own items and later serve as keys, so the document
    // must not change until the body is written.
    std::vector<const RtfPicture*> pictures;
    for (const RtfBlock& block : document.blocks)
        if (const auto* paragraph = std::get_if<RtfParagraph>(&block))
            for (const RtfItem& item : paragraph->items)
                if (const auto* picture = std::get_if<RtfPicture>(&item);
                    picture && !picture->image.isNull())
                    pictures.push_back(picture);
    // Sized before the threads start and never resized while they run: each thread writes only the
    // elements whose index it drew, so no lock is needed.
    std::vector<QByteArray> packed(pictures.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < pictures.size();)
            packed[i] = fittedPicture(*pictures[i], document.page);
    };
    // One helper for every four pictures, leaving a processor for the calling thread, which works
    // too. Three pictures start no helper; forty on eight processors start seven. An unknown
    // processor count (0) also means none.
    const std::size_t helpers = std::min<std::size_t>(
        pictures.size() / 4, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so all must finish before the results
    // are moved out.
    for (std::thread& t : threads)
        t.join();
    PackedPictures out;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        out.emplace(pictures[i], std::move(packed[i]));
    return out;
}

void appendParagraph(QByteArray& out, FontTable& fonts, const RtfParagraph& paragraph,
                     const PackedPictures& packed) {
    out += "\\pard\\plain";
    if (paragraph.keepWithNext)
        out += "\\keepn";
    // Tab stops belong to the paragraph's properties and so precede its content; the \tab written
    // before a positioned picture then moves to its stop.
    for (const RtfItem& item : paragraph.items)
        if (const auto* p = std::get_if<RtfPicture>(&item); p && p->left > 0)
            out += "\\tx" + QByteArray::number(p->left);
    out += ' ';
    for (const RtfItem& item : paragraph.items) {
        if (const auto* run = std::get_if<RtfRun>(&item)) {
            appendRun(out, fonts, *run);
        } else if (const auto* picture = std::get_if<RtfPicture>(&item)) {
            if (picture->image.isNull())
                continue;
            if (picture->left > 0)
                out += "\\tab ";
            // Relies on packPictures having taken in every non-null picture of every paragraph;
            // at() throws for one it left out.
            out += packed.at(picture);
        } else {
            out += "\\tab ";
        }
    }
    out += "\\par\r\n";
}

qsizetype cellLength(const std::vector<RtfRun>& cell) {
    qsizetype n = 0;
    for (const RtfRun& run : cell)
        n += run.text.size();
    return n;
}

void appendTable(QByteArray& out, FontTable& fonts, const RtfTable& table, int textWidth) {
    std::size_t columns = 0;
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    // A row without cells is not valid RTF, so such a table writes nothing.
    if (columns == 0)
        return;
    // Fitted to the contents: the longest text of each column at about half an em a character.
    std::vector<double> widths(columns, 0);
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The cell's first run stands for all of it, and an empty cell counts as 10 points.
            double size = row[c].empty() ? 10 : row[c].front().size;
            // Twenty characters at 10 points give 20 * 10 * 13 + 216 = 2816 twips.
            widths[c] = std::max(widths[c], double(cellLength(row[c])) * size * 13 + 216);
        }
    double total = 0;
    for (double& w : widths) {
        w = std::max(w, 360.0);
        total += w;
    }
    // Shrinks all columns alike when the table is too wide, never widens them: 12000 twips in a
    // text width of 9000 scale by 0.75. This comes after the 360 minimum, so a scaled column may
    // end up narrower than that.
    const double scale = textWidth > 0 && total > textWidth ? textWidth / total : 1.0;
    const QByteArray border = "\\brdrs\\brdrw10 ";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        // Word processors draw a row's left border one gap left of where the row begins: begun a
        // gap in from the margin, the border stands on the margin, not in it.
        out += "\\trowd\\trgaph72\\trleft72";
        if (int(r) < table.headingRows)
            out += "\\trhdr";
        double right = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            if (table.borders)
                out += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border +
                       "\\clbrdrr" + border;
            right += widths[c] * scale;
            // \cellx is the cell's right edge, not its width. Rounding the running sum keeps
            // rounding errors from adding up across the row.
            out += "\\cellx" + QByteArray::number(std::max(1, int(right + 0.5)));
        }
        out += "\r\n";
        // Runs to the table's column count, not the row's, so a short row gets empty cells and
        // each \cellx has its \cell.
        for (std::size_t c = 0; c < columns; ++c) {
            out += "\\pard\\plain\\intbl ";
            if (c < row.size())
                for (const RtfRun& run : row[c])
                    appendRun(out, fonts, run);
            out += "\\cell ";
        }
        out += "\\row\r\n";
    }
}

} // namespace

QByteArray rtfComposed(const RtfComposed& document) {
    const RtfPage& page = document.page;
    const int textWidth = page.width - page.left - page.right;
    FontTable fonts;
    // Registered first to become font 0, which \deff0 names as the default.
    fonts.index(QStringLiteral("Times New Roman"));
    const PackedPictures packed = packPictures(document);
    QByteArray body;
    for (const RtfBlock& block : document.blocks) {
        if (const auto* paragraph = std::get_if<RtfParagraph>(&block))
            appendParagraph(body, fonts, *paragraph, packed);
        else
            appendTable(body, fonts, std::get<RtfTable>(block), textWidth);
    }
    // The font table must precede the text that uses it but is known only now, which is why the
    // body was built separately.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts.table() + "\r\n";
    out += pageSetup(page);
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace corvane::platform
