/*
 * Checks the options window and its hold over the result windows: a change to the sections, the
 * places or a sign convention disables the diagram menus and closes whatever was plotted with the
 * old settings. The tests open the window through the main menu, load result windows beside it,
 * make a change by key, click or direct call, and then look at which windows are still loaded.
 * Others cover the filter on the sections box, the correction made by OK, and the difference
 * between hiding the window, which keeps its values, and unloading it, which drops them.
 */
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QtTest>

#include <functional>

using namespace corvane;
using results::frmOptions;

namespace {

// Goes through the menu entry, so the window comes back both loaded and shown. The reference stays
// good until the window is unloaded.
frmOptions& openOptions(test::Harness& h) {
    h.main().mnuOptions->trigger();
    auto* w = h.forms->loadedOrNull<frmOptions>();
    return *w;
}

// What Analyse leaves behind: the diagram menus enabled and result windows open.
void openResultWindows(test::Harness& h) {
    h.main().mnuContinuous->setEnabled(true);
    h.main().mnuSingle->setEnabled(true);
    // The accessors load their windows without any choice of member. Together with the analysis
    // window that makes seven, the number checked later.
    h.forms->frmAnalysis();
    h.forms->frmShear1();
    h.forms->frmMoment1();
    h.forms->frmContinuousMD();
    h.forms->frmContinuousS();
    h.forms->frmBMData();
    h.forms->frmSData();
}

// Lists the loaded windows in a fixed order, whatever order they were opened in. loadedOrNull
// never loads a window, so asking does not change the answer.
QStringList loadedResultWindows(test::Harness& h) {
    QStringList names;
    auto add = [&](QObject* w, const char* name) {
        if (w)
            names << name;
    };
    add(h.forms->loadedOrNull<results::frmShear1>(), "frmShear1");
    add(h.forms->loadedOrNull<results::frmMoment1>(), "frmMoment1");
    add(h.forms->loadedOrNull<results::frmContinuousMD>(), "frmContinuousMD");
    add(h.forms->loadedOrNull<results::frmContinuousS>(), "frmContinuousS");
    add(h.forms->loadedOrNull<results::frmBMData>(), "frmBMData");
    add(h.forms->loadedOrNull<results::frmSData>(), "frmSData");
    add(h.forms->loadedOrNull<analysis::frmAnalysis>(), "frmAnalysis");
    return names;
}

// True as soon as one of the two menus is enabled, so the negated form is the strict one: it shows
// that both are disabled.
bool menusEnabled(test::Harness& h) {
    return h.main().mnuContinuous->isEnabled() || h.main().mnuSingle->isEnabled();
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsDefaults() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        QVERIFY(o.isShown());
        QCOMPARE(o.windowTitle(), QString("Plotting Options"));
        QCOMPARE(o.txtDivision->text(), QString("10"));
        QCOMPARE(o.txtPlaces->text(), QString("3"));
        QCOMPARE(o.lblMOption->text(), QString("Option B"));
        QCOMPARE(o.lblSOption->text(), QString("Option B"));
        QVERIFY(o.WebMoment->LocationURL().endsWith("/BMBot.gif"));
        QVERIFY(o.WebShear->LocationURL().endsWith("/STop.gif"));
        // LocationURL tells which picture was asked for; the pixmap shows that it was also found
        // and read.
        QVERIFY(!o.WebMoment->pixmap().isNull());
        QVERIFY(!o.WebShear->pixmap().isNull());
        QCOMPARE(o.findChild<QLabel*>("lblDivision")->text(), QString("Divide Beam To"));
        QCOMPARE(o.findChild<QLabel*>("lblPlaces")->text(),
                 QString("Maximum Bending Moment Correct To"));
        QCOMPARE(o.findChild<QPushButton*>("cmdOptionsOK")->text(), QString("&Ok"));
        QCOMPARE(o.frame()->geometry(), QRect(0, 0, 533, 332));
    }

    void creatingTheWindowDisablesNothing() {
        // A reader that creates the window (the analysis) must not close what it serves.
        test::Harness h;
        openResultWindows(h);
        // Loading the window fills its boxes and captions with their defaults, and this must not
        // count as a change by the user.
        h.forms->frmOptions();
        QVERIFY(menusEnabled(h));
        QCOMPARE(loadedResultWindows(h).size(), 7);
    }

