#include "results/windows/frmShear1.h"

namespace corvane::results {

frmShear1::frmShear1(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmShear1", "Single Span Shear Force Diagram") {
}

} // namespace corvane::results
