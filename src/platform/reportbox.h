#pragma once
// The report's rich-text box: it holds pasted pictures. Locked, the user can move the caret,
// select and copy but not type; the program's paste works only while it is unlocked, as the
// rich-text box's own paste message does.
#include <QImage>
#include <QList>
#include <QTextEdit>

#include <filesystem>
#include <string>

class QMimeData;

namespace corvane::platform {

struct RtfPage;

// The picture that mime data carries: Qt's own image, or any image format it can decode (a
// clipboard that holds only "image/png" is no hasImage()). Null when there is none.
QImage pictureFrom(const QMimeData* data);
// The picture on the clipboard, or null.
QImage clipboardPicture();

class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    // The paste message: the clipboard's picture at the caret, in place of the selection, the
    // caret behind it. Nothing happens while locked or when the clipboard holds no picture.
    void Paste();
    // Inserts a picture at the caret as the paste does, locked or not; false for a null one.
    bool insertPicture(const QImage& image);

    bool hasSelection() const { return textCursor().hasSelection(); }
    // Deletes what is selected; the lock only bars typing, so this works locked too.
    void deleteSelection();

    // The pictures in the order the box holds them.
    QList<QImage> pictures() const;

    // The whole content as RTF on the given page, the pictures embedded and none shown larger
    // than the text area.
    QByteArray rtf(const RtfPage& page) const;
    // Writes it through a temporary file, so a failed write leaves an old file whole.
    bool saveRtf(const std::filesystem::path& path, const RtfPage& page,
                 std::string* error = nullptr) const;

protected:
    // A copied selection carries its first picture as an image, so other programs can paste it.
    QMimeData* createMimeDataFromSelection() const override;
    // Only pictures come in; text is never added to the report.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QList<QImage> picturesBetween(int from, int to) const;
    bool locked_ = false;
    int nextPicture_ = 0;
};

} // namespace corvane::platform
