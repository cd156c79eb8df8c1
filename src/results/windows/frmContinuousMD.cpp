/*
 * Supplies the texts and the quantity that make the shared continuous window a moment diagram.
 */
#include "results/windows/frmContinuousMD.h"

namespace corvane::results {

namespace {
const ContinuousDesign design{"frmContinuousMD", "Continuous Bending Moment Diagram",
                              "GraphCMoment",    "Bending Moment vs. Span",
                              "PBCBMD",          "&Add To Report",
                              Quantity::Moment};
} // namespace

// The base constructor has already created Graph1 and PB when these pointers copy them.
frmContinuousMD::frmContinuousMD(app::Session& session, app::Forms& forms)
    : ContinuousDiagram(session, forms, design), GraphCMoment(Graph1), PBCBMD(PB) {}

} // namespace corvane::results
