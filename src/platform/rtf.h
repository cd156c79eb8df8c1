#pragma once
// Rich Text Format as word processors read it, written by us: the report box's pictures go in
// as PNG, one after another, in the order the document holds them.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <variant>
#include <vector>

class QTextDocument;

namespace corvane::platform {

// One picture group: {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN <hex>}. The goal size is
// the size shown, in twips; zero takes the picture's own size at 15 twips a pixel. `quality` is
// the PNG writer's (-1 its default; higher packs less tightly and sooner).
QByteArray rtfPicture(const QImage& image, int widthTwips = 0, int heightTwips = 0,
                      int quality = -1);

struct RtfPage;

// A whole document: its text, its paragraphs and its pictures, in order, on the paper and
// margins of `page`, which the file states. Each picture is shown at rtfShownSize, as the
// printout shows it; its data stays as it is.
QByteArray rtfDocument(const QTextDocument& document, const RtfPage& page);

// A document of the pictures alone, one paragraph, on `page` as rtfDocument writes it.
QByteArray rtfPictures(const QList<QImage>& pictures, const RtfPage& page);

// A composed document: page set-up, paragraphs of formatted text and pictures, and tables.
// Lengths are in twips.
struct RtfPage {
    bool landscape = false;
    int width = 12240;
    int height = 15840;
    int top = 1440, bottom = 1440, left = 1440, right = 1440;
    int header = 720, footer = 720;
};

struct RtfRun {
    QString text;
    QString font = QStringLiteral("Times New Roman");
    double size = 10; // points
    bool bold = false;
    bool underline = false;
};

struct RtfPicture {
    QImage image;
    // The left edge's distance from the margin when the picture is placed beside another one
    // (a tab stop there), 0 for a picture in the run of the text.
    int left = 0;
    // The width shown, its height in proportion; 0 for the picture's own size.
    int width = 0;
};

struct RtfTab {};

// The one rule for fitting a picture to the page, used by every document the program writes
// and by the printout: the size in twips it is shown at, its own size at 15 twips a pixel or
// its given width, its shape kept, never wider than the text between the margins, and never
// taller than the page's text less two lines, so that it and the paragraph mark after it fit
// one page. Where the margins leave no room (a sheet narrower or lower than its two margins
// and the two lines), it keeps its size in that direction: a picture is never made smaller
// than it is for a page that has no room at all.
QSize rtfShownSize(const RtfPicture& picture, const RtfPage& page);

using RtfItem = std::variant<RtfRun, RtfPicture, RtfTab>;

struct RtfParagraph {
    std::vector<RtfItem> items;
    // On the page of the paragraph after it (a heading with what it heads).
    bool keepWithNext = false;
};

struct RtfTable {
    // The first rows are heading rows, repeated on every page the table runs over.
    int headingRows = 0;
    bool borders = true;
    // Each cell is a list of runs; every row has the table's column count of cells.
    std::vector<std::vector<std::vector<RtfRun>>> rows;
};

using RtfBlock = std::variant<RtfParagraph, RtfTable>;

struct RtfComposed {
    RtfPage page;
    std::vector<RtfBlock> blocks;
};

// The whole document, fonts gathered into its font table in the order first used. Column widths
// follow the longest text of each column, scaled down to the width between the margins.
QByteArray rtfComposed(const RtfComposed& document);

} // namespace corvane::platform
