#include "app/session.h"
#include "app/windows/basMymain.h"
#include "app/windows/forms.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Corvane");

    // The working files live in the user's data folder for the program; the pictures and
    // help pages beside the executable.
    QString work = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(work);
    QString assets = QCoreApplication::applicationDirPath() + "/assets";

    corvane::platform::QtMessageBoxes messages;
    corvane::platform::QtFileDialogs dialogs;
    corvane::platform::DesktopShell shell;
    corvane::platform::ExitEnding ending;
    corvane::platform::LockFileInstanceGuard instance;
    corvane::platform::Services services{messages, dialogs, shell, ending, instance};

    corvane::app::Session session(services, work.toStdString(), assets.toStdString());
    corvane::app::Forms forms(session);
    corvane::app::Main(session, forms);
    return app.exec();
}
