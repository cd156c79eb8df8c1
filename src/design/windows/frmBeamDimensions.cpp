#include "design/windows/frmBeamDimensions.h"

#include "analysis/analysis.h"
#include "app/windows/forms.h"
#include "design/beamdim.h"
#include "design/design.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmMisc.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"
#include "results/windows/plotting.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <QCheckBox>

namespace corvane::design {
namespace names = workfiles::names;
using platform::place;

frmBeamDimensions::frmBeamDimensions(app::Session& session, app::Forms& forms)
    : ListWindow(session, forms, "frmBeamDimensions", "Beam Dimensions",
                 {names::BeamDim,
                  names::BeamDimTmp,
                  "Member ",
                  DimensionFields,
                  {{"Member", 700},
                   {"Section", 700},
                   {"b", 300},
                   {"d", 300},
                   {"d'", 300},
                   {"fcu", 300},
                   {"fy", 300},
                   {"E", 300},
                   {"fyv", 300},
                   {"L", 300}}}) {
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto box = [this](const char* name) {
        auto* b = new platform::TextBox(this, name);
        // A comma or a double quote would split the unquoted record.
        b->setRefusedChars(",\"");
        return b;
    };
    lblMember = label("lblMember", "&Member");
    cboMember = new QComboBox(this);
    cboMember->setObjectName("cboMember");
    optUniform = new QRadioButton("Uniform Beam Size", this);
    optUniform->setObjectName("optUniform");
    optUniform->setChecked(true);
    optVary = new QRadioButton("Varying Beam Size", this);
    optVary->setObjectName("optVary");
    lblSection = label("lblSection", "&Section");
    cboSection = new QComboBox(this);
    cboSection->setObjectName("cboSection");
    cboSection->setEnabled(false);
    lblBreadth = label("lblBreadth", "Breadth");
    txtBreadth = box("txtBreadth");
    lblDepth = label("lblDepth", "Depth");
    txtDepth = box("txtDepth");
    lblEffDepth = label("lblEffDepth", "d'");
    txtEffDepth = box("txtEffDepth");
    lblfcu = label("lblfcu", "fcu");
    txtfcu = box("txtfcu");
    lblfy = label("lblfy", "fy");
    txtfy = box("txtfy");
    lblYM = label("lblYM", "E");
    txtYM = box("txtYM");
    lblfyv = label("lblfyv", "fyv");
    txtfyv = box("txtfyv");
    cmdAdd = new QPushButton("&Add", this);
    cmdAdd->setObjectName("cmdAdd");
    cmdRemove->setText("&Remove");
    Command1 = new QPushButton("Remove &All", this);
    Command1->setObjectName("Command1");
    cmdDesign = new QPushButton("&Design", this);
    cmdDesign->setObjectName("cmdDesign");
    // Plain text: the ampersand is shown, not taken as an access key.
    Label1 = label("Label1", "Assume All members & sects are inputed");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    lblMember->setBuddy(cboMember);
    lblSection->setBuddy(cboSection);

    place(lblMember, 120, 60, 1700, 240);
    place(cboMember, 120, 300, 1700, 315);
    place(optUniform, 1980, 60, 2000, 270);
    place(optVary, 1980, 345, 2000, 270);
    place(lblSection, 120, 690, 1700, 240);
    place(cboSection, 120, 930, 1700, 315);
    QLabel* labels[7] = {lblBreadth, lblDepth, lblEffDepth, lblfcu, lblfy, lblYM, lblfyv};
    platform::TextBox* boxes[7] = {txtBreadth, txtDepth, txtEffDepth, txtfcu, txtfy, txtYM, txtfyv};
    for (int i = 0; i < 7; ++i) {
        const double left = i % 2 == 0 ? 120 : 1980;
        const double top = 1320 + 600 * (i / 2);
        place(labels[i], left, top, 1700, 240);
        place(boxes[i], left, top + 240, 1700, 315);
        labels[i]->setBuddy(boxes[i]);
    }
    place(Label1, 1980, 3120, 2000, 480);
    place(cmdAdd, 120, 3840, 840, 375);
    place(cmdRemove, 1020, 3840, 900, 375);
    place(Command1, 1980, 3840, 1080, 375);
    place(cmdDesign, 3120, 3840, 860, 375);
    place(ListView1, 4100, 60, 3720, 4155);

    // In the order the window is filled: the member, its section, the seven values as their
    // labels read, the buttons; then the size options and the list.
    setTabOrder(cboMember, cboSection);
    setTabOrder(cboSection, txtBreadth);
    for (int i = 0; i + 1 < 7; ++i)
        setTabOrder(boxes[i], boxes[i + 1]);
    setTabOrder(txtfyv, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, Command1);
    setTabOrder(Command1, cmdDesign);
    setTabOrder(cmdDesign, optUniform);
    setTabOrder(optUniform, optVary);
    setTabOrder(optVary, ListView1);

    // The list has no header-click handler: its sort column never changes.
    ListView1->ColumnClick = nullptr;
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdDesign, &QPushButton::clicked, this, [this] { cmdDesign_Click(); });
    connect(optUniform, &QRadioButton::clicked, this, [this] { optUniform_Click(); });
    connect(optVary, &QRadioButton::clicked, this, [this] { optVary_Click(); });
    connect(txtfyv, &QLineEdit::textChanged, this, [this] { txtfyv_Change(); });
}

