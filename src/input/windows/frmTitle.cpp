#include "input/windows/frmTitle.h"

#include "input/windows/gotfocus.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace corvane::input {

namespace {
QLabel* label(QWidget* parent, const char* name, const QString& caption, double top) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFont(platform::designFont("Times New Roman", 9.75));
    platform::place(l, 120, top, 1095, 285);
    return l;
}

platform::TextBox* box(QWidget* parent, const char* name, const QString& text, double top) {
    auto* t = new platform::TextBox(parent, name);
    t->setText(text);
    // A double quote would end the quoted title early when the project file is read back.
    t->setRefusedChars("\"");
    t->KeyPress = platform::descriptionKey;
    platform::place(t, 1320, top, 1695, 285);
    return t;
}
} // namespace

frmTitle::frmTitle(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmTitle", "Title") {
    // Created in tab order: each label before its box, the button last.
    lblProject = label(this, "lblProject", "Project Title", 120);
    txtProject = box(this, "txtProject", "Untitled", 120);
    lblDesigner = label(this, "lblDesigner", "Designer", 480);
    txtDesigner = box(this, "txtDesigner", "Annonymous", 480);
    lblBeamName = label(this, "lblBeamName", "Beam Name", 840);
    txtBeamName = box(this, "txtBeamName", "Beam Name", 840);
    cmdOK = new QPushButton("&Ok", this);
    cmdOK->setObjectName("cmdOK");
    platform::place(cmdOK, 3135, 120, 855, 375);
    setTabOrder(txtProject, txtDesigner);
    setTabOrder(txtDesigner, txtBeamName);
    setTabOrder(txtBeamName, cmdOK);

    const QSize client(platform::px(4110), platform::px(1245));
    resize(client);
    setFixedSize(client);

    // Connected after the designed texts are in, so that only later changes count.
    connect(txtProject, &QLineEdit::textChanged, this, &frmTitle::txtProject_Change);
    connect(txtDesigner, &QLineEdit::textChanged, this, &frmTitle::txtDesigner_Change);
    connect(txtBeamName, &QLineEdit::textChanged, this, &frmTitle::txtBeamName_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmTitle::cmdOK_Click);
    onGotFocus(txtProject, [this] { txtProject_GotFocus(); });
    onGotFocus(txtDesigner, [this] { txtDesigner_GotFocus(); });
    onGotFocus(txtBeamName, [this] { txtBeamName_GotFocus(); });
}

// A fixed tool window: a title bar with its close button, no minimise or maximise.
Qt::WindowFlags frmTitle::frameFlags() const {
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void frmTitle::cmdOK_Click() {
    Hide();
}

void frmTitle::txtProject_Change() {
    session.ProjectModified = 1;
}
void frmTitle::txtDesigner_Change() {
    session.ProjectModified = 1;
}
void frmTitle::txtBeamName_Change() {
    session.ProjectModified = 1;
}

void frmTitle::txtProject_GotFocus() {
    txtProject->setSelection(0, txtProject->text().size());
}
void frmTitle::txtDesigner_GotFocus() {
    txtDesigner->setSelection(0, txtDesigner->text().size());
}
void frmTitle::txtBeamName_GotFocus() {
    txtBeamName->setSelection(0, txtBeamName->text().size());
}

} // namespace corvane::input
