/*
 * Drives the point load form and checks the list, the text of Point.txt, the focus,
 * ProjectModified and the arrow drawn in picPt. Member.txt supplies the member choice and the
 * length that scales the drawing, Point.txt the loads in the list. Choosing a member and typing a
 * and P through load() draws the arrow at once; a click on cmdAdd then writes the record. The
 * files have to be in place before the form is asked for, so open() writes both first, and the one
 * test without members sets itself up by hand.
 */
#include "input/windows/frmPoint.h"
#include "inputtest.h"

#include <QComboBox>

using namespace corvane;
using input::frmPoint;
using platform::Primitive;

namespace {

// The fourth field is the length, 6 for member 1 and 4 for member 2, which the drawing test scales
// by.
const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

frmPoint& open(test::Harness& h, const std::string& points = "") {
    h.write("Member.txt", TwoMembers);
    h.write("Point.txt", points);
    test::activate(h);
    return h.forms->frmPoint();
}

// member counts from 1 as in the files, while the combo box counts from 0: member 2 is index 1.
void load(frmPoint& w, int member, const QString& a, const QString& p) {
    w.cboMember->setCurrentIndex(member - 1);
    test::typeInto(w.txtPtA, a);
    test::typeInto(w.txtPtLoad, p);
}

} // namespace

class PointTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheMembersAndTheLoads() {
        test::Harness h;
        // The second record has no space before its number and a comma inside its quotes. Both
        // records must land in the right columns, in file order and not sorted by member.
        auto& w = open(h, " 2,1.5,-10,\"None\"\r\n1,3,5,\"Crane, wheel\"\r\n");
        QCOMPARE(w.windowTitle(), QString("Point Load"));
        QCOMPARE(w.cboMember->count(), 2);
        QCOMPARE(w.cboMember->itemText(1), QString("Member 2"));
        QCOMPARE(w.cboMember->currentIndex(), 0);
        QVERIFY(w.cmdRemove->isEnabled());
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Member  2|1.5|-10|None", "Member  1|3|5|Crane, wheel"}));
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  1"));
        QCOMPARE(w.txtPtD->text(), QString("None"));
        QVERIFY(w.picPt->primitives().empty());
        QCOMPARE(w.picPt->size(), QSize(platform::px(3135), platform::px(1575)));
        QCOMPARE(h.session->ProjectModified, 0);
    }

    void addsAfterTheSelectionAndRemovesWithoutRenumbering() {
        test::Harness h;
        auto& w = open(h);
        load(w, 2, "1.5", "-10");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(h.read("Point.txt"), std::string(" 2,1.5,-10,\"None\"\r\n"));
        QCOMPARE(QApplication::focusWidget(), w.txtPtA);
        QCOMPARE(w.txtPtA->selectedText(), QString("1.5"));
        load(w, 1, "", "5");
        test::typeInto(w.txtPtD, "Mid, span");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(w.txtPtA->text(), QString("0"));
        QCOMPARE(w.txtPtD->text(), QString("None"));
        test::clickRow(w.ListView1, 0);
        QVERIFY(w.cmdRemove->isEnabled());
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(h.read("Point.txt"), test::golden("points_inserted.txt"));
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  1"));
        // Rows 1 and 2 both read "Member  1", so the index is needed to show that the last of the
        // three is selected.
        QCOMPARE(w.ListView1->selectedRow(), 2);
        QVERIFY(!w.cmdRemove->isEnabled());

        // Add has disabled Remove. Clicking the row enables it again, without which the next click
        // would do nothing.
        test::clickRow(w.ListView1, 0);
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(h.read("Point.txt"), test::golden("points_removed.txt"));
        QCOMPARE(h.read("Point.tmp"), h.read("Point.txt"));
        QVERIFY(!w.cmdRemove->isEnabled());
    }

    void aZeroLoadIsRefusedAndTheFocusGoesToA() {
        test::Harness h;
        auto& w = open(h);
        // modified follows whether a had to be rewritten. An empty a or a lone point becomes "0",
        // a change of the box that marks the project even though nothing is added; "2" and "0"
        // stay as they are and leave the flag at 0.
        struct Case {
            const char *a, *p, *aAfter;
            int modified;
        } cases[] = {
            {"", "", "0", 1}, {"2", "0", "2", 0}, {".", "-", "0", 1}, {"0", "0.0", "0", 0}};
        for (const Case& c : cases) {
            load(w, 1, c.a, c.p);
            // The focus is moved away first, so finding it in a shows that the refusal put it
            // there.
            w.txtPtD->setFocus(Qt::TabFocusReason);
            h.session->ProjectModified = 0;
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            QCOMPARE(w.txtPtA->text(), QString(c.aAfter));
            QCOMPARE(QApplication::focusWidget(), w.txtPtA);
            QCOMPARE(h.session->ProjectModified, c.modified);
        }
        QCOMPARE(h.read("Point.txt"), std::string());
        QVERIFY(h.messages.shown.empty());
    }

    void enterStepsAroundTheBoxesAndNeverAdds() {
        test::Harness h;
        auto& w = open(h);
        // Add would accept these values, so the empty file at the end means that Enter did not try
        // to add.
        load(w, 1, "2", "5");
        w.txtPtA->setFocus(Qt::TabFocusReason);
        test::enter(w.txtPtA);
        QCOMPARE(QApplication::focusWidget(), w.txtPtLoad);
        QCOMPARE(w.txtPtLoad->selectedText(), QString("5"));
        test::enter(w.txtPtLoad);
        QCOMPARE(QApplication::focusWidget(), w.txtPtD);
        QCOMPARE(w.txtPtD->selectedText(), QString("None"));
        test::enter(w.txtPtD);
        QCOMPARE(QApplication::focusWidget(), w.txtPtA);
        QCOMPARE(h.read("Point.txt"), std::string());
        QCOMPARE(w.txtPtA->text(), QString("2"));
    }

    void keyFiltersHoldForTypedAndPastedText() {
        // Pasting goes through the clipboard.
        test::Harness h;
        auto& w = open(h);
        struct Case {
            platform::TextBox* box;
            const char* keys;
            const char* shown;
        } cases[] = {{w.txtPtA, "-1.5x", "1.5"},
                     {w.txtPtLoad, "1-2", "1-2"},
                     {w.txtPtLoad, "-10", "-10"},
                     {w.txtPtLoad, "5kN", "5"},
                     {w.txtPtD, "a \"b\"", "a b"}};
        for (const Case& c : cases) {
            test::typeInto(c.box, c.keys);
            QCOMPARE(c.box->text(), QString(c.shown));
        }
        test::typeInto(w.txtPtLoad, "7");
        // An unfit character refuses the whole paste, where the typed "5kN" above still gave 5.
        // The 7 put in first shows that the old text is kept.
        for (const char* refused : {"2,5", "-5 kN", "1e3"}) {
            test::pasteInto(w.txtPtLoad, refused);
            QCOMPARE(w.txtPtLoad->text(), QString("7"));
        }
        test::pasteInto(w.txtPtLoad, "-2.5");
        QCOMPARE(w.txtPtLoad->text(), QString("-2.5"));
        test::typeInto(w.txtPtA, "1");
        test::pasteInto(w.txtPtA, "-5");
        QCOMPARE(w.txtPtA->text(), QString("1"));
    }

    void drawsTheArrowOnTheChosenMemberWithItsLegend() {
        test::Harness h;
        auto& w = open(h);
        load(w, 2, "1.5", "-10");
        // The member is drawn from 100 to 3035, 2935 units for its length of 4, so a = 1.5 falls
        // at 2935 / 4 * 1.5 + 100 = 1200.625.
        const double x0 = 2935.0 / 4 * 1.5 + 100;
        QCOMPARE(test::countLines(w.picPt), 4);
        const auto& p = w.picPt->primitives();
        QCOMPARE(p[0].x1, x0);
        QCOMPARE(p[0].y2, 100.0);
        QCOMPARE(p[1].x2, x0 - 100);
        QCOMPARE(p[2].x2, x0 + 100);
        QCOMPARE(p[3].x1, 100.0);
        QCOMPARE(p[3].x2, 3035.0);
        QCOMPARE(test::printed(w.picPt),
                 (QStringList{"", "a = 1.5        P = -10", "L =  4         Member  2 "}));
        const QImage image = w.picPt->image();
        // At 15 units a pixel x0 gives column 80, and 700 / 15 is an integer division giving row
        // 46. Low grey values mean that the arrow and the member were really painted there.
        QVERIFY(qGray(image.pixel(qRound(x0 / 15), 30)) < 100);
        QVERIFY(qGray(image.pixel(150, 700 / 15)) < 100);
        test::shoot(w.frame(), "point");

        // Emptying P or choosing a member while it is empty leaves the drawing.
        test::typeInto(w.txtPtLoad, "");
        w.cboMember->setCurrentIndex(0);
        QCOMPARE(test::printed(w.picPt)[1], QString("a = 1.5        P = -10"));
        // A load beyond the member's end is drawn off to the right.
        load(w, 1, "9", "5");
        // Member 1 is 6 long, so on the same scale a = 9 comes at 2935 / 6 * 9 + 100 = 4502.5.
        QVERIFY(w.picPt->primitives()[0].x1 > 3035);
    }

    void afterAnAddTheDrawingComesBackOnlyWhenTheDescriptionIsReset() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "2", "5");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        // The description was already "None", so resetting it changes nothing and the cleared
        // picture stays empty. With "Wheel" the reset is a change of the box, and the arrow is
        // drawn again from the a and P still there.
        QVERIFY(w.picPt->primitives().empty());
        test::typeInto(w.txtPtD, "Wheel");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(test::countLines(w.picPt), 4);
    }

    void addToReportHandsOnePictureAndClearsTheDrawing() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "2", "5");
        QVERIFY(test::countLines(w.picPt) > 0);
        // The image is taken before the helper runs, because adding to the report clears the
        // picture.
        test::checkAddToReport(h, w.cmdReport, w.picPt->image());
        // A failed check inside the helper returns from the helper alone, so this test has to look
        // and stop by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.picPt->primitives().empty());
        QVERIFY(h.forms->loadedOrNull<frmPoint>());
    }

    void editsMarkTheProjectButEnteringTheDescriptionDoesNot() {
        test::Harness h;
        auto& w = open(h, " 1,2,5,\"None\"\r\n");
        struct Step {
            const char* what;
            std::function<void()> act;
            int modified;
        };
        const Step steps[] = {
            {"enter the description", [&] { w.txtPtD->setFocus(Qt::TabFocusReason); }, 0},
            {"type a", [&] { test::typeInto(w.txtPtA, "2"); }, 1},
            {"type P", [&] { test::typeInto(w.txtPtLoad, "5"); }, 1},
            {"type a description", [&] { test::typeInto(w.txtPtD, "x"); }, 1},
            {"choose a member", [&] { w.cboMember->setCurrentIndex(1); }, 0},
            {"remove a row",
             [&] {
                 // The description box took the focus in an earlier step, which disables Remove;
                 // clicking the row enables it again so that the button's click counts.
                 test::clickRow(w.ListView1, 0);
                 QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
             },
             1},
        };
        for (const Step& s : steps) {
            h.session->ProjectModified = 0;
            s.act();
            QVERIFY2(h.session->ProjectModified == s.modified, s.what);
        }
        QCOMPARE(h.read("Point.txt"), std::string());
    }

    void theRemoveButtonFollowsTheListAndOnlyTheDescriptionBoxDisablesIt() {
        test::Harness h;
        auto& w = open(h, " 1,2,5,\"None\"\r\n 2,1,3,\"None\"\r\n");
        load(w, 1, "1", "4");
        struct Step {
            const char* what;
            std::function<void()> act;
            bool enabled;
        };
        // The steps share one form and build on one another: the rows go from 2 to 3 with Add,
        // back to 2 with Remove and to 1 with the double-click. Changing their order changes what
        // is expected.
        const Step steps[] = {
            {"focus the description", [&] { w.txtPtD->setFocus(Qt::TabFocusReason); }, false},
            {"click a row", [&] { test::clickRow(w.ListView1, 0); }, true},
            {"focus a", [&] { w.txtPtA->setFocus(Qt::TabFocusReason); }, true},
            {"focus P", [&] { w.txtPtLoad->setFocus(Qt::TabFocusReason); }, true},
            {"focus the member choice", [&] { w.cboMember->setFocus(Qt::TabFocusReason); }, true},
            {"focus Add", [&] { w.cmdAdd->setFocus(Qt::TabFocusReason); }, true},
            {"Add", [&] { QTest::mouseClick(w.cmdAdd, Qt::LeftButton); }, false},
            {"header click", [&] { test::clickHeader(w.ListView1, 1); }, true},
            {"Remove", [&] { QTest::mouseClick(w.cmdRemove, Qt::LeftButton); }, false},
            {"double-click leaving rows", [&] { test::doubleClickRow(w.ListView1, 0); }, true},
        };
        for (const Step& s : steps) {
            s.act();
            QVERIFY2(w.cmdRemove->isEnabled() == s.enabled, s.what);
        }
        QCOMPARE(w.ListView1->rowCount(), 1);
    }

    void theAnalysisRefillSelectsNoRow() {
        test::Harness h;
        auto& w = open(h, " 1,2,5,\"None\"\r\n");
        // Written after the form has opened, so the new rows can come only from FillList() reading
        // the file again. A description without quotes must read as well.
        h.write("Point.txt", "1,2,5,\"None\"\r\n2,0,0,Zero Load\r\n");
        w.FillList();
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Member  1|2|5|None", "Member  2|0|0|Zero Load"}));
        // Opening the form selects the last row, but this refill must leave no selection, which
        // reads as -1.
        QCOMPARE(w.ListView1->selectedRow(), -1);
    }

    void withoutMembersNothingFailsAndTheLoadGoesToMemberZero() {
        test::Harness h;
        h.write("Point.txt", "");
        test::activate(h);
        auto& w = h.forms->frmPoint();
        QCOMPARE(w.cboMember->count(), 0);
        test::typeInto(w.txtPtA, "1");
        test::typeInto(w.txtPtLoad, "5");
        // Without a member the length is 0: the legend is still printed, but no line is drawn.
        QCOMPARE(test::countLines(w.picPt), 0);
        QCOMPARE(test::printed(w.picPt).last(), QString("L =  0         Member  0 "));
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(h.read("Point.txt"), std::string(" 0,1,5,\"None\"\r\n"));
    }
};

QTEST_MAIN(PointTest)
#include "point_test.moc"
