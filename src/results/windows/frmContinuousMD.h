#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmContinuousMD : public app::Form {
    Q_OBJECT
public:
    frmContinuousMD(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
