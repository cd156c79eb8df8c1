#pragma once
#include "app/windows/form.h"

namespace corvane::input {

class frmJoints : public app::Form {
    Q_OBJECT
public:
    frmJoints(app::Session& session, app::Forms& forms);
};

} // namespace corvane::input
