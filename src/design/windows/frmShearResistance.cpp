/*
 * Shows the link table in a window: on loading, the form is placed, then the table is built,
 * written to its file and displayed.
 */
#include "design/windows/frmShearResistance.h"

#include "design/tables.h"
#include "workfiles/names.h"

namespace corvane::design {

frmShearResistance::frmShearResistance(app::Session& session, app::Forms& forms)
    : ReferenceTable(session, forms, "frmShearResistance", "Shear Resistance for Links",
                     {{"Spacing", 1440},
                      {"6", 1440},
                      {"8", 1440},
                      {"10", 1440},
                      {"12", 1440},
                      {"14", 1440},
                      {"16", 1440}}) {}

void frmShearResistance::Form_Load() {
    place(9645, 6090);
    AsvOSvCal();
}

void frmShearResistance::AsvOSvCal() {
    // Seven fields per line: the spacing and six link sizes. The number must agree with linkTable
    // and the column headings.
    writeAndShow(workfiles::names::Asvosv, linkTable(), 7);
}

} // namespace corvane::design
