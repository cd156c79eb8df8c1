// End to end through the real print queue: a report of several pictures is previewed, paged
// through and printed, and the job's data and results are printed from File > Print..., on the
// default printer of a private CUPS daemon whose PDF queue writes each job into PDF/ of the
// job owner's home. Its PDF holds the glyphs without a text layer, so its pages are compared
// as pictures with the same jobs printed to a PDF file.
#include "app/windows/frmCorvane.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "report/pdf.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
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

QStringList queueFiles() {
    return QDir(queueFolder()).entryList({"*.pdf"}, QDir::Files);
}

// The file the queue writes for a job sent after `before` was listed, once it is complete.
QString awaitQueueFile(const QStringList& before, const QString& title) {
    QString found;
    for (int i = 0; i < 600 && found.isEmpty(); ++i) {
        for (const QString& f : queueFiles())
            if (!before.contains(f) && f.startsWith(title))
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

// Which rows (or columns) of a page hold any ink.
std::vector<bool> inked(const QImage& image, bool rows) {
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    std::vector<bool> ink(rows ? g.height() : g.width(), false);
    for (int y = 0; y < g.height(); ++y) {
        const uchar* line = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (line[x] < 224)
                ink[rows ? y : x] = true;
    }
    return ink;
}

// The rows or columns inked on one page and not within a pixel on the other: text lines,
// strips and pictures in other places.
int misplaced(const QImage& a, const QImage& b, bool rows) {
    const std::vector<bool> x = inked(a, rows);
    const std::vector<bool> y = inked(b, rows);
    int count = 0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const bool near =
            y[i] == x[i] || (i > 0 && y[i - 1] == x[i]) || (i + 1 < y.size() && y[i + 1] == x[i]);
        if (!near)
            ++count;
    }
    return count;
}

void compareAsPictures(const QString& queued, const QString& reference) {
    const int pages = pdf::pages(reference);
    QVERIFY(pages > 0);
    QCOMPARE(pdf::pages(queued), pages);
    for (int p = 1; p <= pages; ++p) {
        const QSizeF a = pdf::pageSize(queued, p);
        const QSizeF b = pdf::pageSize(reference, p);
        // The queue may put a landscape page on the sheet turned, as a printer does.
        const bool turned = std::abs(a.width() - b.height()) < 1 &&
                            std::abs(a.height() - b.width()) < 1 && a.width() != a.height();
        QVERIFY2(turned ||
                     (std::abs(a.width() - b.width()) < 1 && std::abs(a.height() - b.height()) < 1),
                 qPrintable(QString("page %1 size").arg(p)));
        QImage q = pdf::picture(queued, p, 72);
        const QImage r = pdf::picture(reference, p, 72);
        // The queue's driver draws the glyphs itself: compare at a third of the resolution,
        // where their edges blur alike and only a misplaced line or picture still shows.
        const QSize small = r.size() / 3;
        auto shrink = [&](const QImage& i) {
            return i.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        double diff = pdf::difference(shrink(q), shrink(r));
        if (turned) {
            const QImage left = q.transformed(QTransform().rotate(-90));
            const QImage right = q.transformed(QTransform().rotate(90));
            diff = std::min(pdf::difference(shrink(left), shrink(r)),
                            pdf::difference(shrink(right), shrink(r)));
            q = pdf::difference(shrink(left), shrink(r)) < pdf::difference(shrink(right), shrink(r))
                    ? left
                    : right;
        }
        // For looking at by hand.
        if (const QByteArray shots = qgetenv("CORVANE_SHOTS"); !shots.isEmpty()) {
            const QString base = QFileInfo(reference).baseName() + QString("-page%1").arg(p);
            q.save(QDir(QString::fromLocal8Bit(shots)).filePath(base + "-queued.png"));
            r.save(QDir(QString::fromLocal8Bit(shots)).filePath(base + "-file.png"));
        }
        qInfo("page %d differs by %.4f%s", p, diff, turned ? " (turned on the sheet)" : "");
        // Every text line and picture in the same rows; across, the same left and right
        // edges (the glyphs are drawn by another hand, so their columns differ within).
        const std::vector<bool> qc = inked(q, false);
        const std::vector<bool> rc = inked(r, false);
        auto edges = [](const std::vector<bool>& ink) {
            int first = -1, last = -1;
            for (int i = 0; i < static_cast<int>(ink.size()); ++i)
                if (ink[i]) {
                    if (first < 0)
                        first = i;
                    last = i;
                }
            return std::pair(first, last);
        };
        const auto [ql, qr] = edges(qc);
        const auto [rl, rr] = edges(rc);
        QVERIFY2(misplaced(q, r, true) <= 2,
                 qPrintable(QString("page %1: %2 rows inked in other places")
                                .arg(p)
                                .arg(misplaced(q, r, true))));
        // The header's time ends each job's first line with its own seconds.
        QVERIFY2(std::abs(ql - rl) <= 2 && std::abs(qr - rr) <= 12,
                 qPrintable(QString("page %1: ink from %2 to %3, not %4 to %5")
                                .arg(p)
                                .arg(ql)
                                .arg(qr)
                                .arg(rl)
                                .arg(rr)));
    }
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
        const QStringList before = queueFiles();
        QTest::mouseClick(preview.cmdPrint, Qt::LeftButton);
        test::settle();
        QVERIFY(h.messages.shown.empty());
        const QString queued = awaitQueueFile(before, "Corvane_Report");
        QVERIFY2(!queued.isEmpty(), "the queue wrote no PDF");

        // The same report to a PDF file of the queue printer's layout.
        SameLayoutFiles files(h.dir.path());
        h.services.printers = &files;
        report::frmDocPreview& again = h.forms->frmDocPreview();
        QTest::mouseClick(again.cmdPrint, Qt::LeftButton);
        test::settle();
        compareAsPictures(queued, files.files.back());
        QFile::remove(queued);
    }

    void directPrintThroughTheQueue() {
        test::Harness h;
        std::string joints, cv;
        for (int i = 1; i <= 60; ++i)
            joints += std::to_string(i) + ",Continuous,\"None\"\r\n";
        h.write("Joint.txt", joints);
        h.write("Member.txt", "1,205,0.5,6,\"None\"\r\n");
        h.write("CV.txt", h.fixture("analysis/two_span/expected/CV.txt"));
        h.main().mnuPrint->trigger();
        auto* options = h.forms->loadedOrNull<report::frmPrintOptions>();
        options->chkCV->setChecked(true);
        const QStringList before = queueFiles();
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        QVERIFY(h.messages.shown.empty());
        const QString queued = awaitQueueFile(before, "Corvane_Data");
        QVERIFY2(!queued.isEmpty(), "the queue wrote no PDF");

        SameLayoutFiles files(h.dir.path());
        h.services.printers = &files;
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        // Two text sheets, one landscape strip.
        QCOMPARE(pdf::pages(files.files.back()), 3);
        compareAsPictures(queued, files.files.back());
        QFile::remove(queued);
    }

    // A queue that does not accept jobs refuses the job: the user is told, nothing is queued.
    void refusingQueueSaysSo() {
        const QString server = QString::fromLocal8Bit(qgetenv("CUPS_SERVER"));
        QCOMPARE(QProcess::execute("cupsreject", {"-h", server, "PDF"}), 0);
        test::Harness h;
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        h.main().mnuPrint->trigger();
        auto* options = h.forms->loadedOrNull<report::frmPrintOptions>();
        const QStringList before = queueFiles();
        QTest::mouseClick(options->cmdPrint, Qt::LeftButton);
        QProcess::execute("cupsaccept", {"-h", server, "PDF"});
        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.messages.shown[0].text,
                 QString("The printer \"PDF\" refused the job, so nothing was printed."));
        QTest::qWait(2000);
        QCOMPARE(queueFiles(), before);
    }
};

QTEST_MAIN(PrintQueueTest)
#include "printqueue_test.moc"
