/*
 * Drives the window for uniformly distributed loads with simulated keys and clicks, then checks
 * the box texts, the focus, the drawing, the messages and the records in UDL.txt. A test builds
 * its own harness and calls open(), which writes the member and load files and hands back the
 * window; load() or typeInto() then fills the boxes. Results are read back from the widgets and
 * through the harness, which also holds the ProjectModified mark and the messages shown. No window
 * or harness passes from one test to the next, so the tests do not depend on their order.
 */
#include "input/windows/frmUDL.h"
#include "inputtest.h"

#include <QComboBox>

using namespace corvane;
using input::frmUDL;
using platform::Primitive;

namespace {

// The fourth number is the member's length, 6 for member 1 and 4 for member 2. The widths from the
// L shortcut, the legend and the drawing scale expected below all follow from these two values.
const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

// The files are written before the window is asked for, because the tests expect the member choice
// and the load list to be filled when open() returns. Without loads, UDL.txt is written empty. The
// reference comes from the harness's forms, so h has to stay alive while it is used.
frmUDL& open(test::Harness& h, const std::string& loads = "") {
    h.write("Member.txt", TwoMembers);
    h.write("UDL.txt", loads);
    test::activate(h);
    return h.forms->frmUDL();
}

// Members count from 1 and the combo box from 0, hence member - 1. The description box is not
// touched, so records added after load() carry what it already holds, which is None in these
// tests.
void load(frmUDL& w, int member, const QString& a, const QString& b, const QString& w1,
          const QString& w2) {
    w.cboMember->setCurrentIndex(member - 1);
    test::typeInto(w.txtUdlA, a);
    test::typeInto(w.txtUDLB, b);
    test::typeInto(w.txtUDLw1, w1);
    test::typeInto(w.txtUDLw2, w2);
}

// With no focus the name is empty, so a comparison fails with a readable difference instead of
// going through a null pointer.
QString focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

// Qt Test runs every private slot as a test. A failing QCOMPARE or QVERIFY returns from the slot
// at once, so later checks in it do not run.
class UDLTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheMembersAndTheLoads() {
        test::Harness h;
        // The second record has no leading blank, a blank before .5 and a comma inside the quotes.
        // The rows expected below show that the blank is dropped, .5 is not rewritten as 0.5, and
        // the quoted comma does not split the field.
        auto& w = open(h, " 1,0,4,10,10,\"None\"\r\n2, .5,2,-3,-6,\"Tank, half full\"\r\n");
        QCOMPARE(w.windowTitle(), QString("Uniformly Distributed Load"));
        QCOMPARE(w.cboMember->itemText(0), QString("Member 1"));
        QCOMPARE(w.cboMember->currentIndex(), 0);
        QVERIFY(w.cmdRemove->isEnabled());
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Member  1|0|4|10|10|None", "Member  2|.5|2|-3|-6|Tank, half full"}));
        // After opening, the last row is the selected one; compare the refill through FillList(),
        // which selects none.
        QCOMPARE(test::selectedText(w.ListView1), QString("Member  2"));
        QCOMPARE(w.cmdPlus->size(), QSize(platform::px(75), platform::px(255)));
        QCOMPARE(w.cmdPlus->text(), QString("Command1"));
        QVERIFY(w.picUDL->primitives().empty());
        // Filling the window from the files must not count as a change to the project.
        QCOMPARE(h.session->ProjectModified, 0);
    }

