#pragma once
// Answers every modal piece at once, so a benchmark drives the windows without a person.
#include "platform/services.h"

#include <optional>

namespace corvane::bench {

class Silent : public platform::MessageBoxes,
               public platform::FileDialogs,
               public platform::Shell,
               public platform::Ending,
               public platform::InstanceGuard {
public:
    int show(QWidget*, const QString&, int, const QString&) override { return platform::vbOK; }
    std::optional<QString> run(QWidget*, const platform::FileDialogRequest&) override {
        return std::nullopt;
    }
    bool open(const QString&) override { return true; }
    void end() override {}
    bool anotherRunning() override { return false; }
};

} // namespace corvane::bench
