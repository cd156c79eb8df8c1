// Send To WordPad and the saved report as a word processor reads them: the paper stated, every
// picture shown by the one page-fit rule, no blank last page.
#include "platform/printer_recording.h"
#include "platform/reportbox.h"
#include "report/addtoreport.h"
#include "report/pdf.h"
#include "report/rtfpictures.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"
#include "support/office.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using report::frmReport;
namespace pdf = corvane::test::pdf;

namespace {

using test::addToReport;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document Send To WordPad handed to the word processor, read and removed.
QByteArray sendToWordPad(test::Harness& h, frmReport& report) {
    const qsizetype before = h.shell.opened.size();
    report.cmdWP->click();
    if (h.shell.opened.size() != before + 1)
        return {};
    const QString sent = h.shell.opened.last();
    const QByteArray rtf = readFile(sent);
    QFile::remove(sent);
    return rtf;
}

QByteArray saveReport(test::Harness& h, frmReport& report, const QString& path) {
    h.dialogs.answers.push_back(path);
    report.SaveReport();
    return readFile(path);
}

} // namespace

class WordPadTest : public QObject {
    Q_OBJECT
private slots:
    // The picture sent to WordPad is shown on the saved report's paper as the saved report
    // shows it. 15 twips a pixel; the printout's 1-inch margins leave 9026 x 13958 of A4
    // (11906 x 16838) and 9360 x 12960 of Letter (12240 x 15840), less two lines of 240 in
    // height for the paragraph mark. A10 (1474 x 2098) is smaller than its margins.
    void sentPictureIsShownAsTheSavedReportShowsIt_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("goal");
        QTest::addColumn<QByteArray>("page");
        const QByteArray a4 =
            "\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440";
        const QByteArray letter =
            "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440";
        const QByteArray a10 = "\\paperw1474\\paperh2098\\margl1440\\margr1440";
        // 22995 x 14085 twips: 9026 wide, 14085 x 9026 / 22995 = 5528.6 high.
        QTest::newRow("maximised diagram, A4")
            << int(QPageSize::A4) << QSize(1533, 939) << QSize(9026, 5529) << a4;
        // 14085 x 9360 / 22995 = 5733.2.
        QTest::newRow("maximised diagram, Letter")
            << int(QPageSize::Letter) << QSize(1533, 939) << QSize(9360, 5733) << letter;
        QTest::newRow("its own size")
            << int(QPageSize::A4) << QSize(120, 80) << QSize(1800, 1200) << a4;
        // 4500 x 16500: 13478 high, 4500 x 13478 / 16500 = 3675.8 wide.
        QTest::newRow("taller than the text")
            << int(QPageSize::A4) << QSize(300, 1100) << QSize(3676, 13478) << a4;
        QTest::newRow("sheet smaller than its margins")
            << int(QPageSize::A10) << QSize(120, 80) << QSize(1800, 1200) << a10;
    }
    void sentPictureIsShownAsTheSavedReportShowsIt() {
        QFETCH(int, paper);
        QFETCH(QSize, pixels);
        QFETCH(QSize, goal);
        QFETCH(QByteArray, page);
        test::Harness h;
        platform::RecordingPrinters printers(h.dir.path());
        printers.size = QPageSize::PageSizeId(paper);
        h.services.printers = &printers;
        QTemporaryDir dir;
        const QImage image = test::picture(pixels.width(), pixels.height(), Qt::blue);
        frmReport& report = addToReport(h, image);
        const QByteArray sent = sendToWordPad(h, report);
        const QByteArray saved = saveReport(h, report, dir.filePath("Report.RTF"));
        QVERIFY(h.messages.shown.empty());
        const std::pair<const char*, QByteArray> documents[] = {{"sent", sent}, {"saved", saved}};
        for (const auto& [name, rtf] : documents) {
            QVERIFY2(rtf.contains(page), name);
            const auto pictures = test::rtfPicturesOf(rtf);
            QCOMPARE(pictures.size(), 1);
            QCOMPARE(QSize(pictures[0].picw, pictures[0].pich), pixels);
            QCOMPARE(QSize(pictures[0].picwgoal, pictures[0].pichgoal), goal);
            QVERIFY(test::samePicture(pictures[0].image, image));
        }
        // Nothing was printed for it.
        for (const auto& job : printers.jobs)
            QVERIFY(job->sheets.empty());
    }

    // As the user sees them: a maximised diagram sent to WordPad stands inside the margins,
    // scaled down; neither that document nor a saved report of pictures taller than the page
    // ends with a blank page.
    void wordProcessorShowsThemInsideTheMarginsWithNoBlankPage() {
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        test::Harness h;
        platform::RecordingPrinters printers(h.dir.path());
        h.services.printers = &printers;
        QTemporaryDir dir(QDir::tempPath() + "/corvane wordpad XXXXXX");
        QVERIFY(dir.isValid());

        frmReport& report = addToReport(h, test::picture(1533, 939, Qt::blue, "Continuous"));
        QFile sent(dir.filePath("Sent.rtf"));
        QVERIFY(sent.open(QIODevice::WriteOnly));
        sent.write(sendToWordPad(h, report));
        sent.close();
        // Two pictures fitted to the height of the text, one after the other.
        addToReport(h, test::picture(300, 1100, Qt::darkGreen, "Tall"));
        addToReport(h, test::picture(300, 1100, Qt::darkRed, "Taller"));
        saveReport(h, report, dir.filePath("Report.RTF"));
        QVERIFY(h.messages.shown.empty());

        struct Case {
            const char* name;
            QString rtf;
            int pictures;
        } cases[] = {{"sent to WordPad", sent.fileName(), 1},
                     {"saved report", dir.filePath("Report.RTF"), 3}};
        for (const Case& c : cases) {
            const QString pdf = test::office::toPdf(c.rtf, dir.path()).pdf;
            QVERIFY2(!pdf.isEmpty(), c.name);
            QCOMPARE(int(pdf::images(pdf).size()), c.pictures);
            // On A4 at 96 dots an inch: the sheet 794 x 1123, the margins 96.
            const int pages = pdf::pages(pdf);
            QVERIFY2(pages >= 1, c.name);
            for (int p = 1; p <= pages; ++p) {
                const QRect ink = test::office::inkOf(pdf::picture(pdf, p, 96));
                const QString where = QString("%1, page %2 of %3: ink %4,%5 to %6,%7")
                                          .arg(c.name)
                                          .arg(p)
                                          .arg(pages)
                                          .arg(ink.left())
                                          .arg(ink.top())
                                          .arg(ink.right())
                                          .arg(ink.bottom());
                QVERIFY2(!ink.isNull(), qPrintable(where));
                QVERIFY2(ink.left() >= 96 - 1 && ink.right() <= 794 - 96 + 1, qPrintable(where));
                QVERIFY2(ink.top() >= 96 - 1 && ink.bottom() <= 1123 - 96 + 1, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(WordPadTest)
#include "wordpad_test.moc"
