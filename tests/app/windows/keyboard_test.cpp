// The keyboard across the windows, with key events as a user presses them: a window hidden by
// its Ok and shown again takes the keys where they were, Return presses the focused button,
// and a label's access key only moves the focus, also when the control after it is a button.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/frmMisc.h"
#include "design/windows/frmShearResistance.h"
#include "design/windows/frmSteelArea.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmTitle.h"
#include "input/windows/frmUDL.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmOptions.h"
#include "support/harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {

void activate(test::Harness& h) {
    h.main().show();
    QApplication::setActiveWindow(&h.main());
    h.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.main()));
}

// Where the keys go: the focused control, or the main window when no control has the focus.
QWidget* keyTarget(test::Harness& h) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &h.main();
}

void press(test::Harness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(h), key, modifiers);
    test::settle();
}

void type(test::Harness& h, const QString& text) {
    QTest::keyClicks(keyTarget(h), text);
    test::settle();
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(none)");
}

const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

// A window that its Ok hides: how to show it, the boxes it has, and the key of its Ok.
struct HidingWindow {
    const char* name;
    std::function<app::Form&(test::Harness&)> show;
    QStringList boxes;
    Qt::Key ok;
};

const HidingWindow HidingWindows[] = {
    {"title",
     [](test::Harness& h) -> app::Form& {
         h.main().mnuTitle->trigger();
         return h.forms->frmTitle();
     },
     {"txtProject", "txtDesigner", "txtBeamName"},
     Qt::Key_O},
    {"plotting options",
     [](test::Harness& h) -> app::Form& {
         h.main().mnuOptions->trigger();
         return h.forms->frmOptions();
     },
     {"txtDivision", "txtPlaces"},
     Qt::Key_O},
    {"miscellaneous properties",
     [](test::Harness& h) -> app::Form& {
         h.main().mnuMiscellaneous->trigger();
         return h.forms->frmMisc();
     },
     {"txtCover", "txtLinks", "txthagg"},
     Qt::Key_O},
};

