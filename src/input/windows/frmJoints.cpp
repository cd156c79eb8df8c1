#include "input/windows/frmJoints.h"

namespace corvane::input {

frmJoints::frmJoints(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmJoints", "Joints") {
}

} // namespace corvane::input
