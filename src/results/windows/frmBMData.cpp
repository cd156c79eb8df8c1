#include "results/windows/frmBMData.h"

namespace corvane::results {

frmBMData::frmBMData(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmBMData", "Bending Moment Values") {
}

} // namespace corvane::results
