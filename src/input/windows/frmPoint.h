#pragma once
#include "app/windows/form.h"

namespace corvane::input {

class frmPoint : public app::Form {
    Q_OBJECT
public:
    frmPoint(app::Session& session, app::Forms& forms);
public:
    // Fills the list from Point.txt.
    void FillList();
};

} // namespace corvane::input
