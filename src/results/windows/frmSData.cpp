/*
 * Fills in the shared value list for shear forces and ties it to the member box of the single
 * shear diagram.
 */
#include "results/windows/frmSData.h"

#include "app/windows/forms.h"
#include "results/windows/frmShear1.h"

namespace corvane::results {

namespace {
const ValueListDesign design{"frmSData", "Shear Force Values", "Shear Force", Quantity::Shear};
} // namespace

frmSData::frmSData(app::Session& session, app::Forms& forms) : ValueList(session, forms, design) {}

QComboBox* frmSData::memberBox() {
    return forms.frmShear1().cboMember;
}

} // namespace corvane::results
