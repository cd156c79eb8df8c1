/*
 * Drives the joint window with clicks and keys and checks the list, the controls and the text of
 * Joint.txt. Adding puts the chosen type and description after the selected row and numbers the
 * joint one past the current count; removing drops the row and renumbers the rest. After either
 * one the last row of the list is selected, which decides where the next add goes. Whether Remove
 * is enabled depends on what was last clicked or focused, so the order of steps in a test matters.
 */
#include "input/windows/frmJoints.h"
#include "inputtest.h"

using namespace corvane;
using input::frmJoints;

namespace {

// A file the test wants shown has to be written before this call, because opening the window fills
// the list.
frmJoints& open(test::Harness& h) {
    test::activate(h);
    return h.forms->frmJoints();
}

// The presses count from the type now showing, not from Cantilever. An add leaves the type in
// place, so calls with 0, 1 and 1 on a fresh window add Cantilever, Pin Jointed and Continuous.
void addJoint(frmJoints& w, int nextPresses, const QString& description = "None") {
    for (int i = 0; i < nextPresses; ++i)
        QTest::mouseClick(w.cmdNextJoint, Qt::LeftButton);
    w.txtDescription->setText(description);
    QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
}

} // namespace

class JointsTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDesignedDefaults() {
        test::Harness h;
        auto& w = open(h);
        QCOMPARE(w.windowTitle(), QString("Joints"));
        QCOMPARE(w.lblJoint->text(), QString("Cantilever"));
        QCOMPARE(w.txtDescription->text(), QString("None"));
        QVERIFY(!w.cmdRemove->isEnabled());
        QCOMPARE(w.ListView1->headerItem()->text(2), QString("Description of Joint"));
        QVERIFY(w.WebJoint->pixmap().toImage().size().width() > 0);
        QCOMPARE(w.frame()->pos(), QPoint(0, 0));
        QCOMPARE(QApplication::focusWidget(), w.cmdBackJoint);
        test::shoot(w.frame(), "joints-empty");
    }

    void backAndNextStepThroughTheFourTypesWithTheirPictures() {
        test::Harness h;
        auto& w = open(h);
        struct Step {
            QPushButton* button;
            const char* type;
        };
        // Four presses each way go once round the ring and show the wrap at both ends: Back from
        // Cantilever gives Fixed, Next from Fixed gives Cantilever.
        const Step steps[] = {{w.cmdBackJoint, "Fixed"},       {w.cmdBackJoint, "Continuous"},
                              {w.cmdBackJoint, "Pin Jointed"}, {w.cmdBackJoint, "Cantilever"},
                              {w.cmdNextJoint, "Pin Jointed"}, {w.cmdNextJoint, "Continuous"},
                              {w.cmdNextJoint, "Fixed"},       {w.cmdNextJoint, "Cantilever"}};
        for (const Step& s : steps) {
            QTest::mouseClick(s.button, Qt::LeftButton);
            QCOMPARE(w.lblJoint->text(), QString(s.type));
            const QImage shown = w.WebJoint->pixmap().toImage();
            QVERIFY2(!shown.isNull(), s.type);
            // The type's text is also the picture's file name, so each type needs a .gif spelled
            // the same way.
            QCOMPARE(
                shown,
                QImage(h.session->asset(QString(s.type) + ".gif")).convertToFormat(shown.format()));
        }
        QCOMPARE(h.session->ProjectModified, 0);
    }

    void aMissingPictureLeavesThePictureEmpty() {
        test::Harness h;
        // Has to be set before the window opens, since the first picture is loaded then. The
        // working directory holds no such picture, so the image stays empty while the label still
        // steps on.
        h.session->assetsDir = h.session->workDir;
        auto& w = open(h);
        QVERIFY(w.WebJoint->pixmap().isNull());
        QTest::mouseClick(w.cmdNextJoint, Qt::LeftButton);
        QCOMPARE(w.lblJoint->text(), QString("Pin Jointed"));
    }

    void addOnAnEmptyListWritesTheSingleBlankSignedLine() {
        test::Harness h;
        auto& w = open(h);
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        QCOMPARE(h.read("Joint.txt"), std::string(" 1,Cantilever,\"None\"\r\n"));
        QCOMPARE(h.read("Joint.tmp"), h.read("Joint.txt"));
        QCOMPARE(test::rows(w.ListView1), QStringList{"Joint  1|Cantilever|None"});
        QCOMPARE(h.session->ProjectModified, 1);
        QCOMPARE(w.lblJoint->text(), QString("Cantilever"));
    }

    void insertsAfterTheSelectedRowAndRenumbersOnRemove() {
        test::Harness h;
        auto& w = open(h);
        addJoint(w, 0);
        addJoint(w, 1);
        addJoint(w, 1);
        QCOMPARE(test::selectedText(w.ListView1), QString("Joint  3"));
        test::clickRow(w.ListView1, 0);
        QVERIFY(w.cmdRemove->isEnabled());
        // The new joint gets number 4 though it stands second: numbers follow the order of adding,
        // not the position, until a remove puts them in order.
        addJoint(w, 1, "Fixed, at the wall");
        // The new joint after the first; the copied records lost their leading blank.
        QCOMPARE(h.read("Joint.txt"), test::golden("joints_1423.txt"));
        QCOMPARE(test::rows(w.ListView1),
                 (QStringList{"Joint  1|Cantilever|None", "Joint  4|Fixed|Fixed, at the wall",
                              "Joint  2|Pin Jointed|None", "Joint  3|Continuous|None"}));
        QCOMPARE(test::selectedText(w.ListView1), QString("Joint  3"));
        // The add put the description back to None.
        QCOMPARE(w.txtDescription->text(), QString("None"));
        QVERIFY(!w.cmdRemove->isEnabled());

        // Row 2 is Joint 2. Dropping it leaves 1, 4, 3, which the renumbering turns into 1, 2, 3
        // in file order.
        test::clickRow(w.ListView1, 2);
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(h.read("Joint.txt"), test::golden("joints_renumbered.txt"));
        QCOMPARE(test::selectedText(w.ListView1), QString("Joint  3"));
        QVERIFY(!w.cmdRemove->isEnabled());
    }

    void anAddWithoutANewSelectionGoesToTheEnd() {
        test::Harness h;
        auto& w = open(h);
        addJoint(w, 0);
        test::clickRow(w.ListView1, 0);
        addJoint(w, 1);
        // The selection is now the row added last, not the row clicked earlier; going by that
        // click would put joint 3 between 1 and 2. The third line alone keeps its blank because
        // the other two were copied.
        addJoint(w, 1);
        QCOMPARE(h.read("Joint.txt"), std::string("1,Cantilever,\"None\"\r\n"
                                                  "2,Pin Jointed,\"None\"\r\n"
                                                  " 3,Continuous,\"None\"\r\n"));
    }

    void sortsByAColumnAsTextAndInsertsAfterTheSortedSelection() {
        test::Harness h;
        std::string joints;
        // Ten joints are enough to show text order, where "Joint  10" sorts before "Joint  2". Odd
        // numbers are Fixed and even ones Continuous, five of each, so losing one leaves both
        // types at the ends.
        for (int i = 1; i <= 10; ++i)
            joints +=
                " " + std::to_string(i) + (i % 2 ? ",Fixed" : ",Continuous") + ",\"None\"\r\n";
        h.write("Joint.txt", joints);
        auto& w = open(h);
        QCOMPARE(w.ListView1->rowCount(), 10);
        // The first header click sorts descending, the next ascending.
        test::clickHeader(w.ListView1, 0);
        QCOMPARE(w.ListView1->rowText(0), QString("Joint  9"));
        QCOMPARE(w.ListView1->rowText(9), QString("Joint  1"));
        QVERIFY(w.cmdRemove->isEnabled());
        test::clickHeader(w.ListView1, 0);
        QCOMPARE(w.ListView1->rowText(0), QString("Joint  1"));
        QCOMPARE(w.ListView1->rowText(1), QString("Joint  10"));
        QCOMPARE(w.ListView1->rowText(2), QString("Joint  2"));
        // The direction goes on turning when another column is clicked, so this third click sorts
        // descending and Fixed comes before Continuous.
        test::clickHeader(w.ListView1, 1);
        QCOMPARE(w.ListView1->rowText(0, 1), QString("Fixed"));
        QCOMPARE(w.ListView1->rowText(9, 1), QString("Continuous"));

        // Remove while sorted: the refilled list is still sorted, its last row selected.
        test::clickRow(w.ListView1, 0); // Joint 9, Fixed
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(w.ListView1->rowCount(), 9);
        QCOMPARE(w.ListView1->rowText(0, 1), QString("Fixed"));
        QCOMPARE(w.ListView1->rowText(8, 1), QString("Continuous"));
        QCOMPARE(w.ListView1->selectedRow(), 8);
        QVERIFY(!h.read("Joint.txt").empty());

        // Add after a row of the sorted list: the file order comes back.
        test::clickRow(w.ListView1, 0);
        // The row is remembered by its text, since adding turns the sort off and can move it. An
        // add leaves the old numbers alone, so the text still finds the row, and the new joint,
        // number 9 + 1 = 10, must come right after it.
        const QString after = w.ListView1->rowText(0);
        addJoint(w, 0);
        QVERIFY(!w.ListView1->Sorted());
        QCOMPARE(w.ListView1->SortOrder(), platform::lvwDescending);
        int at = 0;
        while (w.ListView1->rowText(at) != after)
            ++at;
        QCOMPARE(w.ListView1->rowText(at + 1), QString("Joint  10"));
        // After an Add the next header click sorts ascending.
        test::clickHeader(w.ListView1, 0);
        QCOMPARE(w.ListView1->SortOrder(), platform::lvwAscending);
    }

    void doubleClickRemovesTheRowAtOnce() {
        test::Harness h;
        h.write("Joint.txt", " 1,Fixed,\"None\"\r\n 2,Continuous,\"None\"\r\n");
        auto& w = open(h);
        QVERIFY(!w.cmdRemove->isEnabled());
        // The removal takes place without the button. The joint left over is renumbered from 2 to
        // 1 and written with a blank again.
        test::doubleClickRow(w.ListView1, 0);
        QCOMPARE(h.read("Joint.txt"), std::string(" 1,Continuous,\"None\"\r\n"));
        QVERIFY(w.cmdRemove->isEnabled());
        test::doubleClickRow(w.ListView1, 0);
        QCOMPARE(h.read("Joint.txt"), std::string());
        QVERIFY(!w.cmdRemove->isEnabled());
    }

    void theRemoveButtonFollowsTheListAndTheFocus() {
        test::Harness h;
        h.write("Joint.txt", " 1,Fixed,\"None\"\r\n");
        auto& w = open(h);
        struct Step {
            const char* what;
            std::function<void()> act;
            bool enabled;
        };
        // Each step that disables the button follows one that enables it, so a step without effect
        // can't pass on a state left from before. A header click enables it just as a row click
        // does.
        const Step steps[] = {
            {"click a row", [&] { test::clickRow(w.ListView1, 0); }, true},
            {"focus the description", [&] { w.txtDescription->setFocus(Qt::TabFocusReason); },
             false},
            {"click a row", [&] { test::clickRow(w.ListView1, 0); }, true},
            {"focus Next", [&] { w.cmdNextJoint->setFocus(Qt::TabFocusReason); }, false},
            {"header click", [&] { test::clickHeader(w.ListView1, 2); }, true},
            {"focus the picture", [&] { w.WebJoint->setFocus(Qt::TabFocusReason); }, false},
            {"click a row", [&] { test::clickRow(w.ListView1, 0); }, true},
            {"focus Back", [&] { w.cmdBackJoint->setFocus(Qt::TabFocusReason); }, false},
            {"click a row", [&] { test::clickRow(w.ListView1, 0); }, true},
            {"focus Add", [&] { w.cmdAddJoint->setFocus(Qt::TabFocusReason); }, false},
        };
        for (const Step& s : steps) {
            s.act();
            QVERIFY2(w.cmdRemove->isEnabled() == s.enabled, s.what);
        }
    }

    void aHeaderClickOnAnEmptyListEnablesARemoveThatDoesNothing() {
        test::Harness h;
        auto& w = open(h);
        test::clickRow(w.ListView1, -1);
        test::clickHeader(w.ListView1, 0);
        // The header click enables the button with no row to act on, so Remove has to cope with an
        // empty list: it writes nothing, leaves the project unmarked and disables itself again.
        QVERIFY(w.cmdRemove->isEnabled());
        h.session->ProjectModified = 0;
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QVERIFY(!w.cmdRemove->isEnabled());
        QCOMPARE(h.read("Joint.txt"), std::string());
        QCOMPARE(h.session->ProjectModified, 0);
    }

    void theDescriptionBoxSelectsOnlyAnExactNoneAndMarksTheProject() {
        test::Harness h;
        auto& w = open(h);
        struct Case {
            const char* text;
            bool selected;
        } cases[] = {{"None", true}, {"none", false}, {"None ", false}, {"Main wall", false}};
        for (const Case& c : cases) {
            // The text is set while the focus is on Add and the flag is cleared afterwards, so
            // what is measured is the entry into the box alone.
            w.cmdAddJoint->setFocus(Qt::TabFocusReason);
            w.txtDescription->setText(c.text);
            h.session->ProjectModified = 0;
            // From Add past the disabled Remove into the box.
            QTest::keyClick(w.cmdAddJoint, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.txtDescription);
            QVERIFY2(w.txtDescription->hasSelectedText() == c.selected, c.text);
            if (c.selected)
                QCOMPARE(w.txtDescription->selectedText(), QString("None"));
            // Entering the box marks the project even when the text isn't changed.
            QCOMPARE(h.session->ProjectModified, 1);
        }
        // Typing replaces the selected placeholder.
        w.txtDescription->setText("None");
        // Focus has to leave the box and come back, because the selection is made on entry.
        w.cmdAddJoint->setFocus(Qt::TabFocusReason);
        w.txtDescription->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.txtDescription, "End");
        QCOMPARE(w.txtDescription->text(), QString("End"));
    }

    void descriptionsKeepCommasAndRefuseTheDoubleQuote() {
        // Pasting goes through the clipboard.
        test::Harness h;
        auto& w = open(h);
        // Typed keys are checked one at a time, so the two quotes drop out and the rest stays. A
        // paste is taken or refused as a whole, so the old text remains.
        test::typeInto(w.txtDescription, "Left \"end\", wall");
        QCOMPARE(w.txtDescription->text(), QString("Left end, wall"));
        test::pasteInto(w.txtDescription, "a \"quoted\" name");
        QCOMPARE(w.txtDescription->text(), QString("Left end, wall"));
        w.txtDescription->setText("Left end, wall");
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        // The second joint is there to be removed: the add and the remove both copy the first
        // record, and its comma must come through both inside quotes.
        addJoint(w, 0);
        test::clickRow(w.ListView1, 1);
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(h.read("Joint.txt"), std::string(" 1,Cantilever,\"Left end, wall\"\r\n"));
        QCOMPARE(w.ListView1->rowText(0, 2), QString("Left end, wall"));
    }

    void anEmptyDescriptionIsWrittenAsTwoQuotes() {
        test::Harness h;
        auto& w = open(h);
        w.txtDescription->clear();
        QTest::mouseClick(w.cmdAddJoint, Qt::LeftButton);
        // The empty field still gets its quotes, and the record keeps its three fields.
        QCOMPARE(h.read("Joint.txt"), std::string(" 1,Cantilever,\"\"\r\n"));
        QCOMPARE(w.ListView1->rowText(0, 2), QString());
    }

    void reopeningStartsFromTheDesignAndTheFile() {
        test::Harness h;
        h.write("Joint.txt", " 1,Fixed,\"None\"\r\n 2,pinned,\"hand-edited\"\r\n");
        auto& w = open(h);
        // Changes the type and the sort, so that a reopened window still holding the old state
        // would be noticed.
        QTest::mouseClick(w.cmdNextJoint, Qt::LeftButton);
        test::clickHeader(w.ListView1, 0);
        h.forms->unload(w);
        auto& again = h.forms->frmJoints();
        QCOMPARE(again.lblJoint->text(), QString("Cantilever"));
        QVERIFY(!again.ListView1->Sorted());
        QCOMPARE(test::rows(again.ListView1),
                 (QStringList{"Joint  1|Fixed|None", "Joint  2|pinned|hand-edited"}));
        // Opening selects the last row, just as adding and removing do.
        QCOMPARE(test::selectedText(again.ListView1), QString("Joint  2"));
        test::shoot(again.frame(), "joints");
    }
};

QTEST_MAIN(JointsTest)
#include "joints_test.moc"
