#pragma once
// A throw-away working folder and the section of the worked example, for the design tests.
#include "design/design.h"
#include "workfiles/files.h"

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace corvane::design::test {

namespace fs = std::filesystem;

class WorkFolder {
public:
    WorkFolder() {
        static std::atomic<int> serial{0};
        dir = fs::temp_directory_path() /
              ("corvane-design-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~WorkFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    void write(const std::string& name, const std::string& text) const {
        workfiles::writeAll(dir / name, text);
    }
    std::string read(const std::string& name) const { return workfiles::readAll(dir / name); }
    bool exists(const std::string& name) const { return fs::exists(dir / name); }

    fs::path dir;
};

// Lines each ended by CR LF.
inline std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls)
        s += l + "\r\n";
    return s;
}

// b 300, d 450, fcu 30, fy 460, E 200000, fyv 250, L 6: the section the hand calculations use.
inline Section exampleSection(double M = 150, double V = 100) {
    Section s;
    s.m = 1;
    s.s = 1;
    s.b = 300;
    s.h = 500;
    s.d = 450;
    s.fcu = 30;
    s.fy = 460;
    s.E = 200000;
    s.fyv = 250;
    s.L = 6;
    s.M = M;
    s.V = V;
    s.Mabs = M < 0 ? -M : M;
    s.Vabs = V < 0 ? -V : V;
    return s;
}

} // namespace corvane::design::test
