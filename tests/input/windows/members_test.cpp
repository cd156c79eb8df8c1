/*
 * Drives the members form with simulated keys, clicks, pastes and focus changes, then checks the
 * boxes, the list, the focus, ProjectModified and the text of Member.txt. The tests build their
 * own Harness, write Member.txt first where members should exist, and get the form through open().
 * A click on cmdAddJoint, or Enter in the description, turns the boxes into a record. Typing sets
 * ProjectModified too, so a test that asks what another action does to it puts it back to 0 just
 * before.
 */
#include "input/windows/frmDiagram.h"
#include "input/windows/frmMembers.h"
#include "inputtest.h"

using namespace corvane;
using input::frmMembers;

namespace {

// The list is expected to be filled when the form is returned, so existing members have to be in
// Member.txt before this call. The form is reached through h.forms: keep h alive as long as the
// reference.
frmMembers& open(test::Harness& h) {
    test::activate(h);
    return h.forms->frmMembers();
}

// Types into the three boxes, so their key filters apply, and replaces what they held. The
// description is left alone; a test that wants something other than "None" types it separately.
void fill(frmMembers& w, const QString& e, const QString& i, const QString& l) {
    test::typeInto(w.txtYM, e);
    test::typeInto(w.txtMI, i);
    test::typeInto(w.txtLength, l);
}

} // namespace

class MembersTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithEmptyBoxesAndTheFocusInE() {
        test::Harness h;
        h.write("Member.txt", " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n");
        auto& w = open(h);
        QCOMPARE(w.windowTitle(), QString("Members"));
        QCOMPARE(QApplication::focusWidget(), w.txtYM);
        QVERIFY(w.txtYM->text().isEmpty() && w.txtMI->text().isEmpty());
        QCOMPARE(w.txtMemberD->text(), QString("None"));
        QCOMPARE(w.lblMI->text(), QString("Moment of Inerrtia, I"));
        // Remove is disabled although the last row, Member 2, is selected on opening: that
        // selection alone does not enable it.
        QVERIFY(!w.cmdRemove->isEnabled());
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Member  1|205|0.5|6|None", "Member  2|205|0.5|4|None"}));
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  2"));
        QCOMPARE(h.session->ProjectModified, 0);
        test::shoot(w.frame(), "members");
    }

    void aZeroEIOrLIsRefusedWithoutAMessage() {
        test::Harness h;
        auto& w = open(h);
        // In these cases at least one number reads as zero: an empty box, "0", "0.0" or a lone
        // point is enough, whichever box it is in.
        struct Case {
            const char *e, *i, *l;
        } cases[] = {{"", "0.5", "6"},  {"205", "0", "6"},   {"205", "0.5", "."},
                     {"0.0", "1", "6"}, {"205", "0.5", "0"}, {"", "", ""}};
        for (const Case& c : cases) {
            fill(w, c.e, c.i, c.l);
            // fill() has just marked the project, so the reset makes the check below speak for the
            // click alone.
            h.session->ProjectModified = 0;
            QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
            QCOMPARE(h.read("Member.txt"), std::string());
            QCOMPARE(QApplication::focusWidget(), w.txtYM);
            QCOMPARE(w.txtYM->text(), QString(c.e));
            QCOMPARE(h.session->ProjectModified, 0);
        }
        QVERIFY(h.messages.shown.empty());
    }

    void theNumberBoxesTakeOnlyDigitsAndPointsTypedOrPasted() {
        // Pasting goes through the clipboard.
        test::Harness h;
        auto& w = open(h);
        struct Case {
            const char* keys;
            const char* shown;
        } typed[] = {{"2a0-5", "205"}, {"2..5", "2..5"}, {"1E5", "15"}, {" 7,", "7"}};
        // Typed keys are filtered one at a time and the rest gets through: "2a0-5" loses the a and
        // the minus and leaves 205, and "1E5" becomes 15.
        for (const Case& c : typed) {
            test::typeInto(w.txtMI, c.keys);
            QCOMPARE(w.txtMI->text(), QString(c.shown));
        }
        struct Paste {
            const char* text;
            const char* shown;
        } pasted[] = {{"12.5", "12.5"}, {"2,5", "12.5"}, {"-5", "12.5"}, {"3e2", "12.5"}};
        test::typeInto(w.txtYM, "");
        // A paste is taken whole or not at all. The first one leaves 12.5, and the three refused
        // ones must leave that same text, so the order of the table matters.
        for (const Paste& p : pasted) {
            test::pasteInto(w.txtYM, p.text);
            QCOMPARE(w.txtYM->text(), QString(p.shown));
        }
        // Several points are stored as typed; the value reads up to the second one.
        fill(w, "2..5", "1", "3");
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        QCOMPARE(h.read("Member.txt"), std::string(" 1,2..5,1,3,\"None\"\r\n"));
    }

    void theDescriptionRefusesTheDoubleQuoteTypedOrPasted() {
        // Pasting goes through the clipboard.
        test::Harness h;
        auto& w = open(h);
        // The double quote encloses the description in Member.txt, so it must not get into the
        // text. A comma may, because the enclosing quotes keep it in its field.
        test::typeInto(w.txtMemberD, "Span \"A\", east");
        QCOMPARE(w.txtMemberD->text(), QString("Span A, east"));
        test::pasteInto(w.txtMemberD, "the \"long\" one");
        QCOMPARE(w.txtMemberD->text(), QString("Span A, east"));
        test::pasteInto(w.txtMemberD, "Span B, west");
        QCOMPARE(w.txtMemberD->text(), QString("Span B, west"));
        fill(w, "205", "0.5", "6");
        test::typeInto(w.txtMemberD, "Span \"B\", west");
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        QCOMPARE(h.read("Member.txt"), std::string(" 1,205,0.5,6,\"Span B, west\"\r\n"));
    }

    void enterMovesThroughTheBoxesAndAddsFromTheDescription() {
        test::Harness h;
        auto& w = open(h);
        w.txtYM->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.txtYM, "205");
        test::enter(w.txtYM);
        QCOMPARE(QApplication::focusWidget(), w.txtMI);
        QTest::keyClicks(w.txtMI, "0.5");
        test::enter(w.txtMI);
        QCOMPARE(QApplication::focusWidget(), w.txtLength);
        // L is empty here, yet Enter moves on: the values are looked at on adding, not on the way.
        test::enter(w.txtLength);
        QCOMPARE(QApplication::focusWidget(), w.txtMemberD);
        QCOMPARE(w.txtMemberD->selectedText(), QString("None"));
        // L is still empty: back to E, nothing added.
        test::enter(w.txtMemberD);
        QCOMPARE(QApplication::focusWidget(), w.txtYM);
        QCOMPARE(w.txtYM->selectedText(), QString("205"));
        QCOMPARE(h.read("Member.txt"), std::string());
        test::typeInto(w.txtLength, "6");
        w.txtMemberD->setFocus(Qt::TabFocusReason);
        test::enter(w.txtMemberD);
        QCOMPARE(h.read("Member.txt"), test::golden("member_one.txt"));
        QCOMPARE(QApplication::focusWidget(), w.txtYM);
        QCOMPARE(w.txtYM->selectedText(), QString("205"));
        QCOMPARE(w.txtLength->text(), QString("6"));
        QCOMPARE(w.txtMemberD->text(), QString("None"));
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  1"));
        QVERIFY(!w.txtYM->text().contains('\r'));
    }

    void insertsAfterTheSelectionAndRenumbersOnRemove() {
        test::Harness h;
        auto& w = open(h);
        fill(w, "205", "0.5", "6");
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        // With row 0 selected, the new member goes in as number 2 and the old second one becomes
        // 3.
        test::clickRow(w.ListView1, 0);
        fill(w, "210", "2.5", "4");
        test::typeInto(w.txtMemberD, "Right, span");
        h.session->ProjectModified = 0;
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        QCOMPARE(h.read("Member.txt"), test::golden("members_inserted.txt"));
        QCOMPARE(h.session->ProjectModified, 1);
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  2"));

        // The double-click removes member 1 and the numbers close up: the 210 member goes from 2
        // to 1 and the last one from 3 to 2.
        test::doubleClickRow(w.ListView1, 0);
        QCOMPARE(h.read("Member.txt"),
                 std::string(" 1,210,2.5,4,\"Right, span\"\r\n 2,205,0.5,6,\"None\"\r\n"));
        QVERIFY(w.cmdRemove->isEnabled());
    }

    void everyChangeOfABoxMarksTheProjectButEnteringTheDescriptionDoesNot() {
        test::Harness h;
        auto& w = open(h);
        w.txtMemberD->setFocus(Qt::TabFocusReason);
        QCOMPARE(h.session->ProjectModified, 0);
        for (platform::TextBox* box : {w.txtYM, w.txtMI, w.txtLength, w.txtMemberD}) {
            h.session->ProjectModified = 0;
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, "1");
            QVERIFY2(h.session->ProjectModified == 1, qPrintable(box->objectName()));
        }
    }

    void theRemoveButtonIsDisabledByEnteringTheBoxes() {
        test::Harness h;
        h.write("Member.txt", " 1,205,0.5,6,\"None\"\r\n");
        auto& w = open(h);
        for (QWidget* c : std::initializer_list<QWidget*>{w.txtYM, w.txtMI, w.txtLength,
                                                          w.txtMemberD, w.cmdAddJoint}) {
            // Entering a widget of the list disables Remove, so the row is clicked again on each
            // pass to enable it first.
            test::clickRow(w.ListView1, 0);
            QVERIFY(w.cmdRemove->isEnabled());
            c->setFocus(Qt::TabFocusReason);
            QVERIFY2(!w.cmdRemove->isEnabled(), qPrintable(c->objectName()));
        }
        // The Diagram button leaves it as it is.
        test::clickRow(w.ListView1, 0);
        w.cmdDiagram->setFocus(Qt::TabFocusReason);
        QVERIFY(w.cmdRemove->isEnabled());
    }

    void theDiagramButtonShowsTheStructureDiagram() {
        test::Harness h;
        auto& w = open(h);
        const auto before = h.snapshot();
        QTest::mouseClick(w.cmdDiagram, Qt::LeftButton);
        auto* d = h.forms->loadedOrNull<input::frmDiagram>();
        // QVERIFY leaves the test when it fails, so d is not used as null below.
        QVERIFY(d);
        QVERIFY(d->isShown());
        QCOMPARE(d->windowTitle(), QString("Joints and Members Diagram"));
        QVERIFY(h.snapshot() == before);
        QVERIFY(h.forms->loadedOrNull<frmMembers>());
        test::shoot(&h.main(), "main-with-members-and-diagram");
    }
};

QTEST_MAIN(MembersTest)
#include "members_test.moc"
