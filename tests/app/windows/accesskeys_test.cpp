// While a child window is active its own access keys act before the main menu's; a letter the
// child does not use still opens the menu. Keys go through the shortcut map as a user's do.
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmTitle.h"
#include "input/windows/frmUDL.h"
#include "platform/listview.h"
#include "platform/reportbox.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {

void activate(test::Harness& h) {
    h.main().show();
    QApplication::setActiveWindow(&h.main());
    h.main().activateWindow();
    // Qt reports a focus widget and delivers shortcuts only while a window is active, so the key
    // presses have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&h.main()));
}

// The key as the user presses it, at the focused control (or the main window).
void press(test::Harness& h, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &h.main(), key, Qt::AltModifier);
    test::settle();
}

// The title of the menu that the key opened, if any; the menu is closed again.
QString openMenu() {
    // Without an open popup the cast gives null and the empty title stands for "no menu". An open
    // menu has to be closed again, because a popup would catch the next keys.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    const QString title = menu->title();
    menu->close();
    test::settle();
    return title;
}

// The files are compared byte for byte, so the leading blank and the line ends matter.
const std::string ThreeJoints =
    " 1,Fixed,\"None\"\r\n 2,Continuous,\"None\"\r\n 3,Fixed,\"None\"\r\n";
const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

