// The exports' documents as a reader's pages show them, and the export as the window manager
// can disturb it.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/document.h"
#include "platform/textbox.h"
#include "report/pdf.h"
#include "report/windows/frmPrintOptions.h"
#include "results/windows/frmContinuousMD.h"
#include "support/harness.h"
#include "support/office.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

const char* const JobFiles[] = {"Joint.txt", "Member.txt", "Point.txt",   "UDL.txt",
                                "CV.txt",    "BM.txt",     "BeamDim.txt", "DResult.txt"};

struct Job {
    test::Harness h;

    explicit Job(const char* set) {
        for (const char* name : JobFiles)
            h.write(name, test::Harness::fixture(std::string(set) + "/" + name));
        input::frmTitle& title = h.forms->frmTitle();
        title.txtProject->setText("Bridge");
        title.txtDesigner->setText("Ann");
        title.txtBeamName->setText("Beam B1");
    }

    report::frmPrintOptions& options() { return h.forms->frmPrintOptions(); }
    void only(QCheckBox* box) {
        for (QCheckBox* b : options().findChildren<QCheckBox*>())
            b->setChecked(b == box);
    }
    void all() {
        for (QCheckBox* b : options().findChildren<QCheckBox*>())
            b->setChecked(true);
    }
};

// The text of the lowest line of a page, its words in order; empty when a picture reaches
// lower than any text.
QString lastLine(const QString& pdf, int page) {
    const std::vector<pdf::Word> words = pdf::words(pdf, page);
    double lowestPicture = -1;
    for (const pdf::Image& image : pdf::images(pdf))
        if (image.page == page)
            lowestPicture = std::max(lowestPicture, image.top + image.height);
    const pdf::Word* lowest = nullptr;
    for (const pdf::Word& w : words)
        if (!lowest || w.yMax > lowest->yMax)
            lowest = &w;
    if (!lowest || lowestPicture >= lowest->yMax)
        return {};
    std::vector<pdf::Word> line;
    for (const pdf::Word& w : words)
        if (std::abs(w.yMin - lowest->yMin) < 2)
            line.push_back(w);
    std::sort(line.begin(), line.end(),
              [](const pdf::Word& a, const pdf::Word& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const pdf::Word& w : line)
        texts << w.text;
    return texts.join(' ');
}

const QStringList Headings = {"Joints",
                              "Members",
                              "LOADING",
                              "Point Load",
                              "Uniformly Distributed Load",
                              "Corvane",
                              "Bending Moment &amp; Shear Force Values",
                              "Beam Dimensions and Properties",
                              "Beam Design",
                              "Bending Moments &amp; Shear Force Diagrams By Members",
                              "Member 1",
                              "Member 2",
                              "Member 3",
                              "Continuous Bending Moment &amp; Shear Force Diagrams"};

// Writes into `log` when the main window is maximised, and then asks the main window to close
// as the window manager would, its answer to come while the export waits.
class CloseOnMaximise : public QObject {
public:
    CloseOnMaximise(QWidget& main, QStringList& log) : main_(main), log_(log) {
        main.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &main_ && event->type() == QEvent::WindowStateChange &&
            main_.isMaximized() && !asked_) {
            asked_ = true;
            log_ << "maximised";
            QCoreApplication::postEvent(main_.windowHandle(), new QCloseEvent);
        }
        return false;
    }

private:
    QWidget& main_;
    QStringList& log_;
    bool asked_ = false;
};

} // namespace

class ExportPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Every section: no page of either export ends with a heading, whose table or pictures
    // would stand on the next; no page is blank; all the ink lies within the margins.
    void headingsStandOnThePageOfWhatTheyHead_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("word");
        for (const char* set : {"export/two_span", "export/three_span"}) {
            QTest::newRow(qPrintable(QString(set) + ", Word")) << QString(set) << true;
            QTest::newRow(qPrintable(QString(set) + ", Word Pro")) << QString(set) << false;
        }
    }
    void headingsStandOnThePageOfWhatTheyHead() {
        QFETCH(QString, set);
        QFETCH(bool, word);
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftohtml").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        Job job(set.toLatin1().constData());
        job.all();
        (word ? job.options().cmdWord : job.options().cmdLotus)->click();
        QVERIFY(job.h.messages.shown.empty());
        QCOMPARE(job.h.shell.opened.size(), 2);
        QTemporaryDir out(QDir::tempPath() + "/corvane export XXXXXX");
        const QString pdf = test::office::toPdf(job.h.shell.opened[1], out.path()).pdf;
        QFile::remove(job.h.shell.opened[1]);
        QVERIFY2(!pdf.isEmpty(), "LibreOffice did not convert the document");

        // The landscape page at 96 dots an inch: 1056 x 816, side margins of an inch (96),
        // top and bottom 89.86 points (119.8) in Word's page set-up, an inch in Word Pro's.
        const int side = 96;
        const int top = word ? 119 : 96;
        const int pages = pdf::pages(pdf);
        QVERIFY(pages >= 2);
        for (int page = 1; page <= pages; ++page) {
            const QString line = lastLine(pdf, page);
            QVERIFY2(!Headings.contains(line),
                     qPrintable(
                         QString("page %1 of %2 ends with \"%3\"").arg(page).arg(pages).arg(line)));
            const QImage sheet = pdf::picture(pdf, page, 96);
            QCOMPARE(sheet.size(), QSize(1056, 816));
            const QRect ink = test::office::inkOf(sheet);
            const QString where = QString("page %1 of %2: ink %3,%4 to %5,%6")
                                      .arg(page)
                                      .arg(pages)
                                      .arg(ink.left())
                                      .arg(ink.top())
                                      .arg(ink.right())
                                      .arg(ink.bottom());
            QVERIFY2(!ink.isNull(), qPrintable(where));
            QVERIFY2(ink.left() >= side - 1 && ink.right() <= 1056 - side + 1, qPrintable(where));
            QVERIFY2(ink.top() >= top - 1 && ink.bottom() <= 816 - top + 1, qPrintable(where));
        }
    }

    // A close of the main window that the window manager delivers while the export waits for
    // it to maximise runs nothing under the export: no prompt, no window closed, the document
    // whole. It comes after the export, as if asked for then.
    void aCloseDuringTheWaitComesAfterTheExport_data() {
        QTest::addColumn<bool>("word");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Word, Cancel keeps the program") << true << int(platform::vbCancel) << false;
        QTest::newRow("Word Pro, Cancel keeps the program")
            << false << int(platform::vbCancel) << false;
        QTest::newRow("Word, No ends it") << true << int(platform::vbNo) << true;
        QTest::newRow("Word Pro, No ends it") << false << int(platform::vbNo) << true;
    }
    void aCloseDuringTheWaitComesAfterTheExport() {
        QFETCH(bool, word);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        Job job("export/two_span");
        job.only(job.options().chkCBMS);
        job.h.session->ProjectModified = 1;
        job.h.messages.answers.push_back(answer);
        app::frmCorvane& main = job.h.main();
        QVERIFY(!main.isMaximized());
        QStringList log;
        const CloseOnMaximise closer(main, log);
        (word ? job.options().cmdWord : job.options().cmdLotus)->click();

        QCOMPARE(log, QStringList{"maximised"});
        QVERIFY2(job.h.messages.shown.empty(), qPrintable(job.h.messages.texts().join('\n')));
        QCOMPARE(job.h.ending.ended, 0);
        QVERIFY(job.h.forms->loadedOrNull<report::frmPrintOptions>());
        QVERIFY(job.h.forms->loadedOrNull<results::frmContinuousMD>());
        QCOMPARE(job.h.shell.opened.size(), 2);
        QFile document(job.h.shell.opened[1]);
        QVERIFY(document.open(QIODevice::ReadOnly));
        QCOMPARE(document.readAll().count("{\\pict"), 2);
        document.close();
        QFile::remove(job.h.shell.opened[1]);

        // Then the close, as the user asked for it.
        test::settle();
        QCOMPARE(job.h.messages.texts(), QStringList{"Save changes to Corvane Analysis?"});
        QCOMPARE(job.h.ending.ended, ends ? 1 : 0);
        QCOMPARE(job.h.forms->loadedOrNull<report::frmPrintOptions>() == nullptr, ends);
    }
};

QTEST_MAIN(ExportPagesTest)
#include "export_pages_test.moc"
