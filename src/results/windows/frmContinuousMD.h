/*
 * The continuous moment window, with second names for the chart and bar of its base.
 */
#pragma once
#include "results/windows/continuousdiagram.h"

namespace corvane::results {

class frmContinuousMD : public ContinuousDiagram {
    Q_OBJECT
public:
    frmContinuousMD(app::Session& session, app::Forms& forms);

    platform::Chart* const GraphCMoment;
    QProgressBar* const PBCBMD;
};

} // namespace corvane::results
