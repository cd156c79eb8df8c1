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
    corvane::app::setUpApplication();

    corvane::platform::QtMessageBoxes messages;
    corvane::platform::QtFileDialogs dialogs;
    corvane::platform::DesktopShell shell;
    corvane::platform::ExitEnding ending;
    corvane::platform::LockFileInstanceGuard instance;
    corvane::platform::Services services{messages, dialogs, shell, ending, instance};

    // The working files live in the user's data folder for the program (a program's own
    // folder is not the user's to write); the pictures and help pages beside the executable.
    QString work = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (work.isEmpty() || !QDir().mkpath(work)) {
        messages.show(nullptr,
                      QStringLiteral("Corvane cannot create its working folder %1.").arg(work),
                      corvane::platform::vbCritical, "Corvane");
        return 1;
    }
    QString assets = QCoreApplication::applicationDirPath() + "/assets";

    corvane::app::Session session(services, QFile::encodeName(work).toStdString(),
                                  QFile::encodeName(assets).toStdString());
    corvane::app::Forms forms(session);
    corvane::app::Main(session, forms);
    return app.exec();
}
