// The list windows from the keyboard, with key events on the real windows: the description
// reset by Add is typed over however the box is reached again, and a row chosen with the keys
// can be removed as a clicked one can.
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "inputtest.h"

#include <functional>

using namespace corvane;

namespace {

const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

struct Window {
    const char* name;
    const char* file;
    const char* add;
    std::function<input::ListWindow&(test::Harness&)> open;
    std::function<platform::TextBox*(input::ListWindow&)> description;
    // Types what an Add needs beside the description.
    std::function<void(input::ListWindow&)> fill;
    // After two Adds with the descriptions "Left support" and "Middle support".
    std::string added;
};

const Window Windows[] = {
    {"joints", "Joint.txt", "cmdAddJoint",
     [](test::Harness& h) -> input::ListWindow& {
         h.main().mnuJoints->trigger();
         return h.forms->frmJoints();
     },
     [](input::ListWindow& w) { return static_cast<input::frmJoints&>(w).txtDescription; },
     [](input::ListWindow&) {},
     "1,Cantilever,\"Left support\"\r\n 2,Cantilever,\"Middle support\"\r\n"},
    {"members", "Member.txt", "cmdAddJoint",
     [](test::Harness& h) -> input::ListWindow& {
         h.main().mnuMembers->trigger();
         return h.forms->frmMembers();
     },
     [](input::ListWindow& w) { return static_cast<input::frmMembers&>(w).txtMemberD; },
     [](input::ListWindow& w) {
         auto& m = static_cast<input::frmMembers&>(w);
         test::typeInto(m.txtYM, "205");
         test::typeInto(m.txtMI, "0.5");
         test::typeInto(m.txtLength, "6");
     },
     // After the two members the load windows need.
     "1,205,0.5,6,\"None\"\r\n2,205,0.5,4,\"None\"\r\n3,205,0.5,6,\"Left support\"\r\n"
     " 4,205,0.5,6,\"Middle support\"\r\n"},
    {"point loads", "Point.txt", "cmdAdd",
     [](test::Harness& h) -> input::ListWindow& {
         h.main().mnuPoint->trigger();
         return h.forms->frmPoint();
     },
     [](input::ListWindow& w) { return static_cast<input::frmPoint&>(w).txtPtD; },
     [](input::ListWindow& w) { test::typeInto(static_cast<input::frmPoint&>(w).txtPtLoad, "10"); },
     "1,0,10,\"Left support\"\r\n 1,0,10,\"Middle support\"\r\n"},
    {"distributed loads", "UDL.txt", "cmdAdd",
     [](test::Harness& h) -> input::ListWindow& {
         h.main().mnuUDL->trigger();
         return h.forms->frmUDL();
     },
     [](input::ListWindow& w) { return static_cast<input::frmUDL&>(w).txtUDLD; },
     [](input::ListWindow& w) { test::typeInto(static_cast<input::frmUDL&>(w).txtUDLB, "4"); },
     "1,0,4,0,0,\"Left support\"\r\n 1,0,4,0,0,\"Middle support\"\r\n"},
};

QWidget* focused() {
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), key, modifiers);
    test::settle();
}

// Tab (or Shift+Tab) until the control has the focus, as a user moves through the window.
void tabTo(QWidget* control, Qt::Key key = Qt::Key_Tab) {
    for (int i = 0; i < 20 && focused() != control; ++i)
        press(key);
    QCOMPARE(focused(), control);
}

} // namespace

class ListKeysTest : public QObject {
    Q_OBJECT
private slots:
    // A description, Alt+A, the box reached again, the next description: each joint, member or
    // load has the description typed for it, never "None" in front of it.
    void theResetDescriptionIsTypedOver() {
        struct Way {
            const char* name;
            std::function<void(QWidget* add, platform::TextBox* box)> reach;
        };
        const Way ways[] = {
            {"from where the Add left the focus, with Tab",
             [](QWidget*, platform::TextBox* box) { tabTo(box); }},
            {"with Shift+Tab from the Add button",
             [](QWidget* add, platform::TextBox* box) {
                 tabTo(add);
                 tabTo(box, Qt::Key_Backtab);
             }},
            {"and clicked while it has the focus",
             [](QWidget*, platform::TextBox* box) {
                 tabTo(box);
                 QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                 test::settle();
             }},
        };
        for (const Window& c : Windows) {
            for (const Way& way : ways) {
                qInfo() << c.name << way.name;
                test::Harness h;
                h.write("Member.txt", TwoMembers);
                test::activate(h);
                input::ListWindow& w = c.open(h);
                platform::TextBox* box = c.description(w);
                auto* add = test::control<QPushButton>(&w, c.add);
                c.fill(w);
                box->setFocus(Qt::TabFocusReason);
                QCOMPARE(box->selectedText(), QString("None"));
                QTest::keyClicks(box, "Left support");
                press(Qt::Key_A, Qt::AltModifier);
                QCOMPARE(box->text(), QString("None"));
                way.reach(add, box);
                QCOMPARE(box->selectedText(), QString("None"));
                QTest::keyClicks(focused(), "Middle support");
                press(Qt::Key_A, Qt::AltModifier);
                QCOMPARE(h.read(c.file), c.added);
            }
        }
    }

