/*
 * Enters distributed loads that start at a distance a on a member, run over a width b and go from
 * intensity w1 to w2. Changes to the member or the numbers redraw the sketch, and Add checks the
 * values before ListWindow writes the record and refills the list. Two shortcuts help with the
 * positions: + moves the start to the end of the current load, and L stretches the width to the
 * end of the member. The narrow buttons beside the boxes call the same key handlers, so key and
 * button act alike.
 */
#include "input/windows/frmUDL.h"

#include "input/drawings.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/gotfocus.h"
#include "platform/twips.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <charconv>

namespace corvane::input {
namespace names = workfiles::names;
namespace wf = workfiles;
using platform::place;

namespace {
// The sum's decimal text with a zero before a leading point and no leading blank.
std::string plainText(double value) {
    std::string text = wf::blankSigned(value);
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    // " .5" has become ".5" by now and turns into "0.5". The search at position 0 matches only a
    // leading "-.", and inserting at 1 keeps the minus in front: "-.5" becomes "-0.5".
    if (!text.empty() && text[0] == '.')
        text.insert(0, "0");
    else if (text.rfind("-.", 0) == 0)
        text.insert(1, "0");
    return text;
}
} // namespace

// The 6 counts the member number, the four values and the description. It must match both the
// columns and what cmdAdd_Click passes on.
frmUDL::frmUDL(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmUDL", "Uniformly Distributed Load",
                 {names::UDL,
                  names::UDLTmp,
                  "Member ",
                  6,
                  {{"Member", 700},
                   {"a", 500},
                   {"b", 500},
                   {"w1", 500},
                   {"w2", 500},
                   {"Description of Load", 1440}}}) {
    // Makes a number box limited to the given characters: unsigned for the distances a and b,
    // signed for the intensities w1 and w2.
    auto box = [this](const char* name, const QString& chars) {
        auto* b = new platform::TextBox(this, name);
        b->setAllowedChars(chars);
        return b;
    };
    auto narrow = [this](const char* name) {
        auto* b = new QPushButton("Command1", this);
        b->setObjectName(name);
        return b;
    };
    picUDL = new platform::PictureBox(this, "picUDL");
    picUDL->setFocusPolicy(Qt::StrongFocus);
    lblMember = boxLabel("lblMember", "&Member");
    cboMember = new ComboBox(this, "cboMember");
    lblUdlA = boxLabel("lblUdlA", "Start Load Distance From Left Support, a");
    txtUdlA = box("txtUdlA", platform::NumberChars);
    cmdPlus = narrow("cmdPlus");
    lblUDLB = boxLabel("lblUDLB", "Width of Load, b");
    txtUDLB = box("txtUDLB", platform::NumberChars);
    cmdL = narrow("cmdL");
    lblUDLw1 = boxLabel("lblUDLw1", "Start Load, w1");
    txtUDLw1 = box("txtUDLw1", platform::SignedNumberChars);
    lblUDLw2 = boxLabel("lblUDLw2", "End Load, w2");
    txtUDLw2 = box("txtUDLw2", platform::SignedNumberChars);
    lblUDLD = boxLabel("lblUDLD", "Load Description");
    txtUDLD = new platform::TextBox(this, "txtUDLD");
    txtUDLD->setText("None");
    txtUDLD->setRefusedChars("\"");
    cmdAdd = new QPushButton("&Add >", this);
    cmdAdd->setObjectName("cmdAdd");
    cmdReport = new QPushButton("Add To Repor&t", this);
    cmdReport->setObjectName("cmdReport");
    setDescriptionBox(txtUDLD);
    // The & in "&Member" works through this buddy: Alt+M puts the focus on the member choice.
    lblMember->setBuddy(cboMember);
    lblUdlA->setBuddy(txtUdlA);
    lblUDLB->setBuddy(txtUDLB);
    lblUDLw1->setBuddy(txtUDLw1);
    lblUDLw2->setBuddy(txtUDLw2);
    lblUDLD->setBuddy(txtUDLD);

    place(picUDL, 120, 120, 3135, 1575);
    // Labels stand above their boxes, up to three lines high, bottom-aligned.
    const double rows[3] = {1740, 2680, 3620};
    // With a row at 1740, the label ends at 2340 and the box runs from 2350 to 2665, just clear of
    // the next row at 2680. A taller label or box needs the rows moved apart.
    const double labelHeight = 600, boxTop = 610;
    place(lblMember, 120, rows[0], 1440, labelHeight);
    place(cboMember, 120, rows[0] + boxTop, 1440, 315);
    place(lblUdlA, 1740, rows[0], 1515, labelHeight);
    place(txtUdlA, 1740, rows[0] + boxTop, 1425, 315);
    place(cmdPlus, 3180, rows[0] + boxTop + 30, 75, 255);
    place(lblUDLB, 120, rows[1], 1440, labelHeight);
    place(txtUDLB, 120, rows[1] + boxTop, 1425, 315);
    place(cmdL, 1560, rows[1] + boxTop + 30, 75, 255);
    place(lblUDLw1, 1740, rows[1], 1515, labelHeight);
    place(txtUDLw1, 1740, rows[1] + boxTop, 1515, 315);
    place(lblUDLw2, 120, rows[2], 1440, labelHeight);
    place(txtUDLw2, 120, rows[2] + boxTop, 1440, 315);
    place(lblUDLD, 1740, rows[2], 1515, labelHeight);
    place(txtUDLD, 1740, rows[2] + boxTop, 1515, 315);
    place(cmdAdd, 3420, 1200, 1215, 375);
    place(cmdRemove, 3420, 1695, 1215, 375);
    place(cmdReport, 3420, 2190, 1215, 375);
    place(ListView1, 4770, 120, 3590, 4265);

    // The two narrow buttons come late in the order, so Tab goes straight from a to b and on to
    // w1.
    QWidget* order[] = {cboMember, txtUdlA,   txtUDLB,   txtUDLw1, txtUDLw2, txtUDLD,
                        cmdAdd,    cmdRemove, cmdReport, picUDL,   cmdPlus,  cmdL};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrder(cmdL, ListView1);

    cboMember->Click = [this] { cboMember_Click(); };
    cboMember->KeyPress = [this](int k) { return cboMember_KeyPress(k); };
    // The description is left out because the sketch does not use it; txtUDLD_GotFocus marks the
    // project as modified for that box.
    redrawOnChange({txtUdlA, txtUDLB, txtUDLw1, txtUDLw2}, [this] { DrawUDL(); });
    for (platform::TextBox* b : {txtUdlA, txtUDLB, txtUDLw1, txtUDLw2})
        selectWholeTextOnFocus(b);
    onGotFocus(txtUDLD, [this] { txtUDLD_GotFocus(); });
    txtUdlA->KeyPress = [this](int k) { return txtUdlA_KeyPress(k); };
    txtUDLB->KeyPress = [this](int k) { return txtUDLB_KeyPress(k); };
    txtUDLw1->KeyPress = [this](int k) { return txtUDLw1_KeyPress(k); };
    txtUDLw2->KeyPress = [this](int k) { return txtUDLw2_KeyPress(k); };
    txtUDLD->KeyPress = [this](int k) { return txtUDLD_KeyPress(k); };
    connect(cmdPlus, &QPushButton::clicked, this, [this] { cmdPlus_Click(); });
    connect(cmdL, &QPushButton::clicked, this, [this] { cmdL_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
}

// Loads the member choice before the focus goes to it, so the first member is already selected
// when there is one.
void frmUDL::Form_Load() {
    placeAtTopLeft(8480, 4595);
    openLoadWindow(cboMember);
    cboMember->setFocus();
}

void frmUDL::cboMember_Click() {
    DrawUDL();
}

// The key only moves on: were it handed to the list, its type-ahead would choose the next
// "Member" and the load would go on another member than the one shown a moment before.
int frmUDL::cboMember_KeyPress(int keyAscii) {
    if (keyAscii == 'M' || keyAscii == 'm') {
        txtUdlA->setFocus(Qt::TabFocusReason);
        return 0;
    }
    return keyAscii;
}

// Passes the texts as typed, with the member number as list index plus one. If they yield no
// drawing, the last picture stays.
void frmUDL::DrawUDL() {
    const auto d = drawDistributedLoad(toFile(txtUdlA->text()), toFile(txtUDLB->text()),
                                       toFile(txtUDLw1->text()), toFile(txtUDLw2->text()),
                                       cboMember->currentIndex() + 1, memberRecords());
    redraw(*picUDL, d);
}

// On +, a becomes a + b, so the next load can start where this one ends: a = 2 and b = 3 give a =
// 5, with b unchanged. Setting the text also redraws the sketch. The focus then moves to b, where
// the whole text is selected, ready for a new width.
int frmUDL::txtUdlA_KeyPress(int keyAscii) {
    if (keyAscii == '+') {
        txtUdlA->setText(fromFile(
            plainText(wf::val(toFile(txtUdlA->text())) + wf::val(toFile(txtUDLB->text())))));
        txtUDLB->setFocus(Qt::TabFocusReason);
    }
    return enterMovesOn(keyAscii, txtUDLB, platform::numberKey);
}

// On L, b becomes what is left of the member after a: a length of 10 and a = 4 give 6. If a lies
// beyond the end, the result is negative, and cmdAdd_Click refuses it as no width.
int frmUDL::txtUDLB_KeyPress(int keyAscii) {
    if (keyAscii == 'L' || keyAscii == 'l') {
        const double L = memberLength(memberRecords(), cboMember->currentIndex() + 1);
        txtUDLB->setText(fromFile(wf::blankSigned(L - wf::val(toFile(txtUdlA->text())))));
    }
    return enterMovesOn(keyAscii, txtUDLw1, platform::numberKey);
}

int frmUDL::txtUDLw1_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtUDLw2, platform::signedNumberKey);
}

int frmUDL::txtUDLw2_KeyPress(int keyAscii) {
    return enterMovesOn(keyAscii, txtUDLD, platform::signedNumberKey);
}

namespace {
// A width that is zero or negative gives no load.
bool noWidth(const QString& b) {
    return wf::val(b.toLatin1().toStdString()) <= 0;
}
bool isZero(const QString& text) {
    return wf::val(text.toLatin1().toStdString()) == 0;
}
} // namespace

// Enter tidies the values and then adds the load. A width of zero or less sends the focus to b
// here, and cmdAdd_Click stops on the same test, so no record is written. The key itself is
// filtered last, whatever happened before.
int frmUDL::txtUDLD_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        if (isZero(txtUdlA->text()))
            txtUdlA->setText("0");
        if (noWidth(txtUDLB->text()))
            txtUDLB->setFocus(Qt::OtherFocusReason);
        if (isZero(txtUDLw1->text()))
            txtUDLw1->setText("0");
        if (isZero(txtUDLw2->text()))
            txtUDLw2->setText("0");
        // An empty box, such as a width not yet typed, ends the attempt without calling
        // cmdAdd_Click.
        if (!txtUdlA->text().isEmpty() && !txtUDLB->text().isEmpty() &&
            !txtUDLw1->text().isEmpty() && !txtUDLw2->text().isEmpty())
            cmdAdd_Click();
    }
    return platform::descriptionKey(keyAscii);
}

