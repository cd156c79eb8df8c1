#pragma once
// A throw-away working folder and the analysis run in the window's order, for the engine tests.
#include "analysis/analysis.h"
#include "support/workfolder.h"
#include "workfiles/files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::analysis::test {

namespace fs = std::filesystem;

class WorkFolder : public corvane::test::WorkFolder {
public:
    WorkFolder() : corvane::test::WorkFolder("analysis") {}
    // Copies the input files of a fixture case.
    void load(const std::string& fixture) const {
        for (const auto& e :
             fs::directory_iterator(fs::path(CORVANE_FIXTURES) / "analysis" / fixture))
            if (e.is_regular_file())
                fs::copy_file(e.path(), dir / e.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
};

inline std::string fixtureFile(const std::string& rel) {
    return workfiles::readAll(fs::path(CORVANE_FIXTURES) / "analysis" / rel);
}

// Lines each ended by CR LF.
inline std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls)
        s += l + "\r\n";
    return s;
}

struct Outcome {
    std::optional<std::string> message;
    HardyCrossResult table;
    std::vector<double> progress;
};

// The analysis steps in the order the Analyse button runs them (the structure checks aside).
inline Outcome runAnalysis(const fs::path& dir, const std::string& division = "10",
                           const std::string& places = "3") {
    Outcome o;
    o.message = checkInputs(dir, division, places);
    if (o.message)
        return o;
    rewriteLoadFiles(dir, &o.message);
    if (o.message)
        return o;
    const int N = sectionsSetting(division);
    auto progress = [&o](double v) { o.progress.push_back(v); };
    o.table = writeHardyCrossTable(dir, progress);
    if (o.table.writeFailure) {
        o.message = o.table.writeFailure;
        return o;
    }
    if (!o.table.converged) {
        o.message = NotConvergedMessage;
        return o;
    }
    const double tol = *searchTolerance(places);
    std::string m, s;
    std::vector<double> sm, ss;
    o.message = findMxSx(dir, N, 0, 0, m, s, "N", sm, ss, o.table.MemberLength, o.table.EndMoment,
                         o.table.JointType, o.table.JointCount);
    if (!o.message)
        o.message = searchMaxima(dir, N, tol, o.table, progress);
    if (!o.message)
        o.message = writeFinalStationFile(dir, N, o.table);
    return o;
}

} // namespace corvane::analysis::test
