/*
 * Runs the program inside a test, with message boxes and file dialogs recorded and answered from
 * queues. The constructor builds a session on a temporary folder and the windows on that session,
 * then runs the start-up routine unless told to wait. Tests put files into that folder, drive the
 * windows and read back what changed. Teardown drops the windows first and settles events while
 * the session still exists.
 */
#include "support/harness.h"

#include "app/windows/basMymain.h"
#include "app/windows/frmCorvane.h"
#include "platform/twips.h"
#include "workfiles/files.h"

#include <QApplication>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace corvane::test {

int FakeMessages::show(QWidget*, const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The low three bits of the style hold the button set, so an icon flag added to it does not
    // disturb the comparisons. Yes/No has no Cancel and falls back to No.
    int buttons = style & 0x7;
    if (buttons == platform::vbYesNoCancel || buttons == platform::vbOKCancel ||
        buttons == platform::vbRetryCancel)
        return platform::vbCancel;
    if (buttons == platform::vbYesNo)
        return platform::vbNo;
    return platform::vbOK;
}

QStringList FakeMessages::texts() const {
    QStringList t;
    for (const auto& m : shown)
        t << m.text;
    return t;
}

std::optional<QString> FakeDialogs::run(QWidget*, const platform::FileDialogRequest& request) {
    requests.push_back(request);
    // Stays empty, which means cancelled, when nothing is queued; a queued empty entry scripts a
    // cancel as well.
    std::optional<QString> a;
    if (!answers.empty()) {
        a.swap(answers.front());
        answers.pop_front();
    }
    return a;
}

Harness::Harness(bool startNow) : services{messages, dialogs, shell, ending, instance} {
    // As the program's main sets it up, so that its start-up is what the tests go through.
    app::setUpApplication();
    std::filesystem::path work = std::filesystem::path(dir.path().toStdString()) / "work";
    std::filesystem::create_directories(work);
    session = std::make_unique<app::Session>(services, work, CORVANE_ASSETS);
    forms = std::make_unique<app::Forms>(*session);
    if (startNow)
        start();
}

Harness::~Harness() {
    forms.reset();
    settle();
}

void Harness::start() {
    app::Main(*session, *forms);
}

app::frmCorvane& Harness::main() {
    return forms->frmCorvane();
}

std::filesystem::path Harness::path(const std::string& name) const {
    return session->workDir / name;
}

std::string Harness::read(const std::string& name) const {
    return workfiles::readAll(path(name));
}

void Harness::write(const std::string& name, const std::string& content) const {
    workfiles::writeAll(path(name), content);
}

bool Harness::exists(const std::string& name) const {
    return std::filesystem::exists(path(name));
}

std::string Harness::fixture(const std::string& relative) {
    return workfiles::readAll(std::filesystem::path(CORVANE_FIXTURES) / relative);
}

std::vector<std::pair<std::string, std::string>> Harness::snapshot() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(session->workDir))
        files.emplace_back(entry.path().filename().string(), workfiles::readAll(entry.path()));
    // The order of a directory listing is unspecified, so sorting lets two snapshots be compared
    // directly.
    std::sort(files.begin(), files.end());
    return files;
}

void settle() {
    // processEvents does not handle deferred deletes here by itself, so they are sent explicitly;
    // the second pass takes those posted in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void shoot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
}

} // namespace corvane::test
