/*
 * Drives the analysis window end to end: each test case builds a fresh Harness, opens the window
 * by menu or by loading a project, and judges what comes out. Beam files go into the harness's
 * working folder, a click on Analyse runs the calculation, and the checks then read the files back
 * along with the recorded messages, the progress bar and the menus. Forms are reached through
 * h.forms, where loadedOrNull tells a form that was never loaded from one that is loaded but
 * hidden. Order matters: settings are typed before the analysis window opens, and a snapshot is
 * taken before the step it is compared with.
 */
#include "analysis/analysis.h"
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "input/windows/inputtest.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"
#include "support/harness.h"

#include <QAction>
#include <QFontInfo>
#include <QMdiSubWindow>
#include <QtTest>

#include <algorithm>

using namespace corvane;
using analysis::frmAnalysis;

namespace {

// A two-span beam pinned at both ends with 10 per unit length on both 4-long spans, its loads
// out of member order and a point load of zero. By hand: support moment wL^2/8 = 20, left
// reaction 15, so at x = 1 of span 1 M = 10 and S = -5.
void writeBeam(test::Harness& h) {
    // All four input files are written here, so a case that needs different joints, members or
    // loads overwrites the one file afterwards; calling this later would undo its change.
    for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
        h.write(name, test::Harness::fixture(std::string("analysiswin/") + name));
}

// The menu action must have loaded the form by the time trigger() returns, because the pointer is
// dereferenced at once. Cases that expect the window to be there without the menu call
// loadedOrNull themselves and check for null.
frmAnalysis& openAnalysis(test::Harness& h) {
    h.main().mnuAnalyse->trigger();
    return *h.forms->loadedOrNull<frmAnalysis>();
}

// QTest::mouseClick delivers the press and release before it returns, so the run has ended when
// this does and callers read the results without waiting. A disabled button would ignore the
// click.
void analyse(frmAnalysis& w) {
    QTest::mouseClick(w.cmdAnalyse, Qt::LeftButton);
}

// Text that ends in a line break gives an empty last element: "a\r\nb\r\n" splits into three. That
// is the + 1 in the line counts below. Latin-1 turns each byte into one character, so no byte is
// lost in decoding.
QStringList lines(const std::string& text) {
    return QString::fromLatin1(text).split("\r\n");
}

// A form that was never loaded gives false, so this demands both halves: the run brought the form
// in, and left it out of sight.
bool loadedAndHidden(app::Form* form) {
    return form && !form->isShown();
}

} // namespace

