#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmBMData : public app::Form {
    Q_OBJECT
public:
    frmBMData(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
