#pragma once
// A running program for window tests: a temporary working folder, scripted answers for the
// modal pieces, and the main window started as the start-up routine starts it.
#include "app/session.h"
#include "app/windows/forms.h"
#include "platform/services.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

struct ShownMessage {
    QString text;
    int style;
    QString title;
};

// Answers message boxes from a queue; an unanswered box gets OK (or Cancel when it has one).
class FakeMessages : public platform::MessageBoxes {
public:
    int show(QWidget* parent, const QString& text, int style, const QString& title) override;
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
    QStringList texts() const;
};

// Answers file dialogs from a queue; an unanswered dialog is cancelled.
class FakeDialogs : public platform::FileDialogs {
public:
    std::optional<QString> run(QWidget* parent, const platform::FileDialogRequest& request) override;
    std::deque<std::optional<QString>> answers;
    std::vector<platform::FileDialogRequest> requests;
};

class FakeShell : public platform::Shell {
public:
    bool open(const QString& path) override {
        opened << path;
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeEnding : public platform::Ending {
public:
    void end() override { ++ended; }
    int ended = 0;
};

class FakeInstance : public platform::InstanceGuard {
public:
    bool anotherRunning() override { return running; }
    bool running = false;
};

class Harness {
public:
    // start: run the start-up routine at once; otherwise call start() after setting fakes up.
    explicit Harness(bool start = true);
    ~Harness();
    void start();

    std::filesystem::path path(const std::string& name) const;
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& content) const;
    bool exists(const std::string& name) const;
    // A file of tests/fixtures.
    static std::string fixture(const std::string& relative);
    // The whole working folder, name to bytes.
    std::vector<std::pair<std::string, std::string>> snapshot() const;

    app::frmCorvane& main();

    QTemporaryDir dir;
    FakeMessages messages;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeEnding ending;
    FakeInstance instance;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// Processes pending events, deferred deletes included.
void settle();

// A screenshot for looking at by hand, saved only when CORVANE_SHOTS names a folder.
void shoot(QWidget* widget, const QString& name);

} // namespace corvane::test
