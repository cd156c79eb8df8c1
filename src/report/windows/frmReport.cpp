#include "report/windows/frmReport.h"

namespace corvane::report {

frmReport::frmReport(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmReport", "Report") {
}

void frmReport::AddToReport(const std::function<void()>& putPicture) { putPicture(); }
} // namespace corvane::report
