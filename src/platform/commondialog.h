#pragma once
// The common dialog control: open and save dialogs with filter, title, flags and a file name
// box. One control serves every kind of file, but each kind proposes its own last name: the
// name last chosen under the same filter is kept, so a report's name is never offered for a
// project, nor the other way round.
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>

namespace corvane::platform {

class CommonDialog {
public:
    explicit CommonDialog(FileDialogs& dialogs, QWidget* owner = nullptr)
        : dialogs_(dialogs), owner_(owner) {}

    QString Filter;
    QString DialogTitle;
    int Flags = 0;
    // The name the box starts with; after a dialog that was not cancelled, the chosen one.
    QString FileName;

    // The name last chosen under the current Filter; empty when none was.
    QString lastNameOfKind() const { return byKind_.value(Filter); }
    // The name finally used under the current Filter when it differs from the chosen one
    // (an extension added after the dialog closed).
    void keep(const QString& name) {
        FileName = name;
        byKind_[Filter] = name;
    }

    // False when the user cancelled; FileName then stays as it was.
    bool ShowOpen() { return show(false); }
    bool ShowSave() { return show(true); }

private:
    bool show(bool save) {
        auto chosen =
            dialogs_.run(owner_, {save, DialogTitle, Filter, Flags, FileName, startFolder()});
        if (!chosen)
            return false;
        keep(*chosen);
        return true;
    }
    // The proposed name's folder when it names one that exists; never the program's current
    // folder, which on Linux is wherever it was started from.
    QString startFolder() const {
        const QFileInfo info(FileName);
        if (!FileName.isEmpty() && info.isAbsolute() && info.dir().exists())
            return info.absolutePath();
        return QDir::homePath();
    }
    FileDialogs& dialogs_;
    QWidget* owner_;
    QHash<QString, QString> byKind_;
};

} // namespace corvane::platform