// Entering the box is enough to mark the project as modified, as changes to its text are not
// watched.
void frmUDL::txtUDLD_GotFocus() {
    descriptionGotFocus();
    session.ProjectModified = 1;
}

// Acts as if + had been typed in the a box; the returned key has no use here.
void frmUDL::cmdPlus_Click() {
    txtUdlA_KeyPress('+');
}

void frmUDL::cmdL_Click() {
    txtUDLB_KeyPress('L');
}

// Zero is acceptable for the start and the intensities, and is rewritten as "0" so that the record
// holds a plain digit. The width must be positive; otherwise the focus goes to b and nothing is
// stored.
void frmUDL::cmdAdd_Click() {
    if (isZero(txtUdlA->text()))
        txtUdlA->setText("0");
    if (noWidth(txtUDLB->text())) {
        txtUDLB->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isZero(txtUDLw1->text()))
        txtUDLw1->setText("0");
    if (isZero(txtUDLw2->text()))
        txtUDLw2->setText("0");
    const double w1 = wf::val(toFile(txtUDLw1->text())), w2 = wf::val(toFile(txtUDLw2->text()));
    // Both intensities must point the same way: 3 and -2 are refused with a message. A zero at one
    // end has no sign to clash, so 0 and -5 pass as a load that grows from nothing.
    if (w1 != 0 && w2 != 0 && (w1 < 0) != (w2 < 0)) {
        session.services.messages.show(
            this, "w1 and w2 should be of same sign. (+w1 +w2 or -w1 -w2 only)", platform::vbOKOnly,
            "+w1 +w2 or -w1 -w2 only");
        return;
    }
    // These five boxes follow the member number in the record, in column order. The focus then
    // returns to a, the first of them.
    addLoad(*picUDL, cboMember, {txtUdlA, txtUDLB, txtUDLw1, txtUDLw2, txtUDLD});
}

// Passes false because the first field is the number of the member under the load, not the load's
// own.
void frmUDL::cmdRemove_Click() {
    RemoveSelection(false);
}

// Hands over the picture as it stands, without drawing it afresh.
void frmUDL::cmdReport_Click() {
    pictureToReport(forms, *picUDL);
}

} // namespace corvane::input