    void everyChangeDisablesThePlots_data() {
        // Qt Test runs the test once for each row, with a new harness each time, so one change
        // can't hide that another has no effect.
        QTest::addColumn<QString>("change");
        QTest::newRow("typing 2 after the 10") << "division";
        QTest::newRow("Backspace in the sections box") << "backspace";
        QTest::newRow("typing in the places box") << "places";
        QTest::newRow("Change under the moment picture") << "changeM";
        QTest::newRow("Change under the shear picture") << "changeS";
    }
    void everyChangeDisablesThePlots() {
        QFETCH(QString, change);
        test::Harness h;
        frmOptions& o = openOptions(h);
        openResultWindows(h);
        QVERIFY(menusEnabled(h));
        if (change == "division") {
            o.txtDivision->setFocus();
            // Puts the cursor at the end without selecting; a selected text would be replaced by
            // the key instead of extended to 102.
            o.txtDivision->end(false);
            QTest::keyClicks(o.txtDivision, "2");
            QCOMPARE(o.txtDivision->text(), QString("102"));
        } else if (change == "backspace") {
            o.txtDivision->end(false);
            // Leaves "1", which is below ten. The box accepts that while the user types, since the
            // value is raised when OK is pressed and not before.
            QTest::keyClick(o.txtDivision, Qt::Key_Backspace);
            QCOMPARE(o.txtDivision->text(), QString("1"));
        } else if (change == "places") {
            o.txtPlaces->end(false);
            QTest::keyClicks(o.txtPlaces, "1");
        } else if (change == "changeM") {
            QTest::mouseClick(o.cmdChangeM, Qt::LeftButton);
        } else {
            QTest::mouseClick(o.cmdChangeS, Qt::LeftButton);
        }
        test::settle();
        QVERIFY(!h.main().mnuContinuous->isEnabled());
        QVERIFY(!h.main().mnuSingle->isEnabled());
        QCOMPARE(loadedResultWindows(h), QStringList());
        // The options window itself stays, and no file is touched by closing windows.
        QVERIFY(h.forms->loadedOrNull<frmOptions>());
    }

