// Start-up, the save prompt and the project commands of the main window.
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"

#include <QCloseEvent>

namespace corvane::app {

void frmCorvane::MDIForm_Load() {
    session.services.shell.open(session.asset("Contents and Index.htm"));
    if (session.services.instance.anotherRunning()) {
        session.services.messages.show(this, "Corvane is already running.",
                                       platform::vbExclamation, "Corvane");
        session.services.ending.end();
        return;
    }
    CenterForm(*this);
    CreateNFile();
}

void frmCorvane::SaveChanges() {}
void frmCorvane::FileSave() {}
void frmCorvane::FileSaveAs() {}
void frmCorvane::FileOpen() {}
void frmCorvane::mnuNew_Click() {}
void frmCorvane::mnuOpen_Click() {}
void frmCorvane::mnuSave_Click() {}
void frmCorvane::mnuSaveAs_Click() {}
void frmCorvane::mnuExit_Click() {}
void frmCorvane::MDIForm_QueryUnload(int&) {}
void frmCorvane::MDIForm_Unload(int&) {}
void frmCorvane::closeEvent(QCloseEvent* event) { event->accept(); }

} // namespace corvane::app
