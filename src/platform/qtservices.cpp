#include "platform/qtservices.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

namespace corvane::platform {

QFont titleBarFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // The desktop's own title font is not known to the program: no smaller than the title
    // fonts desktops ship with, so that a title fits on any of them.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 11)
        font.setPointSizeF(11);
    else if (font.pixelSize() > 0 && font.pixelSize() < 15)
        font.setPixelSize(15);
    return font;
}

int titleBarWidth(const QString& title) {
    const QFontMetrics metrics(titleBarFont());
    // The title shares its bar with the window's icon and its three buttons, each about a
    // bar high, and keeps a little room at either end.
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.height();
}

namespace {

// A message box sizes itself to its text when it is shown; a row of fixed width under its
// buttons keeps it from getting narrower than its title.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(std::max(width, 0), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// defaultNo: No is the button that Return presses.
int runMessageBox(QWidget* parent, const QString& text, int style, const QString& title,
                  bool defaultNo = false) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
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
    if (defaultNo)
        box.setDefaultButton(QMessageBox::No);
    widenForTitle(box);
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

} // namespace

int QtMessageBoxes::show(QWidget* parent, const QString& text, int style, const QString& title) {
    return runMessageBox(parent, text, style, title);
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
    if (request.save && pattern.startsWith("*.") && !pattern.contains(';'))
        dialog.setDefaultSuffix(pattern.mid(2));
    // The file may be typed rather than picked; existence is the caller's business.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Hexadecimal 2, ask before replacing an existing file, is asked below: the dialog's own
    // question would come in a box too narrow for the dialog's title.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setMinimumWidth(std::max(dialog.sizeHint().width(), titleBarWidth(request.title)));
    // Never the current folder: that is wherever the program happened to be started from.
    const QString folder = !request.folder.isEmpty() && QDir(request.folder).exists()
                               ? request.folder
                               : QDir::homePath();
    dialog.setDirectory(folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(QFileInfo(request.fileName).fileName());
    while (dialog.exec() == QDialog::Accepted) {
        QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return std::nullopt;
        QString path = files.first();
        QFileInfo info(path);
        if (request.save && (request.flags & 0x2) && info.exists() &&
            runMessageBox(&dialog,
                          QStringLiteral("%1 already exists.\nDo you want to replace it?")
                              .arg(info.fileName()),
                          vbYesNo | vbExclamation, request.title, true) != vbYes)
            continue;
        // Hexadecimal 800: the path must exist.
        if ((request.flags & 0x800) && !info.dir().exists()) {
            runMessageBox(&dialog, QStringLiteral("%1\nPath does not exist.").arg(path),
                          vbOKOnly | vbExclamation, request.title);
            continue;
        }
        // Hexadecimal 2000: ask before creating a new file.
        if ((request.flags & 0x2000) && !info.exists()) {
            if (runMessageBox(
                    &dialog,
                    QStringLiteral("%1\nThis file does not exist.\nCreate the file?").arg(path),
                    vbYesNo | vbQuestion, request.title) != vbYes)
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

void ExitEnding::end() {
    std::exit(0);
}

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
