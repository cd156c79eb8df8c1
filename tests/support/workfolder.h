/*
 * Gives a test its own directory under the system's temporary path, made on construction and
 * removed with its contents on destruction. The file helpers resolve names against that directory.
 */
#pragma once
// A throw-away working folder for the engine tests (no Qt: the engine tests link none).
#include "workfiles/files.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace corvane::test {

class WorkFolder {
public:
    explicit WorkFolder(const std::string& kind) {
        // One counter for the whole process: with the process id it keeps folders of the same kind
        // apart, within a run and between parallel runs.
        static std::atomic<int> serial{0};
        dir =
            std::filesystem::temp_directory_path() /
            ("corvane-" + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // A reused process id could otherwise bring back files of an earlier run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~WorkFolder() {
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    void write(const std::string& name, const std::string& text) const {
        workfiles::writeAll(dir / name, text);
    }
    std::string read(const std::string& name) const { return workfiles::readAll(dir / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            files[e.path().filename().string()] = workfiles::readAll(e.path());
        return files;
    }

    std::filesystem::path dir;
};

} // namespace corvane::test
