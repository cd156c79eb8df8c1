#include "report/windows/frmReport.h"

#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "platform/rtf.h"
#include "platform/twips.h"
#include "platform/wordpad.h"
#include "report/pages.h"
#include "report/windows/captionbutton.h"
#include "report/windows/frmDocPreview.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace corvane::report {

using platform::place;
using platform::twips;

namespace {

// The dialog proposes the last name used with it, which after a project Open or Save is the
// project file: proposed as it is, one confirmation would overwrite the project with RTF.
QString reportNameFor(const QString& lastName) {
    if (lastName.isEmpty())
        return lastName;
    QFileInfo info(lastName);
    if (info.suffix().compare("RTF", Qt::CaseInsensitive) == 0)
        return lastName;
    QString base = info.suffix().isEmpty()
                       ? lastName
                       : lastName.left(lastName.size() - info.suffix().size() - 1);
    if (base.endsWith('.'))
        base.chop(1);
    return base + ".RTF";
}

// The sheet that the printout and the preview lay the report out on, with the printout's
// one-inch margins.
platform::RtfPage printedPage(const platform::Services& services) {
    std::unique_ptr<platform::Printer> printer = platform::openPrinter(services);
    // As a print job starts; no job is opened.
    printer->setOrientation(platform::vbPRORPortrait);
    platform::RtfPage page;
    page.width = static_cast<int>(roundHalfEven(printer->Width()));
    page.height = static_cast<int>(roundHalfEven(printer->Height()));
    page.left = page.right = page.top = page.bottom = 1440;
    return page;
}

} // namespace

frmReport::frmReport(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmReport", "Report") {
    setFont(platform::designFont("MS Sans Serif", 8));
    RTB = new platform::ReportBox(this);
    RTB->setObjectName("RTB");
    cmdCut = new CaptionButton("&Cut", this);
    cmdCut->setObjectName("cmdCut");
    cmdWP = new CaptionButton("Send To WordPad", this);
    cmdWP->setObjectName("cmdWP");
    connect(cmdCut, &QPushButton::clicked, this, &frmReport::cmdCut_Click);
    connect(cmdWP, &QPushButton::clicked, this, &frmReport::cmdWP_Click);

    menu_ = std::make_unique<QMenu>("File");
    mnufile = menu_.get();
    mnufile->setObjectName("mnufile");
    mnufile->menuAction()->setObjectName("mnufile");
    mnufilepreview = mnufile->addAction("Pre&view");
    mnufilepreview->setObjectName("mnufilepreview");
    mnuSave = mnufile->addAction("&Save");
    mnuSave->setObjectName("mnuSave");
    mnufileexit = mnufile->addAction("&Close");
    mnufileexit->setObjectName("mnufileexit");
    connect(mnufilepreview, &QAction::triggered, this, &frmReport::mnufilepreview_Click);
    connect(mnuSave, &QAction::triggered, this, &frmReport::mnuSave_Click);
    connect(mnufileexit, &QAction::triggered, this, &frmReport::mnufileexit_Click);

    app::frmCorvane& main = forms.frmCorvane();
    main_ = &main;
    activation_ = connect(main.mdiArea(), &QMdiArea::subWindowActivated, this,
                          &frmReport::subWindowActivated);
}

frmReport::~frmReport() {
    // The frame goes after us and the main window may activate another child meanwhile.
    disconnect(activation_);
    showOwnMenus(false);
}

void frmReport::Form_Load() {
    QWidget* client = forms.frmCorvane().mdiArea();
    place(RTB, 0, 0, twips(client->width()) - 100, twips(client->height()) - 100);
    RTB->setLocked(true);
    if (QMdiSubWindow* f = frame()) {
        // As large as the main window's client area lets it be.
        f->setGeometry(QRect(QPoint(0, 0), f->mdiArea()->viewport()->size()));
    }
}

