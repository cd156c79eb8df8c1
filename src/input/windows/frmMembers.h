#pragma once
#include "app/windows/form.h"

namespace corvane::input {

class frmMembers : public app::Form {
    Q_OBJECT
public:
    frmMembers(app::Session& session, app::Forms& forms);
};

} // namespace corvane::input
