/*
 * Copies the report's document, resizes its text and pictures to layout units, lets Qt break the
 * lines at the printed width and records where each line lies. All of this happens in the
 * constructor, and the sizes must be set before the lines are read. After that the layout is only
 * read: formatRange and pageContent both give the recorded lines to fitPage, so the same rectangle
 * and first character select the same lines and scale for both.
 */
#include "report/windows/reportlayout.h"

#include "platform/rtf.h"
#include "platform/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace corvane::report {

namespace {

// Every picture at the size the saved report gives it on this page, so that the printout
// scales a maximised diagram to the text width and pages it with what follows, as a word
// processor pages the saved file, instead of giving it a page of its own.
void showAsSaved(QTextDocument& doc, const platform::RtfPage& page) {
    struct Span {
        int from;
        int to;
        QTextCharFormat format;
    };
    // Changes are gathered here and applied after the walk, because setting a format can split or
    // merge the fragments being iterated. The positions stay valid, as no characters are added or
    // removed.
    std::vector<Span> spans;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            if (!fragment.charFormat().isImageFormat()) {
                // Text keeps its size on paper: points to twips.
                QTextCharFormat format = fragment.charFormat();
                double size = 0;
                if (format.hasProperty(QTextFormat::FontPointSize))
                    size = format.fontPointSize() * 20;
                else if (format.hasProperty(QTextFormat::FontPixelSize))
                    size = format.intProperty(QTextFormat::FontPixelSize) * platform::TwipsPerPixel;
                // Text with no size of its own is left alone and takes the default font that the
                // constructor sets.
                if (size <= 0)
                    continue;
                // The point size has to go, or the run would carry two sizes. At one twip per
                // unit, 12 points become 240 twips and so a pixel size of 240.
                format.clearProperty(QTextFormat::FontPointSize);
                format.setProperty(QTextFormat::FontPixelSize,
                                   static_cast<int>(std::lround(size / LayoutTwipsPerUnit)));
                spans.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), format});
                continue;
            }
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            platform::RtfPicture picture;
            picture.image =
                doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (picture.image.isNull())
                continue;
            // A width of the box's own is in its screen pixels.
            if (format.width() > 0)
                picture.width =
                    static_cast<int>(std::lround(format.width() * platform::TwipsPerPixel));
            // Only the width, if set, goes in. The height always comes from here and replaces the
            // one in the format.
            const QSize shown = platform::rtfShownSize(picture, page);
            format.setWidth(shown.width() / LayoutTwipsPerUnit);
            format.setHeight(shown.height() / LayoutTwipsPerUnit);
            spans.push_back({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Span& s : spans) {
        QTextCursor cursor(&doc);
        cursor.setPosition(s.from);
        cursor.setPosition(s.to, QTextCursor::KeepAnchor);
        // Replaces the whole format of the span, which is why each stored format began as a copy
        // of the fragment's own.
        cursor.setCharFormat(s.format);
    }
}

} // namespace

ReportLayout::ReportLayout(const QTextDocument& content, const platform::RtfPage& page)
    : doc_(content.clone()) {
    // The rich-text box prints from its left edge: no margin of its own.
    doc_->setDocumentMargin(0);
    // The saved report's text is in 10-point Arial, 200 twips.
    QFont font(platform::mapFace("Arial"));
    font.setPixelSize(static_cast<int>(std::lround(200 / LayoutTwipsPerUnit)));
    doc_->setDefaultFont(font);
    showAsSaved(*doc_, page);
    // A sheet 12240 wide with margins of 1440 leaves 9360. The floor of 1 covers margins that use
    // up the sheet, as Qt reads a text width of -1 as no wrapping.
    const double lineWidth = std::max(1, page.width - page.left - page.right);
    doc_->setTextWidth(lineWidth / LayoutTwipsPerUnit);
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        // Asking for the block's rectangle makes Qt finish the layout this far, so it comes before
        // the lines are counted.
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            LayoutLine l;
            l.top = (box.top() + line.y()) * LayoutTwipsPerUnit;
            l.height = line.height() * LayoutTwipsPerUnit;
            l.width = line.naturalTextWidth() * LayoutTwipsPerUnit;
            // Positions count from the start of the document, and the end is exclusive: a block at
            // 10 with a line starting at 5, 8 long, gives 15 and 23.
            l.first = block.position() + line.textStart();
            l.end = l.first + line.textLength();
            lines_.push_back(l);
            // Pushed together with the line, so one index serves both lists.
            places_.push_back({block.blockNumber(), i});
        }
    }
    // Qt counts the final paragraph separator too, so an empty document has 1 character and a
    // length of 0.
    length_ = std::max(0, doc_->characterCount() - 1);
}

