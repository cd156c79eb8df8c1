/*
 * Lays out its own copy of a document at a fixed width and paints it in page-sized strips. The
 * constructor flattens the laid-out blocks into one list of lines, measured in twips and keyed by
 * character position. From that list fitPage picks the lines of a page, and formatRange paints
 * them and returns where the next page starts.
 */
#include "report/windows/reportlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace corvane::report {

ReportLayout::ReportLayout(const QTextDocument& content, double lineWidth) : doc_(content.clone()) {
    // The rich-text box prints from its left edge: no margin of its own.
    doc_->setDocumentMargin(0);
    doc_->setTextWidth(lineWidth / LayoutTwipsPerPixel);
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            LayoutLine l;
            l.top = (box.top() + line.y()) * LayoutTwipsPerPixel;
            l.height = line.height() * LayoutTwipsPerPixel;
            l.width = line.naturalTextWidth() * LayoutTwipsPerPixel;
            l.first = block.position() + line.textStart();
            l.end = l.first + line.textLength();
            lines_.push_back(l);
        }
    }
    // Qt counts the final paragraph separator as a character, so an empty document has a count of
    // 1 and a length of 0.
    length_ = std::max(0, doc_->characterCount() - 1);
}

ReportLayout::~ReportLayout() = default;

int ReportLayout::formatRange(QPainter* painter, const Rect& rect, int first,
                              double dotsPerInch) const {
    const PageSpan page = fitPage(lines_, first, rect.width(), rect.height(), length_);
    if (!painter || page.firstLine >= page.endLine)
        return page.nextChar;
    const LayoutLine& top = lines_[page.firstLine];
    const LayoutLine& bottom = lines_[page.endLine - 1];
    const double pixelsPerTwip = dotsPerInch / 1440;
    // From layout pixels through twips to device pixels: at 600 dots per inch a twip is 600 /
    // 1440, about 0.417 device pixels.
    const double fromLayout = LayoutTwipsPerPixel * pixelsPerTwip * page.scale;
    const double y0 = top.top / LayoutTwipsPerPixel;
    const double y1 = (bottom.top + bottom.height) / LayoutTwipsPerPixel;

    painter->save();
    painter->translate(rect.left * pixelsPerTwip, rect.top * pixelsPerTwip);
    painter->scale(fromLayout, fromLayout);
    painter->translate(0, -y0);
    // The clip is in document coordinates, set after the shift by y0, and keeps the lines of
    // neighbouring pages off this one.
    const QRectF clip(0, y0, std::max<double>(doc_->textWidth(), doc_->size().width()), y1 - y0);
    painter->setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc_->documentLayout()->draw(painter, context);
    painter->restore();
    return page.nextChar;
}

} // namespace corvane::report
