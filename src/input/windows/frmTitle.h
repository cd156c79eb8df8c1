#pragma once
#include "app/windows/form.h"
#include "platform/textbox.h"

namespace corvane::input {

class frmTitle : public app::Form {
    Q_OBJECT
public:
    frmTitle(app::Session& session, app::Forms& forms);
public:
    platform::TextBox* txtProject;
    platform::TextBox* txtDesigner;
    platform::TextBox* txtBeamName;
};

} // namespace corvane::input
