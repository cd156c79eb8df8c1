/*
 * Keeps the plotting settings in the window's own controls, where conventionSign reads the two
 * captions at each plot. The constructor sets the defaults before it connects the handlers. From
 * then on a change of either text box, or a press of a Change button, goes through DisablePlot,
 * which disables the diagram menus and closes the windows that show results. Ok tidies the
 * division text and hides the window.
 */
#include "results/windows/frmOptions.h"

#include "analysis/windows/frmAnalysis.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "platform/twips.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "workfiles/numbers.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPixmap>

#include <cmath>

namespace corvane::results {

namespace {
// These captions are the stored setting itself, not just its display. plotSign compares the text
// with "Option A", so a different wording here would turn the curves drawn under that option over.
const QString OptionA = QStringLiteral("Option A");
const QString OptionB = QStringLiteral("Option B");

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFont(platform::designFont("Times New Roman", 10));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// A window that is not loaded gives null and is passed over.
template <class T> void closeIfLoaded(app::Forms& forms) {
    if (T* w = forms.loadedOrNull<T>())
        forms.unload(*w);
}
} // namespace

PictureBrowser::PictureBrowser(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    // A QLabel does not fill its own background by default; without this the white set below might
    // not show around a picture smaller than the box.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PictureBrowser::Navigate(const QString& path) {
    // Stored before the picture is loaded, so LocationURL gives the new path even when the picture
    // cannot be shown.
    location_ = path;
    QPixmap picture(path);
    // QLabel shows either text or a picture, and setting one clears the other, so no old picture
    // stays behind the message.
    if (picture.isNull())
        setText(tr("The picture %1 cannot be shown.").arg(path));
    else
        setPixmap(picture);
}

frmOptions::frmOptions(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmOptions", "Plotting Options") {
    lblBMD = label(this, "lblBMD", "&Bending Moment Diagram");
    lblSFD = label(this, "lblSFD", "&Shear Force Diagram");
    fmOptions = new QGroupBox(this);
    fmOptions->setObjectName("fmOptions");
    WebMoment = new PictureBrowser(fmOptions, "WebMoment");
    WebShear = new PictureBrowser(fmOptions, "WebShear");
    // Both conventions start at option B, and Form_Load must show the pictures that belong to it.
    lblMOption = label(this, "lblMOption", OptionB);
    lblSOption = label(this, "lblSOption", OptionB);
    cmdChangeM = button(this, "cmdChangeM", "Change");
    cmdChangeS = button(this, "cmdChangeS", "Change");
    // The & in a label's caption works as a shortcut only when the label has a buddy; the key then
    // goes to the Change button.
    lblBMD->setBuddy(cmdChangeM);
    lblSFD->setBuddy(cmdChangeS);
    lblDivision = label(this, "lblDivision", "Divide Beam To");
    txtDivision = new platform::TextBox(this, "txtDivision");
    txtDivision->setText("10");
    lblDivision2 = label(this, "lblDivision2", "Sections");
    cmdOptionsOK = button(this, "cmdOptionsOK", "&Ok");
    lblPlaces = label(this, "lblPlaces", "Maximum Bending Moment Correct To");
    txtPlaces = new platform::TextBox(this, "txtPlaces");
    txtPlaces->setText("3");
    lblPlaces2 = label(this, "lblPlaces2", "Decimal Places");

    platform::place(lblBMD, 600, 120, 2535, 255);
    platform::place(lblSFD, 3840, 120, 2535, 255);
    platform::place(fmOptions, 120, 360, 6495, 2535);
    // The two pictures are children of fmOptions, so their positions count from the group box and
    // not from the window.
    platform::place(WebMoment, 0, 120, 3255, 2415);
    platform::place(WebShear, 3240, 120, 3255, 2415);
    platform::place(lblMOption, 1080, 2880, 1215, 255);
    platform::place(lblSOption, 4680, 2880, 1215, 255);
    platform::place(cmdChangeM, 1080, 3120, 1095, 375);
    platform::place(cmdChangeS, 4680, 3120, 1095, 375);
    platform::place(lblDivision, 120, 3720, 1335, 285);
    platform::place(txtDivision, 1560, 3690, 615, 315);
    platform::place(lblDivision2, 2280, 3720, 1095, 285);
    platform::place(cmdOptionsOK, 5400, 3720, 1215, 375);
    platform::place(lblPlaces, 120, 4215, 3255, 285);
    platform::place(txtPlaces, 3480, 4185, 495, 315);
    platform::place(lblPlaces2, 4080, 4215, 1335, 285);

    // The key filter also governs pasted text; the places box takes any text.
    txtDivision->KeyPress = [this](int key) { return txtDivision_KeyPress(key); };
    txtDivision->setAllowedChars(platform::NumberChars);

    // Connected after the defaults are set: creating the window is no change of a setting.
    connect(cmdChangeM, &QPushButton::clicked, this, &frmOptions::cmdChangeM_Click);
    connect(cmdChangeS, &QPushButton::clicked, this, &frmOptions::cmdChangeS_Click);
    connect(cmdOptionsOK, &QPushButton::clicked, this, &frmOptions::cmdOptionsOK_Click);
    // textChanged also reports text set by the program, so a correction made in cmdOptionsOK_Click
    // runs DisablePlot too.
    connect(txtDivision, &QLineEdit::textChanged, this, &frmOptions::txtDivision_Change);
    connect(txtPlaces, &QLineEdit::textChanged, this, &frmOptions::txtPlaces_Change);
}

void frmOptions::showPicture(PictureBrowser* browser, const char* file) {
    browser->Navigate(session.asset(file));
}

void frmOptions::Form_Load() {
    if (QMdiSubWindow* f = frame())
        f->setGeometry(0, 0, platform::px(8000), platform::px(4980));
    // The same files that changeConvention shows for option B. If a default caption changes, its
    // picture here must change with it.
    showPicture(WebMoment, "BMBot.gif");
    showPicture(WebShear, "STop.gif");
}

// A curve takes its sign when it is plotted and does not follow a later change, so an open diagram
// would go on showing the old convention.
void frmOptions::DisablePlot() {
    app::frmCorvane& main = forms.frmCorvane();
    main.mnuContinuous->setEnabled(false);
    main.mnuSingle->setEnabled(false);
    closeIfLoaded<frmShear1>(forms);
    closeIfLoaded<frmMoment1>(forms);
    closeIfLoaded<frmContinuousMD>(forms);
    closeIfLoaded<frmContinuousS>(forms);
    closeIfLoaded<frmBMData>(forms);
    closeIfLoaded<frmSData>(forms);
    closeIfLoaded<analysis::frmAnalysis>(forms);
}

// A caption that is neither option is left as it is.
void frmOptions::changeConvention(QLabel* caption, PictureBrowser* browser, const char* pictureA,
                                  const char* pictureB) {
    // Runs before the caption is tested, so the windows close even when the caption is neither
    // option.
    DisablePlot();
    // The second test must stay an else: after a switch from A to B, a separate if would find B
    // and switch straight back.
    if (caption->text() == OptionA) {
        caption->setText(OptionB);
        showPicture(browser, pictureB);
    } else if (caption->text() == OptionB) {
        caption->setText(OptionA);
        showPicture(browser, pictureA);
    }
}

void frmOptions::cmdChangeM_Click() {
    // The picture for option A comes first, then the one for option B; swapped, each caption would
    // stand under the wrong picture.
    changeConvention(lblMOption, WebMoment, "BMTop.gif", "BMBot.gif");
}

void frmOptions::cmdChangeS_Click() {
    changeConvention(lblSOption, WebShear, "SBot.gif", "STop.gif");
}

int frmOptions::txtDivision_KeyPress(int keyAscii) {
    return platform::numberKey(keyAscii);
}

void frmOptions::txtDivision_Change() {
    DisablePlot();
}

// Any edit counts, even one that leaves the number the same, such as "3" to "3.0".
void frmOptions::txtPlaces_Change() {
    DisablePlot();
}

void frmOptions::cmdOptionsOK_Click() {
    // Less than 10 becomes "10", so "7" is raised. "12.7" is cut to "12", and a whole number such
    // as "25" stays as typed.
    const double value = workfiles::val(txtDivision->text().toLatin1().toStdString());
    if (value < 10) {
        txtDivision->setText("10");
    } else if (value != std::floor(value)) {
        // The readers use the whole part; writing it back shows the setting in force.
        std::string whole = workfiles::blankSigned(std::floor(value));
        // The value is at least 10 here, so the first character is the blank that stands for the
        // sign: " 12" becomes "12".
        txtDivision->setText(QString::fromLatin1(whole.substr(1)));
    }
    // Hiding, unlike closing for good, leaves the controls in place for the windows that read
    // them.
    Hide();
}

} // namespace corvane::results
