/*
 * A window with public controls, because the design command reads its settings straight from the
 * boxes and the check box instead of through access methods.
 */
#pragma once
#include "app/windows/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::platform {
class TextBox;
}

namespace corvane::design {

class frmMisc : public app::Form {
    Q_OBJECT
public:
    frmMisc(app::Session& session, app::Forms& forms);

    void cmdOK_Click();

    QLabel* lblCover;
    platform::TextBox* txtCover;
    QLabel* lblLinks;
    platform::TextBox* txtLinks;
    QLabel* lblhagg;
    platform::TextBox* txthagg;
    QCheckBox* chkrestrict;
    QPushButton* cmdOK;
};

} // namespace corvane::design
