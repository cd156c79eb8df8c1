#pragma once
// Hands a plot's points to a chart, each point through the chart's members, then redraws it
// once.
#include "results/diagram.h"

#include <vector>

class QProgressBar;

namespace corvane::platform {
class Chart;
}

namespace corvane::results {

// The progress bar, if given, moves with the points handed over and ends at 100.
void plotPoints(platform::Chart& chart, const std::vector<DiagramPoint>& points,
                QProgressBar* progress = nullptr);

} // namespace corvane::results
