/*
 * Runs the program's start-up and main window inside a test harness and checks what they leave
 * behind: work files, window and menu state, pages opened, messages shown. Tests that need files
 * or a running instance in place first build the harness with false, prepare the scene and then
 * call start(). The others build it without arguments and get a main window that is already up. No
 * harness outlives its test, so nothing done to the session or the menus carries over. The lock
 * file test uses no harness and works on the real guard through an environment variable.
 */
#include "app/windows/form.h"
#include "app/windows/frmCorvane.h"
#include "platform/qtservices.h"
#include "platform/twips.h"
#include "support/harness.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;

// QtTest runs the private slots one by one. A failed QCOMPARE or QVERIFY returns from its slot at
// once, so later lines may rely on earlier checks, while the remaining slots still run.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startsUntitledWithTheSevenFilesEmpty() {
        test::Harness h(false);
        // Only two of the seven input files are written here, so the loop below covers both
        // emptying a filled file and having the others present and empty.
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        h.write("BeamDim.txt", "1,1,300,600,550,30,460,200000,250,6\r\n");
        // The result files need some content before the start, or finding them empty afterwards
        // would prove nothing.
        h.write("DResult.txt",
                " 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- "
                "102, 13, 23,Shear OK Def. OK\r\n");
        h.write("BMMax.txt", "Span #\r\n");
        h.write("Joint.tmp", "scratch\r\n");
        h.start();
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
        QVERIFY(h.main().isVisible());
        for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt", "BM.txt",
                                 "CV.txt", "BeamDim.txt"}) {
            // Existence is checked apart from the content, and the name is passed along because a
            // failure in a loop would otherwise not tell which file it was.
            QVERIFY2(h.exists(name), name);
            QCOMPARE(h.read(name), std::string());
        }
        // The results of an earlier run of the program go with its beam; the input's scratch
        // copies stay.
        QCOMPARE(h.read("DResult.txt"), std::string());
        QCOMPARE(h.read("BMMax.txt"), std::string());
        QCOMPARE(h.read("Joint.tmp"), std::string("scratch\r\n"));
        // The count comes first: it ends the test before opened[0] could index an empty list.
        QCOMPARE(h.shell.opened.size(), 1);
        QCOMPARE(h.shell.opened[0], QString(CORVANE_ASSETS) + "/Contents and Index.htm");
        QVERIFY(QFile::exists(h.shell.opened[0]));
        QCOMPARE(h.session->ProjectModified, 0);
        QCOMPARE(h.session->LeftMarginInches, 1);
        QCOMPARE(h.session->RightMarginInches, 1);
        QCOMPARE(h.session->TopMarginInches, 1);
        QCOMPARE(h.session->BottomMarginInches, 1);
        QVERIFY(h.messages.shown.empty());
    }

    void theMainWindowAsDesigned() {
        test::Harness h;
        app::frmCorvane& m = h.main();
        // A twip is 1/1440 inch, so at 96 dots per inch 8670 x 5460 twips come to 578 x 364
        // pixels.
        QCOMPARE(m.mdiArea()->size(), QSize(platform::px(8670), platform::px(5460)));
        QVERIFY(!m.mnuContinuous->isEnabled());
        QVERIFY(!m.mnuSingle->isEnabled());
        QCOMPARE(m.mnuNew->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(m.mnuOpen->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(m.mnuSave->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(m.mnuPrint->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(m.mnuHelpContents->shortcut(), QKeySequence(Qt::Key_F1));
        QStringList menus;
        for (QAction* a : m.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Structure", "&Diagram", "&Design", "&Tools",
                                     "&Report", "&Window", "&Help"}));
        QStringList file;
        // Separators are written as "-" so that the comparison covers their places as well as the
        // order of the items.
        for (QAction* a : m.mnuFile->actions())
            file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"&New", "&Open", "-", "&Save", "Save &As", "-", "&Print...",
                                    "-", "E&xit"}));
        // Centred on the screen.
        QRect screen = m.screen()->geometry();
        // Centres are whole pixels, so an odd size inside an even one can be half a pixel out; a
        // difference of one is accepted.
        QVERIFY(qAbs(m.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(m.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // Every item: its menu, caption, access key and shortcut, and the window it shows.
    void everyMenuItemAsDesigned() {
        struct Item {
            const char* menu;
            // The object name, not the caption, identifies an item: "&Bending Moment Diagram..."
            // occurs in two submenus.
            const char* name;
            const char* caption;
            const char* shortcut;
            // The object name of the form the item shows. Rows that name none are checked for
            // caption and shortcut but never triggered.
            const char* window;
        };
        const Item items[] = {
            {"mnuFile", "mnuNew", "&New", "Ctrl+N", ""},
            {"mnuFile", "mnuOpen", "&Open", "Ctrl+O", ""},
            {"mnuFile", "mnuSave", "&Save", "Ctrl+S", ""},
            {"mnuFile", "mnuSaveAs", "Save &As", "", ""},
            {"mnuFile", "mnuPrint", "&Print...", "Ctrl+P", ""},
            {"mnuFile", "mnuExit", "E&xit", "", ""},
            {"mnuStructure", "mnuTitle", "&Title", "", "frmTitle"},
            {"mnuStructure", "mnuJoints", "&Joints...", "", "frmJoints"},
            {"mnuStructure", "mnuMembers", "&Members...", "", "frmMembers"},
            {"mnuStructure", "mnuLoading", "&Loading", "", ""},
            {"mnuLoadingMenu", "mnuPoint", "&Point Load...", "", "frmPoint"},
            {"mnuLoadingMenu", "mnuUDL", "&Uniformly Distributed Load...", "", "frmUDL"},
            {"mnuStructure", "mnuAnalyse", "&Analyse...", "", "frmAnalysis"},
            {"mnuDiagram", "mnuContinuous", "&Continuous Beam Diagram", "", ""},
            {"mnuContinuousMenu", "mnuMoment", "&Bending Moment Diagram...", "", "frmContinuousMD"},
            {"mnuContinuousMenu", "mnuShear", "&Shear Force Diagram...", "", "frmContinuousS"},
            {"mnuDiagram", "mnuSingle", "&Single Span Diagram", "", ""},
            {"mnuSingleMenu", "mnuMoment2", "&Bending Moment Diagram...", "", "frmMoment1"},
            {"mnuSingleMenu", "mnuShear2", "&Shear Force Diagram...", "", "frmShear1"},
            {"mnuDiagram", "mnuOptions", "Plotting &Options...", "", "frmOptions"},
            {"mnuDesignMenu", "mnuDimensions", "Beam &Dimensions...", "", ""},
            {"mnuDesignMenu", "mnuMiscellaneous", "&Miscellaneous Properties...", "", ""},
            {"mnuDesignMenu", "mnuDesignBeam", "&Design Beam...", "", ""},
            {"mnuTools", "mnuArea", "&Table of Steel Reinforcement Areas", "", ""},
            {"mnuTools", "mnuResist", "Table of &Shear Resistance For Links", "", ""},
            {"mnuReport", "mnuView", "&View Report...", "", "frmReport"},
            {"mnuHelp", "mnuHelpContents", "&Contents and Index", "F1", ""},
            {"mnuHelp", "mnuExample", "&Example", "", ""},
        };
        test::Harness h;
        app::frmCorvane& m = h.main();
        for (const Item& item : items) {
            // Names the row in a failure message, since all rows fail on the same source lines.
            const QByteArray trace = item.name;
            auto* menu = m.findChild<QMenu*>(item.menu);
            QVERIFY2(menu, trace);
            QAction* action = nullptr;
            // Looks only at the menu's own actions. A recursive findChild would also accept an
            // item that had slipped into a submenu.
            for (QAction* a : menu->actions())
                if (a->objectName() == item.name)
                    action = a;
            QVERIFY2(action, trace);
            QVERIFY2(action->text() == item.caption, trace);
            QVERIFY2(action->shortcut() == QKeySequence(item.shortcut), trace);
            if (!*item.window)
                continue;
            // Works for the items under the two disabled diagram entries too, because trigger()
            // heeds the enabled state of the action itself, not that of the entry leading to its
            // submenu.
            action->trigger();
            auto* window = m.findChild<app::Form*>(item.window);
            QVERIFY2(window && window->isShown(), trace);
            // Shown again, it comes to the front.
            m.mdiArea()->setActiveSubWindow(nullptr);
            // With no subwindow active, only this second trigger can make the check below pass.
            // Windows from earlier rows are still open, so there are others to come in front of.
            action->trigger();
            // The MDI area deals in subwindows, so the form's frame is compared, not the form.
            QVERIFY2(m.mdiArea()->activeSubWindow() == window->frame(), trace);
        }
    }

    void theHelpMenuOpensTheTwoPages() {
        test::Harness h;
        // The start has already opened the contents page; clearing the list leaves just what the
        // two menu items add.
        h.shell.opened.clear();
        // A page the shell cannot show is named in a message (help_test).
        h.main().mnuHelpContents->trigger();
        h.main().mnuExample->trigger();
        QCOMPARE(h.shell.opened, (QStringList{QString(CORVANE_ASSETS) + "/Contents and Index.htm",
                                              QString(CORVANE_ASSETS) + "/Example1.htm"}));
        for (const QString& page : h.shell.opened)
            QVERIFY2(QFile::exists(page), qPrintable(page));
        QVERIFY(h.messages.shown.empty());
    }

    void theWindowMenuListsTheOpenChildren() {
        test::Harness h;
        h.main().mnuTitle->trigger();
        h.main().mnuJoints->trigger();
        // QMenu emits this signal just before it pops up. Emitting it by hand brings the list up
        // to date without a popup on the screen.
        emit h.main().mnuWindow->aboutToShow();
        QStringList items;
        for (QAction* a : h.main().mnuWindow->actions())
            items << a->text();
        // The number in front is also the access key, and the windows appear in the order they
        // were opened.
        QCOMPARE(items, (QStringList{"&1 Title", "&2 Joints"}));
    }

    void secondInstanceEndsWithoutTouchingAFile() {
        test::Harness h(false);
        h.instance.running = true;
        // A normal start would empty this file, so its content shows whether the refused start
        // went that far.
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        auto before = h.snapshot();
        h.start();
        QCOMPARE(h.ending.ended, 1);
        QCOMPARE(h.messages.texts(), QStringList{"Corvane is already running."});
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        // The help page opens first, at every start.
        QCOMPARE(h.shell.opened.size(), 1);
        QVERIFY(h.snapshot() == before);
    }

    // The real guard: one lock per user in the runtime folder.
    void theLockFileLetsOneInstanceRun() {
        // Declared before the guards and therefore destroyed after them: the locks are released
        // before the folder is removed.
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // Has to be set before the first guard is built. The variable holds for the whole process,
        // which is why its old value is kept.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        {
            platform::LockFileInstanceGuard first;
            QVERIFY(!first.anotherRunning());
            // Built while the first guard is still alive. Both live in one process, yet the second
            // must count as another instance. The closing brace then destroys both.
            platform::LockFileInstanceGuard second;
            QVERIFY(second.anotherRunning());
        }
        // The first one has ended: the next start runs.
        platform::LockFileInstanceGuard third;
        QVERIFY(!third.anotherRunning());
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
