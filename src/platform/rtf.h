#pragma once
// Rich Text Format as word processors read it, written by us: the report box's pictures go in
// as PNG, one after another, in the order the document holds them.
#include <QByteArray>
#include <QImage>
#include <QList>

class QTextDocument;

namespace corvane::platform {

// One picture group: {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN <hex>}. The goal size is
// the size shown, in twips; zero takes the picture's own size at 15 twips a pixel.
QByteArray rtfPicture(const QImage& image, int widthTwips = 0, int heightTwips = 0);

// A whole document: its text, its paragraphs and its pictures, in order.
QByteArray rtfDocument(const QTextDocument& document);

// A document of the pictures alone, one paragraph.
QByteArray rtfPictures(const QList<QImage>& pictures);

} // namespace corvane::platform
