#pragma once
// The Windows pieces the program asks of its platform, each behind a small interface so that
// tests can answer the modal ones and record what was shown.
#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

namespace corvane::platform {

// Message-box answers and styles, with the values the program's callers test.
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message box; returns the button that closed it.
    virtual int show(QWidget* parent, const QString& text, int style, const QString& title) = 0;
};

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter; // "Description |pattern" pairs separated by "|"
    int flags = 0;
    QString fileName; // proposed name
    QString folder;   // where the dialog starts: the proposed name's folder, else the home folder
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> run(QWidget* parent, const FileDialogRequest& request) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document with the desktop's "Open" verb; false when nothing could open it.
    virtual bool open(const QString& path) = 0;
};

class Ending {
public:
    virtual ~Ending() = default;
    // Ends the program at once: no window gets a closing event.
    virtual void end() = 0;
};

class Printers;

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when another instance of the program runs for this user.
    virtual bool anotherRunning() = 0;
};

struct Services {
    MessageBoxes& messages;
    FileDialogs& dialogs;
    Shell& shell;
    Ending& ending;
    InstanceGuard& instance;
    // Where each print job gets its printer; none means the system's default printer.
    Printers* printers = nullptr;
    // The date and time that go on paper; none means the system's clock.
    Clock* clock = nullptr;
};

} // namespace corvane::platform
