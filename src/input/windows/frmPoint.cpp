#include "input/windows/frmPoint.h"

#include "app/windows/forms.h"
#include "input/drawings.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/gotfocus.h"
#include "platform/twips.h"
#include "report/windows/frmReport.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <QMdiSubWindow>

namespace corvane::input {
namespace names = workfiles::names;
using platform::place;

frmPoint::frmPoint(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmPoint", "Point Load",
                 {names::Point,
                  names::PointTmp,
                  "Member ",
                  4,
                  {{"Member", 700}, {"a", 600}, {"P", 600}, {"Description of Load", 1440}}}) {
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        return l;
    };
    picPt = new platform::PictureBox(this, "picPt");
    picPt->setFocusPolicy(Qt::StrongFocus);
    lblMember = label("lblMember", "Member");
    cboMember = new QComboBox(this);
    cboMember->setObjectName("cboMember");
    lblPtA = label("lblPtA", "Distance From Left Support, a");
    txtPtA = new platform::TextBox(this, "txtPtA");
    txtPtA->setAllowedChars(platform::NumberChars);
    lblPtLoad = label("lblPtLoad", "Point Load, P");
    txtPtLoad = new platform::TextBox(this, "txtPtLoad");
    txtPtLoad->setAllowedChars(platform::SignedNumberChars);
    lblPtD = label("lblPtD", "Load Description");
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

    connect(cboMember, &QComboBox::currentIndexChanged, this, [this] { cboMember_Click(); });
    for (platform::TextBox* box : {txtPtA, txtPtLoad, txtPtD})
        connect(box, &QLineEdit::textChanged, this, [this] {
            DrawPt();
            this->session.ProjectModified = 1;
        });
    for (platform::TextBox* box : {txtPtA, txtPtLoad})
        onGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
    onGotFocus(txtPtD, [this] { descriptionGotFocus(); });
    txtPtA->KeyPress = [this](int k) { return txtPtA_KeyPress(k); };
    txtPtLoad->KeyPress = [this](int k) { return txtPtLoad_KeyPress(k); };
    txtPtD->KeyPress = [this](int k) { return txtPtD_KeyPress(k); };
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
}

void frmPoint::Form_Load() {
    setDesignClientSize(8480, 4095);
    if (auto* f = frame())
        f->move(0, 0);
    cmdRemove->setEnabled(true);
    const auto members = memberRecords();
    for (std::size_t i = 0; i < members.size(); ++i)
        cboMember->addItem(fromFile("Member" + workfiles::blankSigned(double(i + 1))));
    if (cboMember->count() > 0)
        cboMember->setCurrentIndex(0);
    FillList();
    if (ListView1->rowCount() > 0)
        ListView1->selectLastRow();
}

void frmPoint::cboMember_Click() {
    DrawPt();
}

void frmPoint::DrawPt() {
    const auto d = drawPointLoad(toFile(txtPtA->text()), toFile(txtPtLoad->text()),
                                 cboMember->currentIndex() + 1, memberRecords());
    if (!d)
        return;
    picPt->Cls();
    paint(*picPt, *d);
}

int frmPoint::txtPtA_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        txtPtLoad->setFocus(Qt::TabFocusReason);
    return platform::numberKey(keyAscii);
}

int frmPoint::txtPtLoad_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        txtPtD->setFocus(Qt::TabFocusReason);
    return platform::signedNumberKey(keyAscii);
}

int frmPoint::txtPtD_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        txtPtA->setFocus(Qt::TabFocusReason);
    return platform::descriptionKey(keyAscii);
}

void frmPoint::cmdAdd_Click() {
    if (workfiles::val(toFile(txtPtA->text())) == 0)
        txtPtA->setText("0");
    if (workfiles::val(toFile(txtPtLoad->text())) == 0) {
        txtPtA->setFocus(Qt::OtherFocusReason);
        return;
    }
    picPt->Cls();
    session.ProjectModified = 1;
    const std::string line = workfiles::recordLine(
        {workfiles::blankSigned(double(cboMember->currentIndex() + 1)), toFile(txtPtA->text()),
         toFile(txtPtLoad->text()), toFile(txtPtD->text())});
    InsertAfterSelection(line);
    txtPtA->setFocus(Qt::OtherFocusReason);
}

void frmPoint::cmdRemove_Click() {
    RemoveSelection(false);
}

void frmPoint::cmdReport_Click() {
    forms.frmReport().AddToReport([this] { picPt->putOnClipboard(); });
    picPt->Cls();
}

} // namespace corvane::input
