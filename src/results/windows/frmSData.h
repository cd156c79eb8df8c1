#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmSData : public app::Form {
    Q_OBJECT
public:
    frmSData(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
