// End to end through the real print queue: a report of several pictures is previewed, paged
// through and printed, and the job's data and results are printed from File > Print..., on the
// default printer of a private CUPS daemon whose PDF queue writes each job into PDF/ of the
// job owner's home. Its PDF holds the glyphs without a readable text layer, so its pages are
// compared as a reader sees them with the same jobs printed to a PDF file at the same instant.
#include "app/windows/frmCorvane.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "report/pdf.h"
#include "report/samepages.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

// cups-pdf writes into PDF/ of the job owner's home as the password database gives it.
QString queueFolder() {
    const passwd* pw = getpwuid(getuid());
    return QDir(QString::fromLocal8Bit(pw ? pw->pw_dir : "/root")).filePath("PDF");
}

QString server() {
    return QString::fromLocal8Bit(qgetenv("CUPS_SERVER"));
}

// The numbers of every job the private queue has had.
QSet<int> jobs() {
    QProcess lpstat;
    lpstat.start("lpstat", {"-h", server(), "-W", "all", "-o", "PDF"});
    lpstat.waitForFinished(20000);
    QSet<int> ids;
    const QString out = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
    for (auto it = QRegularExpression("^PDF-(\\d+)\\s", QRegularExpression::MultilineOption)
                       .globalMatch(out);
         it.hasNext();)
        ids << it.next().captured(1).toInt();
    return ids;
}

// The file the queue wrote for the one job it got after `before`, once it is complete. Only
// that job's own file: "title-job_N.pdf" with its number (another print on the machine may
// land in the same folder under the same title).
QString awaitQueueFile(const QSet<int>& before, const QString& title) {
    QSet<int> added;
    for (int i = 0; i < 100 && added.isEmpty(); ++i) {
        added = jobs() - before;
        if (added.isEmpty())
            QTest::qWait(100);
    }
    if (added.size() != 1)
        return {};
    const QString suffix = QString("-job_%1.pdf").arg(*added.begin());
    const QString prefix = QString(title).replace(' ', '_');
    QString found;
    for (int i = 0; i < 300 && found.isEmpty(); ++i) {
        for (const QString& f : QDir(queueFolder()).entryList({"*" + suffix}, QDir::Files))
            if (f.startsWith(prefix))
                found = QDir(queueFolder()).filePath(f);
        if (found.isEmpty())
            QTest::qWait(100);
    }
    // Complete when its size stops growing and poppler reads it.
    qint64 size = -1;
    for (int i = 0; i < 100 && !found.isEmpty(); ++i) {
        const qint64 now = QFileInfo(found).size();
        if (now == size && now > 0 && pdf::pages(found) > 0)
            break;
        size = now;
        QTest::qWait(200);
    }
    return found;
}

// Hands out PDF-file printers of the queue printer's own sheet, printable area and resolution
// (the font's line height is rounded to the printer's pixels).
class SameLayoutFiles : public platform::Printers {
public:
    explicit SameLayoutFiles(QString folder) : folder_(std::move(folder)) {
        const std::unique_ptr<platform::Printer> queue = platform::defaultPrinter();
        layout_ = queue->pageLayout();
        dotsPerInch_ = queue->Resolution();
    }
    std::unique_ptr<platform::Printer> open() override {
        files << QDir(folder_).filePath(QString("reference%1.pdf").arg(files.size() + 1));
        return std::make_unique<platform::PdfPrinter>(files.back(), layout_, dotsPerInch_);
    }
    QStringList files;

private:
    QString folder_;
    QPageLayout layout_;
    int dotsPerInch_ = 600;
};

// One instant for the queued job and its reference, so that both headers hold the same date
// and time (their length sets the page's font size).
class StoppedClock : public platform::Clock {
public:
    QDateTime now() override { return at; }
    QDateTime at = QDateTime::currentDateTime();
};

// The queue's file of a job goes when the test ends, passed or failed.
struct Removed {
    QString path;
    ~Removed() {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

void compareAsAReaderDoes(const QString& queued, const QString& reference) {
    QVERIFY(pdf::pages(reference) > 0);
    const QStringList found = pdf::differences(queued, reference);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

const QColor Colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::magenta, Qt::darkCyan};

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QByteArray dir = qgetenv("CORVANE_PRIVATE_CUPS");
        if (dir.isEmpty())
            QSKIP("No private CUPS daemon: run this test through ctest, which starts one.");
        QFile reason(QString::fromLocal8Bit(dir) + "/unavailable");
        if (reason.open(QIODevice::ReadOnly))
            QSKIP(qPrintable("No private CUPS daemon: " + QString::fromUtf8(reason.readAll())));
        QFile socket(QString::fromLocal8Bit(dir) + "/server");
        QVERIFY2(socket.open(QIODevice::ReadOnly), "the private CUPS daemon named no socket");
        // Before the first printer is looked up: the print system reads it once.
        qputenv("CUPS_SERVER", socket.readAll().trimmed());
        if (platform::defaultPrinter()->DeviceName() != "PDF")
            QSKIP("The private CUPS daemon has no default PDF queue.");
    }

