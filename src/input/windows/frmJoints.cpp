/*
 * Lets the user build the list of joints by choosing a type and adding it with a description. The
 * text of lblJoint is the current type: Back and Next step it through a fixed cycle, showPicture
 * derives the picture from it, and Add writes it into the new record. The base class keeps the
 * list and its working file, and inserts or removes at the selection. The Remove button is
 * disabled whenever focus goes to one of the controls for choosing or adding a type.
 */
#include "input/windows/frmJoints.h"

#include "input/windows/gotfocus.h"
#include "platform/twips.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace corvane::input {
namespace names = workfiles::names;
using platform::place;

frmJoints::frmJoints(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmJoints", "Joints",
                 {names::Joint,
                  names::JointTmp,
                  "Joint ",
                  3,
                  {{"Joint", 500}, {"Type", 800}, {"Description of Joint", 1440}}}) {
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    WebJoint = new QLabel(Frame1);
    WebJoint->setObjectName("WebJoint");
    WebJoint->setAlignment(Qt::AlignCenter);
    // A label takes no focus by default; this lets it be clicked or tabbed to, which the tab order
    // and the focus handler below count on.
    WebJoint->setFocusPolicy(Qt::StrongFocus);
    WebJoint->setStyleSheet("background: white;");
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(WebJoint);

    // The starting text has to be one of the entries of Types, or Back and Next would leave it
    // unchanged.
    lblJoint = new QLabel("Cantilever", this);
    lblJoint->setObjectName("lblJoint");
    lblJoint->setAlignment(Qt::AlignCenter);
    lblJoint->setFrameShape(QFrame::Panel);
    lblJoint->setFrameShadow(QFrame::Sunken);
    QFont bold = lblJoint->font();
    bold.setBold(true);
    lblJoint->setFont(bold);
    cmdBackJoint = new QPushButton("< &Back", this);
    cmdBackJoint->setObjectName("cmdBackJoint");
    cmdNextJoint = new QPushButton("&Next >", this);
    cmdNextJoint->setObjectName("cmdNextJoint");
    lblDescription = new QLabel("Joint Description", this);
    lblDescription->setObjectName("lblDescription");
    txtDescription = new platform::TextBox(this, "txtDescription");
    txtDescription->setText("None");
    txtDescription->setRefusedChars("\"");
    lblDescription->setBuddy(txtDescription);
    cmdAddJoint = new QPushButton("&Add >", this);
    cmdAddJoint->setObjectName("cmdAddJoint");
    setDescriptionBox(txtDescription);

    // Positions and sizes are in twips. cmdRemove and ListView1 already exist here, as the base
    // class constructor has run.
    place(Frame1, 120, 120, 2400, 1800);
    place(lblJoint, 120, 2010, 2400, 315);
    place(cmdBackJoint, 120, 2430, 1140, 375);
    place(cmdNextJoint, 1380, 2430, 1140, 375);
    place(lblDescription, 120, 2930, 2400, 240);
    place(txtDescription, 120, 3170, 2400, 315);
    place(cmdAddJoint, 2670, 1170, 1050, 375);
    place(cmdRemove, 2670, 1665, 1050, 375);
    place(ListView1, 3870, 120, 3540, 3365);

    // Each call puts the second widget right after the first, so the chain has to be built from
    // front to back.
    setTabOrder(cmdBackJoint, cmdNextJoint);
    setTabOrder(cmdNextJoint, cmdAddJoint);
    setTabOrder(cmdAddJoint, cmdRemove);
    setTabOrder(cmdRemove, txtDescription);
    setTabOrder(txtDescription, ListView1);
    setTabOrder(ListView1, WebJoint);

    connect(cmdBackJoint, &QPushButton::clicked, this, [this] { cmdBackJoint_Click(); });
    connect(cmdNextJoint, &QPushButton::clicked, this, [this] { cmdNextJoint_Click(); });
    connect(cmdAddJoint, &QPushButton::clicked, this, [this] { cmdAddJoint_Click(); });
    onGotFocus(txtDescription, [this] { txtDescription_GotFocus(); });
    // Moving to one of these controls disables Remove. The description box is not among them and
    // has its own handler.
    for (QWidget* w : {static_cast<QWidget*>(cmdBackJoint), static_cast<QWidget*>(cmdNextJoint),
                       static_cast<QWidget*>(cmdAddJoint), static_cast<QWidget*>(WebJoint)})
        onGotFocus(w, [this] { cmdRemove->setEnabled(false); });
}

void frmJoints::Form_Load() {
    placeAtTopLeft(7530, 3690);
    cmdRemove->setEnabled(false);
    // The type is not reset here, so loading the same window again keeps the last one shown, while
    // the description goes back to None.
    showPicture();
    FillList();
    txtDescription->setText("None");
    // Has to follow FillList, which supplies the rows; an empty list has no last row to select.
    if (ListView1->rowCount() > 0)
        ListView1->selectLastRow();
    // Comes last, so that the focus handler of this button disables Remove again after the row was
    // selected.
    cmdBackJoint->setFocus();
}

void frmJoints::showPicture() {
    // The label's text is the file name: Fixed loads Fixed.gif. When the picture cannot be loaded
    // the old one is cleared, so that it does not stand beside another type's name.
    QPixmap picture(session.asset(lblJoint->text() + ".gif"));
    if (picture.isNull())
        WebJoint->clear();
    else
        WebJoint->setPixmap(picture);
}

namespace {
// The cycle Next steps through; Back steps it the other way.
const QStringList Types{"Cantilever", "Pin Jointed", "Continuous", "Fixed"};
} // namespace

void frmJoints::cmdBackJoint_Click() {
    // A text not found gives -1 and is left alone, as -1 must not enter the index sum.
    const auto i = Types.indexOf(lblJoint->text());
    // Adding 3 steps back by one without going negative: Cantilever at 0 goes to 3, Fixed, whereas
    // (0 - 1) % 4 would be -1 and outside the list.
    if (i >= 0)
        lblJoint->setText(Types[(i + 3) % 4]);
    showPicture();
}

void frmJoints::cmdNextJoint_Click() {
    const auto i = Types.indexOf(lblJoint->text());
    // The remainder wraps the end to the start: Fixed at 3 goes to (3 + 1) % 4 = 0, Cantilever.
    if (i >= 0)
        lblJoint->setText(Types[(i + 1) % 4]);
    showPicture();
}

void frmJoints::cmdAddJoint_Click() {
    session.ProjectModified = 1;
    // The number is one more than the rows now listed, so three rows give 4 and an empty list
    // gives 1. The field order, number, type, description, follows the list's columns.
    const std::string line =
        workfiles::recordLine({workfiles::blankSigned(ListView1->rowCount() + 1),
                               toFile(lblJoint->text()), toFile(txtDescription->text())});
    InsertAfterSelection(line);
}

void frmJoints::cmdRemove_Click() {
    RemoveSelection(true);
}

void frmJoints::txtDescription_GotFocus() {
    descriptionGotFocus();
    // Entering the box is enough to mark the project as modified, even when nothing is typed.
    session.ProjectModified = 1;
}

} // namespace corvane::input
