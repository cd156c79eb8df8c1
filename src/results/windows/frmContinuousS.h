/*
 * The continuous shear window, with second names for the chart and bar of its base.
 */
#pragma once
#include "results/windows/continuousdiagram.h"

namespace corvane::results {

class frmContinuousS : public ContinuousDiagram {
    Q_OBJECT
public:
    frmContinuousS(app::Session& session, app::Forms& forms);

    platform::Chart* const GraphCshear;
    QProgressBar* const PBCS;
};

} // namespace corvane::results
