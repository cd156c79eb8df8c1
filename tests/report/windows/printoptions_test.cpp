// The printing-options window: its design, File > Print... and the defaults coming back.
#include "app/windows/frmCorvane.h"
#include "platform/twips.h"
#include "report/windows/frmPrintOptions.h"
#include "support/harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace corvane;

namespace {

// Goes through the menu action as a user does. The reference holds only until the window is
// closed; a test that closes it calls this again for a new one.
report::frmPrintOptions& openOptions(test::Harness& h) {
    h.main().mnuPrint->trigger();
    report::frmPrintOptions* w = h.forms->loadedOrNull<report::frmPrintOptions>();
    return *w;
}

// The next control that Tab reaches; the frame takes no focus.
QWidget* nextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring, so meeting `from` again ends the walk, and `from` itself comes
    // back when nothing else takes Tab. The mask also passes over widgets that take focus by click
    // alone, since Qt::ClickFocus lacks the TabFocus bit.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// Each test builds its own Harness and opens the window through File > Print..., so no choice
// carries over from one test to the next.
class PrintOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void filePrintShowsTheWindowAsDesigned() {
        test::Harness h;
        // Nothing is loaded yet, so the window found below can only come from the trigger.
        QVERIFY(!h.forms->loadedOrNull<report::frmPrintOptions>());
        h.main().mnuPrint->trigger();
        auto* w = h.forms->loadedOrNull<report::frmPrintOptions>();
        QVERIFY(w);
        QVERIFY(w->isShown());
        QCOMPARE(w->windowTitle(), QString("Printing Options"));
        QCOMPARE(h.main().mnuPrint->shortcut(), QKeySequence("Ctrl+P"));

        // name, caption, set by default, left, top, width, height (twips, relative to the
        // frame for the three controls inside it)
        struct Control {
            const char* name;
            const char* caption;
            bool set;
            double left, top, width, height;
        } controls[] = {
            {"chkJoint", "Joint Data (Text Format)", true, 120, 120, 2415, 255},
            {"chkMember", "Member Data (Text Format)", true, 120, 600, 2535, 255},
            {"chkLoad", "Loading Data (Text Format)", true, 120, 1080, 2775, 375},
            {"chkBMSDBY", "Bending Moment And Shear Force Diagram By Members", true, 30, 3495, 2775,
             405},
            {"chkBMSV", "Bending Moment And Shear Force Values", true, 105, 2910, 2730, 435},
            {"cmdPrint", "&Print", false, 3120, 960, 1095, 375},
            {"chkCV", "Corvane Results", false, 120, 240, 2535, 255},
            {"optPot", "Potrait", false, 120, 600, 855, 375},
            {"optLand", "Landscape", true, 1680, 600, 1095, 375},
            {"cmdWord", "Use &Word For Windows To Print", false, 3105, 1830, 1140, 735},
            {"chkCBMS", "Continuous Bending Moment And Shear Force Diagram", true, 90, 4035, 2625,
             465},
            {"chkBeamDim", "Beam Dimensions and Properties", true, 3000, 3000, 2655, 255},
            {"chkDesign", "Design Results", true, 3000, 3480, 1455, 255},
            {"cmdLotus", "Lotus To Print", false, 4425, 1905, 1215, 495},
        };
        // The table's order is also the expected Tab order: a new control belongs at its place in
        // that order, not simply at the end.
        QList<QWidget*> inTabOrder;
        for (const Control& c : controls) {
            auto* b = w->findChild<QAbstractButton*>(c.name);
            QVERIFY2(b, c.name);
            QCOMPARE(b->text(), QString(c.caption));
            QCOMPARE(b->isChecked(), c.set);
            // geometry() is relative to the parent, so the table's numbers hold only with the
            // right parent, which the Frame1 check below confirms. At 15 twips a pixel chkJoint
            // stands at 8, 8 and measures 161 x 17.
            QCOMPARE(b->geometry(), QRect(platform::px(c.left), platform::px(c.top),
                                          platform::px(c.width), platform::px(c.height)));
            inTabOrder << b;
        }
        auto* frame1 = w->findChild<QGroupBox*>("Frame1");
        QVERIFY(frame1);
        QCOMPARE(frame1->title(), QString());
        QCOMPARE(frame1->geometry(),
                 QRect(0, platform::px(1560), platform::px(2895), platform::px(1215)));
        for (const char* inside : {"chkCV", "optPot", "optLand"})
            QCOMPARE(w->findChild<QWidget*>(inside)->parentWidget(), frame1);

        // Compares neighbours only: 14 controls give 13 pairs, and where Tab goes from cmdLotus is
        // left open.
        for (qsizetype i = 0; i + 1 < inTabOrder.size(); ++i)
            QCOMPARE(nextTabStop(inTabOrder[i]), inTabOrder[i + 1]);

        // The client area is designed 6045 twips wide; the load sets the outer height.
        QCOMPARE(w->width(), platform::px(6045));
        QCOMPARE(w->frame()->height(), platform::px(5200));
        // mapTo brings the corner into window coordinates, which matters for the three controls
        // inside the frame. A control reaching past the designed width or the height set by the
        // load fails here under its own name.
        for (QWidget* control : inTabOrder)
            QVERIFY2(w->rect().contains(control->mapTo(w, control->rect().bottomRight())),
                     qPrintable(control->objectName()));
        test::shoot(w->frame(), "printoptions");
    }

    // One of the two orientations is always chosen; the boxes keep what the user set.
    void optionButtonsAreOneGroupAndBoxesToggle() {
        test::Harness h;
        report::frmPrintOptions& w = openOptions(h);
        // Landscape is the default, so this first click has to move the choice, and the one after
        // it has to move it back.
        QTest::mouseClick(w.optPot, Qt::LeftButton);
        QVERIFY(w.optPot->isChecked());
        QVERIFY(!w.optLand->isChecked());
        QTest::mouseClick(w.optLand, Qt::LeftButton);
        QVERIFY(!w.optPot->isChecked());
        QVERIFY(w.optLand->isChecked());
        // The second line of a wrapped caption answers the mouse too.
        QTest::mouseClick(w.chkBMSDBY, Qt::LeftButton, {},
                          QPoint(w.chkBMSDBY->width() / 2, w.chkBMSDBY->height() - 3));
        // This box starts checked and chkCV starts clear, so the two clicks cover both directions
        // of the toggle.
        QVERIFY(!w.chkBMSDBY->isChecked());
        QTest::mouseClick(w.chkCV, Qt::LeftButton);
        QVERIFY(w.chkCV->isChecked());
    }

    // Closing discards the window: File > Print... then brings back the defaults.
    void closingDiscardsTheChoices() {
        test::Harness h;
        report::frmPrintOptions& w = openOptions(h);
        // Both changes are the reverse of the defaults, otherwise a window that was merely hidden
        // and shown again would pass.
        w.chkJoint->setChecked(false);
        w.optPot->setChecked(true);
        w.frame()->close();
        // Lets the pending events of the close run before the lookup. The window is gone
        // afterwards, so `w` must not be used below.
        test::settle();
        QVERIFY(!h.forms->loadedOrNull<report::frmPrintOptions>());
        report::frmPrintOptions& again = openOptions(h);
        QVERIFY(again.chkJoint->isChecked());
        QVERIFY(again.optLand->isChecked());
        QVERIFY(!again.chkCV->isChecked());
    }
};

QTEST_MAIN(PrintOptionsTest)
#include "printoptions_test.moc"
