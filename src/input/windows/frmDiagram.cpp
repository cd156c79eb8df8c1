#include "input/windows/frmDiagram.h"

namespace corvane::input {

frmDiagram::frmDiagram(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmDiagram", "Structure Diagram") {
}

} // namespace corvane::input
