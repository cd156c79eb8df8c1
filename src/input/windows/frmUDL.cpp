#include "input/windows/frmUDL.h"

namespace corvane::input {

frmUDL::frmUDL(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmUDL", "Uniformly Distributed Load") {
}

void frmUDL::FillList() {}
} // namespace corvane::input