// Qt Test runs the private slots one by one; a slot with a partner of the same name plus _data
// runs once per row of that partner, and QFETCH finds a column by its name and exact type. A
// failed QVERIFY or QCOMPARE returns from the function it stands in.
class AnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void runShowsTheTableAndLeavesTheOtherWindowsHidden_data() {
        QTest::addColumn<bool>("openedBefore");
        QTest::newRow("options and load windows open") << true;
        QTest::newRow("options and load windows never opened") << false;
    }
    void runShowsTheTableAndLeavesTheOtherWindowsHidden() {
        QFETCH(bool, openedBefore);
        test::Harness h;
        writeBeam(h);
        // Opened beforehand, the three windows are visible and the run has to hide them. In the
        // other row it has to load them itself without showing them. Both rows must end in the
        // same state.
        if (openedBefore) {
            h.main().mnuOptions->trigger();
            h.main().mnuPoint->trigger();
            h.main().mnuUDL->trigger();
        }
        frmAnalysis& w = openAnalysis(h);
        QCOMPARE(w.windowTitle(), QString("Corvane Analysis"));
        analyse(w);

        // Checked before any file is read, so that a refused run fails with the text of its
        // message and not with a missing table.
        QCOMPARE(h.messages.texts(), QStringList());
        const std::string cv = h.read("CV.txt");
        QVERIFY(!cv.empty());
        // The file ends its lines with CR LF while the text widget hands them back as a bare LF,
        // so the file's text is converted before the two are compared.
        QCOMPARE(w.txtCVResults->toPlainText(), QString::fromLatin1(cv).replace("\r\n", "\n"));
        const QStringList rows = lines(cv);
        QVERIFY(rows.first().startsWith("JOINT     000000001     000000002"));
        // The last row has no line end; the hand-worked support moment is in it.
        QVERIFY(rows.last().startsWith("Final"));
        // The two members meeting at the middle support carry equal and opposite end moments, 10 *
        // 4 * 4 / 8 = 20 each, so the joint balances.
        QVERIFY(rows.last().contains("+2.00E+01     -2.00E+01"));
        // The columns of the table are lined up with spaces and hold only in a font of fixed
        // width. QFontInfo reports the font really in use, which can differ from the one asked
        // for.
        QVERIFY(QFontInfo(w.txtCVResults->font()).fixedPitch());
        QVERIFY(w.txtCVResults->isReadOnly());
        QCOMPARE(w.PBAnalysis->value(), 100);
        QVERIFY(h.main().mnuContinuous->isEnabled());
        QVERIFY(h.main().mnuSingle->isEnabled());
        QVERIFY(loadedAndHidden(h.forms->loadedOrNull<results::frmOptions>()));
        QVERIFY(loadedAndHidden(h.forms->loadedOrNull<input::frmPoint>()));
        QVERIFY(loadedAndHidden(h.forms->loadedOrNull<input::frmUDL>()));
        QVERIFY(w.isShown());

        // The load files in their normal form, their scratch copies the same.
        QCOMPARE(h.read("Point.txt"), std::string(" 1,1,0,Zero Load\r\n 2,1,0,Zero Load\r\n"));
        // The loads now stand in member order, and the quotes keep the comma inside "Floor, span
        // 1" from being taken as a field separator.
        QCOMPARE(h.read("UDL.txt"), std::string(" 1,0,4,10,10,\"Floor, span 1\"\r\n"
                                                " 2,0,4,10,10,\"Floor, span 2\"\r\n"));
        QCOMPARE(h.read("Point.tmp"), h.read("Point.txt"));
        QCOMPARE(h.read("UDL.tmp"), h.read("UDL.txt"));
        // Per span a header and N + 2 = 12 station lines.
        const QStringList bm = lines(h.read("BM.txt"));
        // Two spans of 1 + 12 lines and the empty element after the last line break make 27, which
        // puts the headers at indexes 0 and 13.
        QCOMPARE(bm.size(), 2 * 13 + 1);
        QCOMPARE(bm[0], QString("Span 1 "));
        QCOMPARE(bm[13], QString("Span 2 "));
        QCOMPARE(h.read("BM.tmp"), h.read("BM.txt"));
        // Two lines for each span and the empty last element: 5.
        QCOMPARE(lines(h.read("BMMax.txt")).size(), 2 * 2 + 1);
        // The analysis rewrites input files but is no edit of the project.
        QCOMPARE(h.session->ProjectModified, 0);
    }

    void openedProjectIsAnalysedOrRefused_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("refused");
        QTest::newRow("sound project") << "twospan.CV" << false;
        QTest::newRow("project carrying E = 0") << "zeroE.CV" << true;
    }
    void openedProjectIsAnalysedOrRefused() {
        QFETCH(QString, project);
        QFETCH(bool, refused);
        test::Harness h;
        // The answer is queued before the menu is triggered, because the file dialog asks for it
        // while the trigger is still running.
        h.dialogs.answers.push_back(QString(CORVANE_FIXTURES) + "/analysiswin/" + project);
        h.main().mnuOpen->trigger();
        // Opening the project is what loads the analysis window here, with the stored table
        // already in it; the Analyse menu is not used.
        auto* w = h.forms->loadedOrNull<frmAnalysis>();
        QVERIFY(w);
        const QString stored = w->txtCVResults->toPlainText();
        QVERIFY(stored.startsWith("JOINT"));
        // Taken after the opening, so that only what the run does to the folder counts as a
        // change.
        const auto opened = h.snapshot();

        // Greyed as a change of the plotting options leaves them: Analyse enables them either way.
        h.main().mnuContinuous->setEnabled(false);
        h.main().mnuSingle->setEnabled(false);
        analyse(*w);
        QVERIFY(h.main().mnuContinuous->isEnabled());
        QVERIFY(h.main().mnuSingle->isEnabled());
        QVERIFY(loadedAndHidden(h.forms->loadedOrNull<results::frmOptions>()));
        // A refusal has to leave the files and the stored table as the opening left them. A sound
        // project has to show a table equal to the newly written CV.txt.
        if (refused) {
            QCOMPARE(h.messages.texts().size(), 1);
            QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
            QVERIFY2(h.messages.shown[0].text.contains("Member 2"),
                     qPrintable(h.messages.shown[0].text));
            QVERIFY(h.snapshot() == opened);
            QCOMPARE(w->txtCVResults->toPlainText(), stored);
        } else {
            QCOMPARE(h.messages.texts(), QStringList());
            QVERIFY(w->txtCVResults->toPlainText().contains("+2.00E+01     -2.00E+01"));
            QCOMPARE(w->txtCVResults->toPlainText(),
                     QString::fromLatin1(h.read("CV.txt")).replace("\r\n", "\n"));
            QCOMPARE(w->PBAnalysis->value(), 100);
            QVERIFY(loadedAndHidden(h.forms->loadedOrNull<input::frmPoint>()));
            QVERIFY(loadedAndHidden(h.forms->loadedOrNull<input::frmUDL>()));
        }
    }

    void secondRunLeavesEveryFileByteIdentical() {
        test::Harness h;
        writeBeam(h);
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        const auto first = h.snapshot();
        const QString shown = w.txtCVResults->toPlainText();
        QList<int> progress;
        // Connected after the first run, so only the second is recorded. valueChanged fires when
        // the value differs from the last one, so the 0 proves that the bar was reset from 100.
        // With two spans each step of the search is worth 50 / 2 = 25.
        connect(w.PBAnalysis, &QProgressBar::valueChanged, this,
                [&progress](int value) { progress << value; });
        analyse(w);
        // From the last run's 100 back to 0, 50 once the table converged, then one step per
        // span of the search.
        QCOMPARE(progress, (QList<int>{0, 50, 75, 100}));
        QVERIFY(h.snapshot() == first);
        QCOMPARE(w.txtCVResults->toPlainText(), shown);
        QCOMPARE(h.messages.texts(), QStringList());
    }

    void aFractionalSectionsSettingIsUsedWhole() {
        // With 12.5 sections the last station would stop short of the support at 3.84.
        test::Harness h;
        writeBeam(h);
        h.forms->frmOptions().txtDivision->setText("12.5");
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        QCOMPARE(h.messages.texts(), QStringList());
        const QStringList bm = lines(h.read("BM.txt"));
        // 12.5 counts as 12 sections: 12 + 2 station lines and a header make 15 lines for each
        // span, and the empty last element brings the total to 31.
        QCOMPARE(bm.size(), 2 * 15 + 1);
        // Span 1 has its header at index 0 and stations at 1 to 14; span 2 has its header at 15
        // and stations at 16 to 29. Indexes 14 and 29 are therefore the last stations, which must
        // lie on the support at 4.
        QVERIFY2(bm[14].startsWith("4.00E+00,"), qPrintable(bm[14]));
        QVERIFY2(bm[29].startsWith("4.00E+00,"), qPrintable(bm[29]));
    }

    void aListSortedByAColumnIsRefilledInThatOrder() {
        // Grouped by member the loads read first, third, second, fourth; sorted by a descending,
        // equal distances keep that order.
        test::Harness h;
        writeBeam(h);
        h.write("Point.txt", " 1,1,5,\"first\"\r\n 2,1,5,\"second\"\r\n"
                             " 1,3,5,\"third\"\r\n 2,3,5,\"fourth\"\r\n");
        h.main().mnuPoint->trigger();
        input::frmPoint& point = h.forms->frmPoint();
        // Column 1 holds the distance a. The click comes before the run, which then has to refill
        // the list in the order the click chose.
        test::clickHeader(point.ListView1, 1);
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        QCOMPARE(h.messages.texts(), QStringList());
        // Grouped by member the distances read 1, 3, 1, 3. Descending, the two at 3 come first,
        // third before fourth, and then the two at 1, first before second.
        QCOMPARE(test::rows(point.ListView1),
                 (QStringList{"Member  1|3|5|third", "Member  2|3|5|fourth", "Member  1|1|5|first",
                              "Member  2|1|5|second"}));
        // The order survives the refill although the list no longer reports itself as sorted.
        QVERIFY(!point.ListView1->Sorted());
    }

    // Each row spoils one thing in an otherwise sound beam, so the message can only be about that.
    // An empty file name leaves the beam as it is and tests a setting; 10 sections and 3 places
    // are the sound values.
    void badInputsGiveOneMessageAndTouchNoFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("division");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("mentions");
        const QString members = "1,200,0.001,4,\"Span 1\"\r\n2,200,0.001,4,\"Span 2\"\r\n";
        QTest::newRow("E zero") << "Member.txt"
                                << "1,0,0.001,4,\"a\"\r\n2,200,0.001,4,\"b\"\r\n"
                                << "10"
                                << "3"
                                << "Member 1";
        QTest::newRow("I negative") << "Member.txt"
                                    << "1,200,0.001,4,\"a\"\r\n2,200,-0.001,4,\"b\"\r\n"
                                    << "10"
                                    << "3"
                                    << "Member 2";
        QTest::newRow("L zero") << "Member.txt"
                                << "1,200,0.001,0,\"a\"\r\n2,200,0.001,4,\"b\"\r\n"
                                << "10"
                                << "3"
                                << "Member 1";
        QTest::newRow("L not a number") << "Member.txt"
                                        << "1,200,0.001,x,\"a\"\r\n2,200,0.001,4,\"b\"\r\n"
                                        << "10"
                                        << "3"
                                        << "Member 1";
        QTest::newRow("distributed load of width zero") << "UDL.txt"
                                                        << "1,0,0,10,10,\"a\"\r\n"
                                                        << "10"
                                                        << "3"
                                                        << "Distributed load 1";
        // The load sits on member 2 but is named "Distributed load 1": the number is its place
        // among the loads, not its member.
        QTest::newRow("distributed load of negative width") << "UDL.txt"
                                                            << "2,1,-2,10,10,\"a\"\r\n"
                                                            << "10"
                                                            << "3"
                                                            << "Distributed load 1";
        // The first load ends at 0 + 4 = 4, exactly the end of its member, and is accepted. The
        // second ends at 3 + 2 = 5 on a member 4 long, so the message has to name load 2.
        QTest::newRow("distributed load off its member")
            << "UDL.txt"
            << "1,0,4,10,10,\"a\"\r\n2,3,2,10,10,\"b\"\r\n"
            << "10"
            << "3"
            << "Distributed load 2";
        QTest::newRow("point load off its member") << "Point.txt"
                                                   << "2,5,10,\"a\"\r\n"
                                                   << "10"
                                                   << "3"
                                                   << "Point load 1";
        QTest::newRow("point load before its member") << "Point.txt"
                                                      << "1,-1,10,\"a\"\r\n"
                                                      << "10"
                                                      << "3"
                                                      << "Point load 1";
        // 1e300 is a valid number and the load lies on its member, so only the results it leads to
        // can give it away.
        QTest::newRow("point load the table overflows on") << "Point.txt"
                                                           << "1,2,1e300,\"a\"\r\n"
                                                           << "10"
                                                           << "3"
                                                           << "Point load 1 on member 1";
        QTest::newRow("length the table overflows on")
            << "Member.txt"
            << "1,200,0.001,4,\"a\"\r\n2,200,0.001,1e-300,\"b\"\r\n"
            << "10"
            << "3"
            << "Member 2";
        // 1e-310 is greater than zero but below the smallest normal double, about 2.2e-308, so a
        // test for a width of zero alone would let it pass.
        QTest::newRow("subnormal width") << "UDL.txt"
                                         << "1,0,1e-310,10,10,\"a\"\r\n"
                                         << "10"
                                         << "3"
                                         << "Distributed load 1 on member 1";
        // The message repeats the setting as it was typed, 1e9 and not 1000000000.
        QTest::newRow("sections 1e9") << ""
                                      << ""
                                      << "1e9"
                                      << "3"
                                      << "Divide Beam To 1e9 Sections";
        // One below the largest 32-bit signed integer: the N + 2 stations of a span would come to
        // 2147483648, which no longer fits in that type.
        QTest::newRow("sections 2147483646") << ""
                                             << ""
                                             << "2147483646"
                                             << "3"
                                             << "Divide Beam To 2147483646 Sections";
        QTest::newRow("sections below 1") << ""
                                          << ""
                                          << "0"
                                          << "3"
                                          << "Divide Beam To 0";
        QTest::newRow("sections empty") << ""
                                        << ""
                                        << ""
                                        << "3"
                                        << "Divide Beam To";
        QTest::newRow("places no number") << ""
                                          << ""
                                          << "10"
                                          << "abc"
                                          << "Decimal Places";
        QTest::newRow("places empty") << ""
                                      << ""
                                      << "10"
                                      << ""
                                      << "Decimal Places";
        (void)members;
    }
    void badInputsGiveOneMessageAndTouchNoFile() {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, division);
        QFETCH(QString, places);
        QFETCH(QString, mentions);
        test::Harness h;
        writeBeam(h);
        if (!file.isEmpty())
            h.write(file.toStdString(), content.toStdString());
        // Recognisable leftovers of an earlier run, so that the snapshot also shows whether a
        // refused run cleared or rewrote its result files.
        h.write("CV.txt", "last run");
        h.write("BM.txt", "last stations\r\n");
        // The settings are typed before the window opens: a change closes it.
        results::frmOptions& options = h.forms->frmOptions();
        options.txtDivision->setText(division);
        options.txtPlaces->setText(places);
        // Taken once everything is in place and before the window opens, so neither the opening
        // nor the refused run may alter a file.
        const auto before = h.snapshot();

        frmAnalysis& w = openAnalysis(h);
        w.txtCVResults->setPlainText("shown before");
        analyse(w);

        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        QVERIFY2(h.messages.shown[0].text.contains(mentions), qPrintable(h.messages.shown[0].text));
        QVERIFY(h.snapshot() == before);
        QCOMPARE(w.txtCVResults->toPlainText(), QString("shown before"));
        QCOMPARE(w.PBAnalysis->value(), 0);
        // The load windows are still unloaded, which shows that the refusal comes before the run
        // gets to them; the options window is loaded because the settings live on it.
        QVERIFY(!h.forms->loadedOrNull<input::frmPoint>());
        QVERIFY(!h.forms->loadedOrNull<input::frmUDL>());
        QVERIFY(loadedAndHidden(h.forms->loadedOrNull<results::frmOptions>()));
        QVERIFY(h.main().mnuContinuous->isEnabled());
    }

    // The rows follow the order in which the run writes. For each blocked file, "kept" names one
    // written later, which must still hold its old text. Only the last row expects a new table in
    // the window: a failure at BMMax.txt or before leaves the old text showing.
    void aWorkingFileThatCannotBeWrittenStopsTheRun_data() {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("kept"); // a file of a later step
        QTest::addColumn<bool>("tableShown");
        QTest::newRow("UDL.txt") << "UDL.txt"
                                 << "CV.txt" << false;
        QTest::newRow("CV.txt") << "CV.txt"
                                << "BM.txt" << false;
        QTest::newRow("stage-1 BM.txt") << "BM.txt"
                                        << "BMMax.txt" << false;
        QTest::newRow("BMMax.txt") << "BMMax.txt"
                                   << "BM.tmp" << false;
        QTest::newRow("BM.tmp") << "BM.tmp"
                                << "" << true;
    }
    void aWorkingFileThatCannotBeWrittenStopsTheRun() {
        QFETCH(QString, blocked);
        QFETCH(QString, kept);
        QFETCH(bool, tableShown);
        test::Harness h;
        writeBeam(h);
        // Each file's text carries its own name, so the check below can tell an untouched file
        // from one that was rewritten.
        for (const char* f : {"CV.txt", "BM.txt", "BMMax.txt", "BM.tmp"})
            h.write(f, std::string("last run's ") + f);
        // A folder with a file in it where the file belongs: no run can write there.
        std::filesystem::remove(h.path(blocked.toStdString()));
        // The file has to be removed first, as a folder cannot be created under a name that a file
        // already holds.
        std::filesystem::create_directory(h.path(blocked.toStdString()));
        h.write(blocked.toStdString() + "/inside", "in the way");
        frmAnalysis& w = openAnalysis(h);
        w.txtCVResults->setPlainText("shown before");
        analyse(w);

        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        // Compared only up to the opening bracket, because the reason that follows depends on the
        // system's error.
        QVERIFY2(h.messages.shown[0].text.startsWith("The analysis could not write " + blocked +
                                                     " in the working folder ("),
                 qPrintable(h.messages.shown[0].text));
        if (!kept.isEmpty())
            QCOMPARE(QString::fromStdString(h.read(kept.toStdString())), "last run's " + kept);
        // Works in both directions: the placeholder must be gone when a table is expected, and
        // must still be there when none is.
        QCOMPARE(w.txtCVResults->toPlainText() != "shown before", tableShown);
    }

    void aLongRunPaintsTheBarAsItMoves() {
        // 1,500 spans take long enough on one thread for the bar to be painted on the way.
        test::Harness h;
        // Joint 1 is written here and the loop adds joint i + 1 for span i, so 1,500 spans get
        // 1,501 joints, the last of them pin jointed.
        std::string joints = "1,Fixed,\"None\"\r\n", members, udls;
        const int spans = 1500;
        for (int i = 1; i <= spans; ++i) {
            joints += std::to_string(i + 1) + (i == spans ? ",Pin Jointed" : ",Continuous") +
                      ",\"None\"\r\n";
            // The lengths run through 4, 5, 6 and 3. The loads start at 0 and are 3 wide, so they
            // fit even the shortest span and pass the input check.
            members += std::to_string(i) + ",200,1," + std::to_string(3 + i % 4) + ",\"m\"\r\n";
            udls += std::to_string(i) + ",0,3,5,5,\"w\"\r\n";
        }
        h.write("Joint.txt", joints);
        h.write("Member.txt", members);
        h.write("Point.txt", "");
        h.write("UDL.txt", udls);
        h.forms->frmOptions().txtDivision->setText("100");
        h.main().show();
        // Qt paints only windows that are exposed, so without this wait the bar might get no paint
        // event at all.
        QVERIFY(QTest::qWaitForWindowExposed(&h.main()));
        frmAnalysis& w = openAnalysis(h);
        // Lets the paint events of the opening pass before the filter is installed, so they are
        // not counted.
        QTest::qWait(50);
        QList<int> painted;
        // Notes the bar's value at each paint event. Returning false passes the event on, so the
        // bar is still drawn. No Q_OBJECT is needed, since the struct only overrides a virtual
        // function and has no signals or slots.
        struct PaintSpy : QObject {
            QList<int>* values;
            QProgressBar* bar;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    *values << bar->value();
                return false;
            }
        } spy;
        spy.values = &painted;
        spy.bar = w.PBAnalysis;
        w.PBAnalysis->installEventFilter(&spy);
        analysis::setThreads(1);
        analyse(w);
        // The thread setting is not tied to this harness and would carry over to later cases, so
        // it is put back before the first check that could leave the function.
        analysis::setThreads(0);
        w.PBAnalysis->removeEventFilter(&spy);
        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(w.PBAnalysis->value(), 100);
        // Painted during the run (the event loop had no turn), on the way from 50 to 100.
        const bool between =
            std::any_of(painted.begin(), painted.end(), [](int v) { return v > 50 && v < 100; });
        QVERIFY2(between, qPrintable(QString("painted at %1").arg([&] {
                     QStringList l;
                     for (int v : painted)
                         l << QString::number(v);
                     return l.join(" ");
                 }())));
    }

    void jointTypesTheChecksLetThroughStillEndTheRun() {
        // Types the joint window never writes pass the checks when they are not "Continuous".
        test::Harness h;
        writeBeam(h);
        h.write("Joint.txt", "1,Roller,\"a\"\r\n2,Hinge,\"b\"\r\n3,FIXED,\"c\"\r\n");
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(w.PBAnalysis->value(), 100);
        // The moments are not judged, only that the run finished its table: "Final" begins the
        // last row.
        QVERIFY(lines(h.read("CV.txt")).last().startsWith("Final"));
    }

    void structureChecksComeBeforeTheInputCheck() {
        test::Harness h;
        writeBeam(h);
        h.write("Member.txt", "1,0,0.001,4,\"a\"\r\n");
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        // The beam breaks two rules at once: three joints with a single member, and E = 0 in that
        // member. Exactly one message, about the number of members, shows which check comes first
        // and that the run stops there.
        QCOMPARE(h.messages.texts(),
                 QStringList{"Please provide more Members as Total Joints are more than Total "
                             "Members."});
    }

    void evaluationReadsTheSettingAndHidesTheOptions() {
        test::Harness h;
        writeBeam(h);
        frmAnalysis& w = openAnalysis(h);
        analyse(w);
        const std::string bm = h.read("BM.txt");
        h.main().mnuOptions->trigger();
        // Confirms that the options window is visible first; otherwise finding it hidden after the
        // call would prove nothing.
        QVERIFY(h.forms->loadedOrNull<results::frmOptions>()->isShown());

        std::vector<double> moments, shears;
        std::string m, s;
        // Evaluates span 1 at x = 1. The leading 0 in the list of lengths puts the two 4-long
        // spans at indexes 1 and 2. By hand: M = 15 * 1 - 10 * 1 * 1 / 2 = 10 and S = 10 * 1 - 15
        // = -5.
        w.FindMxSx(1, 1.0, m, s, "Y", moments, shears, {0, 4, 4}, {0, 0, 20, -20, 0}, {0, 2, 3, 2},
                   3);
        QCOMPARE(QString::fromStdString(m), QString("1.00E+01"));
        QCOMPARE(QString::fromStdString(s), QString("-5.00E+00"));
        QVERIFY(!h.forms->loadedOrNull<results::frmOptions>()->isShown());
        // One line and the empty element after its line break. The evaluation writes these two
        // files but must leave BM.txt as the run wrote it.
        QCOMPARE(lines(h.read("UDLBMMAX.txt")).size(), 2);
        QCOMPARE(lines(h.read("PointBMMAX.txt")).size(), 2);
        QCOMPARE(h.read("BM.txt"), bm);
    }

    void layoutFollowsTheWindowSize() {
        test::Harness h;
        frmAnalysis& w = openAnalysis(h);
        QCOMPARE(w.frame()->geometry(), QRect(0, 0, platform::px(4755), platform::px(4020)));
        // Expected sizes go to pixels and back to twips, because a widget can only be a whole
        // number of pixels and the plain twips value might not compare equal. The bar is measured
        // against the outer width of the frame, the table against the inner size of the window. A
        // failed check leaves only this lambda, so the next size is still tried.
        auto check = [&](int width, int height) {
            w.frame()->resize(width, height);
            test::settle();
            const QRectF box = platform::twipsGeometry(w.txtCVResults);
            QCOMPARE(box.topLeft(), QPointF(105, 600));
            QCOMPARE(box.width(),
                     platform::twips(platform::px(std::max(0.0, w.ScaleWidth() - 200))));
            QCOMPARE(box.height(),
                     platform::twips(platform::px(std::max(0.0, w.ScaleHeight() - 600))));
            QCOMPARE(platform::twipsGeometry(w.cmdAnalyse).topLeft(), QPointF(45, 15));
            const QRectF bar = platform::twipsGeometry(w.PBAnalysis);
            const double left = platform::twipsGeometry(w.cmdAnalyse).width() + 350;
            QCOMPARE(bar.left(), platform::twips(platform::px(left)));
            const double outer = platform::twips(w.frame()->width());
            QCOMPARE(bar.width(), platform::twips(platform::px(std::max(0.0, outer - left - 300))));
        };
        check(600, 400);
        check(300, 200);
        // A frame cannot be made that small: the client itself gets less than the margins.
        w.resize(10, 30);
        // At 15 twips a pixel the client is 150 by 450, less than the 200 and 600 taken off for
        // the table, so both differences turn negative and have to be held at 0.
        QCOMPARE(w.txtCVResults->width(), 0);
        QCOMPARE(w.txtCVResults->height(), 0);
        QVERIFY(w.PBAnalysis->width() >= 0);
    }

    void screenshotAfterARun() {
        test::Harness h;
        writeBeam(h);
        frmAnalysis& w = openAnalysis(h);
        // Sized before the run, so that the picture always has the same dimensions.
        w.frame()->resize(640, 360);
        analyse(w);
        test::shoot(w.frame(), "analysis");
    }
};

// QTEST_MAIN creates the application object that widgets need and runs the slots. The class is
// declared in a .cpp file, so its generated meta-object code has to be included after it.
QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
