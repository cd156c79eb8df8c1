#include "results/windows/frmContinuousMD.h"

namespace corvane::results {

frmContinuousMD::frmContinuousMD(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmContinuousMD", "Continuous Beam Bending Moment Diagram") {
}

} // namespace corvane::results
