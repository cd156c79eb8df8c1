#pragma once
// The common dialog control: open and save dialogs with filter, title, flags and a file name
// box that starts with the last name used with it.
#include "platform/services.h"

#include <QString>

namespace corvane::platform {

class CommonDialog {
public:
    explicit CommonDialog(FileDialogs& dialogs, QWidget* owner = nullptr)
        : dialogs_(dialogs), owner_(owner) {}

    QString Filter;
    QString DialogTitle;
    int Flags = 0;
    QString FileName;

    // False when the user cancelled; FileName then stays as it was.
    bool ShowOpen() { return show(false); }
    bool ShowSave() { return show(true); }

private:
    bool show(bool save) {
        auto chosen = dialogs_.run(owner_, {save, DialogTitle, Filter, Flags, FileName});
        if (!chosen)
            return false;
        FileName = *chosen;
        return true;
    }
    FileDialogs& dialogs_;
    QWidget* owner_;
};

} // namespace corvane::platform
