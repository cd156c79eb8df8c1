#include "results/windows/frmOptions.h"

namespace corvane::results {

frmOptions::frmOptions(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmOptions", "Plotting Options") {
    txtDivision = new platform::TextBox(this, "txtDivision");
    txtDivision->setText("10");
    txtPlaces = new platform::TextBox(this, "txtPlaces");
    txtPlaces->setText("3");
    lblMOption = new QLabel("Option B", this);
    lblMOption->setObjectName("lblMOption");
    lblSOption = new QLabel("Option B", this);
    lblSOption->setObjectName("lblSOption");
}

void frmOptions::DisablePlot() {}
} // namespace corvane::results
