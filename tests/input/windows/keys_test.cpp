// Keys in the input windows as a user presses them: what the number boxes' filters discard
// (Ctrl combinations included) and what they keep, the "M" of the member choice, and choosing
// the member that is already chosen. The clipboard is used for copy and paste.
#include "design/windows/frmBeamDimensions.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "inputtest.h"
#include "results/windows/frmOptions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>

#include <functional>

using namespace corvane;

namespace {

const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";
const std::string OneMember = " 1,205,0.5,6,\"None\"\r\n";

QString focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

struct Box {
    const char* window;
    std::function<platform::TextBox*(test::Harness&)> open;
};

const Box NumberBoxes[] = {
    {"member window, E", [](test::Harness& h) { return h.forms->frmMembers().txtYM; }},
    {"point-load window, P", [](test::Harness& h) { return h.forms->frmPoint().txtPtLoad; }},
    {"distributed-load window, w1", [](test::Harness& h) { return h.forms->frmUDL().txtUDLw1; }},
    {"distributed-load window, a", [](test::Harness& h) { return h.forms->frmUDL().txtUdlA; }},
    {"plotting options, sections",
     [](test::Harness& h) { return h.forms->frmOptions().txtDivision; }},
};

// Every box of the windows that filters its keys, one of each kind beside the number boxes:
// whether a letter gets through its filter.
struct FilteredBox {
    const char* window;
    std::function<platform::TextBox*(test::Harness&)> open;
    bool takesLetters;
};

const FilteredBox FilteredBoxes[] = {
    {"member window, E", [](test::Harness& h) { return h.forms->frmMembers().txtYM; }, false},
    {"member window, I", [](test::Harness& h) { return h.forms->frmMembers().txtMI; }, false},
    {"member window, L", [](test::Harness& h) { return h.forms->frmMembers().txtLength; }, false},
    {"member window, description",
     [](test::Harness& h) { return h.forms->frmMembers().txtMemberD; }, true},
    {"point-load window, a", [](test::Harness& h) { return h.forms->frmPoint().txtPtA; }, false},
    {"point-load window, P", [](test::Harness& h) { return h.forms->frmPoint().txtPtLoad; }, false},
    {"distributed-load window, a", [](test::Harness& h) { return h.forms->frmUDL().txtUdlA; },
     false},
    {"distributed-load window, b", [](test::Harness& h) { return h.forms->frmUDL().txtUDLB; },
     false},
    {"distributed-load window, w1", [](test::Harness& h) { return h.forms->frmUDL().txtUDLw1; },
     false},
    {"distributed-load window, w2", [](test::Harness& h) { return h.forms->frmUDL().txtUDLw2; },
     false},
    {"plotting options, sections",
     [](test::Harness& h) { return h.forms->frmOptions().txtDivision; }, false},
    {"beam dimensions, breadth",
     [](test::Harness& h) { return h.forms->frmBeamDimensions().txtBreadth; }, true},
    {"beam dimensions, fyv", [](test::Harness& h) { return h.forms->frmBeamDimensions().txtfyv; },
     true},
};

// Chooses item index of the open list as the user does, by mouse or by keyboard.
void choose(QComboBox* combo, int index, bool byMouse) {
    combo->setFocus(Qt::OtherFocusReason);
    if (byMouse) {
        QTest::mouseClick(combo, Qt::LeftButton);
    } else {
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    }
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->setCurrentIndex(item);
    if (byMouse) {
        // The list ignores a release that comes as quickly as the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    } else {
        QTest::keyClick(view, Qt::Key_Return);
    }
    test::settle();
    QVERIFY(!view->window()->isVisible());
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    // Undo, cut, redo and word deletions would change the number behind the filter and run
    // its change handler; the filter names none of them.
    void numberBoxesDiscardEveryKeyTheFilterDoesNotName() {
        const QList<QPair<const char*, QKeyCombination>> keys{
            {"Ctrl+Z", Qt::CTRL | Qt::Key_Z},
            {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
            {"Ctrl+Y", Qt::CTRL | Qt::Key_Y},
            {"Ctrl+X", Qt::CTRL | Qt::Key_X},
            {"Shift+Delete", Qt::SHIFT | Qt::Key_Delete},
            {"Ctrl+Backspace", Qt::CTRL | Qt::Key_Backspace},
            {"Ctrl+Delete", Qt::CTRL | Qt::Key_Delete},
            {"Ctrl+K", Qt::CTRL | Qt::Key_K},
            {"Ctrl+1", Qt::CTRL | Qt::Key_1},
        };
        for (const Box& b : NumberBoxes) {
            for (const auto& [name, key] : keys) {
                qInfo() << b.window << name;
                test::Harness h;
                h.write("Member.txt", TwoMembers);
                test::activate(h);
                platform::TextBox* box = b.open(h);
                test::typeInto(box, "12.5");
                box->selectAll();
                h.session->ProjectModified = 0;
                QSignalSpy changes(box, &QLineEdit::textChanged);
                QTest::keyClick(box, key.key(), key.keyboardModifiers());
                QCOMPARE(box->text(), QString("12.5"));
                QCOMPARE(changes.count(), 0);
                QCOMPARE(h.session->ProjectModified, 0);
            }
        }
    }

    // Ctrl+A selects the whole text and changes nothing; what is typed next replaces it, through
    // the filter.
    void selectAllThenTypeReplacesTheText() {
        for (const FilteredBox& b : FilteredBoxes) {
            qInfo() << b.window;
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            test::activate(h);
            platform::TextBox* box = b.open(h);
            test::typeInto(box, "12.5");
            QTest::keyClick(box, Qt::Key_Home);
            h.session->ProjectModified = 0;
            QSignalSpy changes(box, &QLineEdit::textChanged);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(box->selectedText(), QString("12.5"));
            QCOMPARE(changes.count(), 0);
            QCOMPARE(h.session->ProjectModified, 0);
            QTest::keyClicks(box, "7");
            QCOMPARE(box->text(), QString("7"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, "x");
            QCOMPARE(box->text(), QString(b.takesLetters ? "x" : "7"));
        }
    }

    // Copy stays; paste goes through the filter; the caret keys and Delete still edit.
    void copyPasteAndTheCaretKeysStay() {
        for (const Box& b : NumberBoxes) {
            qInfo() << b.window;
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            test::activate(h);
            platform::TextBox* box = b.open(h);
            test::typeInto(box, "12.5");
            box->selectAll();
            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QString("12.5"));
            QApplication::clipboard()->setText("7a");
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), QString("12.5"));
            QApplication::clipboard()->setText("7");
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), QString("7"));
            test::typeInto(box, "12.5");
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Right);
            QTest::keyClicks(box, "3");
            QCOMPARE(box->text(), QString("23.5"));
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            QCOMPARE(box->selectedText(), QString("5"));
        }
    }

    // "M" in the member choice moves to the a box; the member shown stays the chosen one, and
    // the letter lands nowhere.
    void theMKeyOfTheMemberChoiceOnlyMovesTheFocus() {
        for (Qt::KeyboardModifiers shift :
             {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
            for (int chosen : {0, 1}) {
                test::Harness h;
                h.write("Member.txt", TwoMembers);
                test::activate(h);
                auto& w = h.forms->frmUDL();
                w.cboMember->setCurrentIndex(chosen);
                w.cboMember->setFocus(Qt::TabFocusReason);
                QTest::keyClick(w.cboMember, Qt::Key_M, shift);
                QCOMPARE(focused(), QString("txtUdlA"));
                QCOMPARE(w.cboMember->currentIndex(), chosen);
                QCOMPARE(w.txtUdlA->text(), QString());
                QTest::keyClicks(w.txtUdlA, "1");
                test::typeInto(w.txtUDLB, "2");
                QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
                QCOMPARE(h.read("UDL.txt"),
                         std::string(" ") + char('1' + chosen) + ",1,2,0,0,\"None\"\r\n");
            }
        }
        // Other keys still reach the list.
        test::Harness h;
        h.write("Member.txt", TwoMembers);
        test::activate(h);
        auto& w = h.forms->frmUDL();
        w.cboMember->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cboMember, Qt::Key_Down);
        QCOMPARE(w.cboMember->currentIndex(), 1);
        QCOMPARE(focused(), QString("cboMember"));
    }

    // With one member, choosing it is the only way to choose one: after an Add has cleared
    // the drawing, the choice draws the load again.
    void choosingTheChosenMemberDraws() {
        for (bool byMouse : {true, false}) {
            {
                qInfo() << "point load" << (byMouse ? "mouse" : "keyboard");
                test::Harness h;
                h.write("Member.txt", OneMember);
                test::activate(h);
                auto& w = h.forms->frmPoint();
                test::typeInto(w.txtPtA, "1.5");
                test::typeInto(w.txtPtLoad, "10");
                QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
                QVERIFY(w.picPt->primitives().empty());
                choose(w.cboMember, 0, byMouse);
                QCOMPARE(w.cboMember->currentIndex(), 0);
                QCOMPARE(test::countLines(w.picPt), 4);
            }
            {
                qInfo() << "distributed load" << (byMouse ? "mouse" : "keyboard");
                test::Harness h;
                h.write("Member.txt", OneMember);
                test::activate(h);
                auto& w = h.forms->frmUDL();
                test::typeInto(w.txtUdlA, "1");
                test::typeInto(w.txtUDLB, "2");
                test::typeInto(w.txtUDLw1, "5");
                test::typeInto(w.txtUDLw2, "5");
                QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
                QVERIFY(w.picUDL->primitives().empty());
                choose(w.cboMember, 0, byMouse);
                QVERIFY(test::countLines(w.picUDL) > 4);
            }
        }
    }

    // A choice that changes the member draws once, not twice.
    void choosingAnotherMemberDrawsOnce() {
        for (bool byMouse : {true, false}) {
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            test::activate(h);
            auto& w = h.forms->frmPoint();
            test::typeInto(w.txtPtA, "1.5");
            test::typeInto(w.txtPtLoad, "10");
            w.picPt->Cls();
            choose(w.cboMember, 1, byMouse);
            QCOMPARE(w.cboMember->currentIndex(), 1);
            QCOMPARE(test::countLines(w.picPt), 4);
            QCOMPARE(test::printed(w.picPt).last(), QString("L =  4         Member  2 "));
        }
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
