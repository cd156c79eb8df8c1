#pragma once
// The real implementations of the platform services.
#include "platform/services.h"

#include <QFont>
#include <QLockFile>

#include <memory>

namespace corvane::platform {

class QtMessageBoxes : public MessageBoxes {
public:
    int show(QWidget* parent, const QString& text, int style, const QString& title) override;
};

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> run(QWidget* parent, const FileDialogRequest& request) override;
};

class DesktopShell : public Shell {
public:
    bool open(const QString& path) override;
};

class ExitEnding : public Ending {
public:
    void end() override;
};

// One lock file per user in the runtime folder; a stale lock of a crashed instance is taken
// over at once.
class LockFileInstanceGuard : public InstanceGuard {
public:
    bool anotherRunning() override;

private:
    std::unique_ptr<QLockFile> lock_;
};

// The font a desktop writes window titles in, as near as the program can tell, and the width a
// window needs for its title to show whole in its title bar, the bar's buttons beside it.
QFont titleBarFont();
int titleBarWidth(const QString& title);

// Turns a "Description |pattern|Description |pattern" filter into Qt's name filters.
QStringList nameFilters(const QString& filter);

} // namespace corvane::platform
