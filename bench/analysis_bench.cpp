// The whole analysis of a long beam with every file written: the load-file rewrite, the table,
// the stations, the maximum search and the final station file.
#include "analysis/analysis.h"
#include "workfiles/files.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace corvane;

// Gives the shortest decimal text that reads back as the same double, with no dependence on the
// locale. to_chars writes no terminating zero, so the string ends at r.ptr.
std::string text(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Spans of varying length and stiffness, each with a point load, a uniform load and a
// trapezoidal load.
fs::path makeBeam(int spans) {
    // The process id and the span count in the name keep two running programs, or two beam sizes,
    // out of each other's files.
    fs::path dir = fs::temp_directory_path() /
                   ("corvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(spans));
    // The library may call a benchmark function several times with the same size, so the folder is
    // emptied before it is filled.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string joints, members, points, udls;
    for (int j = 1; j <= spans + 1; ++j) {
        // A beam of n spans has n + 1 joints: the first is fixed, the last is pinned and those
        // between are continuous.
        const char* type = j == 1 ? "Fixed" : (j == spans + 1 ? "Pin Jointed" : "Continuous");
        joints += std::to_string(j) + "," + type + ",\"None\"\r\n";
    }
    for (int i = 1; i <= spans; ++i) {
        // Lengths run from 4 to 8: span 1 gets 5, span 4 gets 8 and span 5 gets 4.
        const int L = 4 + i % 5;
        members += std::to_string(i) + ",200," + std::to_string(1 + i % 3) + "," +
                   std::to_string(L) + ",\"None\"\r\n";
        // A third of the span is seldom a whole number: span 1 has its load of 11 at 5 / 3. text()
        // keeps all the digits, where std::to_string would stop at six decimals.
        points += std::to_string(i) + "," + text(L / 3.0) + "," + std::to_string(10 + i % 7) +
                  ",\"point\"\r\n";
        udls += std::to_string(i) + ",0," + std::to_string(L) + ",5,5,\"uniform\"\r\n";
        udls += std::to_string(i) + ",1,2," + std::to_string(2 + i % 4) + ",8,\"trapezoid\"\r\n";
    }
    workfiles::writeAll(dir / "Joint.txt", joints);
    workfiles::writeAll(dir / "Member.txt", members);
    workfiles::writeAll(dir / "Point.txt", points);
    workfiles::writeAll(dir / "UDL.txt", udls);
    return dir;
}

void BM_WholeAnalysis(benchmark::State& state) {
    const int spans = static_cast<int>(state.range(0));
    const fs::path dir = makeBeam(spans);
    const std::string division = "100", places = "3";
    int cycles = 0;
    for (auto _ : state) {
        if (analysis::checkInputs(dir, division, places))
            state.SkipWithError("refused");
        analysis::rewriteLoadFiles(dir);
        const int N = analysis::sectionsSetting(division);
        analysis::HardyCrossResult t = analysis::writeHardyCrossTable(dir);
        cycles = t.cycles;
        const double tol = *analysis::searchTolerance(places);
        // Declared inside the loop, so each pass hands findMxSx empty strings and vectors. Nothing
        // in this benchmark reads them afterwards.
        std::string m, s;
        std::vector<double> sm, ss;
        analysis::findMxSx(dir, N, 0, 0, m, s, "N", sm, ss, t.MemberLength, t.EndMoment,
                           t.JointType, t.JointCount);
        analysis::searchMaxima(dir, N, tol, t);
        analysis::writeFinalStationFile(dir, N, t);
    }
    // The cycle count and the two file sizes describe the last pass. The sizes have to be taken
    // before the folder is removed.
    state.counters["cycles"] = cycles;
    state.counters["CV_MB"] = static_cast<double>(fs::file_size(dir / "CV.txt")) / 1e6;
    state.counters["BM_MB"] = static_cast<double>(fs::file_size(dir / "BM.txt")) / 1e6;
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeAnalysis)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each step on its own, over a folder one whole run has prepared.
enum Step { Check, Rewrite, Table, Stations, Search, Final };

// One untimed run prepares the folder and t, then the loop repeats only the chosen step. The final
// station file is not part of the preparation, so the Final step writes it first inside the loop.
void BM_Step(benchmark::State& state) {
    const int spans = static_cast<int>(state.range(1));
    const Step step = static_cast<Step>(state.range(0));
    const fs::path dir = makeBeam(spans);
    const std::string division = "100", places = "3";
    const int N = 100;
    analysis::rewriteLoadFiles(dir);
    analysis::HardyCrossResult t = analysis::writeHardyCrossTable(dir);
    std::string m, s;
    std::vector<double> sm, ss;
    // Captures by reference, so it works with whatever t holds when it is called, and m, s, sm and
    // ss carry over from one call to the next.
    auto stations = [&] {
        analysis::findMxSx(dir, N, 0, 0, m, s, "N", sm, ss, t.MemberLength, t.EndMoment,
                           t.JointType, t.JointCount);
    };
    stations();
    analysis::searchMaxima(dir, N, 1e-4, t);
    for (auto _ : state) {
        switch (step) {
        case Check:
            benchmark::DoNotOptimize(analysis::checkInputs(dir, division, places));
            break;
        case Rewrite:
            // The preparation has already rewritten the load files, so even the first timed pass
            // works on rewritten ones.
            analysis::rewriteLoadFiles(dir);
            break;
        case Table:
            t = analysis::writeHardyCrossTable(dir);
            break;
        case Stations:
            stations();
            break;
        case Search:
            analysis::searchMaxima(dir, N, 1e-4, t);
            break;
        case Final:
            analysis::writeFinalStationFile(dir, N, t);
            break;
        }
    }
    fs::remove_all(dir);
}
// The order of the lists must match range(0) for the step and range(1) for the spans. The product
// gives six runs, one for each step at 1,000 spans.
BENCHMARK(BM_Step)
    ->ArgsProduct({{Check, Rewrite, Table, Stations, Search, Final}, {1000}})
    ->ArgNames({"step", "spans"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