// A window of another part of the program, as the design windows are: a button whose letter
// is also a main menu's, and nothing written for the keys.
class DesignProbe : public app::Form {
public:
    DesignProbe(app::Session& s, app::Forms& f) : app::Form(s, f, "probe", "Probe") {
        // The ampersand makes Alt+D the button's own shortcut. The form is the button's parent and
        // deletes it.
        cmdDesign = new QPushButton("&Design", this);
        cmdDesign->setGeometry(10, 10, 80, 25);
        // Counts the clicks, so that a key taken twice shows up as 2 and not as a success.
        QObject::connect(cmdDesign, &QPushButton::clicked, [this] { ++presses; });
        setDesignClientSize(3000, 1500);
    }
    QPushButton* cmdDesign;
    int presses = 0;
};

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void theActiveChildsKeysComeFirst() {
        // Each row runs open, then presses Alt with the key, then runs check, all on the same
        // harness.
        struct Case {
            const char* name;
            std::function<void(test::Harness&)> open;
            Qt::Key key;
            std::function<void(test::Harness&)> check;
        };
        const Case cases[] = {
            {"Alt+R removes the joint of the selected row",
             [](test::Harness& h) {
                 h.write("Joint.txt", ThreeJoints);
                 auto& w = h.forms->frmJoints();
                 w.ListView1->selectRow(0);
                 // Calls the click handler directly, because the row is selected by code and not
                 // by a mouse click.
                 w.ListView1_Click();
             },
             Qt::Key_R,
             [](test::Harness& h) {
                 // The first record is gone and the two that are left have been renumbered from 1.
                 QCOMPARE(h.read("Joint.txt"),
                          std::string(" 1,Continuous,\"None\"\r\n 2,Fixed,\"None\"\r\n"));
             }},
            {"Alt+D of the member window shows the structure diagram",
             [](test::Harness& h) {
                 h.write("Member.txt", TwoMembers);
                 h.forms->frmMembers();
             },
             Qt::Key_D,
             [](test::Harness& h) {
                 // Asks whether the window is loaded before calling frmDiagram(), which would open
                 // it and hide a key that did nothing.
                 QVERIFY(h.forms->loadedOrNull<input::frmDiagram>());
                 QVERIFY(h.forms->frmDiagram().isShown());
             }},
            {"Alt+T of the structure diagram adds it to the report and closes it",
             [](test::Harness& h) {
                 h.write("Joint.txt", ThreeJoints);
                 h.write("Member.txt", TwoMembers);
                 h.forms->frmDiagram();
             },
             Qt::Key_T,
             [](test::Harness& h) {
                 QVERIFY(!h.forms->loadedOrNull<input::frmDiagram>());
                 auto* report = h.forms->loadedOrNull<report::frmReport>();
                 QVERIFY(report);
                 QCOMPARE(static_cast<int>(report->RTB->pictures().size()), 1);
             }},
            {"Alt+M of the distributed-load window goes to the member choice",
             [](test::Harness& h) {
                 h.write("Member.txt", TwoMembers);
                 auto& w = h.forms->frmUDL();
                 // Puts the focus on another control first, so that finding it on cboMember
                 // afterwards proves that the key moved it.
                 w.txtUDLB->setFocus(Qt::OtherFocusReason);
             },
             Qt::Key_M,
             [](test::Harness& h) {
                 auto& w = h.forms->frmUDL();
                 QCOMPARE(QApplication::focusWidget(), w.cboMember);
                 QCOMPARE(w.cboMember->currentIndex(), 0);
             }},
            {"Alt+D of a window with no key code of its own presses its button",
             [](test::Harness& h) { h.forms->refer<DesignProbe>(); }, Qt::Key_D,
             [](test::Harness& h) { QCOMPARE(h.forms->refer<DesignProbe>().presses, 1); }},
        };
        for (const Case& c : cases) {
            // The checks sit in shared lambdas, so the log needs the row's name to tell which case
            // failed.
            qInfo() << c.name;
            test::Harness h;
            activate(h);
            c.open(h);
            press(h, c.key);
            // Comes before the row's own check, so that a menu opened by mistake is reported and
            // closed first.
            QCOMPARE(openMenu(), QString());
            c.check(h);
        }
    }

    // A window opened from the menu takes the keys at once, in its first control, also when
    // the main window is activated again afterwards (as the menu's closing does on a desktop).
    void aNewChildHasTheFocusInItsFirstControl() {
        struct Case {
            const char* name;
            // A plain function pointer is enough, since the lambdas in the table capture nothing.
            QAction* (*item)(app::frmCorvane&);
            const char* first;
        };
        const Case cases[] = {
            {"point load", [](app::frmCorvane& m) { return m.mnuPoint; }, "cboMember"},
            {"distributed load", [](app::frmCorvane& m) { return m.mnuUDL; }, "cboMember"},
            {"joints", [](app::frmCorvane& m) { return m.mnuJoints; }, "cmdBackJoint"},
            {"title", [](app::frmCorvane& m) { return m.mnuTitle; }, "txtProject"},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            test::Harness h;
            // Written before any window is opened, so that the load windows have members to offer.
            h.write("Member.txt", TwoMembers);
            activate(h);
            h.main().mnuMembers->trigger();
            // Typing goes to whatever has the focus, so the text arriving in txtYM shows that the
            // member window took the focus without a click.
            QTest::keyClicks(QApplication::focusWidget(), "205");
            QCOMPARE(h.forms->frmMembers().txtYM->text(), QString("205"));
            c.item(h.main())->trigger();
            // Takes the activation away and gives it back, so the focus must return to the new
            // window's control and not to the member window, which was opened before it.
            QApplication::setActiveWindow(nullptr);
            activate(h);
            test::settle();
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), QString(c.first));
            // The name alone is not enough: both load windows have a cboMember, so the control
            // must also belong to the active child.
            QVERIFY(h.main().mdiArea()->activeSubWindow()->widget()->isAncestorOf(focus));
        }
    }

    // A disabled control keeps its letter: nothing happens, and no menu opens.
    void aDisabledOwnerTakesTheKeyAndDoesNothing() {
        test::Harness h;
        activate(h);
        h.write("Joint.txt", ThreeJoints);
        auto& w = h.forms->frmJoints();
        // Makes sure of the starting point: no row has been selected, so the button that owns the
        // letter R is disabled.
        QVERIFY(!w.cmdRemove->isEnabled());
        press(h, Qt::Key_R);
        QCOMPARE(openMenu(), QString());
        QCOMPARE(h.read("Joint.txt"), ThreeJoints);
    }

    void lettersTheChildDoesNotUseOpenTheMenus() {
        struct Case {
            const char* name;
            std::function<void(test::Harness&)> open;
            Qt::Key key;
            const char* menu;
        };
        // Alt+R appears with no child and again after the joint window is unloaded. In both cases
        // it must reach the Report menu, so a closed window may not hold on to its letters.
        const Case cases[] = {
            {"no child window", [](test::Harness&) {}, Qt::Key_R, "&Report"},
            {"joint window, S", [](test::Harness& h) { h.forms->frmJoints(); }, Qt::Key_S,
             "&Structure"},
            {"member window, H", [](test::Harness& h) { h.forms->frmMembers(); }, Qt::Key_H,
             "&Help"},
            {"the joint window closed again",
             [](test::Harness& h) { h.forms->unload(h.forms->frmJoints()); }, Qt::Key_R, "&Report"},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            test::Harness h;
            activate(h);
            c.open(h);
            press(h, c.key);
            // Menu titles keep their ampersand, so the expected texts carry it too.
            QCOMPARE(openMenu(), QString(c.menu));
        }
    }

    // With a modal message up, the child's letters are not its to take.
    void aModalBoxKeepsTheKeys() {
        test::Harness h;
        activate(h);
        h.write("Joint.txt", ThreeJoints);
        auto& w = h.forms->frmJoints();
        w.ListView1->selectRow(0);
        // Selects a joint first, so that Alt+R would remove it if the key got through. Otherwise
        // the unchanged file would prove nothing.
        w.ListView1_Click();
        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QVERIFY(QApplication::activeModalWidget() == &modal);
        // Sends the key straight to a control of the child instead of using press(), which would
        // aim at whatever has the focus while the modal window is up.
        QTest::keyClick(w.cmdAddJoint, Qt::Key_R, Qt::AltModifier);
        modal.close();
        QCOMPARE(h.read("Joint.txt"), ThreeJoints);
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc include has to
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessKeysTest)
#include "accesskeys_test.moc"
