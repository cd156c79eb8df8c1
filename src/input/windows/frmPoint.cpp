#include "input/windows/frmPoint.h"

namespace corvane::input {

frmPoint::frmPoint(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmPoint", "Point Load") {
}

void frmPoint::FillList() {}
} // namespace corvane::input
