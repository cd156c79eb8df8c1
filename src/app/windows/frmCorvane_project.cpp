// Start-up, the save prompt and the project commands of the main window.
#include "analysis/windows/frmAnalysis.h"
#include "app/project.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "workfiles/files.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>

namespace corvane::app {

namespace {
const QString Untitled = QStringLiteral("Corvane - Untitled");
const QString ProjectFilter = QStringLiteral("Corvane File (*.CV) |*.CV");

std::filesystem::path diskPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// The project's open or save dialog; false when cancelled. Flags: hide the read-only box and
// insist on an existing folder; saving also asks before replacing or creating a file. The
// dialog proposes the project's name, else the last project name chosen: never the name of a
// report saved since, nor of a file whose Open was refused.
bool askForProject(platform::CommonDialog& dialog, bool save, const QString& projectName) {
    dialog.Filter = ProjectFilter;
    dialog.DialogTitle = save ? "Save Corvane File" : "Open Corvane File";
    dialog.Flags = save ? 10246 : 2052;
    const QString lastName = dialog.FileName;
    dialog.FileName = projectName.isEmpty() ? dialog.lastNameOfKind() : projectName;
    if (save ? dialog.ShowSave() : dialog.ShowOpen())
        return true;
    dialog.FileName = lastName;
    return false;
}

QString caption(const QString& fileName) {
    return QStringLiteral("Corvane - ") + QFileInfo(fileName).fileName();
}

// The beam now in the working files has not been analysed: the moments, shears and design of
// the one before go, and the diagrams wait for the next Analyse.
void forgetEarlierBeam(frmCorvane& main, const std::filesystem::path& folder) {
    workfiles::discardResults(folder);
    main.mnuContinuous->setEnabled(false);
    main.mnuSingle->setEnabled(false);
}
} // namespace

void frmCorvane::MDIForm_Load() {
    session.services.shell.open(session.asset("Contents and Index.htm"));
    if (session.services.instance.anotherRunning()) {
        session.services.messages.show(this, "Corvane is already running.", platform::vbExclamation,
                                       "Corvane");
        session.services.ending.end();
        return;
    }
    CenterForm(*this);
    CreateNFile();
    // A design left by an earlier run of the program belongs to no beam of this one.
    forgetEarlierBeam(*this, session.workDir);
}

void frmCorvane::SaveChanges() {
    if (session.ProjectModified != 1)
        return;
    switch (session.services.messages.show(this, "Save changes to Corvane Analysis?",
                                           platform::vbYesNoCancel | platform::vbExclamation,
                                           "Corvane")) {
    case platform::vbYes:
        mnuSave_Click();
        break;
    case platform::vbNo:
        session.ProjectModified = 0;
        break;
    default:
        break;
    }
}

bool frmCorvane::saveProject(const QString& fileName) {
    input::frmTitle& title = forms.frmTitle();
    const project::Titles titles{title.txtProject->text().toLatin1().toStdString(),
                                 title.txtDesigner->text().toLatin1().toStdString(),
                                 title.txtBeamName->text().toLatin1().toStdString()};
    const std::string text = project::build(titles, project::readFiles(session.workDir));

    // The file is written beside its old self and renamed over it, so a save that fails
    // leaves the old project whole; and it must never pass for a save that worked.
    std::string reason;
    QFileInfo info(fileName);
    bool saved = false;
    if (fileName.isEmpty())
        reason = "no file name was chosen";
    else if (info.exists() && info.isFile() && !info.isWritable())
        reason = "the file is read-only";
    else
        saved = workfiles::writeReplacing(diskPath(fileName), text, &reason);
    if (!saved) {
        QString why = QString::fromStdString(reason);
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        session.services.messages.show(
            this, QStringLiteral("The project could not be saved to %1:\n%2.").arg(fileName, why),
            platform::vbExclamation, "Corvane");
        return false;
    }
    session.ProjectModified = 0;
    return true;
}

void frmCorvane::FileSave() {
    saveProject(projectFileName);
}

void frmCorvane::FileSaveAs() {
    if (!askForProject(CommonDialog1, true, projectFileName))
        return;
    QString chosen = CommonDialog1.FileName;
    // A name typed without an extension gets the one the Open dialog lists, as a report's gets
    // ".RTF"; the dialog asked about the name as typed, so replacing is asked here.
    if (QFileInfo(chosen).suffix().isEmpty()) {
        chosen += chosen.endsWith('.') ? "CV" : ".CV";
        if (QFileInfo::exists(chosen) &&
            session.services.messages.show(this,
                                           chosen + " already exists.\nDo you want to replace it?",
                                           platform::vbYesNo | platform::vbExclamation,
                                           "Save Corvane File") != platform::vbYes)
            return;
        CommonDialog1.keep(chosen);
    }
    if (!saveProject(chosen))
        return;
    projectFileName = chosen;
    setWindowTitle(caption(chosen));
}

void frmCorvane::FileOpen() {
    if (!askForProject(CommonDialog1, false, projectFileName))
        return;
    const QString chosen = CommonDialog1.FileName;
    // A typed name of a file that does not exist opens nothing, silently.
    QFile file(chosen);
    if (!QFileInfo(chosen).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();

    // The whole file is read and checked before anything changes.
    const project::Reading reading = project::read(std::string_view(bytes.data(), bytes.size()));
    if (!reading.ok()) {
        const QString why = QString::fromLatin1(project::describe(reading));
        const QString text = reading.problem == project::Problem::NotProject
                                 ? QStringLiteral("%1\n%2.").arg(chosen, why)
                                 : QStringLiteral("The project file %1\n%2.").arg(chosen, why);
        session.services.messages.show(this, text + "\nNothing was opened.",
                                       platform::vbExclamation, "Corvane");
        return;
    }

    // The working files are written first and all or none, so an Open that cannot write them
    // leaves the old set, the caption and the title as they were.
    std::string failed, reason;
    if (!project::writeFiles(session.workDir, reading.files, &failed, &reason)) {
        QString why = QString::fromStdString(reason);
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        session.services.messages.show(
            this,
            QStringLiteral("The working file %1 could not be written:\n%2.\nNothing was opened.")
                .arg(QString::fromStdString((session.workDir / failed).string()), why),
            platform::vbExclamation, "Corvane");
        return;
    }

    projectFileName = chosen;
    setWindowTitle(caption(chosen));
    forgetEarlierBeam(*this, session.workDir);

    input::frmTitle& title = forms.frmTitle();
    title.txtProject->setText(QString::fromLatin1(reading.titles.project));
    title.txtDesigner->setText(QString::fromLatin1(reading.titles.designer));
    title.txtBeamName->setText(QString::fromLatin1(reading.titles.beamName));
    title.Hide();
    // A project just opened counts as modified, also when its titles equal the designed ones
    // and no box changed.
    session.ProjectModified = 1;

    QString table = QString::fromLatin1(reading.files.cv);
    forms.frmAnalysis().txtCVResults->setPlainText(table.replace("\r\n", "\n"));
}

bool frmCorvane::leaveProject() {
    SaveChanges();
    if (session.ProjectModified != 0)
        return false;
    forms.unloadChildren();
    return true;
}

void frmCorvane::mnuNew_Click() {
    if (!leaveProject())
        return;
    CreateNFile();
    forgetEarlierBeam(*this, session.workDir);
}

void frmCorvane::mnuOpen_Click() {
    if (leaveProject())
        FileOpen();
}

void frmCorvane::mnuSave_Click() {
    if (windowTitle() == Untitled)
        mnuSaveAs_Click();
    else
        FileSave();
}

void frmCorvane::mnuSaveAs_Click() {
    FileSaveAs();
}

void frmCorvane::mnuExit_Click() {
    SaveChanges();
    if (session.ProjectModified != 0)
        return;
    for (const std::string& name : workfiles::exitFiles())
        MurderFile(session.file(name));
    session.services.ending.end();
}

void frmCorvane::MDIForm_QueryUnload(int& cancel) {
    SaveChanges();
    // Cancel at the prompt, or a save that did not happen, keeps the program as it is: no
    // child window closes.
    if (session.ProjectModified != 0)
        cancel = 1;
}

void frmCorvane::MDIForm_Unload(int& cancel) {
    if (session.ProjectModified != 0)
        cancel = 1;
    mnuExit_Click();
}

void frmCorvane::closeEvent(QCloseEvent* event) {
    int cancel = 0;
    MDIForm_QueryUnload(cancel);
    if (cancel || !forms.unloadChildren()) {
        event->ignore();
        return;
    }
    MDIForm_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

} // namespace corvane::app