    // The records shown by the rows chosen with the keys are removed with Alt+R: Remove is
    // enabled by the choice, as by a click.
    void aRowChosenWithTheKeysCanBeRemoved() {
        struct Lists {
            const char* name;
            std::function<input::ListWindow&(test::Harness&)> open;
            std::function<platform::TextBox*(input::ListWindow&)> description;
            const char* file;
            std::string records;
            // What stays when the first, the second or the last row is removed.
            std::string without[3];
        };
        const Lists lists[] = {
            {"joints",
             Windows[0].open,
             Windows[0].description,
             "Joint.txt",
             " 1,Fixed,\"A\"\r\n 2,Continuous,\"B\"\r\n 3,Pin Jointed,\"C\"\r\n",
             {" 1,Continuous,\"B\"\r\n 2,Pin Jointed,\"C\"\r\n",
              " 1,Fixed,\"A\"\r\n 2,Pin Jointed,\"C\"\r\n",
              " 1,Fixed,\"A\"\r\n 2,Continuous,\"B\"\r\n"}},
            {"members",
             Windows[1].open,
             Windows[1].description,
             "Member.txt",
             " 1,205,0.5,6,\"A\"\r\n 2,205,0.5,4,\"B\"\r\n 3,205,0.5,5,\"C\"\r\n",
             {" 1,205,0.5,4,\"B\"\r\n 2,205,0.5,5,\"C\"\r\n",
              " 1,205,0.5,6,\"A\"\r\n 2,205,0.5,5,\"C\"\r\n",
              " 1,205,0.5,6,\"A\"\r\n 2,205,0.5,4,\"B\"\r\n"}},
            {"point loads",
             Windows[2].open,
             Windows[2].description,
             "Point.txt",
             " 1,1,10,\"A\"\r\n 1,2,10,\"B\"\r\n 2,1,5,\"C\"\r\n",
             {"1,2,10,\"B\"\r\n2,1,5,\"C\"\r\n", "1,1,10,\"A\"\r\n2,1,5,\"C\"\r\n",
              "1,1,10,\"A\"\r\n1,2,10,\"B\"\r\n"}},
            {"distributed loads",
             Windows[3].open,
             Windows[3].description,
             "UDL.txt",
             " 1,0,4,10,10,\"A\"\r\n 2,0,2,5,5,\"B\"\r\n 2,1,3,5,5,\"C\"\r\n",
             {"2,0,2,5,5,\"B\"\r\n2,1,3,5,5,\"C\"\r\n", "1,0,4,10,10,\"A\"\r\n2,1,3,5,5,\"C\"\r\n",
              "1,0,4,10,10,\"A\"\r\n2,0,2,5,5,\"B\"\r\n"}},
        };
        struct Key {
            const char* name;
            QList<Qt::Key> keys;
            int removed; // the row, from the last one selected when the window opens
        };
        const Key keys[] = {
            {"Up", {Qt::Key_Up}, 1},
            {"Up twice, then Down", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, 1},
            {"Home", {Qt::Key_Home}, 0},
            {"Page Up", {Qt::Key_PageUp}, 0},
            {"End", {Qt::Key_End}, 2},
        };
        for (const Lists& c : lists) {
            for (const Key& k : keys) {
                qInfo() << c.name << k.name;
                test::Harness h;
                h.write("Member.txt", TwoMembers);
                h.write(c.file, c.records);
                test::activate(h);
                input::ListWindow& w = c.open(h);
                // Entering the next record disables Remove; Tab goes on to the list.
                c.description(w)->setFocus(Qt::TabFocusReason);
                QVERIFY(!w.cmdRemove->isEnabled());
                tabTo(w.ListView1);
                QVERIFY(!w.cmdRemove->isEnabled());
                for (Qt::Key key : k.keys)
                    press(key);
                QVERIFY(w.cmdRemove->isEnabled());
                press(Qt::Key_R, Qt::AltModifier);
                QCOMPARE(h.read(c.file), c.without[k.removed]);
            }
        }
    }

    // Moving the focus into the list chooses no row: Remove stays as it was.
    void tabbingIntoTheListEnablesNothing() {
        test::Harness h;
        h.write("Joint.txt", " 1,Fixed,\"A\"\r\n 2,Fixed,\"B\"\r\n");
        test::activate(h);
        auto& w = Windows[0].open(h);
        tabTo(w.ListView1);
        press(Qt::Key_Tab);
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), static_cast<QWidget*>(w.ListView1));
        QVERIFY(!w.cmdRemove->isEnabled());
    }
};

QTEST_MAIN(ListKeysTest)
#include "listkeys_test.moc"
