#pragma once
// What the four diagram windows share: handing a plot's points to a chart, each point through
// the chart's members, then one redraw; the sign convention; the copy into the report.
#include "results/diagram.h"

#include <vector>

class QProgressBar;

namespace corvane::app {
class Form;
class Forms;
} // namespace corvane::app

namespace corvane::platform {
class Chart;
}

namespace corvane::results {

// The progress bar, if given, moves with the points handed over and ends at 100.
void plotPoints(platform::Chart& chart, const std::vector<DiagramPoint>& points,
                QProgressBar* progress = nullptr);

// +1 or -1, from the plotting options' convention for the quantity, read now.
int conventionSign(app::Forms& forms, Quantity quantity);

// Add To Report: the chart copies itself to the clipboard once the report box is unlocked,
// and the report pastes it.
void addChartToReport(app::Forms& forms, platform::Chart& chart);

// Puts the window's frame at left, top with the outer size given, all in twips.
void placeWindow(app::Form& window, double left, double top, double width, double height);

} // namespace corvane::results
