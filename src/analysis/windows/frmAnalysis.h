#pragma once
#include "app/windows/form.h"
#include <QTextEdit>

namespace corvane::analysis {

class frmAnalysis : public app::Form {
    Q_OBJECT
public:
    frmAnalysis(app::Session& session, app::Forms& forms);
public:
    QTextEdit* txtCVResults;
};

} // namespace corvane::analysis
