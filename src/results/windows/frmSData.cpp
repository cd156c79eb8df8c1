#include "results/windows/frmSData.h"

namespace corvane::results {

frmSData::frmSData(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmSData", "Shear Force Values") {
}

} // namespace corvane::results
