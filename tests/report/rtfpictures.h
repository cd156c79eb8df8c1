#pragma once
// Reads back the pictures of an RTF file as a word processor would find them, and makes
// pictures that tell each other apart.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegularExpression>

namespace corvane::test {

struct RtfPicture {
    int picw, pich, picwgoal, pichgoal;
    QImage image;
};

inline QList<RtfPicture> rtfPicturesOf(const QByteArray& rtf) {
    static const QRegularExpression group(
        R"(\{\\pict\\pngblip\\picw(\d+)\\pich(\d+)\\picwgoal(\d+)\\pichgoal(\d+)\s+([0-9a-fA-F\s]*)\})");
    QList<RtfPicture> result;
    auto it = group.globalMatch(QString::fromLatin1(rtf));
    while (it.hasNext()) {
        auto m = it.next();
        QByteArray hex = m.captured(5).toLatin1();
        hex.replace("\r", "").replace("\n", "").replace(" ", "");
        result.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                          m.captured(4).toInt(),
                          QImage::fromData(QByteArray::fromHex(hex), "PNG")});
    }
    return result;
}

// A picture like a diagram: a frame, a curve and a label, in one colour.
inline QImage picture(int width, int height, QColor colour, const QString& label = {}) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(colour, 2));
    p.drawRect(1, 1, width - 3, height - 3);
    for (int x = 4; x < width - 4; x += 2)
        p.drawPoint(
            x, height / 2 +
                   int((x - width / 2) * (x - width / 2) * 0.4 * height / (width * width / 4.0)) -
                   height / 4);
    if (!label.isEmpty())
        p.drawText(image.rect().adjusted(6, 6, -6, -6), Qt::AlignTop | Qt::AlignLeft, label);
    return image;
}

inline bool samePicture(const QImage& a, const QImage& b) {
    return !a.isNull() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace corvane::test
