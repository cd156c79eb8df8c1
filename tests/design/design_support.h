#pragma once
// A throw-away working folder and the section of the worked example, for the design tests.
#include "design/design.h"
#include "support/workfolder.h"
#include "workfiles/files.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace corvane::design::test {

namespace fs = std::filesystem;

class WorkFolder : public corvane::test::WorkFolder {
public:
    WorkFolder() : corvane::test::WorkFolder("design") {}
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
