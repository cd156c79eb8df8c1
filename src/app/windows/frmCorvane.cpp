/*
 * Sets up the program's main window and turns menu choices into open child windows. The
 * constructor creates the scrolling client area first and the menus after it, because the Window
 * menu is filled from that area's list of windows. Each menu entry is tied to a handler of this
 * class, and most handlers ask the shared `forms` object for one window and show it. The help
 * handlers instead go through one routine that opens a page or reports why it could not. The
 * window caption carries state as well: saving reads it to tell an unnamed project from a named
 * one.
 */
#include "app/windows/frmCorvane.h"

#include "analysis/windows/frmAnalysis.h"
#include "app/windows/accesskeys.h"
#include "app/windows/form.h"
#include "app/windows/forms.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/frmMisc.h"
#include "design/windows/frmShearResistance.h"
#include "design/windows/frmSteelArea.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmTitle.h"
#include "input/windows/frmUDL.h"
#include "platform/twips.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmShear1.h"
#include "workfiles/files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace corvane::app {

// CommonDialog1 is declared ahead of the session reference in the class, so it is built first.
// That works because `session` in this list means the parameter, which hides the member of the
// same name.
frmCorvane::frmCorvane(Session& session, Forms& forms)
    : CommonDialog1(session.services.dialogs, this), session(session), forms(forms) {
    setObjectName("frmCorvane");
    // mnuSave_Click compares the caption with this exact text to choose Save As over Save. If the
    // two texts drifted apart, saving an unnamed project would go to FileSave with an empty name
    // and end in an error message.
    setWindowTitle("Corvane - Untitled");
    // The program's own icon, which every child's title bar shows too.
    QApplication::setWindowIcon(QIcon(session.asset("Corvane.png")));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("mdiArea");
    // A child window reaching past the client area is reached by scrolling, as in a desktop
    // program's main window; the client area's own default is to show no scroll bars at all.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // Needs mdi_ in place, since filling the Window menu reads its list of child windows.
    buildMenus();
    new ChildAccessKeys(*this, *mdi_);
    // Client area 8670 x 5460 twips as designed.
    mdi_->setMinimumSize(0, 0);
    // A main window's size includes its menu bar, so the bar's height is added to leave the full
    // designed height to the client area. The menus must exist by now for the size hint to count
    // them. At 15 twips to the pixel the client area would be 578 x 364 pixels.
    resize(platform::px(8670), platform::px(5460) + menuBar()->sizeHint().height());
}

frmCorvane::~frmCorvane() = default;

