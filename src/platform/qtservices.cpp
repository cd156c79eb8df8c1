/*
 * Carries out the platform services with Qt widgets, the desktop's file opener, process exit and a
 * lock file. Message boxes and file dialogs are built afresh for each call and block in exec()
 * until the user answers. Their options come in as number flags and filter strings, which are
 * translated into Qt's terms before the dialog is shown. Only the instance guard keeps state from
 * one call to the next: the lock it holds.
 */
#include "platform/qtservices.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace corvane::platform {

int QtMessageBoxes::show(QWidget* parent, const QString& text, int style, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // The icon and the buttons share one number, so each is masked out separately: 0x24 gives 0x20
    // here and 4 for the buttons below. An icon value without a case shows no icon.
    switch (style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QMessageBox::StandardButtons buttons;
    switch (style & 0x7) {
    case vbOKCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case vbAbortRetryIgnore:
        buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        break;
    case vbYesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case vbYesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case vbRetryCancel:
        buttons = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    default:
        buttons = QMessageBox::Ok;
        break;
    }
    box.setStandardButtons(buttons);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        // Escape on a box without Cancel counts as its only button.
        return (style & 0x7) == vbYesNoCancel || (style & 0x7) == vbOKCancel ? vbCancel : vbOK;
    }
}

// Parts are read in pairs, and a last part without a partner is dropped. A description loses what
// follows " (", because the pattern is put in parentheses anew: "Text (*.txt)|*.txt;*.log" becomes
// "Text (*.txt *.log)".
QStringList nameFilters(const QString& filter) {
    QStringList parts = filter.split('|');
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed().replace(';', ' ');
        result << QStringLiteral("%1 (%2)").arg(description.section(" (", 0, 0), pattern);
    }
    return result;
}

std::optional<QString> QtFileDialogs::run(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(nameFilters(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The caller adds the filter's extension to a name typed without one; adding it here as
    // well makes the dialog's own questions (replace, create) name the file that is written.
    const QString pattern = request.filter.section('|', 1, 1).trimmed();
    // A list such as "*.rtf;*.txt" names no single extension, so it sets no suffix.
    if (request.save && pattern.startsWith("*.") && !pattern.contains(';'))
        dialog.setDefaultSuffix(pattern.mid(2));
    // The file may be typed rather than picked; existence is the caller's business.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Hexadecimal 2: ask before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & 0x2));
    // Never the current folder: that is wherever the program happened to be started from.
    const QString folder = !request.folder.isEmpty() && QDir(request.folder).exists()
                               ? request.folder
                               : QDir::homePath();
    dialog.setDirectory(folder);
    // Only the name part is passed on, so a path in fileName cannot lead the dialog away from the
    // folder set above.
    if (!request.fileName.isEmpty())
        dialog.selectFile(QFileInfo(request.fileName).fileName());
    // Each continue below shows the same dialog again for another choice; cancelling it leaves the
    // loop and returns no path.
    while (dialog.exec() == QDialog::Accepted) {
        QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return std::nullopt;
        QString path = files.first();
        QFileInfo info(path);
        // Hexadecimal 800: the path must exist.
        if ((request.flags & 0x800) && !info.dir().exists()) {
            QMessageBox::warning(&dialog, request.title,
                                 QStringLiteral("%1\nPath does not exist.").arg(path));
            continue;
        }
        // Hexadecimal 2000: ask before creating a new file.
        if ((request.flags & 0x2000) && !info.exists()) {
            if (QMessageBox::question(&dialog, request.title,
                                      QStringLiteral("%1\nThis file does not exist.\nCreate the file?")
                                          .arg(path)) != QMessageBox::Yes)
                continue;
        }
        return path;
    }
    return std::nullopt;
}

bool DesktopShell::open(const QString& path) {
    // fromLocalFile keeps characters such as "#" as part of the name, where parsing the path as a
    // URL would cut it there.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Runs the exit handlers and the destructors of static objects, but not those of objects still on
// the stack.
void ExitEnding::end() { std::exit(0); }

// Asking is also claiming: when no other instance holds the lock, this call takes it. The lock
// lasts while lock_ holds it, so the guard must live as long as the program should count as
// running.
bool LockFileInstanceGuard::anotherRunning() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(folder + "/corvane.lock");
    // Zero turns off expiry by age, so an instance that runs for days keeps its lock.
    lock_->setStaleLockTime(0);
    return !lock_->tryLock(0);
}

} // namespace corvane::platform
