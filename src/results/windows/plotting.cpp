#include "results/windows/plotting.h"

#include "app/windows/forms.h"
#include "platform/chart.h"
#include "platform/twips.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmOptions.h"

#include <QMdiSubWindow>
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

int conventionSign(app::Forms& forms, Quantity quantity) {
    frmOptions& options = forms.frmOptions();
    const QLabel* convention =
        quantity == Quantity::Moment ? options.lblMOption : options.lblSOption;
    return plotSign(convention->text().toLatin1().toStdString());
}

void addChartToReport(app::Forms& forms, platform::Chart& chart) {
    auto copy = [&chart] { chart.DrawMode(platform::Chart::CopyToClipboard); };
    if (forms.loadedOrNull<report::frmReport>()) {
        forms.frmReport().AddToReport(copy);
        return;
    }
    // The report window, shown for the first time, becomes the active child, and the child area
    // then restores a maximised diagram: the picture is taken first, at the size in sight, and
    // stays on the clipboard while the report window opens.
    copy();
    forms.frmReport().AddToReport([] {});
}

void placeWindow(app::Form& window, double left, double top, double width, double height) {
    const QRect outer(platform::px(left), platform::px(top), platform::px(width),
                      platform::px(height));
    if (QMdiSubWindow* f = window.frame())
        f->setGeometry(outer);
    else
        window.setGeometry(outer);
}

} // namespace corvane::results
