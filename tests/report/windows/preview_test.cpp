// Report printing and the print preview: page counts and where each page starts, the margin
// from the paper edge, the preview's pages against the printed ones, and the preview's
// buttons, lists and pictures.
#include "platform/printer_recording.h"
#include "platform/reportbox.h"
#include "platform/twips.h"
#include "report/pdf.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmReport.h"
#include "report/windows/printreport.h"
#include "support/harness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan, Qt::yellow};

// A picture of w x h screen pixels (15 twips each) in one colour.
QImage picture(int index, int w = 600, int h = 400) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Colours[index % 6]);
    return image;
}

struct Report {
    test::Harness h;
    platform::RecordingPrinters printers{h.dir.path()};
    report::frmReport* w;
    // pictures: heights in screen pixels; A4 with one-inch margins leaves 13958 twips (930
    // pixels) of height for each page, so two 400-pixel pictures fit and a third does not.
    explicit Report(const std::vector<int>& heights) {
        h.services.printers = &printers;
        w = &h.forms->frmReport();
        int i = 0;
        for (int height : heights) {
            // Each picture in a paragraph of its own.
            if (i > 0)
                w->RTB->textCursor().insertBlock();
            if (!w->RTB->insertPicture(picture(i++, 600, height)))
                qFatal("picture not inserted");
        }
    }
    report::frmDocPreview& preview() { return h.forms->frmDocPreview(); }
};

// The colour at the middle of a printed picture's area, from the page rendered at 96 dots,
// against the colour of the picture, within what the rendering changes.
bool middleIs(const QImage& page, int top, int height, const QColor& colour) {
    const QColor c = page.pixelColor(page.width() / 2, top + height / 2);
    return std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
           std::abs(c.blue() - colour.blue()) < 8;
}