    void disablePlotClosesInItsOrderOnlyWhatIsLoaded() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        h.main().mnuContinuous->setEnabled(true);
        h.main().mnuSingle->setEnabled(true);
        // Loaded in a different order from the one expected at closing, and with three result
        // windows left out, so the result shows the order of DisablePlot itself and that it passes
        // over what is not loaded.
        h.forms->frmSData();
        h.forms->frmAnalysis();
        h.forms->frmShear1();
        h.forms->frmContinuousS();
        QStringList closed;
        for (QObject* w :
             std::initializer_list<QObject*>{h.forms->loadedOrNull<results::frmSData>(),
                                             h.forms->loadedOrNull<analysis::frmAnalysis>(),
                                             h.forms->loadedOrNull<results::frmShear1>(),
                                             h.forms->loadedOrNull<results::frmContinuousS>()}) {
            // The name is copied beforehand, because destroyed is emitted while the object is
            // already being torn down.
            const QString name = w->objectName();
            connect(w, &QObject::destroyed, this, [&closed, name] { closed << name; });
        }
        o.DisablePlot();
        // Compared straight after the call with no events processed in between, so the windows
        // have to be destroyed inside DisablePlot and not later by the event loop.
        QCOMPARE(closed, (QStringList{"frmShear1", "frmContinuousS", "frmSData", "frmAnalysis"}));
        QVERIFY(!menusEnabled(h));
        // Nothing loaded any more: a second call has nothing to close and loads nothing.
        o.DisablePlot();
        QCOMPARE(loadedResultWindows(h), QStringList());
    }

    void keyFilterOfTheSectionsBox() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        o.txtDivision->clear();
        // Typed keys are filtered one by one: digits and the point get through, while letters, the
        // minus, the blank and the plus are dropped, leaving 12.5.
        QTest::keyClicks(o.txtDivision, "1a2-.5 e+");
        QCOMPARE(o.txtDivision->text(), QString("12.5"));
        // The handler returns the key code to accept a key and 0 to swallow it. Code 8 is
        // Backspace, which has to pass or the box could not be corrected.
        QCOMPARE(o.txtDivision_KeyPress('x'), 0);
        QCOMPARE(o.txtDivision_KeyPress(8), 8);
        QCOMPARE(o.txtDivision_KeyPress('7'), int('7'));
        // The places box has no filter.
        o.txtPlaces->clear();
        QTest::keyClicks(o.txtPlaces, "2a");
        QCOMPARE(o.txtPlaces->text(), QString("2a"));
    }

    void pastedTextGoesThroughTheSameFilter() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        QClipboard* clipboard = QGuiApplication::clipboard();
        o.txtDivision->setText("10");
        o.txtDivision->end(false);
        // A paste is taken or refused as a whole: the x keeps out the 2 as well, where typing the
        // same text would have given 102.
        clipboard->setText("2x");
        o.txtDivision->paste();
        QCOMPARE(o.txtDivision->text(), QString("10"));
        clipboard->setText("25.5");
        o.txtDivision->paste();
        QCOMPARE(o.txtDivision->text(), QString("1025.5"));
        o.txtPlaces->clear();
        clipboard->setText("abc");
        o.txtPlaces->paste();
        QCOMPARE(o.txtPlaces->text(), QString("abc"));
    }

    void okRaisesTheSectionsToTenAndWritesThemWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // An empty box and a lone point count as 0, so they are raised to ten like the other
        // values below it.
        QTest::newRow("5 becomes 10") << "5"
                                      << "10";
        QTest::newRow("empty becomes 10") << ""
                                          << "10";
        QTest::newRow("0 becomes 10") << "0"
                                      << "10";
        QTest::newRow("9.5 becomes 10") << "9.5"
                                        << "10";
        QTest::newRow("a lone point becomes 10") << "."
                                                 << "10";
        QTest::newRow("10 stays") << "10"
                                  << "10";
        QTest::newRow("102 stays") << "102"
                                   << "102";
        QTest::newRow("12.5 is written whole") << "12.5"
                                               << "12";
        // The fraction is cut off and not rounded, or 10.99 would become 11.
        QTest::newRow("10.99 is written whole") << "10.99"
                                                << "10";
        // The value is already whole, so the text is not written again and the trailing point
        // stays.
        QTest::newRow("12. keeps its text") << "12."
                                            << "12.";
        // Reading stops at the second point, and 1.2 is below ten.
        QTest::newRow("1.2.3 reads as 1.2") << "1.2.3"
                                            << "10";
    }
    void okRaisesTheSectionsToTenAndWritesThemWhole() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        test::Harness h;
        frmOptions& o = openOptions(h);
        o.txtDivision->clear();
        // The samples consist of digits and points, so the key filter lets them through unchanged
        // and OK sees exactly this text.
        QTest::keyClicks(o.txtDivision, typed);
        o.txtPlaces->setText("x");
        QTest::mouseClick(o.cmdOptionsOK, Qt::LeftButton);
        QCOMPARE(o.txtDivision->text(), after);
        // OK does not look at the places box, and hides the window without closing it.
        QCOMPARE(o.txtPlaces->text(), QString("x"));
        // The address is compared too: a window that was closed and created again would be loaded
        // as well, but would have lost its values.
        QVERIFY(h.forms->loadedOrNull<frmOptions>() == &o);
        QVERIFY(!o.isShown());
        // The menu entry shows the same window with its values.
        h.main().mnuOptions->trigger();
        QVERIFY(o.isShown());
        QCOMPARE(o.txtDivision->text(), after);
    }

    void okThatRaisesTheValueDisablesThePlotsAgain() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        // Set before the result windows are opened, so this change can't be the one that closes
        // them. What closes them is OK writing 10 over the 5.
        o.txtDivision->setText("5");
        openResultWindows(h);
        QTest::mouseClick(o.cmdOptionsOK, Qt::LeftButton);
        test::settle();
        QVERIFY(!menusEnabled(h));
        QCOMPARE(loadedResultWindows(h), QStringList());
    }

    void picturesSwitchWithTheCaptions() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        using results::PictureBrowser;
        struct Step {
            QPushButton* button;
            QLabel* caption;
            PictureBrowser* browser;
            const char* caption1;
            const char* picture1;
            const char* picture2;
        };
        const Step steps[] = {
            {o.cmdChangeM, o.lblMOption, o.WebMoment, "Option A", "/BMTop.gif", "/BMBot.gif"},
            {o.cmdChangeS, o.lblSOption, o.WebShear, "Option A", "/SBot.gif", "/STop.gif"},
        };
        // The window starts at Option B, so the first click leads to Option A and the second back
        // again, with caption and picture changing together.
        for (const auto& s : steps) {
            QTest::mouseClick(s.button, Qt::LeftButton);
            QCOMPARE(s.caption->text(), QString(s.caption1));
            QVERIFY2(s.browser->LocationURL().endsWith(s.picture1),
                     qPrintable(s.browser->LocationURL()));
            QVERIFY(!s.browser->pixmap().isNull());
            QTest::mouseClick(s.button, Qt::LeftButton);
            QCOMPARE(s.caption->text(), QString("Option B"));
            QVERIFY(s.browser->LocationURL().endsWith(s.picture2));
        }
        // Each picture is a shipped file of its own.
        QImage top(o.session.asset("BMTop.gif")), bottom(o.session.asset("BMBot.gif"));
        // A picture that could not be read is a null image and differs from a loaded one, so the
        // inequality below would pass without this check.
        QVERIFY(!top.isNull() && !bottom.isNull());
        QVERIFY(top != bottom);
    }

    void closingDiscardsTheValues() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        o.txtDivision->setText("20");
        QTest::mouseClick(o.cmdChangeM, Qt::LeftButton);
        h.forms->unload(o);
        // A new reference is needed because unload ended the old window. The new one starts from
        // the defaults, unlike the one OK hides, which keeps its values.
        frmOptions& again = h.forms->frmOptions();
        QCOMPARE(again.txtDivision->text(), QString("10"));
        QCOMPARE(again.lblMOption->text(), QString("Option B"));
        QVERIFY(again.WebMoment->LocationURL().endsWith("/BMBot.gif"));
    }

    void screenshot() {
        test::Harness h;
        frmOptions& o = openOptions(h);
        QTest::mouseClick(o.cmdChangeS, Qt::LeftButton);
        test::shoot(o.frame(), "options");
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
