#pragma once
#include "app/windows/form.h"

namespace corvane::input {

class frmUDL : public app::Form {
    Q_OBJECT
public:
    frmUDL(app::Session& session, app::Forms& forms);
public:
    // Fills the list from UDL.txt.
    void FillList();
};

} // namespace corvane::input
