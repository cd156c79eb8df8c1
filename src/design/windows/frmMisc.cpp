/*
 * Collects the settings of a design run that are not tied to one beam: cover, link size, hagg and
 * whether deflection is restricted. The constructor creates the controls with their starting
 * values, and the design command reads the controls directly when it runs. The form keeps no copy
 * of its own, so the text in a box is the setting.
 */
#include "design/windows/frmMisc.h"

#include "platform/textbox.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace corvane::design {
using platform::place;

frmMisc::frmMisc(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmMisc", "Miscellaneous Properties") {
    setFont(platform::designFont("MS Sans Serif", 8));
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    // The text given here is the value a run uses if the user never opens the window.
    auto box = [this](const char* name, const char* text) {
        auto* b = new platform::TextBox(this, name);
        b->setText(text);
        return b;
    };
    lblCover = label("lblCover", "Cover");
    txtCover = box("txtCover", "25");
    lblLinks = label("lblLinks", "Assumed Link Size");
    txtLinks = box("txtLinks", "10");
    lblhagg = label("lblhagg", "h<sub>agg</sub>");
    // Rich text is needed for the subscript tag; as plain text the tag itself would be displayed.
    lblhagg->setTextFormat(Qt::RichText);
    txthagg = box("txthagg", "0");
    chkrestrict =
        new QCheckBox("restrict the deflection to avoid damage to finishes/partition", this);
    chkrestrict->setObjectName("chkrestrict");
    chkrestrict->setChecked(true);
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    lblCover->setBuddy(txtCover);
    lblLinks->setBuddy(txtLinks);
    lblhagg->setBuddy(txthagg);

    place(lblCover, 120, 165, 1800, 240);
    place(txtCover, 2040, 120, 1200, 315);
    place(lblLinks, 120, 585, 1800, 240);
    place(txtLinks, 2040, 540, 1200, 315);
    place(lblhagg, 120, 1005, 1800, 300);
    place(txthagg, 2040, 960, 1200, 315);
    place(chkrestrict, 120, 1440, 5400, 315);
    place(cmdOK, 4305, 1920, 1215, 375);
    setDesignClientSize(5640, 2415);

    setTabOrder(txtCover, txtLinks);
    setTabOrder(txtLinks, txthagg);
    setTabOrder(txthagg, chkrestrict);
    setTabOrder(chkrestrict, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmMisc::cmdOK_Click() {
    // Hidden and not unloaded, so the entered values remain for the next design run.
    Hide();
}

} // namespace corvane::design
