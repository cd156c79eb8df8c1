/*
 * Collects Young's modulus, moment of inertia, length and a description for one member and stores
 * them as a record in the member work file. Enter walks through the boxes and, in the last one,
 * runs the same method as the Add button. That method builds the record line and hands it to
 * ListWindow, which writes the file and then refills the list from it, so the rows follow the
 * file. Edits in the boxes and added records mark the project as modified.
 */
#include "input/windows/frmMembers.h"

#include "app/windows/forms.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/gotfocus.h"
#include "platform/twips.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

namespace corvane::input {
namespace names = workfiles::names;
using platform::place;

frmMembers::frmMembers(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmMembers", "Members",
                 {names::Member,
                  names::MemberTmp,
                  "Member ",
                  5,
                  {{"Member", 700},
                   {"E", 600},
                   {"I", 600},
                   {"Length", 600},
                   {"Description of Member", 1700}}}) {
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto number = [this](const char* name) {
        auto* box = new platform::TextBox(this, name);
        // Pasted text is held to the same characters as typed keys.
        box->setAllowedChars(platform::NumberChars);
        return box;
    };
    lblYM = label("lblYM", "Young's Modulus,E ");
    txtYM = number("txtYM");
    lblMI = label("lblMI", "Moment of Inerrtia, I");
    txtMI = number("txtMI");
    lblLength = label("lblLength", "Length, L");
    txtLength = number("txtLength");
    lblMemberD = label("lblMemberD", "Member Description");
    txtMemberD = new platform::TextBox(this, "txtMemberD");
    txtMemberD->setText("None");
    txtMemberD->setRefusedChars("\"");
    cmdAddJoint = new QPushButton("&Add >", this);
    cmdAddJoint->setObjectName("cmdAddJoint");
    cmdDiagram = new QPushButton("&Diagram", this);
    cmdDiagram->setObjectName("cmdDiagram");
    setDescriptionBox(txtMemberD);

    // Tops of the four label and box pairs, 780 apart. A box starts 255 below its label: the first
    // label is at 120, its box runs from 375 to 690, and the next label starts at 900.
    const double boxes[4] = {120, 900, 1680, 2460};
    QLabel* labels[4] = {lblYM, lblMI, lblLength, lblMemberD};
    platform::TextBox* edits[4] = {txtYM, txtMI, txtLength, txtMemberD};
    for (int i = 0; i < 4; ++i) {
        place(labels[i], 120, boxes[i], 2400, 240);
        place(edits[i], 120, boxes[i] + 255, 2400, 315);
        labels[i]->setBuddy(edits[i]);
    }
    place(cmdAddJoint, 2670, 900, 1050, 375);
    place(cmdRemove, 2670, 1395, 1050, 375);
    place(cmdDiagram, 2670, 3030, 1050, 375);
    place(ListView1, 3870, 120, 4490, 3365);

    // The list comes before Remove in the tab order, since removal acts on the row selected there.
    setTabOrder(txtYM, txtMI);
    setTabOrder(txtMI, txtLength);
    setTabOrder(txtLength, txtMemberD);
    setTabOrder(txtMemberD, cmdAddJoint);
    setTabOrder(cmdAddJoint, ListView1);
    setTabOrder(ListView1, cmdRemove);
    setTabOrder(cmdRemove, cmdDiagram);

    txtYM->KeyPress = [this](int k) { return txtYM_KeyPress(k); };
    txtMI->KeyPress = [this](int k) { return txtMI_KeyPress(k); };
    txtLength->KeyPress = [this](int k) { return txtLength_KeyPress(k); };
    txtMemberD->KeyPress = [this](int k) { return txtMemberD_KeyPress(k); };
    // Entering a box turns Remove off; a click in the list turns it on again. The description box
    // does the same through descriptionGotFocus.
    for (platform::TextBox* box : {txtYM, txtMI, txtLength})
        selectWholeTextOnFocus(box, [this] { cmdRemove->setEnabled(false); });
    onGotFocus(txtMemberD, [this] { descriptionGotFocus(); });
    onGotFocus(cmdAddJoint, [this] { cmdRemove->setEnabled(false); });
    // Connected after "None" is in the description box, so building the window does not mark the
    // project as modified.
    for (platform::TextBox* box : {txtYM, txtMI, txtLength, txtMemberD})
        connect(box, &QLineEdit::textChanged, this, [this] { this->session.ProjectModified = 1; });
    connect(cmdAddJoint, &QPushButton::clicked, this, [this] { cmdAddJoint_Click(); });
    connect(cmdDiagram, &QPushButton::clicked, this, [this] { cmdDiagram_Click(); });
}

// Remove starts disabled here, unlike in the load windows. The last row is selected because a new
// record goes in after the selected row, so the first Add appends.
void frmMembers::Form_Load() {
    placeAtTopLeft(8480, 3690);
    cmdRemove->setEnabled(false);
    FillList();
    txtMemberD->setText("None");
    if (ListView1->rowCount() > 0)
        ListView1->selectLastRow();
    txtYM->setFocus();
}

int frmMembers::txtYM_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtMI, platform::numberKey);
}
int frmMembers::txtMI_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtLength, platform::numberKey);
}
int frmMembers::txtLength_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtMemberD, platform::numberKey);
}

int frmMembers::txtMemberD_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        if (anyZero())
            txtYM->setFocus(Qt::OtherFocusReason);
        else
            cmdAddJoint_Click();
    }
    return platform::descriptionKey(keyAscii);
}

// Compares the converted numbers and not the texts, so "0.0" is refused just as "0" is.
bool frmMembers::anyZero() const {
    return workfiles::val(toFile(txtYM->text())) == 0 ||
           workfiles::val(toFile(txtMI->text())) == 0 ||
           workfiles::val(toFile(txtLength->text())) == 0;
}

// Tests for zero itself because the button calls it directly, without the check made for Enter.
void frmMembers::cmdAddJoint_Click() {
    if (anyZero()) {
        txtYM->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The fields follow the order of the list's columns, and their number must match the 5 given
    // to ListWindow. The member number is one past the row count: with three rows listed, the
    // record starts with 4.
    const std::string line = workfiles::recordLine(
        {workfiles::blankSigned(ListView1->rowCount() + 1), toFile(txtYM->text()),
         toFile(txtMI->text()), toFile(txtLength->text()), toFile(txtMemberD->text())});
    InsertAfterSelection(line);
    txtYM->setFocus(Qt::OtherFocusReason);
    txtMemberD->setText("None");
    ListView1->selectLastRow();
    session.ProjectModified = 1;
}

// Passes true for renumbering because the first field is the member's own number: once member 2 of
// 3 is gone, the old 3 has to become 2. In the load windows that field names the member carrying
// the load, so they pass false.
void frmMembers::cmdRemove_Click() {
    RemoveSelection(true);
}

void frmMembers::cmdDiagram_Click() {
    forms.frmDiagram().Show();
}

} // namespace corvane::input
