// The direct print from the printing-options window: what lands on which sheet, where, in
// which orientation, every line inside the sheet, and the message for a missing printer.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/printer_recording.h"
#include "report/pdf.h"
#include "report/windows/frmPrintOptions.h"
#include "support/harness.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

std::string joints(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += std::to_string(i) + ",Continuous,\"J" + std::to_string(i) + "\"\r\n";
    return text;
}

// The results table of `joints` joints (2 (joints - 1) cells: member i has its ends at joints
// i and i + 1), `rows` rows.
std::string table(int joints, int rows) {
    const int cells = 2 * (joints - 1);
    std::string text;
    for (int r = 0; r < rows; ++r) {
        text += r == 0 ? "JOINT     " : "Bal..     ";
        for (int c = 0; c < cells; ++c)
            text += (r == 0 ? std::string("00000000") + char('1' + (c + 1) / 2 % 9)
                            : std::string("+1.00E+0") + char('0' + c % 10)) +
                    "     ";
        text += "\r\n";
    }
    return text;
}

struct Run {
    test::Harness h;
    platform::RecordingPrinters printers{h.dir.path()};
    report::frmPrintOptions* w = nullptr;
    Run() {
        h.services.printers = &printers;
        h.main().mnuPrint->trigger();
        w = h.forms->loadedOrNull<report::frmPrintOptions>();
    }
    void choose(bool joint, bool member, bool load, bool cv, bool landscape) {
        w->chkJoint->setChecked(joint);
        w->chkMember->setChecked(member);
        w->chkLoad->setChecked(load);
        w->chkCV->setChecked(cv);
        (landscape ? w->optLand : w->optPot)->setChecked(true);
    }
    platform::PrintJobLog& print() {
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        return *printers.jobs.back();
    }
};

constexpr double TwipsPerMm = 1440 / 25.4;

} // namespace

class DirectPrintTest : public QObject {
    Q_OBJECT
private slots:
    // 56 joints: the first sheet holds the header line, the title and 55 records; the second
    // begins with the header line 20 mm from the top, the 56th record under it.
    void jointDataBreaksAfterTheFiftySeventhLine() {
        Run r;
        r.h.write("Joint.txt", joints(56));
        r.h.forms->frmTitle().txtProject->setText("Bridge");
        r.h.forms->frmTitle().txtDesigner->setText("Ann");
        r.choose(true, false, false, false, true);
        platform::PrintJobLog& job = r.print();
        QVERIFY(job.ended);
        QCOMPARE(job.sheets, std::vector<int>({1, 1}));
        auto first = job.onSheet(1);
        auto second = job.onSheet(2);
        QCOMPARE(first.size(), std::size_t(57));
        QCOMPARE(second.size(), std::size_t(2));
        QVERIFY(first[0].text.startsWith("Bridge     Designer:Ann     "));
        QCOMPARE(first[1].text, QString("Joint Data"));
        QCOMPARE(first[2].text, QString("1     Continuous     J1"));
        QCOMPARE(second[0].text, first[0].text);
        QCOMPARE(second[1].text, QString("56     Continuous     J56"));
        for (const auto* t : {&first[0], &second[0]}) {
            QVERIFY(std::abs(t->x - 20 * TwipsPerMm) < 0.01);
            QVERIFY(std::abs(t->y - 20 * TwipsPerMm) < 0.01);
        }
        // One line height apart, every line at 20 mm from the left.
        const double step = first[1].y - first[0].y;
        QVERIFY(step > 0);
        for (std::size_t i = 1; i < first.size(); ++i) {
            QVERIFY(std::abs(first[i].x - 20 * TwipsPerMm) < 0.01);
            QVERIFY(std::abs(first[i].y - first[i - 1].y - step) < 0.01);
        }
        QCOMPARE(pdf::pages(job.pdf), 2);
        QVERIFY(pdf::text(job.pdf, 2).contains("56     Continuous     J56"));
    }

