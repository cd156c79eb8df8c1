#pragma once
#include "app/windows/form.h"
#include "platform/textbox.h"
#include <QLabel>

namespace corvane::results {

class frmOptions : public app::Form {
    Q_OBJECT
public:
    frmOptions(app::Session& session, app::Forms& forms);
public:
    platform::TextBox* txtDivision;
    platform::TextBox* txtPlaces;
    QLabel* lblMOption;
    QLabel* lblSOption;
    // Disables the diagram menus and closes every result window.
    void DisablePlot();
};

} // namespace corvane::results
