#include "results/windows/plotting.h"

#include "platform/chart.h"

#include <QProgressBar>

namespace corvane::results {

void plotPoints(platform::Chart& chart, const std::vector<DiagramPoint>& points,
                QProgressBar* progress) {
    const int count = static_cast<int>(points.size());
    int p = 0;
    for (const DiagramPoint& point : points) {
        chart.AutoInc(0);
        chart.NumPoints(count);
        chart.ThisPoint(++p);
        chart.GraphData(point.value);
        chart.XPosData(point.x);
        // Whole percents of the points done, so the bar cannot stop short of 100.
        if (progress)
            progress->setValue(static_cast<int>(100LL * p / count));
    }
    if (points.empty())
        chart.NumPoints(0);
    chart.DrawMode(platform::Chart::Redraw);
}

} // namespace corvane::results
