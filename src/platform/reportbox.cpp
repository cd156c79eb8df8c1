/*
 * Keeps the report's pictures inside the box's text document: each is stored as a named resource,
 * and an image character in the text refers to it. Pictures enter by Paste() or by Qt's own paste
 * and drop handling, both through pictureFrom() and insertPicture(). They leave as images
 * collected by picturesBetween(), or as RTF made from the whole document.
 */
#include "platform/reportbox.h"

#include "platform/rtf.h"
#include "workfiles/files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <memory>

namespace corvane::platform {

QImage pictureFrom(const QMimeData* data) {
    if (!data)
        return {};
    if (data->hasImage()) {
        QImage image = qvariant_cast<QImage>(data->imageData());
        // An image that was announced but comes out null does not end the search; the encoded
        // formats are tried next.
        if (!image.isNull())
            return image;
    }
    // Formats are tried in the order the source lists them, and the first that decodes wins.
    for (const QString& format : data->formats()) {
        if (!format.startsWith("image/"))
            continue;
        QImage image = QImage::fromData(data->data(format));
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage clipboardPicture() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? pictureFrom(clipboard->mimeData()) : QImage();
}

ReportBox::ReportBox(QWidget* parent) : QTextEdit(parent) {
    // The report is pictures only: no history of them to undo.
    setUndoRedoEnabled(false);
}

void ReportBox::setLocked(bool locked) {
    locked_ = locked;
    setReadOnly(locked);
    // This has to follow setReadOnly(), which sets the interaction flags itself. Unlocking needs
    // no such step, since setReadOnly(false) brings the editing flags back.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ReportBox::Paste() {
    if (locked_)
        return;
    insertPicture(clipboardPicture());
}

bool ReportBox::insertPicture(const QImage& image) {
    if (image.isNull())
        return false;
    // The counter only goes up, even after deletions. A name used twice would replace the earlier
    // resource, and the old image character would then show the new picture.
    QString name = QStringLiteral("report-picture-%1").arg(++nextPicture_);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    QTextCursor cursor = textCursor();
    cursor.insertImage(format);
    // textCursor() hands out a copy, so the caret moves behind the picture only when the copy is
    // set back.
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void ReportBox::deleteSelection() {
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

// The range is in document positions, with `to` itself left out; an image whose resource is
// missing is skipped.
QList<QImage> ReportBox::picturesBetween(int from, int to) const {
    QList<QImage> result;
    const QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QString name = fragment.charFormat().toImageFormat().name();
            QImage image = doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            QString text = fragment.text();
            // One fragment can hold several image characters, so each is tested by its own
            // position. With three of them from position 5, the range 6 to 7 takes just the
            // second.
            for (int i = 0; i < text.size(); ++i) {
                int position = fragment.position() + i;
                if (text[i] == QChar::ObjectReplacementCharacter && position >= from &&
                    position < to && !image.isNull())
                    result << image;
            }
        }
    }
    return result;
}

QList<QImage> ReportBox::pictures() const {
    return picturesBetween(0, document()->characterCount());
}

QByteArray ReportBox::rtf(const RtfPage& page) const {
    return rtfDocument(*document(), page);
}

bool ReportBox::saveRtf(const std::filesystem::path& path, const RtfPage& page,
                        std::string* error) const {
    QByteArray content = rtf(page);
    return workfiles::writeReplacing(path, std::string_view(content.constData(), content.size()),
                                     error);
}

QMimeData* ReportBox::createMimeDataFromSelection() const {
    // The stock selection data names only its text formats until it is read, which would hide
    // an image added to it: copy it into plain mime data.
    std::unique_ptr<QMimeData> selection(QTextEdit::createMimeDataFromSelection());
    // The caller takes ownership of the new object, while the stock one is deleted on return.
    auto* data = new QMimeData;
    if (selection)
        for (const QString& format : selection->formats())
            data->setData(format, selection->data(format));
    QTextCursor cursor = textCursor();
    QList<QImage> selected = picturesBetween(cursor.selectionStart(), cursor.selectionEnd());
    if (!selected.isEmpty())
        data->setImageData(selected.first());
    return data;
}

bool ReportBox::canInsertFromMimeData(const QMimeData* source) const {
    return !pictureFrom(source).isNull();
}

void ReportBox::insertFromMimeData(const QMimeData* source) {
    // The lock is checked here as well, because this path does not go through Paste().
    if (!isReadOnly())
        insertPicture(pictureFrom(source));
}

} // namespace corvane::platform
