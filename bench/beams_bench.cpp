// The whole analysis of the two benchmark beams (2,000 and 20,000 spans, N = 100, 3 places),
// every working file written, as the Analyse button runs it; beside it, the same beams solved
// exactly by direct stiffness in plain Python (bench/direct_stiffness.py), timed in the same run.
//
// The beams are read from CORVANE_BENCH_BEAMS (default: the shared folder beside the checkout).
#include "analysis/analysis.h"
#include "app/project.h"
#include "workfiles/files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace corvane;

fs::path beamsFolder() {
    if (const char* dir = std::getenv("CORVANE_BENCH_BEAMS"))
        return dir;
    return fs::path(CORVANE_SOURCE_DIR) / ".." / "shared" / "bench";
}

std::string beamName(int spans) {
    return "beam-" + std::to_string(spans) + ".CV";
}

// The project file opened into a fresh working folder, as Open does.
fs::path openBeam(int spans, benchmark::State& state) {
    const fs::path file = beamsFolder() / beamName(spans);
    const app::project::Reading r = app::project::read(workfiles::readAll(file));
    if (!r.ok()) {
        state.SkipWithError(("cannot read " + file.string()).c_str());
        return {};
    }
    const fs::path dir =
        fs::temp_directory_path() /
        ("corvane-beams-" + std::to_string(::getpid()) + "-" + std::to_string(spans));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::project::writeFiles(dir, r.files);
    return dir;
}

// Seconds each step took in the last run.
struct StepTimes {
    double check = 0, rewrite = 0, table = 0, stations = 0, search = 0, final = 0;
};

// The run of the Analyse button after the structure checks.
bool analyse(const fs::path& dir, const std::string& division, const std::string& places,
             StepTimes& times) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto lap = [&last](double& into) {
        const auto now = Clock::now();
        into = std::chrono::duration<double>(now - last).count();
        last = now;
    };
    if (analysis::checkInputs(dir, division, places))
        return false;
    lap(times.check);
    std::optional<std::string> failure;
    analysis::rewriteLoadFiles(dir, &failure);
    if (failure)
        return false;
    lap(times.rewrite);
    const int N = analysis::sectionsSetting(division);
    const analysis::HardyCrossResult t = analysis::writeHardyCrossTable(dir);
    if (!t.converged)
        return false;
    lap(times.table);
    const double tol = *analysis::searchTolerance(places);
    std::string m, s;
    std::vector<double> sm, ss;
    if (analysis::findMxSx(dir, N, 0, 0, m, s, "N", sm, ss, t.MemberLength, t.EndMoment,
                           t.JointType, t.JointCount))
        return false;
    lap(times.stations);
    if (analysis::searchMaxima(dir, N, tol, t))
        return false;
    lap(times.search);
    const bool written = !analysis::writeFinalStationFile(dir, N, t);
    lap(times.final);
    return written;
}

void BM_Analyse(benchmark::State& state) {
    const int spans = static_cast<int>(state.range(0));
    analysis::setThreads(static_cast<int>(state.range(1)));
    const fs::path dir = openBeam(spans, state);
    if (dir.empty())
        return;
    StepTimes times;
    for (auto _ : state)
        if (!analyse(dir, "100", "3", times))
            state.SkipWithError("the analysis stopped");
    state.counters["check_ms"] = times.check * 1e3;
    state.counters["rewrite_ms"] = times.rewrite * 1e3;
    state.counters["table_ms"] = times.table * 1e3;
    state.counters["stations_ms"] = times.stations * 1e3;
    state.counters["search_ms"] = times.search * 1e3;
    state.counters["final_ms"] = times.final * 1e3;
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(dir))
        bytes += e.file_size();
    state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
    // CORVANE_BENCH_KEEP keeps the files for a look at them.
    if (!std::getenv("CORVANE_BENCH_KEEP"))
        fs::remove_all(dir);
    analysis::setThreads(0);
}
// threads 0: one per core; 1: the single-threaded reference.
BENCHMARK(BM_Analyse)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->ArgNames({"spans", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The plain-Python solver as a user would run it: interpreter start, reading the project file,
// the solution and the stations, without writing any file.
void BM_PlainPythonDirectStiffness(benchmark::State& state) {
    const int spans = static_cast<int>(state.range(0));
    const fs::path file = beamsFolder() / beamName(spans);
    const std::string command =
        "python3 " + (fs::path(CORVANE_SOURCE_DIR) / "bench" / "direct_stiffness.py").string() +
        " " + file.string() + " 100";
    std::string report;
    for (auto _ : state) {
        std::FILE* p = ::popen(command.c_str(), "r");
        if (!p) {
            state.SkipWithError("cannot start python3");
            return;
        }
        char buf[512];
        report.clear();
        while (std::fgets(buf, sizeof buf, p))
            report += buf;
        if (::pclose(p) != 0) {
            state.SkipWithError(("python3 failed: " + report).c_str());
            return;
        }
    }
    state.SetLabel(report.substr(0, report.find('\n')));
}
BENCHMARK(BM_PlainPythonDirectStiffness)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
