// The printer over PDF files: the lazy new page, orientation per sheet, the current position
// in millimetres, the offsets of the printable area, cancelling, and a missing printer.
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "report/pdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::platform;
namespace pdf = corvane::test::pdf;

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No CUPS daemon answers here: the system has no default printer for this test.
        qputenv("CUPS_SERVER", QTemporaryDir().path().toUtf8() + "/no-cups.sock");
    }

    // A new page starts only when something is output on it.
    void newPageIsLazy() {
        QTemporaryDir dir;
        struct Case {
            const char* name;
            QStringList script; // "text", "|" for a new page
            int sheets;
        } cases[] = {
            {"one line", {"a"}, 1},
            {"new page between", {"a", "|", "b"}, 2},
            {"two new pages in a row give one", {"a", "|", "|", "b"}, 2},
            {"a new page at the end gives no blank sheet", {"a", "|"}, 1},
            {"a new page before anything gives no blank sheet", {"|", "a"}, 1},
        };
        int n = 0;
        for (const Case& c : cases) {
            const QString path = dir.filePath(QString("lazy%1.pdf").arg(++n));
            PdfPrinter p(path);
            for (const QString& s : c.script) {
                if (s == "|")
                    p.NewPage();
                else
                    p.Print(s);
            }
            p.EndDoc();
            QVERIFY2(!p.failed(), c.name);
            QCOMPARE(p.sheets(), c.sheets);
            QCOMPARE(pdf::pages(path), c.sheets);
        }
        // Nothing printed, nothing written.
        const QString none = dir.filePath("none.pdf");
        PdfPrinter p(none);
        p.NewPage();
        p.EndDoc();
        QVERIFY(!QFile::exists(none));
    }

    void orientationAppliesToTheFollowingSheets() {
        QTemporaryDir dir;
        const QString path = dir.filePath("o.pdf");
        PdfPrinter p(path);
        p.Print("portrait");
        // The page already begun keeps its orientation.
        p.setOrientation(vbPRORLandscape);
        p.Print("still portrait");
        QCOMPARE(p.ScaleWidth() < p.ScaleHeight(), true);
        p.NewPage();
        p.Print("landscape");
        p.NewPage();
        p.setOrientation(vbPRORPortrait);
        p.Print("portrait again");
        p.EndDoc();
        QCOMPARE(pdf::pages(path), 3);
        // A4: 595.28 x 841.89 points.
        QCOMPARE(qRound(pdf::pageSize(path, 1).width()), 595);
        QCOMPARE(qRound(pdf::pageSize(path, 2).width()), 842);
        QCOMPARE(qRound(pdf::pageSize(path, 3).width()), 595);
        QVERIFY(pdf::text(path, 2).contains("landscape"));
    }

    // Sizes and offsets: A4 is 11906 x 16838 twips; a quarter-inch printable-area offset is
    // 360 twips, 150 pixels at 600 dots per inch.
    void sizesAndOffsets() {
        QTemporaryDir dir;
        PdfPrinter p(dir.filePath("s.pdf"), QPageSize::A4, 0.25, 600);
        QVERIFY(std::abs(p.Width() - 11906) <= 3);
        QVERIFY(std::abs(p.Height() - 16838) <= 3);
        QCOMPARE(p.PhysicalOffsetX(), 150);
        QCOMPARE(p.PhysicalOffsetY(), 150);
        QCOMPARE(p.TwipsPerPixelX(), 2.4);
        QVERIFY(std::abs(p.ScaleWidth() - (11906 - 720)) <= 3);
        p.setScaleMode(vbMillimeters);
        QVERIFY(std::abs(p.ScaleWidth() - (210 - 12.7)) < 0.1);
        QVERIFY(std::abs(p.ScaleHeight() - (297 - 12.7)) < 0.1);
        p.setCurrentX(20);
        QCOMPARE(p.CurrentX(), 20.0);
        p.setScaleMode(vbTwips);
        QVERIFY(std::abs(p.CurrentX() - 20 * 1440 / 25.4) < 1e-6);
        // Paper sizes are in twips whatever the scale mode; landscape swaps them.
        p.setOrientation(vbPRORLandscape);
        QVERIFY(std::abs(p.Width() - 16838) <= 3);
    }

    // Text starts at the current position: 20 mm from the printable area's corner, which lies
    // a quarter inch in from the paper edge. The next line follows one line height below.
    void textStartsAtTheCurrentPosition() {
        QTemporaryDir dir;
        const QString path = dir.filePath("t.pdf");
        PdfPrinter p(path, QPageSize::A4, 0.25);
        p.setFont(QFont("Liberation Mono", 10));
        p.setScaleMode(vbMillimeters);
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.Print("First", true);
        p.Print("Line");
        QCOMPARE(p.CurrentX(), 0.0);
        p.setCurrentX(20);
        p.Print("Second");
        p.EndDoc();
        const auto words = pdf::words(path, 1);
        QCOMPARE(words.size(), std::size_t(2));
        const double mm = 72 / 25.4;
        QCOMPARE(words[0].text, QString("FirstLine"));
        QVERIFY2(std::abs(words[0].xMin - (20 * mm + 18)) < 1,
                 qPrintable(QString::number(words[0].xMin)));
        // The word's box starts at the top of the line, within the font's leading.
        QVERIFY2(std::abs(words[0].yMin - (20 * mm + 18)) < 2,
                 qPrintable(QString::number(words[0].yMin)));
        QCOMPARE(words[1].text, QString("Second"));
        QVERIFY(std::abs(words[1].xMin - words[0].xMin) < 0.5);
        // Liberation Mono 10 points: a line about 11.3 points high.
        QVERIFY(std::abs(words[1].yMin - words[0].yMin - 11.3) < 0.6);
    }

    void cancelledJobPrintsNothing() {
        QTemporaryDir dir;
        auto log = std::make_shared<PrintJobLog>();
        const QString path = dir.filePath("k.pdf");
        {
            RecordingPrinter p(log, path, QPageSize::A4, 0, RecordingPrinter::Fault::None);
            p.Print("x");
            p.KillDoc();
        }
        QVERIFY(log->killed);
        QVERIFY(!log->ended);
        QVERIFY(!QFile::exists(path) || pdf::pages(path) <= 0);
    }

    void missingOrRefusingPrinterFails() {
        std::unique_ptr<Printer> system = defaultPrinter();
        system->Print(" ");
        system->EndDoc();
        QVERIFY(system->failed());
        QVERIFY(system->failure().startsWith("No printer is installed"));
        // Laid out for an A4 sheet all the same.
        QVERIFY(std::abs(system->Width() - 11906) <= 3);

        QTemporaryDir dir;
        auto log = std::make_shared<PrintJobLog>();
        {
            RecordingPrinter p(log, dir.filePath("r.pdf"), QPageSize::A4, 0,
                               RecordingPrinter::Fault::Refuses);
            p.Print("x");
            p.EndDoc();
            QVERIFY(p.failed());
            QCOMPARE(
                p.failure(),
                QString("The printer \"Test Printer\" refused the job, so nothing was printed."));
        }
        QVERIFY(!QFile::exists(dir.filePath("r.pdf")));
    }
};

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
