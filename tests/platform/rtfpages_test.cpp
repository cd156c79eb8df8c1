// The documents the program writes, read back by a word processor: none ends with a blank
// page.
#include "platform/document.h"
#include "platform/rtf.h"
#include "report/pdf.h"
#include "report/rtfpictures.h"
#include "support/office.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

class LocalShell : public platform::Shell {
public:
    bool open(const QString& path) override {
        opened << path;
        return true;
    }
    QStringList opened;
};

void addPicture(QTextDocument& doc, QTextCursor& cursor, const QString& name, const QImage& image) {
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    cursor.insertImage(format);
}

bool write(const QString& path, const QByteArray& content) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

class RtfPagesTest : public QObject {
    Q_OBJECT
private slots:
    void noDocumentEndsWithABlankPage() {
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        QTemporaryDir dir(QDir::tempPath() + "/corvane pages XXXXXX");
        QVERIFY(dir.isValid());

        // A report of two paragraphs, each a picture taller than the page: fitted to exactly the
        // height of the text, the paragraph mark after the first would go to a page of its own.
        QTextDocument report;
        QTextCursor cursor(&report);
        addPicture(report, cursor, "a", test::picture(300, 1100, Qt::blue, "A"));
        cursor.insertBlock();
        addPicture(report, cursor, "b", test::picture(300, 1100, Qt::darkGreen, "B"));
        QVERIFY(write(dir.filePath("Report.rtf"), platform::rtfDocument(report, {})));
        QVERIFY(write(dir.filePath("Pictures.rtf"),
                      platform::rtfPictures({test::picture(300, 1100, Qt::blue, "A")}, {})));

        // An export's paragraph ends after its last picture: a tall picture fills the first
        // page, a short one stands at the top of the second and more paragraph ends follow it
        // than run beside it and the page below could hold.
        LocalShell shell;
        auto document = platform::rtfDocument(shell);
        QApplication::clipboard()->setImage(test::picture(300, 1100, Qt::red, "Tall"));
        QVERIFY(document->paste());
        document->typeParagraph();
        QApplication::clipboard()->setImage(test::picture(200, 100, Qt::magenta, "Short"));
        QVERIFY(document->paste());
        for (int i = 0; i < 80; ++i)
            document->typeParagraph();
        QVERIFY(write(dir.filePath("Export.rtf"), platform::documentBytes(*document)));

        struct Case {
            const char* name;
            int pictures;
        } cases[] = {{"Report", 2}, {"Pictures", 1}, {"Export", 2}};
        for (const Case& c : cases) {
            const QString pdf =
                test::office::toPdf(dir.filePath(c.name + QString(".rtf")), dir.path()).pdf;
            QVERIFY2(!pdf.isEmpty(), c.name);
            QCOMPARE(int(pdf::images(pdf).size()), c.pictures);
            const int pages = pdf::pages(pdf);
            QVERIFY2(pages >= 1, c.name);
            for (int p = 1; p <= pages; ++p)
                QVERIFY2(!test::office::inkOf(pdf::picture(pdf, p, 30)).isNull(),
                         qPrintable(
                             QString("%1: page %2 of %3 is blank").arg(c.name).arg(p).arg(pages)));
        }
    }
};

QTEST_MAIN(RtfPagesTest)
#include "rtfpages_test.moc"