void frmBeamDimensions::refill() {
    // Emptied first, so that the rows go in already sorted: the same order as sorting at every
    // row, without the cost.
    ListView1->clearRows();
    ListView1->setSortKey(0);
    ListView1->setSortOrder(platform::lvwAscending);
    ListView1->setSorted(true);
    FillList();
}

// Reads the options box on every call, so a change made there while this window is open takes
// effect at the next use.
int frmBeamDimensions::sections() const {
    return analysis::sectionsSetting(toFile(forms.frmOptions().txtDivision->text()));
}

bool frmBeamDimensions::refuseTooManySections() {
    const auto message = analysis::tooManySections(toFile(forms.frmOptions().txtDivision->text()));
    if (!message)
        return false;
    session.services.messages.show(this, fromFile(*message), analysis::InputCheckStyle,
                                   QString::fromLatin1(analysis::InputCheckTitle));
    return true;
}

void frmBeamDimensions::Form_Load() {
    results::placeWindow(*this, 0, 0, 8000, 5000);
    // The records and members are still shown, so that nothing looks lost; only the sections
    // are left out.
    const bool refused = refuseTooManySections();
    refill();
    // The first row counts as selected, as a list's first item does by default.
    ListView1->selectRow(0);
    const auto members = memberRecords();
    for (std::size_t i = 0; i < members.size(); ++i)
        cboMember->addItem(fromFile("Member" + workfiles::blankSigned(double(i + 1))));
    cboMember->setCurrentIndex(-1);
    if (!refused)
        fillSections();
    // The member is chosen first.
    cboMember->setFocus();
}

void frmBeamDimensions::fillSections() {
    const int N = sections();
    // N = 10 gives the entries 1 to 12. The counter is a long long so that N + 2 cannot overflow
    // when N is close to the largest int. Entries are appended without clearing, so a second call
    // would double the list.
    for (long long k = 1; k <= static_cast<long long>(N) + 2; ++k)
        cboSection->addItem(QString::number(k));
    cboSection->setCurrentIndex(-1);
    sectionsFilled_ = true;
}

void frmBeamDimensions::cmdAdd_Click() {
    if (refuseTooManySections())
        return;
    if (!sectionsFilled_)
        fillSections();
    const int m = cboMember->currentIndex() + 1;
    double L = 0;
    if (m > 0) {
        // The member list is made at the opening: a member removed since has no length to
        // store, and records for it would belong to no member of the beam.
        const auto members = memberRecords();
        if (static_cast<std::size_t>(m) > members.size()) {
            session.services.messages.show(
                this, QString("Member %1 is no longer in the beam.").arg(m),
                analysis::InputCheckStyle, QString::fromLatin1(analysis::InputCheckTitle));
            return;
        }
        L = workfiles::val(members[m - 1][3]);
    }
    const int s = cboSection->currentIndex() + 1;
    const int N = sections();
    if (optVary->isChecked())
        Adding(s, L);
    else
        addUniform(static_cast<long long>(N) + 2, L);
    // New dimensions are project data like any other input.
    session.ProjectModified = 1;
}

