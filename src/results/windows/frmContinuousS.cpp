#include "results/windows/frmContinuousS.h"

namespace corvane::results {

frmContinuousS::frmContinuousS(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmContinuousS", "Continuous Beam Shear Force Diagram") {
}

} // namespace corvane::results
