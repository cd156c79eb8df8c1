#include "input/windows/frmTitle.h"

namespace corvane::input {

frmTitle::frmTitle(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmTitle", "Title") {
    txtProject = new platform::TextBox(this, "txtProject");
    txtProject->setText("Untitled");
    txtDesigner = new platform::TextBox(this, "txtDesigner");
    txtDesigner->setText("Annonymous");
    txtBeamName = new platform::TextBox(this, "txtBeamName");
    txtBeamName->setText("Beam Name");
}

} // namespace corvane::input
