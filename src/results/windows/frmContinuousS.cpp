/*
 * Supplies the texts and the quantity that make the shared continuous window a shear diagram.
 */
#include "results/windows/frmContinuousS.h"

namespace corvane::results {

namespace {
const ContinuousDesign design{"frmContinuousS", "Continuous Shear Force Diagram",
                              "GraphCshear",    "Shear vs. Span",
                              "PBCS",           "Add To Repor&t",
                              Quantity::Shear};
} // namespace

// The base constructor runs first, so Graph1 and PB exist when they are copied.
frmContinuousS::frmContinuousS(app::Session& session, app::Forms& forms)
    : ContinuousDiagram(session, forms, design), GraphCshear(Graph1), PBCS(PB) {}

} // namespace corvane::results
