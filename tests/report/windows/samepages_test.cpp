// The comparison of a queued print with its reference, which the print-queue test relies on:
// the same page agrees with itself, and a page with one line or the picture out of place, or a
// line of other text, does not.
#include "platform/printer.h"
#include "report/samepages.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

// A page of direct-print lines in a fixed-pitch font, and a picture under them.
struct Page {
    QStringList lines;
    int movedLine = -1;    // this line printed elsewhere:
    double downLines = 0;  // so many lines lower
    double rightChars = 0; // so many characters to the right
    double pictureDownMm = 0;
};

QString print(const QString& path, const Page& page) {
    platform::PdfPrinter printer(path);
    printer.setScaleMode(platform::vbMillimeters);
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(10);
    printer.setFont(font);
    const double height = printer.TextHeight();
    const double width = printer.TextWidth("M");
    for (int i = 0; i < page.lines.size(); ++i) {
        const bool moved = i == page.movedLine;
        printer.setCurrentX(20 + (moved ? page.rightChars * width : 0));
        printer.setCurrentY(20 + (i + (moved ? page.downLines : 0)) * height);
        printer.Print(page.lines[i]);
    }
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::blue, 8));
    p.drawRect(10, 10, 280, 180);
    p.drawLine(10, 190, 290, 10);
    p.end();
    QPainter* dc = printer.hDC();
    const double pixelsPerMm = printer.Resolution() / 25.4;
    dc->drawImage(QRectF(20 * pixelsPerMm, (120 + page.pictureDownMm) * pixelsPerMm,
                         80 * pixelsPerMm, 53 * pixelsPerMm),
                  picture);
    printer.EndDoc();
    return path;
}

const QStringList Lines = {
    "Untitled     Designer:Annonymous     Wednesday, 29 September 2027     23:59:30",
    "Joint Data",
    "1     Continuous     None",
    "2     Continuous     None",
    "3     Fixed     Left end",
    "Member Data",
    "1     205     0.5     6     None",
};

} // namespace

class SamePagesTest : public QObject {
    Q_OBJECT
private slots:
    void whatAReaderWouldTellApart() {
        QTemporaryDir dir;
        const QString reference = print(dir.filePath("reference.pdf"), {Lines});
        struct Case {
            const char* name;
            Page page;
            QString finding; // the start of the first finding; empty for none
        };
        QStringList otherDate = Lines;
        otherDate[0].replace("Wednesday, 29", "Thursday, 30");
        QStringList otherRecord = Lines;
        otherRecord[4] = "3     Fixed     Right";
        const Case cases[] = {
            {"the same page", {Lines}, ""},
            {"a line one line lower", {Lines, 3, 1, 0, 0}, "page 1, line \"2 Continuous None\""},
            {"a line half a line lower",
             {Lines, 3, 0.5, 0, 0},
             "page 1, line \"2 Continuous None\""},
            {"a line one character to the right",
             {Lines, 5, 0, 1, 0},
             "page 1, line \"Member Data\""},
            {"the picture 4 mm lower", {Lines, -1, 0, 0, 4}, "page 1: "},
            {"a header with another date", {otherDate}, "page 1, line \"Untitled Designer:"},
            {"a record with a shorter description",
             {otherRecord},
             "page 1, line \"3 Fixed Left end\""},
        };
        int n = 0;
        for (const Case& c : cases) {
            const QString printed = print(dir.filePath(QString("printed%1.pdf").arg(++n)), c.page);
            const QStringList found = pdf::differences(printed, reference);
            if (c.finding.isEmpty())
                QVERIFY2(found.isEmpty(), qPrintable(QString(c.name) + ": " + found.join('\n')));
            else
                QVERIFY2(!found.isEmpty() && found[0].startsWith(c.finding),
                         qPrintable(QString(c.name) + ": " + found.join('\n')));
        }
    }

    // Another number of pages, or a sheet of another size, is told at once.
    void pagesAndSheets() {
        QTemporaryDir dir;
        const QString reference = print(dir.filePath("reference.pdf"), {Lines});
        platform::PdfPrinter two(dir.filePath("two.pdf"));
        two.Print("a");
        two.NewPage();
        two.Print("b");
        two.EndDoc();
        QCOMPARE(pdf::differences(two.path(), reference), QStringList({"2 pages printed, not 1"}));
        platform::PdfPrinter letter(dir.filePath("letter.pdf"), QPageSize::Letter);
        letter.Print("a");
        letter.EndDoc();
        const QStringList found = pdf::differences(letter.path(), reference);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith("page 1: a sheet of 612 by 792 points"), qPrintable(found[0]));
    }
};

QTEST_MAIN(SamePagesTest)
#include "samepages_test.moc"
