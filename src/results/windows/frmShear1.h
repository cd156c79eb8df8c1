#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmShear1 : public app::Form {
    Q_OBJECT
public:
    frmShear1(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