// The first row and column, from the top left, that is not white.
QPoint firstInk(const QImage& image) {
    QPoint p(-1, -1);
    for (int y = 0; y < image.height() && p.y() < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                p.setY(y);
                break;
            }
    for (int x = 0; x < image.width() && p.x() < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 200) {
                p.setX(x);
                break;
            }
    return p;
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    // Pages break between pictures; each page begins with the first picture the one before
    // did not hold; a picture taller than the page stands alone, scaled to fit.
    void printedPagesAndWhatStandsOnThem() {
        struct Case {
            const char* name;
            std::vector<int> heights;
            std::vector<std::vector<int>> picturesPerPage;
        } cases[] = {
            {"one page", {400, 400}, {{0, 1}}},
            {"three pages", {400, 400, 400, 400, 400}, {{0, 1}, {2, 3}, {4}}},
            {"a picture taller than the page", {400, 1500, 400}, {{0}, {1}, {2}}},
            {"an empty report", {}, {{}}},
        };
        for (const Case& c : cases) {
            Report r(c.heights);
            report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
            QCOMPARE(r.printers.jobs.size(), std::size_t(1));
            const platform::PrintJobLog& job = *r.printers.jobs[0];
            QVERIFY2(job.ended, c.name);
            const int sheets = static_cast<int>(c.picturesPerPage.size());
            QCOMPARE(pdf::pages(job.pdf), sheets);
            for (int p = 0; p < sheets; ++p) {
                const QImage page = pdf::picture(job.pdf, p + 1, 96);
                // The first picture of the page begins one inch below the paper's top edge.
                int top = 96;
                for (int index : c.picturesPerPage[p]) {
                    const int height = std::min(c.heights[index], 16838 / 15 - 2 * 96);
                    QVERIFY2(middleIs(page, top, height, Colours[index % 6]),
                             qPrintable(QString("%1: picture %2 on page %3")
                                            .arg(c.name)
                                            .arg(index)
                                            .arg(p + 1)));
                    top += height;
                }
                if (c.picturesPerPage[p].empty())
                    QCOMPARE(firstInk(page), QPoint(-1, -1));
            }
        }
    }

    // On a printer whose printable area starts a quarter inch in, the picture starts exactly
    // one inch from the paper edge, not an inch and a quarter.
    void marginIsMeasuredFromThePaperEdge() {
        Report r({400});
        r.printers.offsetInches = 0.25;
        report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
        const QImage page = pdf::picture(r.printers.jobs[0]->pdf, 1, 96);
        const QPoint ink = firstInk(page);
        QVERIFY2(std::abs(ink.x() - 96) <= 1, qPrintable(QString::number(ink.x())));
        QVERIFY2(std::abs(ink.y() - 96) <= 1, qPrintable(QString::number(ink.y())));
    }

    // The preview's page pictures are the printed pages: the same pictures in the same places.
    void previewPagesAreThePrintedPages() {
        Report r({400, 400, 400, 1500});
        r.printers.offsetInches = 0.25;
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.TotalPages, 3);
        report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
        const QString printed = r.printers.jobs.back()->pdf;
        QCOMPARE(pdf::pages(printed), 3);
        for (int p = 1; p <= 3; ++p) {
            v.FormPreviewPage(*v.picX, p);
            // The printable area of the rendered sheet: a quarter inch, 24 pixels, in.
            const QImage sheet = pdf::picture(printed, p, 96);
            const QImage area = sheet.copy(24, 24, v.picX->image.width(), v.picX->image.height());
            const double diff = pdf::difference(v.picX->image, area);
            QVERIFY2(diff < 0.01, qPrintable(QString("page %1 differs by %2").arg(p).arg(diff)));
        }
    }

    void previewOpensOnPageOneAtTwentyFive() {
        Report r({400, 400, 400, 400, 400});
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.windowTitle(), QString("Print Preview"));
        QCOMPARE(v.txtTotalPages->text(), QString("Total 3 pages"));
        QCOMPARE(v.cboPageno->count(), 3);
        QCOMPARE(v.cboPageno->currentText(), QString("1"));
        QStringList levels;
        for (int i = 0; i < v.cboScale->count(); ++i)
            levels << v.cboScale->itemText(i);
        QCOMPARE(levels, QStringList({"150", "100", "75", "50", "25"}));
        QCOMPARE(v.cboScale->currentText(), QString("25"));
        QVERIFY(!v.cmdPrevPage->isEnabled());
        QVERIFY(v.cmdNextPage->isEnabled());
        QVERIFY(v.cmdZoomIn->isEnabled());
        QVERIFY(!v.cmdZoomOut->isEnabled());
        QCOMPARE(v.ZoomIndex, 5);
        QVERIFY(v.pic5->isVisibleTo(&v));
        QVERIFY(!v.pic1->isVisibleTo(&v) && !v.pic2->isVisibleTo(&v));
        QVERIFY(!v.picX->isVisibleTo(&v));
        QCOMPARE(v.HScroll1->maximum(), 1000);
        QCOMPARE(v.VScroll1->maximum(), 1000);
        // The pictures' sizes follow the printable area (the whole A4 sheet less a quarter
        // inch each side here): "100" is the page, "25" a quarter of each side.
        const QSize page = v.picX->size();
        QCOMPARE(v.pic2->size(), page);
        QVERIFY(std::abs(v.pic5->width() - page.width() / 4) <= 1);
        QVERIFY(std::abs(v.pic1->height() - page.height() * 1.2247449) <= 1);
        // The preview printed nothing: its layout job was cancelled.
        QVERIFY(r.printers.jobs[0]->killed);
        QVERIFY(!QFile::exists(r.printers.jobs[0]->pdf));
        // From now on the report wraps at the printed line width.
        QCOMPARE(r.w->RTB->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(r.w->RTB->lineWrapColumnOrWidth(), platform::px(11906 - 2880));
        test::shoot(&v, "preview");
    }

    void onePageReport() {
        Report r({400});
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.txtTotalPages->text(), QString("Total 1 pages"));
        QCOMPARE(v.cboPageno->count(), 1);
        QVERIFY(!v.cmdPrevPage->isEnabled());
        QVERIFY(!v.cmdNextPage->isEnabled());
    }

    // The buttons and lists as a user works them, one step after another.
    void buttonsAndListsAsATableOfActions() {
        Report r({400, 400, 400, 400, 400});
        report::frmDocPreview& v = r.preview();
        struct Step {
            const char* action;
            const char* page;
            bool prev, next;
            const char* zoom;
            bool in, out;
        } steps[] = {
            {">", "2", true, true, "25", true, false},
            {">", "3", true, false, "25", true, false},
            {">", "3", true, false, "25", true, false},
            {"<", "2", true, true, "25", true, false},
            {"+", "2", true, true, "50", true, true},
            {"+", "2", true, true, "75", true, true},
            {"+", "2", true, true, "100", true, true},
            {"+", "2", true, true, "150", false, true},
            {"-", "2", true, true, "100", true, true},
            {"page 1", "1", false, true, "100", true, true},
            {"zoom 25", "1", false, true, "25", true, false},
            {"zoom 150", "1", false, true, "150", false, true},
        };
        QPushButton* buttons[] = {v.cmdNextPage, v.cmdPrevPage, v.cmdZoomIn, v.cmdZoomOut};
        const char* names[] = {">", "<", "+", "-"};
        for (const Step& s : steps) {
            const QString a = s.action;
            bool pressed = false;
            for (int b = 0; b < 4; ++b)
                if (a == names[b]) {
                    // A disabled button does nothing; the handler is what the user reaches.
                    if (buttons[b]->isEnabled())
                        QTest::mouseClick(buttons[b], Qt::LeftButton);
                    pressed = true;
                }
            if (!pressed && a.startsWith("page "))
                v.cboPageno->setCurrentIndex(a.mid(5).toInt() - 1);
            else if (!pressed && a.startsWith("zoom "))
                v.cboScale->setCurrentText(a.mid(5));
            QCOMPARE(v.cboPageno->currentText(), QString(s.page));
            QCOMPARE(v.cmdPrevPage->isEnabled(), s.prev);
            QCOMPARE(v.cmdNextPage->isEnabled(), s.next);
            QCOMPARE(v.cboScale->currentText(), QString(s.zoom));
            QCOMPARE(v.cmdZoomIn->isEnabled(), s.in);
            QCOMPARE(v.cmdZoomOut->isEnabled(), s.out);
            const int level = v.cboScale->currentIndex() + 1;
            QCOMPARE(v.ZoomIndex, level);
            onlyLevelShown(v, level);
        }
    }

    // Back from page 2 to page 1: page 1 alone, nothing of page 2 left on it.
    void pageChangeRedrawsFromClean() {
        Report r({400, 400, 400});
        report::frmDocPreview& v = r.preview();
        const QImage first = v.pic2->image;
        v.cboPageno->setCurrentIndex(1);
        QVERIFY(v.pic2->image != first);
        v.cboPageno->setCurrentIndex(0);
        QCOMPARE(pdf::difference(v.pic2->image, first, 0), 0.0);
        // Page 2 holds the third picture alone, one inch (96 pixels) from the top.
        v.cboPageno->setCurrentIndex(1);
        QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[2]));
        QCOMPARE(v.picX->image.pixelColor(300, 96 + 600), QColor(Qt::white));
    }

    // A page choice that arrives while another page is being drawn (the preview lets the event
    // pump run between the pages it lays out) is refused: the list goes back to the page that
    // is drawn, and "<" and ">" match it. Five pictures make three pages, the last holding the
    // fifth picture alone.
    void pageChoiceWhileDrawingIsRefused() {
        struct Case {
            const char* name;
            std::function<void(report::frmDocPreview&)> arrives;
        } cases[] = {
            {"Home key in the page list",
             [](auto& v) { QTest::keyClick(v.cboPageno, Qt::Key_Home); }},
            {"Up key in the page list", [](auto& v) { QTest::keyClick(v.cboPageno, Qt::Key_Up); }},
            {"wheel over the page list",
             [](auto& v) {
                 const QPoint at = v.cboPageno->rect().center();
                 QWheelEvent wheel(at, v.cboPageno->mapToGlobal(at), {}, QPoint(0, 120),
                                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                 QApplication::sendEvent(v.cboPageno, &wheel);
             }},
            {"\"<\" pressed", [](auto& v) { QTest::mouseClick(v.cmdPrevPage, Qt::LeftButton); }},
        };
        for (const Case& c : cases) {
            Report r({400, 400, 400, 400, 400});
            report::frmDocPreview& v = r.preview();
            QCOMPARE(v.TotalPages, 3);
            bool duringDrawing = false;
            QTimer::singleShot(0, &v, [&] {
                // The hourglass stands while a page is drawn.
                duringDrawing = QApplication::overrideCursor() != nullptr;
                c.arrives(v);
            });
            QTest::keyClick(v.cboPageno, Qt::Key_End);
            QVERIFY2(duringDrawing, c.name);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(v.cboPageno->currentText(), QString("3"));
            QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[4]));
            QCOMPARE(v.pic2->image, v.picX->image);
            QVERIFY2(v.cmdPrevPage->isEnabled(), c.name);
            QVERIFY2(!v.cmdNextPage->isEnabled(), c.name);

            // Once the page is drawn, a page choice is taken.
            QTest::keyClick(v.cboPageno, Qt::Key_Home);
            QCOMPARE(v.cboPageno->currentText(), QString("1"));
            QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[0]));
            QVERIFY(!v.cmdPrevPage->isEnabled());
            QVERIFY(v.cmdNextPage->isEnabled());
        }
    }

    // Scrolling moves the current level's picture; another level keeps its own place and the
    // scroll bars keep their values.
    void scrollingMovesOnlyTheCurrentPicture() {
        Report r({400});
        report::frmDocPreview& v = r.preview();
        v.cboScale->setCurrentText("100");
        v.HScroll1->setValue(120);
        v.VScroll1->setValue(300);
        QCOMPARE(v.pic2->pos(), QPoint(-120, -300));
        v.cboScale->setCurrentText("50");
        QCOMPARE(v.pic4->pos(), QPoint(0, 0));
        QCOMPARE(v.HScroll1->value(), 120);
        v.cboScale->setCurrentText("100");
        QCOMPARE(v.pic2->pos(), QPoint(-120, -300));
    }

    // Report > File > Preview opens the preview modal; Print prints with one-inch margins and
    // closes it; Close prints nothing.
    void previewFromTheReportWindowPrintsOrCloses() {
        for (bool print : {true, false}) {
            Report r({400, 400, 400});
            bool seen = false;
            bool modal = false;
            // The preview lets the event pump run while it prepares its pages: act once it is
            // shown.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* v = r.h.forms->loadedOrNull<report::frmDocPreview>();
                if (!v || !v->isVisible())
                    return;
                poll.stop();
                seen = true;
                modal = v->windowModality() == Qt::ApplicationModal;
                QTest::mouseClick(print ? v->cmdPrint : v->cmdClose, Qt::LeftButton);
            });
            poll.start(10);
            // A preview that never shows must not hold the suite up.
            QTimer::singleShot(20000, [&] {
                if (auto* v = r.h.forms->loadedOrNull<report::frmDocPreview>())
                    v->close();
            });
            r.w->mnufilepreview->trigger();
            test::settle();
            QVERIFY(seen);
            QVERIFY(modal);
            QVERIFY(!r.h.forms->loadedOrNull<report::frmDocPreview>());
            // The preview's own layout job, and the printout when Print was pressed.
            QCOMPARE(r.printers.jobs.size(), std::size_t(print ? 2 : 1));
            if (print) {
                QVERIFY(r.printers.jobs[1]->ended);
                QCOMPARE(pdf::pages(r.printers.jobs[1]->pdf), 2);
            }
        }
    }

    // No printer: the preview still opens, laid out for an A4 sheet; Print says why nothing
    // was printed.
    void missingPrinter() {
        Report r({400, 400, 400});
        r.printers.fault = platform::RecordingPrinter::Fault::Missing;
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.TotalPages, 2);
        QTest::mouseClick(v.cmdPrint, Qt::LeftButton);
        test::settle();
        QCOMPARE(r.h.messages.shown.size(), std::size_t(1));
        QVERIFY(r.h.messages.shown[0].text.startsWith("No printer is installed"));
        QVERIFY(!QFile::exists(r.printers.jobs.back()->pdf));
        QVERIFY(!r.h.forms->loadedOrNull<report::frmDocPreview>());
    }

private:
    static void onlyLevelShown(report::frmDocPreview& v, int level) {
        QWidget* pictures[] = {v.pic1, v.pic2, v.pic3, v.pic4, v.pic5};
        for (int z = 1; z <= 5; ++z)
            QVERIFY2(pictures[z - 1]->isVisibleTo(&v) == (z == level),
                     qPrintable(pictures[z - 1]->objectName()));
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
