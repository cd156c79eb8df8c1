/*
 * Fills in the shared value list for bending moments and ties it to the member box of the single
 * moment diagram, so both follow one choice.
 */
#include "results/windows/frmBMData.h"

#include "app/windows/forms.h"
#include "results/windows/frmMoment1.h"

namespace corvane::results {

namespace {
const ValueListDesign design{"frmBMData", "Bending Moment Values", "Bending Moment",
                             Quantity::Moment};
} // namespace

frmBMData::frmBMData(app::Session& session, app::Forms& forms)
    : ValueList(session, forms, design) {}

QComboBox* frmBMData::memberBox() {
    return forms.frmMoment1().cboMember;
}

} // namespace corvane::results
