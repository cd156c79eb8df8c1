#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmContinuousS : public app::Form {
    Q_OBJECT
public:
    frmContinuousS(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
