// Add To Report hands the report window one picture, through the clipboard.
#include "platform/chart.h"
#include "platform/reportbox.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace corvane;

// Both tests follow a chart from its diagram window through the cmdReport click to the pictures
// held by the report window's RTB. The first checks the content for four windows at their opening
// size, the second the size when the frame is maximised.
class DiagramReportTest : public QObject {
    Q_OBJECT
private slots:
    void eachDiagramHandsOnePictureOfItsChart() {
        // Each case splits opening from lookup: plot opens the window and chooses members, then
        // chart asks the same accessor again and has to get that same window back, or the check
        // for drawn points would fail.
        struct Case {
            const char* name;
            std::function<app::Form&(test::Harness&)> plot;
            std::function<platform::Chart*(test::Harness&)> chart;
        } cases[] = {
            {"continuous moment",
             [](test::Harness& h) -> app::Form& {
                 auto& w = h.forms->frmContinuousMD();
                 w.List1->selectAll();
                 return w;
             },
             [](test::Harness& h) { return h.forms->frmContinuousMD().GraphCMoment; }},
            {"continuous shear",
             [](test::Harness& h) -> app::Form& {
                 auto& w = h.forms->frmContinuousS();
                 w.List1->selectAll();
                 return w;
             },
             [](test::Harness& h) { return h.forms->frmContinuousS().GraphCshear; }},
            {"single moment",
             [](test::Harness& h) -> app::Form& {
                 auto& w = h.forms->frmMoment1();
                 w.cboMember->setCurrentIndex(1);
                 w.Show();
                 return w;
             },
             [](test::Harness& h) { return h.forms->frmMoment1().GraphMoment1; }},
            {"single shear",
             [](test::Harness& h) -> app::Form& {
                 auto& w = h.forms->frmShear1();
                 w.cboMember->setCurrentIndex(0);
                 w.Show();
                 return w;
             },
             [](test::Harness& h) { return h.forms->frmShear1().GraphShear1; }},
        };
        for (const Case& c : cases) {
            // A fresh harness for each case means a report window that starts without pictures, so
            // the count of one holds for the fourth case as for the first.
            test::Harness h;
            h.write("Member.txt", "1,200,0.001,4,\"None\"\r\n2,200,0.001,6,\"None\"\r\n");
            h.write("BM.txt", test::Harness::fixture("results/two_span_BM.txt"));
            app::Form& window = c.plot(h);
            platform::Chart* chart = c.chart(h);
            QVERIFY2(!chart->drawnPoints().isEmpty(), c.name);
            // Grabbed before the click, so the reference is the chart as the user saw it before
            // the report window opened.
            const QImage expected = chart->grab().toImage();

            // Replaces a picture left by the previous case, so the image check after the click
            // can't pass on old content.
            QApplication::clipboard()->setText("before");
            QSignalSpy changes(QApplication::clipboard(), &QClipboard::dataChanged);
            window.findChild<QPushButton*>("cmdReport")->click();
            QVERIFY2(changes.count() == 1, c.name);
            const QImage picture = QApplication::clipboard()->image();
            QVERIFY2(!picture.isNull(), c.name);
            // QImage equality also looks at the pixel format, so both sides are brought to RGB32
            // and the comparison rests on size and colours.
            QVERIFY2(picture.convertToFormat(QImage::Format_RGB32) ==
                         expected.convertToFormat(QImage::Format_RGB32),
                     c.name);
            auto* report = h.forms->loadedOrNull<report::frmReport>();
            QVERIFY2(report, c.name);
            const QList<QImage> pasted = report->RTB->pictures();
            QVERIFY2(pasted.size() == 1, c.name);
            QVERIFY2(pasted[0].convertToFormat(QImage::Format_RGB32) ==
                         expected.convertToFormat(QImage::Format_RGB32),
                     c.name);
        }
    }

    // The first Add To Report opens the report window; a diagram the user maximised must still
    // go in at the size it was shown.
    void aMaximisedDiagramGoesInAtItsSize() {
        test::Harness h;
        h.write("Member.txt", "1,200,0.001,4,\"None\"\r\n2,200,0.001,6,\"None\"\r\n");
        h.write("BM.txt", test::Harness::fixture("results/two_span_BM.txt"));
        auto& w = h.forms->frmContinuousMD();
        w.List1->selectAll();
        QMdiSubWindow* frame = w.frame();
        QVERIFY(frame);
        const QSize normal = w.GraphCMoment->size();
        frame->showMaximized();
        // Lets pending resize events run; until then the chart could still report its normal size.
        QApplication::processEvents();
        const QSize maximised = w.GraphCMoment->size();
        QVERIFY(maximised.width() > normal.width());
        // The report window has to be absent here, as the case is about the click that opens it.
        QVERIFY(!h.forms->loadedOrNull<report::frmReport>());

        w.cmdReport->click();
        auto* report = h.forms->loadedOrNull<report::frmReport>();
        QVERIFY(report);
        const QList<QImage> pasted = report->RTB->pictures();
        QCOMPARE(pasted.size(), 1);
        // Compared with the size noted before the click, because opening a second MDI window can
        // take the first out of its maximised state.
        QCOMPARE(pasted[0].size(), maximised);
    }
};

QTEST_MAIN(DiagramReportTest)
#include "diagram_report_test.moc"
