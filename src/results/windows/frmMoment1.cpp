/*
 * Makes the shared single-member window a moment diagram and pairs it with the list of moment
 * values.
 */
#include "results/windows/frmMoment1.h"

#include "app/windows/forms.h"
#include "results/windows/frmBMData.h"

namespace corvane::results {

namespace {
const SingleDesign design{"frmMoment1", "Bending Moment Diagram", "GraphMoment1",
                          "Bending Moment vs. Span", Quantity::Moment};
} // namespace

frmMoment1::frmMoment1(app::Session& session, app::Forms& forms)
    : SingleDiagram(session, forms, design), GraphMoment1(Graph1) {}

void frmMoment1::reopenValueList() {
    // The old list goes first, so that the call below does not find it still loaded.
    if (auto* list = forms.loadedOrNull<frmBMData>())
        forms.unload(*list);
    forms.frmBMData();
}

} // namespace corvane::results