// Defined here because the unique_ptr needs the complete QTextDocument, which the header only
// declares.
ReportLayout::~ReportLayout() = default;

int ReportLayout::formatRange(QPainter* painter, const Rect& rect, int first,
                              double dotsPerInch) const {
    const PageSpan page = fitPage(lines_, first, rect.width(), rect.height(), length_);
    // Without a painter, or with no line to draw, the page is only measured and the painter state
    // stays untouched.
    if (!painter || page.firstLine >= page.endLine)
        return page.nextChar;
    const double pixelsPerTwip = dotsPerInch / 1440;
    const double fromLayout = LayoutTwipsPerUnit * pixelsPerTwip * page.scale;
    const double y0 = lines_[page.firstLine].top / LayoutTwipsPerUnit;

    painter->save();
    // Set while the painter still works in device pixels, before the scaling below, and
    // intersected so that a clip of the caller's still holds.
    painter->setClipRect(QRectF(rect.left * pixelsPerTwip, rect.top * pixelsPerTwip,
                                rect.width() * pixelsPerTwip, rect.height() * pixelsPerTwip),
                         Qt::IntersectClip);
    painter->translate(rect.left * pixelsPerTwip, rect.top * pixelsPerTwip);
    painter->scale(fromLayout, fromLayout);
    // Comes after the scaling, so y0 is in layout units. It brings the page's first line to the
    // top of the rectangle: with y0 at 14400, a line at 15000 lands 600 twips down, 250 pixels at
    // 600 dots per inch and scale 1.
    painter->translate(0, -y0);
    painter->setPen(Qt::black);
    // Only the lines of this page: a line may reach a unit into the next one and a smoothed
    // picture past its edge, so the whole document clipped to the page would bring the edge
    // of the page before, or of the next one, onto it.
    for (int i = page.firstLine; i < page.endLine; ++i) {
        const QTextBlock block = doc_->findBlockByNumber(places_[i].block);
        const QTextLayout* layout = block.layout();
        layout->lineAt(places_[i].line).draw(painter, layout->position());
    }
    painter->restore();
    return page.nextChar;
}

std::vector<PagePiece> ReportLayout::pageContent(const Rect& rect, int first) const {
    std::vector<PagePiece> pieces;
    const PageSpan page = fitPage(lines_, first, rect.width(), rect.height(), length_);
    if (page.firstLine >= page.endLine)
        return pieces;
    // Layout units to twips on the page, with no device resolution, unlike the factor in
    // formatRange.
    const double k = LayoutTwipsPerUnit * page.scale;
    const double y0 = lines_[page.firstLine].top / LayoutTwipsPerUnit;
    for (int i = page.firstLine; i < page.endLine; ++i) {
        const QTextBlock block = doc_->findBlockByNumber(places_[i].block);
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout->lineAt(places_[i].line);
        const QPointF origin = layout->position();
        const double baseline = origin.y() + line.y() + line.ascent();
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), lines_[i].first);
            const int end = std::min(fragment.position() + fragment.length(), lines_[i].end);
            if (!fragment.isValid() || start >= end)
                continue;
            if (!fragment.charFormat().isImageFormat()) {
                text += fragment.text().mid(start - fragment.position(), end - start);
                continue;
            }
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Neighbouring pictures with equal formats share one fragment, so each character gets
            // its own piece. They stand on the baseline, which puts the top one picture height
            // above it.
            for (int p = start; p < end; ++p) {
                const double x = origin.x() + line.cursorToX(p - block.position());
                const QRectF shown(x, baseline - format.height(), format.width(), format.height());
                PagePiece piece;
                piece.position = p;
                piece.picture = true;
                piece.rect = QRectF(shown.left() * k, (shown.top() - y0) * k, shown.width() * k,
                                    shown.height() * k);
                pieces.push_back(piece);
            }
        }
        text = text.trimmed();
        // A line of blanks or pictures alone gives no text piece. Otherwise the text follows the
        // line's pictures in the list, with the line's first position even if blanks were trimmed,
        // and its rectangle spans the whole line, pictures included.
        if (!text.isEmpty()) {
            const QRectF box = line.naturalTextRect().translated(origin);
            PagePiece piece;
            piece.position = lines_[i].first;
            piece.text = text;
            piece.rect =
                QRectF(box.left() * k, (box.top() - y0) * k, box.width() * k, box.height() * k);
            pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace corvane::report