QStringList texts(app::Form& w, const QStringList& boxes) {
    QStringList result;
    for (const QString& name : boxes)
        result << w.findChild<QLineEdit*>(name)->text();
    return result;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Ok from any box, the menu again, a digit typed: it replaces the text of the box that had
    // the focus, and no other. Between the two, typing reaches no box of the hidden window.
    void aWindowShownAgainTakesTheKeysWhereItLeftThem() {
        for (const HidingWindow& c : HidingWindows) {
            for (const QString& name : c.boxes) {
                qInfo() << c.name << name;
                test::Harness h;
                activate(h);
                app::Form& w = c.show(h);
                auto* box = w.findChild<QLineEdit*>(name);
                QVERIFY(box);
                // Reached from the keyboard, as the user gets there: Tab from the first control.
                while (QApplication::focusWidget() != box) {
                    press(h, Qt::Key_Tab);
                    QVERIFY(w.isAncestorOf(QApplication::focusWidget()));
                }
                const QStringList before = texts(w, c.boxes);
                press(h, c.ok, Qt::AltModifier);
                QVERIFY(!w.isShown());
                type(h, "4");
                QCOMPARE(texts(w, c.boxes), before);

                c.show(h);
                QVERIFY(w.isShown());
                QCOMPARE(focusName(), name);
                QCOMPARE(box->selectedText(), box->text());
                type(h, "12");
                QStringList expected = before;
                expected[c.boxes.indexOf(name)] = "12";
                QCOMPARE(texts(w, c.boxes), expected);
            }
        }
    }

    // The report window hides from its own menu; it comes back with the focus on the control
    // that had it.
    void theReportWindowShownAgainHasItsFocusBack() {
        test::Harness h;
        activate(h);
        h.main().mnuView->trigger();
        auto& report = h.forms->frmReport();
        report.cmdWP->setFocus(Qt::TabFocusReason);
        report.mnufileexit->trigger();
        test::settle();
        QVERIFY(!report.isShown());
        h.main().mnuView->trigger();
        test::settle();
        QCOMPARE(focusName(), QString("cmdWP"));
    }

    // A window hidden or closed with the focus in it hands the keys to the window that was
    // active before it, where they were.
    void theKeysGoBackToTheWindowActiveBefore() {
        struct Case {
            const char* name;
            std::function<void(test::Harness&)> leave;
        };
        const Case cases[] = {
            {"the title hidden by its Ok",
             [](test::Harness& h) { press(h, Qt::Key_O, Qt::AltModifier); }},
            {"the title closed", [](test::Harness& h) { h.forms->frmTitle().frame()->close(); }},
            {"the title closed by the program",
             [](test::Harness& h) { h.forms->unload(h.forms->frmTitle()); }},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            activate(h);
            h.main().mnuMembers->trigger();
            auto& members = h.forms->frmMembers();
            press(h, Qt::Key_Tab);
            QCOMPARE(focusName(), QString("txtMI"));
            h.main().mnuTitle->trigger();
            QCOMPARE(focusName(), QString("txtProject"));
            c.leave(h);
            test::settle();
            QCOMPARE(focusName(), QString("txtMI"));
            type(h, "7");
            QCOMPARE(members.txtMI->text(), QString("7"));
        }
    }

    // New closes every child, newest first: none of them is activated on the way, so no focus
    // handler runs (entering the joint description would mark the project modified).
    void newActivatesNoWindowOnTheWay() {
        test::Harness h;
        activate(h);
        h.main().mnuJoints->trigger();
        h.forms->frmJoints().txtDescription->setFocus(Qt::TabFocusReason);
        h.main().mnuTitle->trigger();
        QCOMPARE(focusName(), QString("txtProject"));
        h.session->ProjectModified = 0;
        h.main().mnuNew->trigger();
        test::settle();
        QVERIFY(!h.forms->loadedOrNull<input::frmJoints>());
        QCOMPARE(h.session->ProjectModified, 0);
        QCOMPARE(h.messages.shown.size(), std::size_t(0));
    }

    // Typing in the sections box closes the result windows; the keys stay in the box.
    void closingOtherWindowsLeavesTheKeysWhereTheyAre() {
        test::Harness h;
        activate(h);
        h.forms->frmAnalysis();
        h.forms->frmMembers();
        h.main().mnuOptions->trigger();
        auto& options = h.forms->frmOptions();
        while (QApplication::focusWidget() != options.txtDivision)
            press(h, Qt::Key_Tab);
        press(h, Qt::Key_End);
        type(h, "2");
        QVERIFY(!h.forms->loadedOrNull<analysis::frmAnalysis>());
        QCOMPARE(focusName(), QString("txtDivision"));
        type(h, "5");
        QCOMPARE(options.txtDivision->text(), QString("1025"));
    }

    // Return, and Enter of the number pad, press the button that has the focus, in any window.
    void returnPressesTheFocusedButton() {
        struct Case {
            const char* name;
            std::function<QAbstractButton*(test::Harness&)> open;
            std::function<void(test::Harness&)> check;
        };
        const Case cases[] = {
            {"Next of the joint window",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmJoints().cmdNextJoint; },
             [](test::Harness& h) {
                 QCOMPARE(h.forms->frmJoints().lblJoint->text(), QString("Pin Jointed"));
             }},
            {"Add of the joint window",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmJoints().cmdAddJoint; },
             [](test::Harness& h) {
                 QCOMPARE(h.read("Joint.txt"), std::string(" 1,Cantilever,\"None\"\r\n"));
             }},
            {"Ok of the title window",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmTitle().cmdOK; },
             [](test::Harness& h) { QVERIFY(!h.forms->frmTitle().isShown()); }},
            {"Change of the plotting options",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmOptions().cmdChangeM; },
             [](test::Harness& h) {
                 QCOMPARE(h.forms->frmOptions().lblMOption->text(), QString("Option A"));
             }},
            {"Ok of the miscellaneous properties",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmMisc().cmdOK; },
             [](test::Harness& h) { QVERIFY(!h.forms->frmMisc().isShown()); }},
            {"Diagram of the member window",
             [](test::Harness& h) -> QAbstractButton* { return h.forms->frmMembers().cmdDiagram; },
             [](test::Harness& h) { QVERIFY(h.forms->loadedOrNull<input::frmDiagram>()); }},
        };
        const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
        for (const Case& c : cases) {
            for (const auto& [key, modifiers] : keys) {
                qInfo() << c.name << (key == Qt::Key_Return ? "Return" : "Enter");
                test::Harness h;
                h.write("Member.txt", TwoMembers);
                activate(h);
                QAbstractButton* button = c.open(h);
                button->setFocus(Qt::TabFocusReason);
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                press(h, key, modifiers);
                QCOMPARE(clicks.count(), 1);
                c.check(h);
            }
        }
    }

    // Return with Ctrl or Alt held is no press.
    void returnWithAModifierPressesNothing() {
        for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
            test::Harness h;
            activate(h);
            auto& joints = h.forms->frmJoints();
            joints.cmdAddJoint->setFocus(Qt::TabFocusReason);
            press(h, Qt::Key_Return, modifier);
            QCOMPARE(h.read("Joint.txt"), std::string());
        }
    }

    // Alt+B and Alt+S of the plotting options go to the Change buttons and press nothing: the
    // convention stays, the results stay open, the diagram menus stay enabled. Return there
    // then changes it.
    void aLabelsAccessKeyOnlyMovesTheFocusToTheButtonAfterIt() {
        struct Case {
            Qt::Key key;
            const char* button;
            const char* label;
        };
        const Case cases[] = {
            {Qt::Key_B, "cmdChangeM", "lblMOption"},
            {Qt::Key_S, "cmdChangeS", "lblSOption"},
        };
        for (const Case& c : cases) {
            qInfo() << c.button;
            test::Harness h;
            activate(h);
            h.main().mnuContinuous->setEnabled(true);
            h.main().mnuSingle->setEnabled(true);
            h.forms->frmAnalysis();
            h.main().mnuOptions->trigger();
            auto& options = h.forms->frmOptions();
            auto* option = options.findChild<QLabel*>(c.label);
            press(h, c.key, Qt::AltModifier);
            QCOMPARE(focusName(), QString(c.button));
            QCOMPARE(option->text(), QString("Option B"));
            QVERIFY(h.forms->loadedOrNull<analysis::frmAnalysis>());
            QVERIFY(h.main().mnuContinuous->isEnabled());
            QVERIFY(h.main().mnuSingle->isEnabled());

            press(h, Qt::Key_Return);
            QCOMPARE(option->text(), QString("Option A"));
            QVERIFY(!h.forms->loadedOrNull<analysis::frmAnalysis>());
        }
    }

    // Every label of every window whose buddy is a button: its access key leaves the button
    // unpressed, with the focus on it.
    void noLabelPressesItsButton() {
        const std::function<app::Form&(app::Forms&)> windows[] = {
            [](app::Forms& f) -> app::Form& { return f.frmTitle(); },
            [](app::Forms& f) -> app::Form& { return f.frmJoints(); },
            [](app::Forms& f) -> app::Form& { return f.frmMembers(); },
            [](app::Forms& f) -> app::Form& { return f.frmDiagram(); },
            [](app::Forms& f) -> app::Form& { return f.frmPoint(); },
            [](app::Forms& f) -> app::Form& { return f.frmUDL(); },
            [](app::Forms& f) -> app::Form& { return f.frmAnalysis(); },
            [](app::Forms& f) -> app::Form& { return f.frmOptions(); },
            [](app::Forms& f) -> app::Form& { return f.frmBeamDimensions(); },
            [](app::Forms& f) -> app::Form& { return f.frmBeamDesign(); },
            [](app::Forms& f) -> app::Form& { return f.frmMisc(); },
            [](app::Forms& f) -> app::Form& { return f.frmReport(); },
            [](app::Forms& f) -> app::Form& { return f.frmPrintOptions(); },
            [](app::Forms& f) -> app::Form& { return f.frmSteelArea(); },
            [](app::Forms& f) -> app::Form& { return f.frmShearResistance(); },
        };
        int labels = 0;
        for (const auto& open : windows) {
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            activate(h);
            app::Form& w = open(*h.forms);
            w.Show();
            test::settle();
            for (QLabel* label : w.findChildren<QLabel*>()) {
                auto* button = qobject_cast<QAbstractButton*>(label->buddy());
                const QKeySequence mnemonic = QKeySequence::mnemonic(label->text());
                if (!button || mnemonic.isEmpty())
                    continue;
                qInfo() << w.objectName() << label->objectName();
                ++labels;
                w.Show();
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                press(h, mnemonic[0].key(), Qt::AltModifier);
                QCOMPARE(clicks.count(), 0);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
            }
        }
        // The two of the plotting options at least.
        QVERIFY(labels >= 2);
    }

    // Alt with a letter that no control of the window and no menu owns types nothing.
    void anAltLetterNobodyOwnsTypesNothing() {
        test::Harness h;
        activate(h);
        h.main().mnuTitle->trigger();
        auto& title = h.forms->frmTitle();
        QCOMPARE(focusName(), QString("txtProject"));
        press(h, Qt::Key_B, Qt::AltModifier);
        press(h, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(title.txtProject->text(), QString("Untitled"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