void frmBeamDimensions::addUniform(long long count, double L) {
    if (count < 1)
        return;
    disableRemove();
    // The same file and list as Adding once per section, written once and filled once: one
    // write and one sort per section made a large sections setting take hours.
    const long long selected =
        addUniformDimensions(session.workDir, ListView1->insertionTag(),
                             cboMember->currentIndex() + 1, count, boxTexts(), L);
    refill();
    ListView1->selectRow(static_cast<int>(selected));
}

std::array<std::string, 7> frmBeamDimensions::boxTexts() const {
    return {toFile(txtBreadth->text()), toFile(txtDepth->text()), toFile(txtEffDepth->text()),
            toFile(txtfcu->text()),     toFile(txtfy->text()),    toFile(txtYM->text()),
            toFile(txtfyv->text())};
}

void frmBeamDimensions::Adding(int k, double L) {
    ListView1->setSortOrder(platform::lvwAscending);
    ListView1->setSorted(true);
    disableRemove();
    const int m = cboMember->currentIndex() + 1;
    const int rows = ListView1->rowCount();
    insertDimension(session.workDir, ListView1->insertionTag(), dimensionLine(m, k, boxTexts(), L));
    if (optVary->isChecked())
        orderDimensions(session.workDir, cboMember->count(), cboSection->count());
    refill();
    ListView1->selectRow(rows);
}

void frmBeamDimensions::cmdRemove_Click() {
    const int selected = ListView1->selectedRow();
    // The checks run from left to right, so the tag is only read for an existing row. The list is
    // refilled and the project marked as changed only if removeDimension reports success.
    if (ListView1->rowCount() > 0 && selected >= 0 &&
        removeDimension(session.workDir, ListView1->rowTag(selected))) {
        refill();
        ListView1->selectLastRow();
        session.ProjectModified = 1;
    }
    disableRemove();
}

void frmBeamDimensions::Command1_Click() {
    removeAllDimensions(session.workDir);
    ListView1->clearRows();
    // Losing every dimension is a change of the project like removing one.
    session.ProjectModified = 1;
}

// Uniform mode writes every section, so the section list has no say in it.
void frmBeamDimensions::optUniform_Click() {
    cboSection->setEnabled(false);
}

void frmBeamDimensions::optVary_Click() {
    cboSection->setEnabled(true);
}

void frmBeamDimensions::txtfyv_Change() {
    // Setting the text emits textChanged again, so this handler is entered a second time, with
    // 460, before the first call returns.
    if (overLinkCap(toFile(txtfyv->text())))
        txtfyv->setText("460");
}

void frmBeamDimensions::cmdDesign_Click() {
    // Refused before the results window is emptied: the last run's results stay in sight.
    if (refuseTooManySections())
        return;
    const int N = sections();
    // Stations of another beam, or of another sections setting, would be designed as this
    // one's: refused, and the last results stay as they were.
    const DesignInputs inputs = readDesignInputs(session.workDir);
    if (!stationsMatch(inputs, N)) {
        session.services.messages.show(this, NotAnalysedMessage, analysis::InputCheckStyle,
                                       QString::fromLatin1(analysis::InputCheckTitle));
        return;
    }
    if (frmBeamDesign* old = forms.loadedOrNull<frmBeamDesign>())
        forms.unload(*old);
    frmBeamDesign& results = forms.frmBeamDesign();
    results.Show();
    frmMisc& misc = forms.frmMisc();
    Settings settings;
    settings.cover = workfiles::val(toFile(misc.txtCover->text()));
    settings.link = workfiles::val(toFile(misc.txtLinks->text()));
    settings.hagg = workfiles::val(toFile(misc.txthagg->text()));
    settings.restrict = misc.chkrestrict->checkState() == Qt::Checked;
    const RunOutcome outcome = runDesign(session.workDir, inputs, N, settings);
    if (outcome.shearFailed)
        results.setWindowTitle(ShearFailedCaption);
    results.AddtoListbox(outcome.members);
}

} // namespace corvane::design
