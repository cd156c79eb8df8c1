/*
 * Enters point loads: a member, a distance from its left support, a load and a description. A
 * change of member or text redraws the sketch from the current entries, while Add writes them as a
 * record to the point load work file through ListWindow, which then refills the list. The member
 * records are read from their own work file, both for the choice of members and for the sketch.
 * The picture can also be handed to the report.
 */
#include "input/windows/frmPoint.h"

#include "input/drawings.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/gotfocus.h"
#include "platform/twips.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

namespace corvane::input {
namespace names = workfiles::names;
using platform::place;

// The 4 is the number of fields in a record and matches the columns: member, a, P and description.
frmPoint::frmPoint(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmPoint", "Point Load",
                 {names::Point,
                  names::PointTmp,
                  "Member ",
                  4,
                  {{"Member", 700}, {"a", 600}, {"P", 600}, {"Description of Load", 1440}}}) {
    picPt = new platform::PictureBox(this, "picPt");
    // Lets the picture take the focus by Tab or click, which its place in the tab order below
    // relies on.
    picPt->setFocusPolicy(Qt::StrongFocus);
    lblMember = boxLabel("lblMember", "Member");
    cboMember = new ComboBox(this, "cboMember");
    lblPtA = boxLabel("lblPtA", "Distance From Left Support, a");
    txtPtA = new platform::TextBox(this, "txtPtA");
    txtPtA->setAllowedChars(platform::NumberChars);
    lblPtLoad = boxLabel("lblPtLoad", "Point Load, P");
    txtPtLoad = new platform::TextBox(this, "txtPtLoad");
    // The load may carry a sign; the distance above is held to the unsigned set of characters.
    txtPtLoad->setAllowedChars(platform::SignedNumberChars);
    lblPtD = boxLabel("lblPtD", "Load Description");
    txtPtD = new platform::TextBox(this, "txtPtD");
    txtPtD->setText("None");
    txtPtD->setRefusedChars("\"");
    cmdAdd = new QPushButton("&Add >", this);
    cmdAdd->setObjectName("cmdAdd");
    cmdReport = new QPushButton("Add To Repor&t", this);
    cmdReport->setObjectName("cmdReport");
    setDescriptionBox(txtPtD);
    lblMember->setBuddy(cboMember);
    lblPtA->setBuddy(txtPtA);
    lblPtLoad->setBuddy(txtPtLoad);
    lblPtD->setBuddy(txtPtD);

    // The entries stand in two columns under the picture, 120 to 1635 and 1740 to 3255, so the
    // right column ends at the picture's right edge, 120 + 3135.
    place(picPt, 120, 240, 3135, 1575);
    place(lblMember, 120, 1900, 1515, 450);
    place(cboMember, 120, 2370, 1515, 315);
    place(lblPtA, 1740, 1900, 1515, 450);
    place(txtPtA, 1740, 2370, 1515, 315);
    place(lblPtLoad, 120, 2790, 1515, 450);
    place(txtPtLoad, 120, 3260, 1515, 315);
    place(lblPtD, 1740, 2790, 1515, 450);
    place(txtPtD, 1740, 3260, 1515, 315);
    place(cmdAdd, 3420, 1200, 1215, 375);
    place(cmdRemove, 3420, 1695, 1215, 375);
    place(cmdReport, 3420, 2190, 1215, 375);
    place(ListView1, 4770, 240, 3590, 3335);

    setTabOrder(cboMember, txtPtA);
    setTabOrder(txtPtA, txtPtLoad);
    setTabOrder(txtPtLoad, txtPtD);
    setTabOrder(txtPtD, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, cmdReport);
    setTabOrder(cmdReport, picPt);
    setTabOrder(picPt, ListView1);

    cboMember->Click = [this] { cboMember_Click(); };
    // The description is included although it is no number, so editing it also marks the project
    // as modified.
    redrawOnChange({txtPtA, txtPtLoad, txtPtD}, [this] { DrawPt(); });
    for (platform::TextBox* box : {txtPtA, txtPtLoad})
        selectWholeTextOnFocus(box);
    onGotFocus(txtPtD, [this] { descriptionGotFocus(); });
    txtPtA->KeyPress = [this](int k) { return txtPtA_KeyPress(k); };
    txtPtLoad->KeyPress = [this](int k) { return txtPtLoad_KeyPress(k); };
    txtPtD->KeyPress = [this](int k) { return txtPtD_KeyPress(k); };
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
}

// openLoadWindow fills the member choice and the list and leaves Remove enabled.
void frmPoint::Form_Load() {
    placeAtTopLeft(8480, 4095);
    openLoadWindow(cboMember);
    cboMember->setFocus();
}

void frmPoint::cboMember_Click() {
    DrawPt();
}

// The list index counts from 0 and members from 1, so the first choice is member 1 and an empty
// choice (-1) gives 0. The member records are read anew for each drawing. When no drawing comes
// back, redraw leaves the earlier picture standing.
void frmPoint::DrawPt() {
    redraw(*picPt, drawPointLoad(toFile(txtPtA->text()), toFile(txtPtLoad->text()),
                                 cboMember->currentIndex() + 1, memberRecords()));
}

int frmPoint::txtPtA_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtPtLoad, platform::numberKey);
}

int frmPoint::txtPtLoad_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtPtD, platform::signedNumberKey);
}

// Enter leads back to the distance box and adds nothing; a record is added by the Add button.
int frmPoint::txtPtD_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtPtA, platform::descriptionKey);
}

// A distance of zero is valid, a load at the left support, and is written as a plain "0". A load
// of zero is refused: the focus returns to the distance box and nothing is stored.
void frmPoint::cmdAdd_Click() {
    if (workfiles::val(toFile(txtPtA->text())) == 0)
        txtPtA->setText("0");
    if (workfiles::val(toFile(txtPtLoad->text())) == 0) {
        txtPtA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The box order sets the field order after the member number, and the first box receives the
    // focus afterwards.
    addLoad(*picPt, cboMember, {txtPtA, txtPtLoad, txtPtD});
}

// No renumbering: the first field is the member that carries the load, which stays the same when
// another load goes.
void frmPoint::cmdRemove_Click() {
    RemoveSelection(false);
}

void frmPoint::cmdReport_Click() {
    pictureToReport(forms, *picPt);
}

} // namespace corvane::input