// Meant to run once, from the constructor: a second call would append another full set of menus.
// The order of the calls is the order on screen.
void frmCorvane::buildMenus() {
    QMenuBar* bar = menuBar();
    // The menu and its action share one object name, so a lookup by name has to state the type as
    // well.
    auto menu = [bar](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    // The slots take no argument; Qt drops the checked flag that `triggered` sends.
    auto item = [this](QMenu* m, const char* name, const QString& caption,
                       void (frmCorvane::*slot)(), const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto separator = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(name); };
    // Here the names differ, unlike for a top-level menu: "mnuLoading" names the action in the
    // parent menu and "mnuLoadingMenu" the menu that opens from it, matching the two fields kept
    // for each submenu.
    auto submenu = [](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(QString(name) + "Menu");
        m->menuAction()->setObjectName(name);
        return m;
    };

    mnuFile = menu("mnuFile", "&File");
    mnuNew = item(mnuFile, "mnuNew", "&New", &frmCorvane::mnuNew_Click, QKeySequence("Ctrl+N"));
    mnuOpen = item(mnuFile, "mnuOpen", "&Open", &frmCorvane::mnuOpen_Click, QKeySequence("Ctrl+O"));
    separator(mnuFile, "mnuSep8");
    mnuSave = item(mnuFile, "mnuSave", "&Save", &frmCorvane::mnuSave_Click, QKeySequence("Ctrl+S"));
    mnuSaveAs = item(mnuFile, "mnuSaveAs", "Save &As", &frmCorvane::mnuSaveAs_Click);
    separator(mnuFile, "mnuSep7");
    mnuPrint =
        item(mnuFile, "mnuPrint", "&Print...", &frmCorvane::mnuPrint_Click, QKeySequence("Ctrl+P"));
    separator(mnuFile, "mnuSep6");
    mnuExit = item(mnuFile, "mnuExit", "E&xit", &frmCorvane::mnuExit_Click);

    mnuStructure = menu("mnuStructure", "&Structure");
    mnuTitle = item(mnuStructure, "mnuTitle", "&Title", &frmCorvane::mnuTitle_Click);
    separator(mnuStructure, "mnuSep14");
    mnuJoints = item(mnuStructure, "mnuJoints", "&Joints...", &frmCorvane::mnuJoints_Click);
    separator(mnuStructure, "mnuSep3");
    mnuMembers = item(mnuStructure, "mnuMembers", "&Members...", &frmCorvane::mnuMembers_Click);
    separator(mnuStructure, "mnuSep4");
    mnuLoadingMenu = submenu(mnuStructure, "mnuLoading", "&Loading");
    mnuLoading = mnuLoadingMenu->menuAction();
    mnuPoint = item(mnuLoadingMenu, "mnuPoint", "&Point Load...", &frmCorvane::mnuPoint_Click);
    mnuUDL =
        item(mnuLoadingMenu, "mnuUDL", "&Uniformly Distributed Load...", &frmCorvane::mnuUDL_Click);
    separator(mnuStructure, "mnuSep5");
    mnuAnalyse = item(mnuStructure, "mnuAnalyse", "&Analyse...", &frmCorvane::mnuAnalyse_Click);

    mnuDiagram = menu("mnuDiagram", "&Diagram");
    mnuContinuousMenu = submenu(mnuDiagram, "mnuContinuous", "&Continuous Beam Diagram");
    mnuContinuous = mnuContinuousMenu->menuAction();
    mnuMoment = item(mnuContinuousMenu, "mnuMoment", "&Bending Moment Diagram...",
                     &frmCorvane::mnuMoment_Click);
    mnuShear =
        item(mnuContinuousMenu, "mnuShear", "&Shear Force Diagram...", &frmCorvane::mnuShear_Click);
    separator(mnuDiagram, "mnuSep1");
    mnuSingleMenu = submenu(mnuDiagram, "mnuSingle", "&Single Span Diagram");
    mnuSingle = mnuSingleMenu->menuAction();
    mnuMoment2 = item(mnuSingleMenu, "mnuMoment2", "&Bending Moment Diagram...",
                      &frmCorvane::mnuMoment2_Click);
    mnuShear2 =
        item(mnuSingleMenu, "mnuShear2", "&Shear Force Diagram...", &frmCorvane::mnuShear2_Click);
    separator(mnuDiagram, "mnuSep2");
    mnuOptions =
        item(mnuDiagram, "mnuOptions", "Plotting &Options...", &frmCorvane::mnuOptions_Click);
    // Disabling a submenu's own action bars the way to its entries, so they need no switching one
    // by one. Plotting Options sits outside both submenus and stays available.
    mnuContinuous->setEnabled(false);
    mnuSingle->setEnabled(false);

    mnuDesignMenu = menu("mnuDesignMenu", "&Design");
    mnuDimensions = item(mnuDesignMenu, "mnuDimensions", "Beam &Dimensions...",
                         &frmCorvane::mnuDimensions_Click);
    mnuMiscellaneous = item(mnuDesignMenu, "mnuMiscellaneous", "&Miscellaneous Properties...",
                            &frmCorvane::mnuMiscellaneous_Click);
    mnuDesignBeam =
        item(mnuDesignMenu, "mnuDesignBeam", "&Design Beam...", &frmCorvane::mnuDesignBeam_Click);

    mnuTools = menu("mnuTools", "&Tools");
    mnuArea = item(mnuTools, "mnuArea", "&Table of Steel Reinforcement Areas",
                   &frmCorvane::mnuArea_Click);
    mnuResist = item(mnuTools, "mnuResist", "Table of &Shear Resistance For Links",
                     &frmCorvane::mnuResist_Click);

    mnuReport = menu("mnuReport", "&Report");
    mnuView = item(mnuReport, "mnuView", "&View Report...", &frmCorvane::mnuView_Click);

    mnuWindow = menu("mnuWindow", "&Window");
    // The list is rebuilt at each showing, so opening, closing or renaming a child window needs no
    // call from elsewhere to keep it right.
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmCorvane::fillWindowMenu);
    fillWindowMenu();

    mnuHelp = menu("mnuHelp", "&Help");
    mnuHelpContents = item(mnuHelp, "mnuHelpContents", "&Contents and Index",
                           &frmCorvane::mnuHelpContents_Click, QKeySequence(Qt::Key_F1));
    mnuExample = item(mnuHelp, "mnuExample", "&Example", &frmCorvane::mnuExample_Click);
}

// The Window menu lists the open child windows; choosing one activates it.
void frmCorvane::fillWindowMenu() {
    // Deletes the previous entries too, as this menu owns them, and their connections go with
    // them.
    mnuWindow->clear();
    int n = 0;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        // Hidden windows stay in the area's list but get neither an entry nor a number: with the
        // second of three hidden, the entries are numbered 1 and 2.
        if (!w->isVisible())
            continue;
        ++n;
        // The title is inserted last, so a "%1" inside it stays plain text.
        QAction* a = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(n).arg(
            w->widget() ? w->widget()->windowTitle() : w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdi_->activeSubWindow());
        // The entry holds a bare pointer that is only as fresh as the last fill; the refill before
        // each showing drops entries for windows deleted since.
        connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
    }
}

