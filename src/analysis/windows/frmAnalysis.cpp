#include "analysis/windows/frmAnalysis.h"

namespace corvane::analysis {

frmAnalysis::frmAnalysis(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmAnalysis", "Analysis") {
    txtCVResults = new QTextEdit(this);
    txtCVResults->setObjectName("txtCVResults");
}

} // namespace corvane::analysis