    void reportThroughTheQueue() {
        test::Harness h;
        report::frmReport& report = h.forms->frmReport();
        for (int i = 0; i < 5; ++i) {
            if (i > 0)
                report.RTB->textCursor().insertBlock();
            QImage diagram(600, 400, QImage::Format_RGB32);
            diagram.fill(Qt::white);
            QPainter p(&diagram);
            p.setPen(QPen(Colours[i], 6));
            p.drawRect(20, 20, 560, 360);
            p.drawLine(20, 380, 580, 20);
            p.end();
            QVERIFY(report.RTB->insertPicture(diagram));
        }
        // The user pages through the preview, then prints from it.
        report::frmDocPreview& preview = h.forms->frmDocPreview();
        QCOMPARE(preview.txtTotalPages->text(), QString("Total 3 pages"));
        QTest::mouseClick(preview.cmdNextPage, Qt::LeftButton);
        QTest::mouseClick(preview.cmdNextPage, Qt::LeftButton);
        QCOMPARE(preview.cboPageno->currentText(), QString("3"));
        QTest::mouseClick(preview.cmdZoomIn, Qt::LeftButton);
        const QSet<int> before = jobs();
        QTest::mouseClick(preview.cmdPrint, Qt::LeftButton);
        test::settle();
        QVERIFY(h.messages.shown.empty());
        const QString queued = awaitQueueFile(before, "Corvane_Report");
        const Removed removed{queued};
        QVERIFY2(!queued.isEmpty(), "the queue wrote no PDF");

        // The same report to a PDF file of the queue printer's layout.
        SameLayoutFiles files(h.dir.path());
        h.services.printers = &files;
        report::frmDocPreview& again = h.forms->frmDocPreview();
        QTest::mouseClick(again.cmdPrint, Qt::LeftButton);
        test::settle();
        compareAsAReaderDoes(queued, files.files.back());
    }

    void directPrintThroughTheQueue() {
        test::Harness h;
        StoppedClock clock;
        h.services.clock = &clock;
        std::string joints, cv;
        for (int i = 1; i <= 60; ++i)
            joints += std::to_string(i) + ",Continuous,\"None\"\r\n";
        h.write("Joint.txt", joints);
        h.write("Member.txt", "1,205,0.5,6,\"None\"\r\n");
        h.write("CV.txt", h.fixture("analysis/two_span/expected/CV.txt"));
        h.main().mnuPrint->trigger();
        auto* options = h.forms->loadedOrNull<report::frmPrintOptions>();
        options->chkCV->setChecked(true);
        const QSet<int> before = jobs();
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        QVERIFY(h.messages.shown.empty());
        // Meanwhile another print of the same title lands in the folder: not this job's file.
        const QString other =
            QDir(queueFolder())
                .filePath("Corvane_Data-job_" + QString::number(::getpid()) + "0000000.pdf");
        platform::PdfPrinter another(other);
        another.Print("Another job");
        another.EndDoc();
        const QString queued = awaitQueueFile(before, "Corvane_Data");
        QFile::remove(other);
        const Removed removed{queued};
        QVERIFY2(!queued.isEmpty(), "the queue wrote no PDF");
        QVERIFY(queued != other);

        SameLayoutFiles files(h.dir.path());
        h.services.printers = &files;
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        // Two text sheets, one landscape strip.
        QCOMPARE(pdf::pages(files.files.back()), 3);
        compareAsAReaderDoes(queued, files.files.back());
    }

    // A queue that does not accept jobs refuses the job: the user is told, nothing is queued.
    void refusingQueueSaysSo() {
        QCOMPARE(QProcess::execute("cupsreject", {"-h", server(), "PDF"}), 0);
        test::Harness h;
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        h.main().mnuPrint->trigger();
        auto* options = h.forms->loadedOrNull<report::frmPrintOptions>();
        const QSet<int> before = jobs();
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        QProcess::execute("cupsaccept", {"-h", server(), "PDF"});
        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.messages.shown[0].text,
                 QString("The printer \"PDF\" refused the job, so nothing was printed."));
        QTest::qWait(2000);
        QCOMPARE(jobs(), before);
    }
};

QTEST_MAIN(PrintQueueTest)
#include "printqueue_test.moc"
