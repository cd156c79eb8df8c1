#pragma once
#include "app/windows/form.h"

namespace corvane::input {

class frmDiagram : public app::Form {
    Q_OBJECT
public:
    frmDiagram(app::Session& session, app::Forms& forms);
};

} // namespace corvane::input
