#pragma once
// The program-wide state that the start-up routine owns, passed to every window by reference.
#include "platform/services.h"

#include <QString>

#include <filesystem>
#include <string_view>

namespace corvane::app {

struct Session {
    Session(platform::Services& services, std::filesystem::path workDir,
            std::filesystem::path assetsDir)
        : services(services), workDir(std::move(workDir)), assetsDir(std::move(assetsDir)) {}

    platform::Services& services;
    // Where the working files live (the user's data folder for the program).
    std::filesystem::path workDir;
    // The pictures and help pages shipped beside the program.
    std::filesystem::path assetsDir;

    // 1 while the project has changes that are not in a project file.
    int ProjectModified = 0;
    // Page margins in inches, read by the print preview.
    int LeftMarginInches = 0;
    int RightMarginInches = 0;
    int TopMarginInches = 0;
    int BottomMarginInches = 0;

    std::filesystem::path file(std::string_view name) const { return workDir / name; }
    QString asset(const QString& name) const {
        return QString::fromStdString((assetsDir / name.toStdString()).string());
    }
};

} // namespace corvane::app