// Centres the outer frame, title bar included, on the whole screen rather than the part left free
// by a task bar. The screen's origin is added for a second monitor: a 600 x 400 frame on a 1920 x
// 1080 screen starting at x 1920, y 0 moves to 2580, 340. These are screen coordinates, so they
// suit a top-level window; a child widget is moved relative to its parent.
void frmCorvane::CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect s = screen->geometry();
    QRect f = window.frameGeometry();
    window.move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
}

void frmCorvane::DuplicateFile(const std::filesystem::path& source,
                               const std::filesystem::path& destination) {
    workfiles::duplicateFile(source, destination);
}

// mnuExit_Click sends each name from exitFiles through here before it ends the program.
void frmCorvane::MurderFile(const std::filesystem::path& path) {
    workfiles::murderFile(path);
}

// Both callers, start-up and New, follow this with forgetEarlierBeam, which discards the results
// and disables the diagrams. Resetting the caption makes the next Save ask for a name.
void frmCorvane::CreateNFile() {
    workfiles::createNFile(session.workDir);
    setWindowTitle("Corvane - Untitled");
}

// Asked for from the menu, a page that cannot be shown says so, naming it: opening nothing
// and saying nothing would leave the user waiting. At start-up it stays silent.
void frmCorvane::openHelpPage(const QString& name) {
    const QString page = session.asset(name);
    QString problem;
    // Looked at before the shell is asked, so a missing page and a page no program can show get
    // different messages. A folder of that name counts as missing.
    if (!QFileInfo(page).isFile())
        problem = QStringLiteral("The help page \"%1\" cannot be found: %2 is missing.");
    else if (!session.services.shell.open(page))
        problem = QStringLiteral("The help page \"%1\" cannot be opened: no program on this "
                                 "computer could show %2.");
    // Both values go in with one call, so a percent sign in the page's path is not taken for a
    // place marker.
    if (!problem.isEmpty())
        session.services.messages.show(this, problem.arg(name, page), platform::vbExclamation,
                                       "Corvane");
}

void frmCorvane::mnuHelpContents_Click() {
    openHelpPage("Contents and Index.htm");
}
void frmCorvane::mnuExample_Click() {
    openHelpPage("Example1.htm");
}

// The handlers from here on keep no pointer to the window they show; `forms` supplies it each
// time. A further window needs its header included above, a handler declared in the class and an
// entry in buildMenus.
void frmCorvane::mnuPrint_Click() {
    forms.frmPrintOptions().Show();
}
void frmCorvane::mnuTitle_Click() {
    forms.frmTitle().Show();
}
void frmCorvane::mnuJoints_Click() {
    forms.frmJoints().Show();
}
void frmCorvane::mnuMembers_Click() {
    forms.frmMembers().Show();
}
void frmCorvane::mnuPoint_Click() {
    forms.frmPoint().Show();
}
void frmCorvane::mnuUDL_Click() {
    forms.frmUDL().Show();
}
void frmCorvane::mnuAnalyse_Click() {
    forms.frmAnalysis().Show();
}
// The menu leads here only while mnuContinuous is enabled; the handler itself does not check, so a
// direct call shows the window regardless.
void frmCorvane::mnuMoment_Click() {
    forms.frmContinuousMD().Show();
}
void frmCorvane::mnuShear_Click() {
    forms.frmContinuousS().Show();
}
// The numbers differ between menu and window: mnuMoment2 opens frmMoment1, and mnuShear2 opens
// frmShear1. Both depend on mnuSingle being enabled.
void frmCorvane::mnuMoment2_Click() {
    forms.frmMoment1().Show();
}
void frmCorvane::mnuShear2_Click() {
    forms.frmShear1().Show();
}
void frmCorvane::mnuOptions_Click() {
    forms.frmOptions().Show();
}
void frmCorvane::mnuDimensions_Click() {
    forms.frmBeamDimensions().Show();
}
void frmCorvane::mnuMiscellaneous_Click() {
    forms.frmMisc().Show();
}
// buildMenus leaves the Design menu enabled, so this can be chosen before an analysis has run.
void frmCorvane::mnuDesignBeam_Click() {
    forms.frmBeamDesign().Show();
}
void frmCorvane::mnuArea_Click() {
    forms.frmSteelArea().Show();
}
void frmCorvane::mnuResist_Click() {
    forms.frmShearResistance().Show();
}
void frmCorvane::mnuView_Click() {
    forms.frmReport().Show();
}

} // namespace corvane::app
