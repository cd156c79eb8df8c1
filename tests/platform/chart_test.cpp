/*
 * Checks the chart widget that takes its points one at a time by index and draws them only when
 * DrawMode is set. The tests feed points through plot() or by hand, redraw, and compare
 * drawnPoints() and the axes with what was fed. Two sets of points matter here: those stored by
 * index, which must read back as given, and those drawn, where points sharing one x may be put in
 * another order. Other tests cover the axis titles at small sizes, indexes out of range and the
 * copy to the clipboard.
 */
#include "platform/chart.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineSeries>
#include <QSignalSpy>
#include <QValueAxis>
#include <QtTest>

#include <vector>

using corvane::platform::Chart;

namespace {
// Feeds a plot the way the diagram windows do: every member per point, then one redraw.
void plot(Chart& chart, const std::vector<QPointF>& points) {
    // Indexes start at 1, so p is raised before use. ThisPoint chooses the point and both values
    // go to it. NumPoints is set again with the same count for every point, which must not lose
    // the values already stored.
    int p = 0;
    for (const QPointF& pt : points) {
        chart.AutoInc(0);
        chart.NumPoints(int(points.size()));
        chart.ThisPoint(++p);
        chart.GraphData(pt.y());
        chart.XPosData(pt.x());
    }
    chart.DrawMode(3);
}
} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private slots:
    void drawsOnlyOnRedrawAndInOneStep() {
        Chart chart(nullptr, "Graph1", "Bending Moment vs. Span", "x", "M");
        QCOMPARE(chart.objectName(), QString("Graph1"));
        QCOMPARE(chart.title(), QString("Bending Moment vs. Span"));
        // The spies are connected before any point is fed, so drawing too early would be counted
        // as well.
        QSignalSpy replaced(chart.curve(), &QXYSeries::pointsReplaced);
        QSignalSpy added(chart.curve(), &QXYSeries::pointAdded);

        chart.AutoInc(0);
        chart.NumPoints(3);
        for (int i = 1; i <= 3; ++i) {
            chart.ThisPoint(i);
            chart.GraphData(10.0 * i);
            chart.XPosData(i - 1);
        }
        QVERIFY(chart.drawnPoints().isEmpty());
        QCOMPARE(replaced.count(), 0);

        chart.DrawMode(3);
        // One replacement and no single additions: the curve changes in one step rather than point
        // by point.
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(chart.drawnPoints(), (QList<QPointF>{{0, 10}, {1, 20}, {2, 30}}));
        // Called without an argument, GraphData and XPosData read the chosen point; point 2 holds
        // 20 at x = 1.
        chart.ThisPoint(2);
        QCOMPARE(chart.GraphData(), 20.0);
        QCOMPARE(chart.XPosData(), 1.0);
    }

    void aShorterPlotLeavesNoTraceOfTheLongerOne() {
        Chart chart(nullptr, "Graph1", "Shear vs. Span", "x", "S");
        // Five points are followed by two. The three left over must vanish from the count and from
        // the curve.
        plot(chart, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
        plot(chart, {{0, -1}, {4, -2}});
        QCOMPARE(chart.NumPoints(), 2);
        QCOMPARE(chart.drawnPoints(), (QList<QPointF>{{0, -1}, {4, -2}}));
    }

    void scalesSpanTheCurveAndZero() {
        struct Case {
            const char* name;
            std::vector<QPointF> points;
            double xMin, xMax;
        } cases[] = {
            {"all above zero", {{0, 5}, {4, 20}, {10, 7}}, 0, 10},
            {"all below zero", {{0, -5}, {6, -20}}, 0, 6},
            {"crossing zero", {{0, -40}, {5, 25}, {10, -3}}, 0, 10},
            {"all zero", {{0, 0}, {3, 0}}, 0, 3},
        };
        for (const Case& c : cases) {
            Chart chart(nullptr, "Graph1", "t", "x", "y");
            plot(chart, c.points);
            // Both limits start at 0, so zero is always part of the range asked for: values from 5
            // to 20 need an axis from 0 or lower up to at least 20.
            double lo = 0, hi = 0;
            for (const QPointF& p : c.points) {
                lo = std::min(lo, p.y());
                hi = std::max(hi, p.y());
            }
            QVERIFY2(chart.yAxis()->min() <= lo && chart.yAxis()->max() >= hi, c.name);
            // With all values zero, lo and hi are both 0, and covering them alone would allow an
            // axis without any height.
            QVERIFY2(chart.yAxis()->min() < chart.yAxis()->max(), c.name);
            // The x axis has to end exactly at the first and last point, while the y axis may
            // reach further than the values.
            QCOMPARE(chart.xAxis()->min(), c.xMin);
            QCOMPARE(chart.xAxis()->max(), c.xMax);
        }
    }

    void bothAxesCarryTheirTitlesUnlessTheChartIsSmall() {
        Chart chart(nullptr, "Graph1", "Shear vs. Span", "Distance", "Shear Force");
        // Qt holds back resize events for a hidden widget until it is shown, so the chart is shown
        // before its size is changed.
        chart.show();
        struct Case {
            QSize size;
            QString x, y;
        } cases[] = {
            {{500, 300}, "Distance", "Shear Force"},
            {{280, 110}, "", ""},
            {{600, 400}, "Distance", "Shear Force"},
        };
        for (const Case& c : cases) {
            chart.resize(c.size);
            QCOMPARE(chart.xAxis()->titleText(), c.x);
            QCOMPARE(chart.yAxis()->titleText(), c.y);
            // The chart must also accept the small size as given instead of enforcing a larger
            // minimum.
            QCOMPARE(chart.size(), c.size);
        }
    }

    // Points at one x must be drawn in the order that continues the curve on both sides, whatever
    // order they were fed in. In the junction case the line through -10 and -2 reaches 6 at x = 4,
    // and the line back through 8 and 0 reaches -8, so 6 comes first. Taking the value nearest the
    // left neighbour would fail there: from -2 it is 6 to -8 but 8 to 6.
    void pointsOfOneXAreDrawnAsOneStep() {
        struct Case {
            const char* name;
            std::vector<QPointF> fed;
            QList<double> drawn; // the values in drawing order; the x positions stay in order
        } cases[] = {
            // A point load at a station: the maximum line (the shear right of the load) comes
            // before the station (the shear left of it).
            {"two at one x, falling step fed rising",
             {{1.8, 50.6}, {2.4, 38.6}, {3, -23.4}, {3, 26.6}, {3.6, -35.4}, {4.2, -47.4}},
             {50.6, 38.6, 26.6, -23.4, -35.4, -47.4}},
            {"two at one x, fed in step order",
             {{1.8, 50.6}, {2.4, 38.6}, {3, 26.6}, {3, -23.4}, {3.6, -35.4}, {4.2, -47.4}},
             {50.6, 38.6, 26.6, -23.4, -35.4, -47.4}},
            {"two at one x, rising step fed falling",
             {{0, -10}, {1, -6}, {2, 1}, {2, -2}, {3, 5}, {4, 9}},
             {-10, -6, -2, 1, 5, 9}},
            {"three at one x",
             {{0, 12}, {1, 10}, {2, -2}, {2, 8}, {2, 3}, {3, -4}, {4, -6}},
             {12, 10, 8, 3, -2, -4, -6}},
            {"a group at the first x: the right side decides",
             {{0, -3}, {0, 5}, {1, -4}, {2, -5}},
             {5, -3, -4, -5}},
            {"a group at the last x: the left side decides",
             {{2, -6}, {3, -5}, {4, 7}, {4, -4}},
             {-6, -5, -4, 7}},
            // Member 1 ends at x = 4 with 6, member 2 starts there with -8; the shear changes
            // by 8 over each station, more than half the jump.
            {"a junction of the continuous diagram stays one step",
             {{0, -10}, {2, -2}, {4, 6}, {4, -8}, {6, 0}, {8, 8}},
             {-10, -2, 6, -8, 0, 8}},
            {"the same junction fed the other way round",
             {{0, -10}, {2, -2}, {4, -8}, {4, 6}, {6, 0}, {8, 8}},
             {-10, -2, 6, -8, 0, 8}},
            // The moment at a point load: the maximum line and the station hold one value.
            {"equal values at one x",
             {{1.5, 28.5}, {2, 36}, {2, 36}, {2.5, 32.5}},
             {28.5, 36, 36, 32.5}},
            {"a tie keeps the order fed",
             {{0, 0}, {1, 0}, {2, -5}, {2, 5}, {3, 0}, {4, 0}},
             {0, 0, -5, 5, 0, 0}},
            {"every point at one x keeps the order fed", {{0, 3}, {0, -1}, {0, 2}}, {3, -1, 2}},
        };
        for (const Case& c : cases) {
            Chart chart(nullptr, "Graph1", "Shear vs. Span", "x", "S");
            plot(chart, c.fed);
            // The x positions are compared apart from the values, because only the values may
            // change places within a group; the points are fed with x never falling, so the list
            // of x stays the same.
            QList<double> xs, ys, fedXs;
            for (const QPointF& p : chart.drawnPoints()) {
                xs << p.x();
                ys << p.y();
            }
            for (const QPointF& p : c.fed)
                fedXs << p.x();
            QVERIFY2(ys == c.drawn, c.name);
            QVERIFY2(xs == fedXs, c.name);
            // The chart's own points keep the index they were given.
            for (int i = 0; i < int(c.fed.size()); ++i) {
                // The reordering may touch only what is drawn. Reading each index back shows that
                // the stored points still stand as fed.
                chart.ThisPoint(i + 1);
                QVERIFY2(chart.XPosData() == c.fed[i].x() && chart.GraphData() == c.fed[i].y(),
                         c.name);
            }
        }
    }

    void outOfRangeIndexIsIgnored() {
        Chart chart(nullptr, "Graph1", "t", "x", "y");
        chart.NumPoints(2);
        // With two points, 3 and 0 lie just outside the valid range 1 to 2. Were either index
        // moved to a valid one, a 99 would show up in the curve; instead both points keep their
        // starting values of 0.
        chart.ThisPoint(3);
        chart.GraphData(99);
        chart.ThisPoint(0);
        chart.XPosData(99);
        chart.DrawMode(3);
        QCOMPARE(chart.drawnPoints(), (QList<QPointF>{{0, 0}, {0, 0}}));
    }

    void copiesThePictureAsDisplayedToTheClipboard() {
        Chart chart(nullptr, "Graph1", "Bending Moment vs. Span", "x", "M");
        chart.resize(400, 250);
        plot(chart, {{0, 0}, {2, 10}, {4, 0}});
        // The clipboard is given a text first, so finding no text at the end proves that the
        // picture replaced the old content.
        QApplication::clipboard()->setText("old");
        chart.DrawMode(4);
        QImage picture = QApplication::clipboard()->image();
        QVERIFY(!picture.isNull());
        // On a screen with a pixel ratio of 2 the picture holds 800 by 500 pixels, so the ratio is
        // divided out before comparing with the chart's size.
        QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(400, 250));
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
