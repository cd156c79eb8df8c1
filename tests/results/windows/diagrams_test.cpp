/*
 * Drives the bending moment and shear force windows as a user would and checks the drawn curve,
 * the progress bar, the value lists and the layout. Each test builds its own Harness, writes
 * member and station files into its working folder or runs an analysis there, then opens a window
 * and picks members by list click or combo box. Picking a member already plots it, so files and
 * option captions have to be in place first. The continuous windows lay the chosen members end to
 * end along x, while the single ones start each member at 0 and also open a list of its stored
 * values.
 */
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmMembers.h"
#include "platform/chart.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"
#include "workfiles/files.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace corvane;
using results::ContinuousDiagram;
using results::SingleDiagram;

namespace {

// The fourth column is the member's length: 4 and 6 here, 2, 3 and 5 in the next constant. Both
// beams are 10 long in total, so an end at x = 10 alone does not tell which of them was plotted.
const char* const TwoMembers = "1,200,0.001,4,\"None\"\r\n2,200,0.001,6,\"None\"\r\n";
const char* const ThreeMembers =
    "1,200,0.001,2,\"None\"\r\n2,200,0.001,3,\"None\"\r\n3,200,0.001,5,\"None\"\r\n";
// Three members of lengths 2, 3 and 5, three stations each; S jumps at the supports.
const std::string ThreeSpans = workfiles::readAll(std::filesystem::path(CORVANE_FIXTURES) /
                                                  "results/three_spans_BM.txt");

// A started program whose working folder holds the two-span beam's last analysis.
void twoSpanBeam(test::Harness& h) {
    h.write("Member.txt", TwoMembers);
    h.write("BM.txt", test::Harness::fixture("results/two_span_BM.txt"));
}

void click(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    // On failure this returns from the helper only. The calling test is marked as failed but runs
    // on with its next statement.
    QVERIFY(item);
    // visualItemRect is in viewport coordinates, so a row scrolled out of sight would put the
    // click outside the visible list. Through a real mouse click the selection toggles: a second
    // click on the same row takes it out again.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Gives the points in the order in which the line passes through them. Where two points share one
// x, that order can differ from the order of the station file, as the point load test shows.
QList<double> xs(const platform::Chart* chart) {
    QList<double> r;
    for (const QPointF& p : chart->drawnPoints())
        r << p.x();
    return r;
}
QList<double> values(const platform::Chart* chart) {
    QList<double> r;
    for (const QPointF& p : chart->drawnPoints())
        r << p.y();
    return r;
}

QStringList items(const QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i)
        r << list->item(i)->text();
    return r;
}
QStringList items(const QComboBox* box) {
    QStringList r;
    for (int i = 0; i < box->count(); ++i)
        r << box->itemText(i);
    return r;
}

QStringList rows(const platform::ListView* list) {
    QStringList r;
    for (int i = 0; i < list->rowCount(); ++i)
        r << list->rowText(i, 0) + "|" + list->rowText(i, 1);
    return r;
}

// Pinned at 0 and 10, continuous over the support at 5; each 5-long span carries 4 per unit
// length and 20 at 2 from its outer end. The beam is symmetric, so the middle support does not
// turn and each span is a propped cantilever: support moment wL^2/8 + Pab(L + a)/2L^2 =
// 12.5 + 16.8 = 29.3. Span 1: left reaction (4 * 5 * 2.5 + 20 * 3 - 29.3) / 5 = 16.14, so
// S = 4x - 16.14 up to the load and 20 more past it: -10.14 at 1.5, -8.14 | 11.86 at the load,
// 13.86 at 2.5, 21.86 at 4.5, 23.86 at 5; M = 16.14x - 2x^2 up to the load: 19.71 at 1.5,
// 24.28 at 2. Span 2 is its mirror: S = 4x - 23.86, -21.86 at 0.5, -13.86 at 2.5,
// -11.86 | 8.14 at the load (x = 3), 10.14 at 3.5; M 24.28 at 3 and 19.71 at 3.5.
void analysedPointLoadBeam(test::Harness& h) {
    h.write("Joint.txt", "1,Pin Jointed,\"None\"\r\n2,Continuous,\"None\"\r\n"
                         "3,Pin Jointed,\"None\"\r\n");
    h.write("Member.txt", "1,1,1,5,\"None\"\r\n2,1,1,5,\"None\"\r\n");
    h.write("Point.txt", "1,2,20,\"None\"\r\n2,3,20,\"None\"\r\n");
    h.write("UDL.txt", "1,0,5,4,4,\"None\"\r\n2,0,5,4,4,\"None\"\r\n");
    // The menu entry has to come first, because it brings up the analysis window; loadedOrNull on
    // the next line only looks for a window that is already loaded, and its result is used at
    // once.
    h.main().mnuAnalyse->trigger();
    QTest::mouseClick(h.forms->loadedOrNull<analysis::frmAnalysis>()->cmdAnalyse, Qt::LeftButton);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test of its own. A
// helper placed among them would be run as a test too, which is why the helpers are free functions
// above.
class DiagramsTest : public QObject {
    Q_OBJECT
private slots:
    void theMenusOpenTheFourDiagramWindows() {
        test::Harness h;
        twoSpanBeam(h);
        // Both menus are switched on by hand because this test writes its result files itself and
        // runs no analysis.
        h.main().mnuContinuous->setEnabled(true);
        h.main().mnuSingle->setEnabled(true);
        struct Case {
            QAction* action;
            const char* name;
            const char* caption;
            const char* chart;
            const char* title;
            const char* report;
        } cases[] = {
            {h.main().mnuMoment, "frmContinuousMD", "Continuous Bending Moment Diagram",
             "GraphCMoment", "Bending Moment vs. Span", "&Add To Report"},
            {h.main().mnuShear, "frmContinuousS", "Continuous Shear Force Diagram", "GraphCshear",
             "Shear vs. Span", "Add To Repor&t"},
            {h.main().mnuMoment2, "frmMoment1", "Bending Moment Diagram", "GraphMoment1",
             "Bending Moment vs. Span", "Add To Repor&t"},
            {h.main().mnuShear2, "frmShear1", "Shear Force Diagram", "GraphShear1",
             "Shear vs. Span", "Add To Repor&t"},
        };
        for (const Case& c : cases) {
            c.action->trigger();
            // The search by object name starts at the main window, so it also proves that the
            // diagram was created as a descendant of it.
            auto* form = h.main().findChild<app::Form*>(c.name);
            QVERIFY2(form && form->isShown(), c.name);
            QCOMPARE(form->windowTitle(), QString(c.caption));
            auto* chart = form->findChild<platform::Chart*>(c.chart);
            QVERIFY2(chart, c.chart);
            QCOMPARE(chart->title(), QString(c.title));
            QCOMPARE(form->findChild<QPushButton*>("cmdPlot")->text(), QString("&Plot"));
            QCOMPARE(form->findChild<QPushButton*>("cmdReport")->text(), QString(c.report));
        }
        // The specific name and the general Graph1 are one and the same chart, so the tests may
        // read a curve through either. The object names are checked because findChild depends on
        // them.
        QCOMPARE(h.forms->frmContinuousMD().GraphCMoment, h.forms->frmContinuousMD().Graph1);
        QCOMPARE(h.forms->frmContinuousMD().PBCBMD->objectName(), QString("PBCBMD"));
        QCOMPARE(h.forms->frmContinuousS().PBCS->objectName(), QString("PBCS"));
    }

    // The continuous list writes two blanks before the number and the combo box one. Tests that
    // look up a row by its text depend on that difference.
    void theMemberListsNameEveryMemberWithTheirBlanks() {
        test::Harness h;
        h.write("Member.txt", ThreeMembers);
        auto& md = h.forms->frmContinuousMD();
        QCOMPARE(items(md.List1), (QStringList{"Member  1", "Member  2", "Member  3"}));
        QVERIFY(md.List1->selectedItems().isEmpty());
        auto& m1 = h.forms->frmMoment1();
        QCOMPARE(items(m1.cboMember), (QStringList{"Member 1", "Member 2", "Member 3"}));
        // Filling the combo box must leave it without a choice. A later setCurrentIndex(0) is then
        // a real change from -1 and triggers the plot, and no value list opens merely because the
        // window was loaded.
        QCOMPARE(m1.cboMember->currentIndex(), -1);
        QVERIFY(h.forms->loadedOrNull<results::frmBMData>() == nullptr);
    }

    void twoMembersRunEndToEndAndTheBarEndsAtOneHundred() {
        test::Harness h;
        twoSpanBeam(h);
        auto& md = h.forms->frmContinuousMD();
        click(md.List1, 0);
        // Each member of this beam has 12 lines in the station file, so indexes 0 to 11 belong to
        // the first member and 12 to 23 to the second.
        QCOMPARE(md.GraphCMoment->drawnPoints().size(), 12);
        click(md.List1, 1);
        const QList<double> x = xs(md.GraphCMoment);
        QCOMPARE(x.size(), 24);
        QCOMPARE(x.first(), 0.0);
        // The support at x = 4 appears twice, as the end of member 1 and the start of member 2.
        // The second member's own x runs from 0 to 6 and is shifted by 4, which puts its last
        // point at 10.
        QCOMPARE(x[11], 4.0);
        QCOMPARE(x[12], 4.0);
        QCOMPARE(x.last(), 10.0);
        QVERIFY(std::is_sorted(x.begin(), x.end()));
        QCOMPARE(md.PBCBMD->value(), 100);
        // Option B: the hogging moment at the middle support (-35 stored) plots upwards.
        QCOMPARE(values(md.GraphCMoment)[11], 35.0);
        QCOMPARE(values(md.GraphCMoment)[12], 35.0);
    }

    void membersFollowInListOrderWithoutGaps() {
        test::Harness h;
        h.write("Member.txt", ThreeMembers);
        h.write("BM.txt", ThreeSpans);
        h.forms->frmOptions().lblMOption->setText("Option A");
        auto& md = h.forms->frmContinuousMD();
        // The third member is clicked before the first, so plotting in click order would give a
        // different curve. Member 1 takes x = 0 to 2, and member 3 follows directly with its
        // stations 0, 2.5 and 5 shifted by 2 to 2, 4.5 and 7. The length of the unselected member
        // 2 leaves no gap.
        click(md.List1, 2);
        click(md.List1, 0);
        QCOMPARE(xs(md.GraphCMoment), (QList<double>{0, 1, 2, 2, 4.5, 7}));
        QCOMPARE(values(md.GraphCMoment), (QList<double>{1, 2, 3, 7, 8, 9}));
        QCOMPARE(md.PBCBMD->value(), 100);
    }

    // Spans of 6, 6 and 4 analysed; member 3 then removed in the member window without a new
    // analysis. The station file still holds its block, but the beam has 12 m, not 16.
    void aMemberRemovedSinceTheAnalysisIsNotPlotted() {
        // Both continuous windows go through the same steps, reached through ContinuousDiagram&,
        // so only the menu entry and the accessor differ between the cases.
        struct Case {
            const char* name;
            QAction* (*menu)(app::frmCorvane&);
            ContinuousDiagram& (*window)(app::Forms&);
        } cases[] = {
            {"moment", [](app::frmCorvane& m) { return m.mnuMoment; },
             [](app::Forms& f) -> ContinuousDiagram& { return f.frmContinuousMD(); }},
            {"shear", [](app::frmCorvane& m) { return m.mnuShear; },
             [](app::Forms& f) -> ContinuousDiagram& { return f.frmContinuousS(); }},
        };
        for (const Case& c : cases) {
            test::Harness h;
            h.write("Joint.txt", "1,Pin Jointed,\"None\"\r\n2,Continuous,\"None\"\r\n"
                                 "3,Continuous,\"None\"\r\n4,Pin Jointed,\"None\"\r\n");
            h.write("Member.txt", "1,1,1,6,\"None\"\r\n2,1,1,6,\"None\"\r\n3,1,1,4,\"None\"\r\n");
            h.write("UDL.txt", "1,0,6,20,20,\"None\"\r\n2,0,6,20,20,\"None\"\r\n"
                               "3,0,4,20,20,\"None\"\r\n");
            h.main().mnuAnalyse->trigger();
            QTest::mouseClick(h.forms->frmAnalysis().cmdAnalyse, Qt::LeftButton);
            // A message box would be answered by the fake without stopping the test, so an
            // analysis that complained has to be caught here, before its results are used.
            QVERIFY2(h.messages.shown.empty(), c.name);
            c.menu(h.main())->trigger();
            ContinuousDiagram& w = c.window(*h.forms);
            for (int i = 0; i < 3; ++i)
                click(w.List1, i);
            // Three members with 12 lines each give 36 points, and the spans add up to 6 + 6 + 4 =
            // 16.
            QCOMPARE(xs(w.Graph1).size(), 36);
            QCOMPARE(xs(w.Graph1).last(), 16.0);

            h.main().mnuMembers->trigger();
            input::frmMembers& members = h.forms->frmMembers();
            // The row is searched by its caption, with two blanks before the number. It stays at
            // -1 when there is no such row, and the check below then stops the test before a click
            // on a missing item.
            int row = -1;
            for (int r = 0; r < members.ListView1->rowCount(); ++r)
                if (members.ListView1->rowText(r) == "Member  3")
                    row = r;
            QVERIFY2(row >= 0, c.name);
            QTest::mouseClick(
                members.ListView1->viewport(), Qt::LeftButton, {},
                members.ListView1->visualItemRect(members.ListView1->topLevelItem(row)).center());
            QTest::mouseClick(members.cmdRemove, Qt::LeftButton);
            QCOMPARE(h.read("Member.txt"),
                     std::string(" 1,1,1,6,\"None\"\r\n 2,1,1,6,\"None\"\r\n"));

            // Items 1 to 3 are still selected in the list filled before.
            QCOMPARE(w.List1->selectedItems().size(), 3);
            // Plot works from the member file as it is now, not as it was when the list was
            // filled. Of the three selected items two still have a member, which leaves 2 * 12 =
            // 24 points ending at 6 + 6 = 12.
            QTest::mouseClick(w.cmdPlot, Qt::LeftButton);
            const QList<double> x = xs(w.Graph1);
            QVERIFY2(x.size() == 24, c.name);
            QVERIFY2(qFuzzyCompare(x.last(), 12.0), c.name);

            // Only the removed member selected: nothing of it stays in sight.
            click(w.List1, 0);
            click(w.List1, 1);
            QCOMPARE(w.List1->selectedItems().size(), 1);
            // A selection in which nothing can be plotted clears the chart. An empty selection is
            // a different case and leaves the last curve standing.
            QVERIFY2(w.Graph1->drawnPoints().isEmpty(), c.name);
        }
    }

    // In each case the moment and shear captions call for opposite signs, so a diagram that read
    // the other one's setting would plot the negated values and fail. "Option A" plots the values
    // as stored. The last case shows that the comparison is exact: "option a" in lower case
    // already counts as another caption and negates.
    void eachDiagramReadsItsOwnConvention() {
        struct Case {
            const char* name;
            const char* moment;
            const char* shear;
            std::function<platform::Chart*(test::Harness&)> plot;
            QList<double> expected;
        } cases[] = {
            {"continuous moment, option B",
             "Option B",
             "Option A",
             [](test::Harness& h) {
                 auto& w = h.forms->frmContinuousMD();
                 click(w.List1, 0);
                 return w.Graph1;
             },
             {-1, -2, -3}},
            {"continuous moment, option A",
             "Option A",
             "Option B",
             [](test::Harness& h) {
                 auto& w = h.forms->frmContinuousMD();
                 click(w.List1, 0);
                 return w.Graph1;
             },
             {1, 2, 3}},
            {"continuous shear, option B",
             "Option A",
             "Option B",
             [](test::Harness& h) {
                 auto& w = h.forms->frmContinuousS();
                 click(w.List1, 0);
                 return w.Graph1;
             },
             {10, 0, -10}},
            {"continuous shear, option A",
             "Option B",
             "Option A",
             [](test::Harness& h) {
                 auto& w = h.forms->frmContinuousS();
                 click(w.List1, 0);
                 return w.Graph1;
             },
             {-10, 0, 10}},
            {"single moment, option B",
             "Option B",
             "Option A",
             [](test::Harness& h) {
                 auto& w = h.forms->frmMoment1();
                 w.cboMember->setCurrentIndex(0);
                 return w.Graph1;
             },
             {-1, -2, -3}},
            {"single shear, option A",
             "Option B",
             "Option A",
             [](test::Harness& h) {
                 auto& w = h.forms->frmShear1();
                 w.cboMember->setCurrentIndex(0);
                 return w.Graph1;
             },
             {-10, 0, 10}},
            {"any other caption negates",
             "option a",
             "Option A",
             [](test::Harness& h) {
                 auto& w = h.forms->frmMoment1();
                 w.cboMember->setCurrentIndex(0);
                 return w.Graph1;
             },
             {-1, -2, -3}},
        };
        for (const Case& c : cases) {
            // A new program for each case keeps captions, selections and loaded windows of one
            // case out of the next.
            test::Harness h;
            h.write("Member.txt", ThreeMembers);
            h.write("BM.txt", ThreeSpans);
            // The captions are set before the plot function runs, since that function opens the
            // window and selects the member in one go.
            h.forms->frmOptions().lblMOption->setText(c.moment);
            h.forms->frmOptions().lblSOption->setText(c.shear);
            platform::Chart* chart = c.plot(h);
            QVERIFY2(values(chart) == c.expected, c.name);
        }
    }

    void deselectingEveryMemberKeepsTheLastCurve() {
        test::Harness h;
        twoSpanBeam(h);
        auto& s = h.forms->frmContinuousS();
        click(s.List1, 1);
        const QList<QPointF> shown = s.GraphCshear->drawnPoints();
        QCOMPARE(shown.size(), 12);
        // The second click on the same row deselects it, so the selection is empty from here on.
        // Neither that change nor the Plot button may touch the curve.
        click(s.List1, 1);
        QVERIFY(s.List1->selectedItems().isEmpty());
        QCOMPARE(s.GraphCshear->drawnPoints(), shown);
        s.cmdPlot->click();
        QCOMPARE(s.GraphCshear->drawnPoints(), shown);
        // The bar ends at 100 after a plot that draws points; with nothing selected it stands at 0
        // although the old curve is still shown.
        QCOMPARE(s.PBCS->value(), 0);
    }

    void theBarEndsAtOneHundredWhateverThePointCount() {
        // 3, 6 and 9 points: 100 / points is not a whole number.
        test::Harness h;
        h.write("Member.txt", ThreeMembers);
        h.write("BM.txt", ThreeSpans);
        auto& md = h.forms->frmContinuousMD();
        // The clicks add up, giving 3, 6 and 9 points. A bar moved by whole steps of 100 / 3 = 33
        // would stop at 99 after three points, so the end value must not depend on the sum of the
        // steps.
        for (int row : {0, 1, 2}) {
            click(md.List1, row);
            QCOMPARE(md.PBCBMD->value(), 100);
        }
        QCOMPARE(md.Graph1->drawnPoints().size(), 9);
    }

    void theWholeCurveIsDrawnInOneRedraw() {
        test::Harness h;
        twoSpanBeam(h);
        auto& md = h.forms->frmContinuousMD();
        // The spies are attached before anything is selected. QXYSeries sends pointsReplaced once
        // for a whole replaced list but pointAdded for each appended point, so the counts 1 and 0
        // tell one redraw from 24.
        QSignalSpy replaced(md.Graph1->curve(), &QXYSeries::pointsReplaced);
        QSignalSpy added(md.Graph1->curve(), &QXYSeries::pointAdded);
        md.List1->selectAll();
        QCOMPARE(md.Graph1->drawnPoints().size(), 24);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(added.count(), 0);
    }

    void membersAddedSinceTheAnalysisPlotNothingAndListNothing() {
        // The station file has blocks for two members; the member file has gained a third.
        test::Harness h;
        h.write("Member.txt", ThreeMembers);
        h.write("BM.txt", test::Harness::fixture("results/two_span_BM.txt"));
        auto& md = h.forms->frmContinuousMD();
        md.List1->selectAll();
        QCOMPARE(md.Graph1->drawnPoints().size(), 24);
        // The 10 is 4 + 6, the ends of the two blocks in the station file. Shifting the second
        // block by the member file's first length, which is 2 here, would end the curve at 8.
        QCOMPARE(xs(md.Graph1).last(), 10.0);
        QCOMPARE(md.PBCBMD->value(), 100);
        // Selecting all and then only the third item shows both sides: a member without a block is
        // skipped among others and leaves an empty chart on its own.
        md.List1->clearSelection();
        click(md.List1, 2);
        QVERIFY(md.Graph1->drawnPoints().isEmpty());

        auto& m1 = h.forms->frmMoment1();
        m1.cboMember->setCurrentIndex(1);
        QCOMPARE(m1.Graph1->drawnPoints().size(), 12);
        // Member 2 was plotted just before, so this also checks that the old curve goes away. The
        // value list still opens, but with no rows.
        m1.cboMember->setCurrentIndex(2);
        QVERIFY(m1.Graph1->drawnPoints().isEmpty());
        auto* list = h.forms->loadedOrNull<results::frmBMData>();
        QVERIFY(list && list->isShown());
        QCOMPARE(list->ListView1->rowCount(), 0);
    }

    void aStationFileForAnotherSectionsSettingStaysInStep() {
        // N is 12 in the options, but the file holds the three stations per span of its run.
        test::Harness h;
        h.write("Member.txt", ThreeMembers);
        h.write("BM.txt", ThreeSpans);
        h.forms->frmOptions().txtDivision->setText("12");
        h.forms->frmOptions().lblMOption->setText("Option A");
        auto& md = h.forms->frmContinuousMD();
        // Members 2 and 3 are picked so that a block length taken from the options would show:
        // with 12 lines a block, the second block would not be found at its fourth station line.
        // With three, member 2 gives 0, 1.5 and 3, and member 3 is shifted by 3 to 3, 5.5 and 8.
        click(md.List1, 1);
        click(md.List1, 2);
        QCOMPARE(xs(md.Graph1), (QList<double>{0, 1.5, 3, 3, 5.5, 8}));
        QCOMPARE(values(md.Graph1), (QList<double>{4, 5, 6, 7, 8, 9}));
        auto& m1 = h.forms->frmMoment1();
        m1.cboMember->setCurrentIndex(2);
        // The value list keeps the member's own x, from 0 to 5, without the shift used in the
        // continuous diagram.
        QCOMPARE(rows(h.forms->frmBMData().ListView1),
                 (QStringList{" 0|7.00E+00", " 2.5|8.00E+00", " 5|9.00E+00"}));
    }

    void choosingAMemberPlotsItAndReopensItsValueList() {
        test::Harness h;
        twoSpanBeam(h);
        struct Case {
            const char* name;
            std::function<SingleDiagram&(test::Harness&)> window;
            std::function<results::ValueList*(test::Harness&)> list;
            const char* caption;
            const char* heading;
            QString maximumRow;
            double firstValue;
        } cases[] = {
            {"moment", [](test::Harness& h) -> SingleDiagram& { return h.forms->frmMoment1(); },
             [](test::Harness& h) -> results::ValueList* {
                 return h.forms->loadedOrNull<results::frmBMData>();
             },
             "Bending Moment Values", "Bending Moment", " 3.58|2.92E+01", 35},
            {"shear", [](test::Harness& h) -> SingleDiagram& { return h.forms->frmShear1(); },
             [](test::Harness& h) -> results::ValueList* {
                 return h.forms->loadedOrNull<results::frmSData>();
             },
             "Shear Force Values", "Shear Force", " 3.58|0.00E+00", 35.8},
        };
        for (const Case& c : cases) {
            SingleDiagram& w = c.window(h);
            // The list must not exist before a member is chosen. In the second case this also
            // shows that the moment window did not open the shear list.
            QVERIFY2(c.list(h) == nullptr, c.name);
            w.cboMember->setCurrentIndex(1);
            const QList<double> x = xs(w.Graph1);
            QCOMPARE(x.size(), 12);
            // Member 2 runs from 0 to 6 here, not from 4 to 10 as in the continuous diagram.
            QCOMPARE(x.first(), 0.0);
            QCOMPARE(x.last(), 6.0);
            QVERIFY(std::is_sorted(x.begin(), x.end()));
            QCOMPARE(values(w.Graph1).first(), c.firstValue);

            results::ValueList* list = c.list(h);
            QVERIFY2(list && list->isShown(), c.name);
            QCOMPARE(list->windowTitle(), QString(c.caption));
            QCOMPARE(list->ListView1->headerItem()->text(0), QString("X"));
            QCOMPARE(list->ListView1->headerItem()->text(1), QString(c.heading));
            QCOMPARE(list->ListView1->rowCount(), 12);
            // The seventh line is the extra one for the maximum: at x = 3.58 the shear is zero and
            // the moment reaches 29.2. It counts among the 12 rows.
            QCOMPARE(rows(list->ListView1)[6], c.maximumRow);
            QCOMPARE(rows(list->ListView1).last().section('|', 0, 0), QString(" 6"));

            // Another member: the list is closed and opened again with the new member.
            list->frame()->move(200, 150);
            w.cboMember->setCurrentIndex(0);
            list = c.list(h);
            QVERIFY(list);
            QCOMPARE(list->ListView1->rowCount(), 12);
            QCOMPARE(rows(list->ListView1).first().section('|', 0, 0), QString(" 0"));
            QCOMPARE(rows(list->ListView1).last().section('|', 0, 0), QString(" 4"));
            QCOMPARE(xs(w.Graph1).last(), 4.0);
            QVERIFY(list->frame()->pos() != QPoint(200, 150));
        }
    }

    void theValueListShowsTheStoredValuesWhateverTheConvention() {
        test::Harness h;
        h.write("Member.txt", "1,200,0.001,5,\"None\"\r\n");
        // After the header each line holds x, moment and shear. The moment list takes the second
        // column and the shear list the third, both with the sign of the file, so -4.50E+01 stays
        // negative whatever the chart does.
        h.write("BM.txt", "Span 1 \r\n0.00E+00,0.00E+00,-4.50E+01\r\n"
                          "2.50E+00,1.23E+02,-4.50E+01\r\n");
        h.forms->frmMoment1().cboMember->setCurrentIndex(0);
        QCOMPARE(rows(h.forms->frmBMData().ListView1),
                 (QStringList{" 0|0.00E+00", " 2.5|1.23E+02"}));
        h.forms->frmShear1().cboMember->setCurrentIndex(0);
        QCOMPARE(rows(h.forms->frmSData().ListView1),
                 (QStringList{" 0|-4.50E+01", " 2.5|-4.50E+01"}));
    }

    void plotWithNoMemberChosenOpensAnEmptyList() {
        test::Harness h;
        twoSpanBeam(h);
        auto& s1 = h.forms->frmShear1();
        // With the combo box still at -1, Plot opens the list of its own diagram without rows. The
        // moment list has to stay unloaded.
        QTest::mouseClick(s1.cmdPlot, Qt::LeftButton);
        auto* list = h.forms->loadedOrNull<results::frmSData>();
        QVERIFY(list && list->isShown());
        QCOMPARE(list->ListView1->rowCount(), 0);
        QVERIFY(s1.Graph1->drawnPoints().isEmpty());
        QVERIFY(h.forms->loadedOrNull<results::frmBMData>() == nullptr);
    }

    void theContinuousListKeepsItsStripOnEveryResize() {
        test::Harness h;
        twoSpanBeam(h);
        auto& md = h.forms->frmContinuousMD();
        QCOMPARE(md.frame()->geometry(), QRect(0, 0, platform::px(8600), platform::px(5000)));
        // The first size is the present one, which checks the layout as opened. The widths then go
        // from 700 to 300, 900 and 640, so an error carried over from one resize to the next would
        // show.
        for (QSize size : {md.frame()->size(), QSize(700, 420), QSize(300, 180), QSize(900, 500),
                           QSize(640, 360)}) {
            md.frame()->resize(size);
            const QRect list = md.List1->geometry();
            // QRect::right() is left + width - 1, hence the 1 added before comparing with the
            // width. The tolerance of one pixel allows for rounding from twips.
            QVERIFY2(
                std::abs(list.right() + 1 - md.width()) <= 1,
                qPrintable(QString("list ends at %1 of %2").arg(list.right()).arg(md.width())));
            QVERIFY(std::abs(list.width() - platform::px(1000)) <= 1);
            QCOMPARE(md.Graph1->geometry().left(), 0);
            QCOMPARE(md.Graph1->geometry().width(), list.left());
            QCOMPARE(md.Graph1->geometry().height(), list.height());
            QVERIFY(md.cmdPlot->geometry().top() > list.bottom());
            QVERIFY(md.cmdReport->geometry().left() > md.cmdPlot->geometry().right());
            QVERIFY(md.PB->geometry().left() > md.cmdReport->geometry().right());
            QVERIFY(md.PB->geometry().right() < md.width());
            QVERIFY(md.PB->geometry().bottom() < md.height());
        }
    }

    void theShearAtAPointLoadIsDrawnAsOneStep() {
        test::Harness h;
        analysedPointLoadBeam(h);
        // The maximum line (the shear right of the load) comes before the station.
        const QStringList bm = QString::fromLatin1(h.read("BM.txt")).split("\r\n");
        QCOMPARE(bm.mid(4, 3),
                 (QStringList{"1.50E+00,1.97E+01,-1.01E+01", "2.00E+00,2.43E+01,1.19E+01",
                              "2.00E+00,2.43E+01,-8.14E+00"}));
        QCOMPARE(bm[12], QString("5.00E+00,-2.93E+01,2.39E+01"));
        QCOMPARE(bm.mid(20, 3),
                 (QStringList{"3.00E+00,2.43E+01,8.14E+00", "3.00E+00,2.43E+01,-1.19E+01",
                              "3.50E+00,1.97E+01,1.01E+01"}));

        // Under Option B the shear plots negated: it falls from 10.1 to 8.14 at the load and
        // steps down once to -11.9.
        h.main().mnuShear2->trigger();
        auto& s1 = h.forms->frmShear1();
        s1.cboMember->setCurrentIndex(0);
        // Indexes 3 to 6 are the stations around the load. In file order the negated values would
        // run 10.1, -11.9, 8.14, -13.9 and cross the axis three times; drawn, the two points at x
        // = 2 are swapped.
        QCOMPARE(xs(s1.GraphShear1).mid(3, 4), (QList<double>{1.5, 2, 2, 2.5}));
        QCOMPARE(values(s1.GraphShear1).mid(3, 4), (QList<double>{10.1, 8.14, -11.9, -13.9}));
        // The chart's points and the value list keep the file's order.
        s1.GraphShear1->ThisPoint(5);
        QCOMPARE(s1.GraphShear1->GraphData(), -11.9);
        s1.GraphShear1->ThisPoint(6);
        QCOMPARE(s1.GraphShear1->GraphData(), 8.14);
        QCOMPARE(rows(h.forms->frmSData().ListView1).mid(4, 2),
                 (QStringList{" 2|1.19E+01", " 2|-8.14E+00"}));

        // End to end: the load of span 1, the support at 5 (from -23.9 up to 23.9), the load of
        // span 2 at 8, where the file order would zig-zag 13.9, -8.14, 11.9, -10.1.
        h.main().mnuShear->trigger();
        auto& cs = h.forms->frmContinuousS();
        click(cs.List1, 0);
        click(cs.List1, 1);
        const QList<double> x = xs(cs.GraphCshear), v = values(cs.GraphCshear);
        QCOMPARE(x.size(), 24);
        // Index 11 is the end of span 1 and index 12 the start of span 2, both at x = 5. Span 2's
        // load at its own x = 3 falls on 5 + 3 = 8, at indexes 18 and 19.
        QCOMPARE(v.mid(3, 4), (QList<double>{10.1, 8.14, -11.9, -13.9}));
        QCOMPARE(x.mid(11, 2), (QList<double>{5, 5}));
        QCOMPARE(v.mid(10, 4), (QList<double>{-21.9, -23.9, 23.9, 21.9}));
        QCOMPARE(x.mid(17, 4), (QList<double>{7.5, 8, 8, 8.5}));
        QCOMPARE(v.mid(17, 4), (QList<double>{13.9, 11.9, -8.14, -10.1}));

        // The moment is continuous at the loads: both lines of one x hold 24.3.
        h.main().mnuMoment->trigger();
        auto& cm = h.forms->frmContinuousMD();
        cm.List1->selectAll();
        QCOMPARE(values(cm.GraphCMoment).mid(3, 3), (QList<double>{-19.7, -24.3, -24.3}));
        QCOMPARE(values(cm.GraphCMoment).mid(11, 2), (QList<double>{29.3, 29.3}));
        test::shoot(&s1, "shear_point_load_single");
        test::shoot(&cs, "shear_point_load_continuous");
    }

    void theSingleDiagramLayout() {
        test::Harness h;
        twoSpanBeam(h);
        auto& m1 = h.forms->frmMoment1();
        // At its designed place, grown from the designed 4300 x 2500 twips to where the chart
        // keeps its axis titles.
        QCOMPARE(m1.frame()->pos(), QPoint(0, 0));
        QVERIFY(m1.frame()->width() > platform::px(4300));
        QVERIFY(m1.frame()->height() > platform::px(2500));
        // The present size comes first, then a smaller and a larger one, so that the strip of 500
        // twips below the chart is checked in both directions.
        for (QSize size : {m1.frame()->size(), QSize(250, 150), QSize(600, 400)}) {
            m1.frame()->resize(size);
            QCOMPARE(m1.Graph1->geometry().topLeft(), QPoint(0, 0));
            QCOMPARE(m1.Graph1->width(), m1.width());
            QVERIFY(std::abs(m1.Graph1->height() - (m1.height() - platform::px(500))) <= 1);
            QVERIFY(m1.cmdPlot->geometry().top() > m1.Graph1->geometry().bottom());
            QCOMPARE(m1.cboMember->geometry().top(), m1.cmdReport->geometry().top());
            QVERIFY(m1.cboMember->geometry().left() > m1.cmdReport->geometry().right());
        }
        m1.cboMember->setCurrentIndex(0);
        // Choosing the member has already opened this list, so the accessor returns the window as
        // the diagram left it.
        auto& list = h.forms->frmBMData();
        QCOMPARE(list.frame()->size(), QSize(platform::px(3600), platform::px(4000)));
        QCOMPARE(list.ListView1->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(list.ListView1->width(), list.width());
        QVERIFY(std::abs(list.ListView1->height() - (list.height() - platform::px(500))) <= 1);
    }
};

// The macro supplies main and the application object. The class with Q_OBJECT is defined in this
// source file, so the generated moc code has to be included after it.
QTEST_MAIN(DiagramsTest)
#include "diagrams_test.moc"
