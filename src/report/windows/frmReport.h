#pragma once
#include "app/windows/form.h"
#include <functional>

namespace corvane::report {

class frmReport : public app::Form {
    Q_OBJECT
public:
    frmReport(app::Session& session, app::Forms& forms);
public:
    // Pastes the one picture that putPicture puts on the clipboard into the report box, at
    // the caret, with the box unlocked for the paste.
    void AddToReport(const std::function<void()>& putPicture);
};

} // namespace corvane::report
