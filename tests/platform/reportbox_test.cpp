// The report box: pictures from the clipboard at the caret, the lock, the selection, RTF.
#include "platform/reportbox.h"
#include "platform/rtf.h"
#include "report/rtfpictures.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;

namespace {

// PNG keeps pixels exactly, so a picture that goes through these bytes and back can be compared
// with its source pixel by pixel. The buffer writes straight into the array, which is returned
// once the save has filled it.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Any picture, text or raw bytes left by an earlier test are dropped first, because the clipboard
// outlives the single test.
void putOnClipboard(const QImage& image) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(image);
}

// Pastes as the report does: unlocked for the paste alone.
void paste(platform::ReportBox& box) {
    // The box refuses a paste while locked, so the lock comes off just before and goes back on
    // just after. A box that goes through here ends up locked whatever its state was before.
    box.setLocked(false);
    box.Paste();
    box.setLocked(true);
}

} // namespace

// Drives the box mostly as the report does, locked except for the moment of a paste. The tests
// share the clipboard and nothing else, so one that pastes sets the clipboard's content itself
// beforehand and builds its own box. A picture takes one character position in the box's text,
// which is what the cursor positions below count.
class ReportBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs pictureFromMimeData once for each row here. The broken row has the right format
    // name but bytes that cannot be decoded, so the format alone must not count as a picture.
    void pictureFromMimeData_data() {
        QImage image = test::picture(30, 20, Qt::red);
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::newRow("png only") << "image/png" << png(image) << true;
        QTest::newRow("broken png") << "image/png" << QByteArray("not a picture") << false;
        QTest::newRow("text") << "text/plain" << QByteArray("Span 1") << false;
    }
    void pictureFromMimeData() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QMimeData data;
        data.setData(format, bytes);
        // QMimeData reports an image only for Qt's own image format, not for raw PNG bytes. This
        // check makes sure the picture found below really comes from decoding the bytes.
        QVERIFY(!data.hasImage());
        QImage image = platform::pictureFrom(&data);
        QCOMPARE(!image.isNull(), found);
        if (found)
            QVERIFY(test::samePicture(image, test::picture(30, 20, Qt::red)));
        // Null mime data gives a null image and no crash.
        QVERIFY(platform::pictureFrom(nullptr).isNull());
    }

    void pasteOfAPngOnlyClipboard() {
        platform::ReportBox box;
        box.setLocked(true);
        QImage image = test::picture(40, 30, Qt::blue);
        auto* data = new QMimeData;
        // The clipboard takes ownership of the mime data in setMimeData, so it is allocated with
        // new and not deleted here.
        data->setData("image/png", png(image));
        QGuiApplication::clipboard()->setMimeData(data);
        paste(box);
        QCOMPARE(box.pictures().size(), 1);
        QVERIFY(test::samePicture(box.pictures()[0], image));
    }

    void lockedBoxRefusesThePaste() {
        platform::ReportBox box;
        box.setLocked(true);
        putOnClipboard(test::picture(40, 30, Qt::blue));
        // Calls Paste directly, since the helper above would unlock the box first.
        box.Paste();
        QVERIFY(box.pictures().isEmpty());
        QVERIFY(box.Locked());
    }

    // The first paste succeeds and sets the count to one. The text and the empty clipboard that
    // follow must leave it at one, which also shows that a failed paste does not remove what is
    // there.
    void pasteWithoutAPictureInsertsNothing() {
        platform::ReportBox box;
        box.setLocked(true);
        putOnClipboard(test::picture(40, 30, Qt::blue));
        paste(box);
        QGuiApplication::clipboard()->setText("Span 1");
        paste(box);
        QGuiApplication::clipboard()->clear();
        paste(box);
        QCOMPARE(box.pictures().size(), 1);
        // The inserted picture appears in the plain text as an object replacement character. With
        // that removed nothing may remain, so "Span 1" was not pasted as text either.
        QVERIFY(box.toPlainText().remove(QChar::ObjectReplacementCharacter).isEmpty());
        QVERIFY(box.Locked());
    }

    void pasteReplacesTheSelection() {
        platform::ReportBox box;
        box.setLocked(true);
        QImage a = test::picture(40, 30, Qt::red), b = test::picture(40, 30, Qt::green),
               c = test::picture(40, 30, Qt::blue);
        putOnClipboard(a);
        paste(box);
        putOnClipboard(b);
        paste(box);
        QTextCursor cursor = box.textCursor();
        // After two pastes the first picture lies between positions 0 and 1 and the second between
        // 1 and 2. Moving the caret from 0 to 1 with the anchor kept selects the first alone, so
        // the order must become blue, green.
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        putOnClipboard(c);
        paste(box);
        auto pictures = box.pictures();
        QCOMPARE(pictures.size(), 2);
        QVERIFY(test::samePicture(pictures[0], c));
        QVERIFY(test::samePicture(pictures[1], b));
        // The caret stands behind the new picture.
        QCOMPARE(box.textCursor().position(), 1);
        QVERIFY(!box.hasSelection());
    }

    // Positions 1 to 2 hold the green picture. The clipboard is emptied before the copy, so the
    // picture read back can only have come from the selection.
    void copyOfASelectionCarriesItsPicture() {
        platform::ReportBox box;
        box.setLocked(true);
        QImage a = test::picture(40, 30, Qt::red), b = test::picture(40, 30, Qt::green);
        box.insertPicture(a);
        box.insertPicture(b);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QGuiApplication::clipboard()->clear();
        box.copy();
        QVERIFY(test::samePicture(platform::clipboardPicture(), b));
    }

    void deleteSelectionWorksLocked() {
        platform::ReportBox box;
        box.setLocked(true);
        box.insertPicture(test::picture(40, 30, Qt::red));
        box.insertPicture(test::picture(40, 30, Qt::green));
        // Nothing is selected yet, so this call must leave both pictures. Only after selectAll
        // does the same call empty the box, and it does so without lifting the lock.
        box.deleteSelection();
        QCOMPARE(box.pictures().size(), 2);
        box.selectAll();
        box.deleteSelection();
        QVERIFY(box.pictures().isEmpty());
        QVERIFY(box.Locked());
    }

    void savesItsPicturesAsRtf() {
        platform::ReportBox box;
        QList<QImage> images{test::picture(40, 30, Qt::red), test::picture(60, 20, Qt::green)};
        for (const QImage& image : images)
            box.insertPicture(image);
        QTemporaryDir dir;
        std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "r.RTF";
        QVERIFY(box.saveRtf(file, platform::RtfPage{}));
        QFile f(QString::fromStdString(file.string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto pictures = test::rtfPicturesOf(f.readAll());
        QCOMPARE(pictures.size(), 2);
        QVERIFY(test::samePicture(pictures[0].image, images[0]));
        QVERIFY(test::samePicture(pictures[1].image, images[1]));

        // The folder "no" was never created, so the file cannot be opened. The save must return
        // false and fill in the message, which is optional: the successful save above passes none.
        std::string error;
        QVERIFY(!box.saveRtf(std::filesystem::path(dir.path().toStdString()) / "no" / "r.RTF",
                             platform::RtfPage{}, &error));
        QVERIFY(!error.empty());
    }
};

// The macro creates the application object before the tests run; the clipboard cannot be used
// without one.
QTEST_MAIN(ReportBoxTest)
#include "reportbox_test.moc"