    void addFillsEmptyBoxesWithZeroAndWritesTheRecord() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "", "4", "10", "10");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(h.read("UDL.txt"), test::golden("udl_one.txt"));
        QCOMPARE(focused(), QString("txtUdlA"));
        // The second Add has to rewrite the file with the first record copied, which is where the
        // two records come to differ in their leading blank.
        load(w, 2, "", "2", "", "");
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(w.txtUdlA->text(), QString("0"));
        QCOMPARE(w.txtUDLw1->text(), QString("0"));
        QCOMPARE(w.txtUDLw2->text(), QString("0"));
        // The record copied from the old file lost its leading blank.
        QCOMPARE(h.read("UDL.txt"), std::string("1,0,4,10,10,\"None\"\r\n 2,0,2,0,0,\"None\"\r\n"));
        // Remove leaves the member numbers as they are.
        test::clickRow(w.ListView1, 0);
        // Removing the row of member 1 leaves the record of member 2 still numbered 2. The button
        // is disabled afterwards, and UDL.tmp is left behind with the same content as UDL.txt.
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(h.read("UDL.txt"), std::string("2,0,2,0,0,\"None\"\r\n"));
        QVERIFY(!w.cmdRemove->isEnabled());
        QCOMPARE(h.read("UDL.tmp"), h.read("UDL.txt"));
    }

    void noWidthIsRefusedWithTheFocusInB() {
        test::Harness h;
        auto& w = open(h);
        // Four ways to write no width: an empty box, a plain zero, a lone point and a zero with
        // decimals. Each must count as 0 and be refused.
        struct Case {
            const char* b;
        } cases[] = {{""}, {"0"}, {"."}, {"0.00"}};
        for (const Case& c : cases) {
            load(w, 1, "", c.b, "", "7");
            // Filling the boxes can mark the project too, so the mark is cleared here; what is
            // found after the click is then due to Add alone.
            h.session->ProjectModified = 0;
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            QCOMPARE(focused(), QString("txtUDLB"));
            QCOMPARE(w.txtUdlA->text(), QString("0"));
            // Add stops at b before it reaches w1: a has already been filled with 0, while the
            // empty w1 is still empty.
            QCOMPARE(w.txtUDLw1->text(), QString()); // left as it was
            QCOMPARE(h.session->ProjectModified, 1); // a was set to 0
        }
        QCOMPARE(h.read("UDL.txt"), std::string());
        QVERIFY(h.messages.shown.empty());
    }

    void aNegativeWidthFromTheLShortcutIsRefusedLikeAZeroOne() {
        test::Harness h;
        auto& w = open(h);
        // With a = 7 on a member 6 long, the L shortcut gives b = 6 - 7 = -1, the one way these
        // tests get a negative width, since b does not take a pasted minus.
        load(w, 1, "7", "", "5", "5");
        w.txtUDLB->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.txtUDLB, Qt::Key_L);
        QCOMPARE(w.txtUDLB->text(), QString("-1"));
        // The drawing shows it without hatching, its right edge left of its left one.
        QCOMPARE(test::countLines(w.picUDL), 4);
        QVERIFY(w.picUDL->primitives()[1].x1 < w.picUDL->primitives()[0].x1);
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QCOMPARE(focused(), QString("txtUDLB"));
        // Enter in the description is the second way to add, and it must refuse the width just as
        // the button does.
        w.txtUDLD->setFocus(Qt::TabFocusReason);
        test::enter(w.txtUDLD);
        QCOMPARE(focused(), QString("txtUDLB"));
        QCOMPARE(h.read("UDL.txt"), std::string());
    }

    void intensitiesOfOppositeSignsAreRefusedWithTheMessage() {
        test::Harness h;
        auto& w = open(h);
        // Only a pair with one value above and one below zero is refused. A zero goes with either
        // sign, and an empty w1 counts as 0, so 0 with -5 and empty with -4 are both added.
        struct Case {
            const char *w1, *w2;
            bool refused;
        } cases[] = {{"5", "-5", true},   {"-1", "2", true}, {"0", "-5", false},
                     {"-2", "-6", false}, {"3", "3", false}, {"", "-4", false}};
        std::string expected;
        // Predicts the file after one more Add: every earlier record loses its leading blank and
        // the new line is appended with its own. After the pair 0 and -5 the text starts with "
        // 1,1,2,0,-5"; when -2 and -6 follow, that record becomes "1,1,2,0,-5" and the new one
        // starts with " 1,1,2,-2,-6".
        auto added = [&expected](const std::string& line) {
            // Records copied from the old file lose their leading blank.
            std::string copied;
            for (std::size_t at = 0; at < expected.size();) {
                // Each line handed to added() must end in a newline. Otherwise find() returns
                // npos, npos + 1 wraps to 0, and the loop starts over without end.
                std::size_t end = expected.find('\n', at) + 1;
                copied += expected.substr(expected[at] == ' ' ? at + 1 : at,
                                          end - (expected[at] == ' ' ? at + 1 : at));
                at = end;
            }
            expected = copied + line;
        };
        for (const Case& c : cases) {
            load(w, 1, "1", "2", c.w1, c.w2);
            w.txtUDLw2->setFocus(Qt::TabFocusReason);
            h.messages.shown.clear();
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            if (c.refused) {
                QCOMPARE(h.messages.shown.size(), std::size_t(1));
                QCOMPARE(h.messages.shown[0].text,
                         QString("w1 and w2 should be of same sign. (+w1 +w2 or -w1 -w2 only)"));
                QCOMPARE(h.messages.shown[0].title, QString("+w1 +w2 or -w1 -w2 only"));
                QCOMPARE(h.messages.shown[0].style, 0);
                // Unlike a refused width, a refused pair of signs does not send the focus to a
                // box; it stays on the button that was clicked.
                QCOMPARE(focused(), QString("cmdAdd"));
                QCOMPARE(w.txtUDLw1->text(), QString(c.w1));
            } else {
                QVERIFY(h.messages.shown.empty());
                // An empty w1 is written as 0. No accepted case has an empty w2, so that one is
                // used as it stands.
                added(" 1,1,2," + std::string(*c.w1 ? c.w1 : "0") + "," + c.w2 + ",\"None\"\r\n");
            }
            // Checked for refused cases as well: expected has not changed then, so the file must
            // not have changed either.
            QCOMPARE(QString::fromStdString(h.read("UDL.txt")), QString::fromStdString(expected));
        }
    }

    void thePlusShortcutMovesAToTheEndOfTheLoad() {
        test::Harness h;
        auto& w = open(h);
        // The new a is a + b, with an empty box counting as 0: 2 + 3.5 gives 5.5, and .5 with an
        // empty b comes back as 0.5. The button and the plus key must give the same result.
        struct Case {
            const char *a, *b, *result;
            bool button;
        } cases[] = {{"2", "3.5", "5.5", false},
                     {"0.25", "0.25", "0.5", false},
                     {"", "", "0", false},
                     {"2", "3.5", "5.5", true},
                     {".5", "", "0.5", true}};
        for (const Case& c : cases) {
            load(w, 1, c.a, c.b, "1", "1");
            h.session->ProjectModified = 0;
            if (c.button) {
                QTest::mouseClick(w.cmdPlus, Qt::LeftButton);
            } else {
                w.txtUdlA->setFocus(Qt::TabFocusReason);
                QTest::keyClick(w.txtUdlA, Qt::Key_Plus);
            }
            QCOMPARE(w.txtUdlA->text(), QString(c.result));
            QCOMPARE(focused(), QString("txtUDLB"));
            // b keeps its text and is selected whole, so the next width typed replaces it.
            QCOMPARE(w.txtUDLB->selectedText(), QString(c.b));
        }
    }

    void theLShortcutRunsTheLoadToTheMembersEnd() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "1.5", "", "10", "10");
        w.txtUDLB->setFocus(Qt::TabFocusReason);
        // b becomes the length left after a, 6 - 1.5 = 4.5. A positive result carries a leading
        // blank where a negative one has its minus sign.
        QTest::keyClick(w.txtUDLB, Qt::Key_L, Qt::ShiftModifier);
        QCOMPARE(w.txtUDLB->text(), QString(" 4.5"));
        QCOMPARE(focused(), QString("txtUDLB"));
        test::typeInto(w.txtUdlA, "1");
        w.txtUDLB->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.txtUDLB, "l");
        QCOMPARE(w.txtUDLB->text(), QString(" 5"));
        // Member 2 is 4 long and a is still 1, so the button gives 3. Unlike the plus button, it
        // keeps the focus.
        w.cboMember->setCurrentIndex(1);
        QTest::mouseClick(w.cmdL, Qt::LeftButton);
        QCOMPARE(w.txtUDLB->text(), QString(" 3"));
        QCOMPARE(focused(), QString("cmdL"));
        test::typeInto(w.txtUdlA, "1.5");
        QTest::mouseClick(w.cmdL, Qt::LeftButton);
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        // 4 - 1.5 = 2.5, and the blank that the shortcut put in front of the width goes into the
        // record with it.
        QCOMPARE(h.read("UDL.txt"), std::string(" 2,1.5, 2.5,10,10,\"None\"\r\n"));
    }

    void enterMovesOnAndAddsFromTheDescription() {
        test::Harness h;
        auto& w = open(h);
        w.txtUdlA->setFocus(Qt::TabFocusReason);
        const char* chain[] = {"txtUdlA", "txtUDLB", "txtUDLw1", "txtUDLw2", "txtUDLD"};
        // Four Enters lead through the five boxes; the last box is checked after the loop, because
        // Enter there adds the load.
        for (int i = 0; i + 1 < 5; ++i) {
            QCOMPARE(focused(), QString(chain[i]));
            test::enter(QApplication::focusWidget());
        }
        QCOMPARE(focused(), QString("txtUDLD"));
        // b empty: a, w1 and w2 become 0, the focus goes to b, nothing is added.
        test::enter(w.txtUDLD);
        QCOMPARE(focused(), QString("txtUDLB"));
        QCOMPARE(w.txtUdlA->text(), QString("0"));
        // Here w1 has become 0 although b was refused, whereas a click on cmdAdd leaves an empty
        // w1 empty.
        QCOMPARE(w.txtUDLw1->text(), QString("0"));
        QCOMPARE(h.read("UDL.txt"), std::string());
        QTest::keyClicks(w.txtUDLB, "6");
        w.txtUDLD->setFocus(Qt::TabFocusReason);
        test::enter(w.txtUDLD);
        QCOMPARE(h.read("UDL.txt"), std::string(" 1,0,6,0,0,\"None\"\r\n"));
        QCOMPARE(focused(), QString("txtUdlA"));
    }

    void shortcutKeysNeverStayInTheBoxesAndMMovesToA() {
        test::Harness h;
        auto& w = open(h);
        // Plus in a and L in b act as shortcuts and change the boxes themselves, so only the
        // absence of the key's character is checked, not the whole text.
        test::typeInto(w.txtUdlA, "1+2");
        QVERIFY(!w.txtUdlA->text().contains('+'));
        test::typeInto(w.txtUDLB, "2Ll");
        QVERIFY(!w.txtUDLB->text().contains('L') && !w.txtUDLB->text().contains('l'));
        test::typeInto(w.txtUDLw1, "-2x");
        QCOMPARE(w.txtUDLw1->text(), QString("-2"));
        // A minus sign is dropped in a, while w1 above accepts one, since only intensities may be
        // entered below zero.
        test::typeInto(w.txtUdlA, "-1");
        QCOMPARE(w.txtUdlA->text(), QString("1"));
        w.cboMember->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cboMember, Qt::Key_M);
        QCOMPARE(focused(), QString("txtUdlA"));
        w.cboMember->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cboMember, Qt::Key_M, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("txtUdlA"));
        // Alt+M reaches the member choice through its label.
        QTest::keyClick(w.txtUDLw2, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(focused(), QString("cboMember"));
    }

    void pastedTextIsHeldToTheBoxesCharacters() {
        // Pasting goes through the clipboard.
        test::Harness h;
        auto& w = open(h);
        // A paste is taken whole or not at all: one character the box does not allow leaves the
        // old 1 in place. A quote is refused in the description because the records put that text
        // between quotes.
        struct Case {
            platform::TextBox* box;
            const char* text;
            bool taken;
        } cases[] = {{w.txtUDLB, "2,5", false},   {w.txtUDLB, "-5", false},
                     {w.txtUDLB, "2.5", true},    {w.txtUDLw1, "-5", true},
                     {w.txtUDLw2, "5 kN", false}, {w.txtUDLD, "say \"hi\"", false}};
        for (const Case& c : cases) {
            c.box->setText("1");
            test::pasteInto(c.box, c.text);
            QCOMPARE(c.box->text(), c.taken ? QString(c.text) : QString("1"));
        }
    }

    void drawsTheLoadHatchedAboveTheMemberWithItsLegend() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "1.5", "3", "-5", "-10");
        // The member's 6 units of length span 2935 drawing units and start at 100, so s is about
        // 489.17. The load then runs from x0 = 833.75 to x1 = 2301.25.
        const double s = 2935.0 / 6, x0 = s * 1.5 + 100, x1 = x0 + s * 3;
        int hatch = 0;
        for (const auto& p : w.picUDL->primitives())
            if (p.kind == Primitive::Line && p.color == QColor(0, 0, 128))
                ++hatch;
        // Hatch lines stand a hundredth of the member apart. A load over 3 of 6 covers 50 such
        // steps, which makes 51 lines with both ends counted.
        QCOMPARE(hatch, 51);
        QCOMPARE(test::countLines(w.picUDL), 51 + 4);
        QCOMPARE(test::printed(w.picUDL),
                 (QStringList{"", "a = 1.5        b = 3        ", "w1 = -5        w2 = -10        ",
                              "L =  6         Member  1 "}));
        const QImage image = w.picUDL->image();
        // Hatching inside the trapezoid, white above it; the outline on top.
        const int mid = qRound((x0 + x1) / 2 / 15);
        // The picture has 15 drawing units to a pixel. The tenth hatch step lies at 833.75 + 293.5
        // = 1127.25, which is pixel 75; the columns on either side are tried too, to allow for
        // rounding.
        const int tenth = static_cast<int>((x0 + 10 * s * 6 / 100) / 15);
        bool blue = false;
        for (int x = tenth - 1; x <= tenth + 1; ++x)
            blue = blue || QColor(image.pixel(x, 600 / 15)) == QColor(0, 0, 128);
        QVERIFY(blue);
        QVERIFY(qGray(image.pixel(mid, 150 / 15)) > 200);
        QVERIFY(qGray(image.pixel(qRound(x1 / 15), 120 / 15)) < 120);
        test::shoot(w.frame(), "udl");

        // Emptying b leaves the drawing (and still marks the project).
        h.session->ProjectModified = 0;
        // An empty b must not wipe the picture: the 51 hatch lines and 4 others stay as they were.
        test::typeInto(w.txtUDLB, "");
        QCOMPARE(test::countLines(w.picUDL), 55);
        QCOMPARE(h.session->ProjectModified, 1);
        // Both intensities 0: the edges have no height.
        load(w, 1, "0", "6", "0", "0");
        for (const auto& p : w.picUDL->primitives())
            if (p.kind == Primitive::Line)
                QCOMPARE(p.y2, 700.0);
    }

    void theDescriptionBoxMarksTheProjectOnEntry() {
        test::Harness h;
        auto& w = open(h);
        test::clickRow(w.ListView1, -1);
        // Only the exact text None is selected on entry, ready to be typed over. Other capitals or
        // a leading blank make it count as the user's own text.
        struct Case {
            const char* text;
            bool selected;
        } cases[] = {{"None", true}, {"NONE", false}, {" None", false}};
        for (const Case& c : cases) {
            w.txtUDLw2->setFocus(Qt::TabFocusReason);
            w.txtUDLD->setText(c.text);
            // The button is enabled and the mark cleared before each Tab, so both checks below
            // show the effect of entering the box.
            w.cmdRemove->setEnabled(true);
            h.session->ProjectModified = 0;
            QTest::keyClick(w.txtUDLw2, Qt::Key_Tab);
            QCOMPARE(focused(), QString("txtUDLD"));
            QCOMPARE(w.txtUDLD->hasSelectedText(), c.selected);
            QCOMPARE(h.session->ProjectModified, 1);
            QVERIFY(!w.cmdRemove->isEnabled());
        }
    }

    void addToReportHandsOnePictureAndClearsTheDrawing() {
        test::Harness h;
        auto& w = open(h);
        load(w, 1, "0", "6", "5", "5");
        QVERIFY(test::countLines(w.picUDL) > 0);
        test::checkAddToReport(h, w.cmdReport, w.picUDL->image());
        // A check that fails inside the helper returns only from the helper, so this test has to
        // ask for the result and stop by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.picUDL->primitives().empty());
        QVERIFY(h.forms->loadedOrNull<frmUDL>());
    }

    void removeOnAnEmptyListOnlyDisablesTheButton() {
        test::Harness h;
        auto& w = open(h);
        // The button is enabled on opening even with no loads. The click may then disable it, but
        // must not write a file, leave a UDL.tmp or mark the project.
        QVERIFY(w.cmdRemove->isEnabled());
        const auto files = h.snapshot();
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QVERIFY(!w.cmdRemove->isEnabled());
        QVERIFY(h.snapshot() == files);
        QCOMPARE(h.session->ProjectModified, 0);
        QVERIFY(!h.exists("UDL.tmp"));
    }

    void theAnalysisRefillSelectsNoRow() {
        test::Harness h;
        auto& w = open(h, " 1,0,4,10,10,\"None\"\r\n");
        // The file is replaced behind the open window, so the new rows can only come from
        // FillList(). The second record also shows that a description without quotes is read.
        h.write("UDL.txt", "1,0,4,10,10,\"None\"\r\n2,0,0,0,0,Zero Load\r\n");
        w.FillList();
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Member  1|0|4|10|10|None", "Member  2|0|0|0|0|Zero Load"}));
        QCOMPARE(w.ListView1->selectedRow(), -1);
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(UDLTest)
#include "udl_test.moc"
