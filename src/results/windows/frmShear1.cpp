/*
 * Makes the shared single-member window a shear diagram and pairs it with the list of shear
 * values.
 */
#include "results/windows/frmShear1.h"

#include "app/windows/forms.h"
#include "results/windows/frmSData.h"

namespace corvane::results {

namespace {
const SingleDesign design{"frmShear1", "Shear Force Diagram", "GraphShear1", "Shear vs. Span",
                          Quantity::Shear};
} // namespace

frmShear1::frmShear1(app::Session& session, app::Forms& forms)
    : SingleDiagram(session, forms, design), GraphShear1(Graph1) {}

void frmShear1::reopenValueList() {
    // The old list goes first, so that the call below does not find it still loaded.
    if (auto* list = forms.loadedOrNull<frmSData>())
        forms.unload(*list);
    forms.frmSData();
}

} // namespace corvane::results
