#include "platform/rtf.h"

#include "platform/twips.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <cstdint>

namespace corvane::platform {

namespace {

// A plain font table keeps the file valid for readers that insist on one.
constexpr char Header[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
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

QImage resourceImage(const QTextDocument& document, const QString& name) {
    QVariant v = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (v.canConvert<QImage>())
        return v.value<QImage>();
    return {};
}

} // namespace

QByteArray rtfPicture(const QImage& image, int widthTwips, int heightTwips) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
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

QByteArray rtfDocument(const QTextDocument& document) {
    QByteArray out = Header;
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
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
            // Equal neighbours share a fragment: one object character per picture.
            for (QChar c : fragment.text()) {
                if (c != QChar::ObjectReplacementCharacter || image.isNull())
                    continue;
                int w =
                    imageFormat.width() > 0 ? int(imageFormat.width() * TwipsPerPixel + 0.5) : 0;
                int h =
                    imageFormat.height() > 0 ? int(imageFormat.height() * TwipsPerPixel + 0.5) : 0;
                out += rtfPicture(image, w, h);
            }
        }
    }
    out += Footer;
    return out;
}

QByteArray rtfPictures(const QList<QImage>& pictures) {
    QByteArray out = Header;
    for (const QImage& image : pictures)
        out += rtfPicture(image);
    out += Footer;
    return out;
}

} // namespace corvane::platform
