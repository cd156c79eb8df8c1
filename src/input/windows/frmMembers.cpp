#include "input/windows/frmMembers.h"

namespace corvane::input {

frmMembers::frmMembers(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmMembers", "Members") {
}

} // namespace corvane::input
