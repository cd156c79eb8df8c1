#pragma once
// The title window: the project title, the designer and the beam name that name a job.
#include "app/windows/form.h"
#include "platform/textbox.h"

class QLabel;
class QPushButton;

namespace corvane::input {

class frmTitle : public app::Form {
    Q_OBJECT
public:
    frmTitle(app::Session& session, app::Forms& forms);

    Qt::WindowFlags frameFlags() const override;

    void cmdOK_Click();
    void txtProject_Change();
    void txtDesigner_Change();
    void txtBeamName_Change();
    void txtProject_GotFocus();
    void txtDesigner_GotFocus();
    void txtBeamName_GotFocus();

    QLabel* lblProject;
    platform::TextBox* txtProject;
    QLabel* lblDesigner;
    platform::TextBox* txtDesigner;
    QLabel* lblBeamName;
    platform::TextBox* txtBeamName;
    QPushButton* cmdOK;
};

} // namespace corvane::input