    // Six joints make ten cells: three strips in portrait, two in landscape; the text pages
    // are portrait either way, and each strip begins on a sheet of its own.
    void stripsInBothOrientations() {
        struct Case {
            bool landscape;
            int strips;
        } cases[] = {{false, 3}, {true, 2}};
        for (const Case& c : cases) {
            Run r;
            r.h.write("Joint.txt", joints(6));
            r.h.write("CV.txt", table(6, 7));
            r.choose(true, false, false, true, c.landscape);
            platform::PrintJobLog& job = r.print();
            std::vector<int> expected{1};
            for (int s = 0; s < c.strips; ++s)
                expected.push_back(c.landscape ? 2 : 1);
            QCOMPARE(job.sheets, expected);
            for (int s = 1; s <= c.strips; ++s) {
                auto texts = job.onSheet(s + 1);
                QCOMPARE(texts.size(), std::size_t(9));
                QCOMPARE(texts[1].text,
                         QString("Corvane Results    Page  %1 of  %2").arg(s).arg(c.strips));
            }
            // The last strip of portrait shows cells 9 and 10, of landscape cells 7 to 10.
            QCOMPARE(job.onSheet(c.strips + 1)[2].text,
                     c.landscape ? QString("JOINT     000000004     000000005     000000005     "
                                           "000000006")
                                 : QString("JOINT     000000005     000000006"));
            const QSizeF size = pdf::pageSize(job.pdf, 2);
            QCOMPARE(size.width() > size.height(), c.landscape);
        }
    }

    // Every word of a full job lies inside the sheet, on A4 and Letter, in either orientation:
    // 57 text lines, 53 table rows, long header lines.
    void everyLineInsideTheSheet() {
        struct Case {
            QPageSize::PageSizeId size;
            bool landscape;
        } cases[] = {{QPageSize::A4, false},
                     {QPageSize::A4, true},
                     {QPageSize::Letter, false},
                     {QPageSize::Letter, true}};
        for (const Case& c : cases) {
            Run r;
            r.printers.size = c.size;
            r.printers.offsetInches = 0.17;
            r.h.write("Joint.txt", joints(60));
            r.h.write("CV.txt", table(8, 60));
            r.h.forms->frmTitle().txtProject->setText("A rather long project title for a beam");
            r.choose(true, true, true, true, c.landscape);
            platform::PrintJobLog& job = r.print();
            const int sheets = pdf::pages(job.pdf);
            QCOMPARE(sheets, static_cast<int>(job.sheets.size()));
            int words = 0;
            for (int p = 1; p <= sheets; ++p) {
                const QSizeF page = pdf::pageSize(job.pdf, p);
                for (const pdf::Word& word : pdf::words(job.pdf, p)) {
                    ++words;
                    QVERIFY2(word.xMin >= 0 && word.xMax <= page.width() && word.yMin >= 0 &&
                                 word.yMax <= page.height(),
                             qPrintable(QString("page %1: %2 at %3,%4-%5,%6")
                                            .arg(p)
                                            .arg(word.text)
                                            .arg(word.xMin)
                                            .arg(word.yMin)
                                            .arg(word.xMax)
                                            .arg(word.yMax)));
                }
            }
            QVERIFY(words > 300);
        }
    }

    // All boxes clear: nothing at all comes out. The date and time are those of the click's
    // start on every sheet.
    void nothingChosenAndOneHeaderPerJob() {
        Run r;
        r.choose(false, false, false, false, true);
        platform::PrintJobLog& none = r.print();
        QVERIFY(none.sheets.empty());
        QVERIFY(none.texts.empty());
        QVERIFY(!QFile::exists(none.pdf));
        QVERIFY(r.h.messages.shown.empty());

        r.h.write("Joint.txt", joints(200));
        r.choose(true, true, true, false, true);
        platform::PrintJobLog& job = r.print();
        QStringList headers;
        for (const auto& t : job.texts)
            if (t.text.contains("Designer:"))
                headers << t.text;
        QVERIFY(headers.size() >= 5);
        QCOMPARE(headers.filter(headers[0]).size(), headers.size());
        QVERIFY(
            QRegularExpression("     \\d{1,2}:\\d{1,2}:\\d{1,2}$").match(headers[0]).hasMatch());
    }

    void missingPrinterSaysSoAndPrintsNothing() {
        Run r;
        r.printers.fault = platform::RecordingPrinter::Fault::Missing;
        r.h.write("Joint.txt", joints(3));
        platform::PrintJobLog& job = r.print();
        QVERIFY(job.sheets.empty());
        QVERIFY(!QFile::exists(job.pdf));
        QCOMPARE(r.h.messages.shown.size(), std::size_t(1));
        QCOMPARE(r.h.messages.shown[0].text,
                 QString("No printer is installed, so nothing was printed. Set up a printer and "
                         "make it the default one."));

        r.printers.fault = platform::RecordingPrinter::Fault::Refuses;
        platform::PrintJobLog& refused = r.print();
        QVERIFY(!QFile::exists(refused.pdf));
        QCOMPARE(r.h.messages.shown.size(), std::size_t(2));
        QCOMPARE(r.h.messages.shown[1].text,
                 QString("The printer \"Test Printer\" refused the job, so nothing was printed."));
    }
};

QTEST_MAIN(DirectPrintTest)
#include "directprint_test.moc"
