#pragma once
#include "app/windows/form.h"

namespace corvane::results {

class frmMoment1 : public app::Form {
    Q_OBJECT
public:
    frmMoment1(app::Session& session, app::Forms& forms);
};

} // namespace corvane::results