void frmReport::Form_Resize() {
    // "WordPad" is wider than the designed 495 twips in an 8-point font: the button, and the
    // strip right of the report box with it, widen to show the word whole.
    const double wp = std::max(495.0, twips(static_cast<CaptionButton*>(cmdWP)->wordWidth()));
    double w = std::max(0.0, ScaleWidth() - 650 - (wp - 495));
    double h = std::max(0.0, ScaleHeight() - 600);
    place(RTB, 100, 600, w, h);
    place(cmdCut, w + 250, 600, 375, 615);
    place(cmdWP, w + 150, 1500, wp, 735);
}

void frmReport::Form_Unload(int&) {}

Qt::WindowFlags frmReport::frameFlags() const {
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void frmReport::AddToReport(const std::function<void()>& putPicture) {
    platform::ReportBox& box = *forms.frmReport().RTB;
    box.setLocked(false);
    putPicture();
    box.Paste();
    box.setLocked(true);
}

void frmReport::cmdCut_Click() {
    RTB->deleteSelection();
}

void frmReport::cmdWP_Click() {
    platform::SendToWordPad(session.services, printedPage(session.services), this);
}

void frmReport::mnufilepreview_Click() {
    forms.frmDocPreview().showModal();
}

void frmReport::mnuSave_Click() {
    SaveReport();
}

void frmReport::mnufileexit_Click() {
    Hide();
    showOwnMenus(false);
}

void frmReport::SaveReport() {
    platform::CommonDialog& dialog = forms.frmCorvane().CommonDialog1;
    dialog.Filter = "Rich Text Format (*.RTF) |*.RTF";
    dialog.DialogTitle = "Save Corvane Report File";
    dialog.Flags = 10246;
    const QString lastName = dialog.FileName;
    // A report saved before proposes its own name; until then the project's, made a report's
    // (the open project's, not a file whose Open was refused since).
    const QString reportName = dialog.lastNameOfKind();
    const QString projectName = forms.frmCorvane().projectFileName;
    dialog.FileName = !reportName.isEmpty()   ? reportName
                      : projectName.isEmpty() ? reportNameFor(lastName)
                                              : reportNameFor(projectName);
    if (!dialog.ShowSave()) {
        dialog.FileName = lastName;
        return;
    }
    QString name = dialog.FileName;
    if (QFileInfo(name).suffix().isEmpty()) {
        name += name.endsWith('.') ? "RTF" : ".RTF";
        // The dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(name) &&
            session.services.messages.show(this,
                                           name + " already exists.\nDo you want to replace it?",
                                           platform::vbYesNo | platform::vbExclamation,
                                           "Save Corvane Report File") != platform::vbYes)
            return;
        dialog.keep(name);
    }
    std::string error;
    if (!RTB->saveRtf(std::filesystem::path(name.toStdString()), printedPage(session.services),
                      &error)) {
        QString text = "The report could not be saved as " + name + ".";
        if (!error.empty())
            text += "\n" + QString::fromStdString(error);
        session.services.messages.show(this, text, platform::vbExclamation, "Corvane");
    }
}

void frmReport::subWindowActivated(QMdiSubWindow* window) {
    showOwnMenus(window && window == frame() && window->isVisible());
}

void frmReport::showOwnMenus(bool own) {
    if (own == ownMenus_ || !main_)
        return;
    ownMenus_ = own;
    QMenuBar* bar = main_->menuBar();
    if (own) {
        hiddenMenus_.clear();
        for (QAction* action : bar->actions()) {
            if (action->isVisible()) {
                hiddenMenus_ << action;
                action->setVisible(false);
            }
        }
        bar->addAction(mnufile->menuAction());
    } else {
        bar->removeAction(mnufile->menuAction());
        for (const QPointer<QAction>& action : hiddenMenus_)
            if (action)
                action->setVisible(true);
        hiddenMenus_.clear();
    }
}

} // namespace corvane::report
