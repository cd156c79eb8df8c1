// The design run of a long beam: 1,000 members of 102 sections each, the engine alone and the
// whole Design button with every file written and the results list filled.
#include "app/session.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "design/design.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/resultslist.h"
#include "platform/listview.h"
#include "platform/services.h"
#include "silent.h"
#include "platform/textbox.h"
#include "results/windows/frmOptions.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"
#include "workfiles/stationfile.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace corvane;

namespace {

// These two fix the size of every file below and the expected results: 1,000 members with 100 + 2
// lines each make 102,000 lines.
constexpr int Spans = 1000;
constexpr int Sections = 100;

using bench::Silent;

// Spans of 6 m under 20 kN/m, continuous: N + 1 stations and the maximum in order of x.
std::string stationFile() {
    std::string text;
    for (int i = 1; i <= Spans; ++i) {
        text += "Span" + workfiles::listForm(i) + "\r\n";
        // Moment and shear of a 6 m span fixed at both ends under 20 kN/m. At x = 0 the moment is
        // -60 and the shear is -60; at x = 3 the moment is 10 * 3 * 3 - 60 = 30 and the shear is
        // 0.
        auto line = [&](double at) {
            text += workfiles::formatE(at) + "," + workfiles::formatE(10 * at * (6 - at) - 60) +
                    "," + workfiles::formatE(20 * at - 60) + "\r\n";
        };
        for (int k = 0; k <= Sections; ++k) {
            line(k * 6.0 / Sections);
            // The maximum lies at midspan, where station k = 50 already stands, so x = 3 is
            // written twice. That makes 102 lines for each span, the number the checks below count
            // on.
            if (k == Sections / 2)
                line(3);
        }
    }
    return text;
}

// The length of 6 must agree with the 6 used in stationFile(), since both files describe the same
// spans.
std::string memberFile() {
    std::string text;
    for (int i = 1; i <= Spans; ++i)
        text += std::to_string(i) + ",200,0.001,6,\"None\"\r\n";
    return text;
}

// One joint more than there are spans, and here the two end joints are continuous as well.
std::string jointFile() {
    std::string text;
    for (int i = 1; i <= Spans + 1; ++i)
        text += std::to_string(i) + ",Continuous,\"None\"\r\n";
    return text;
}

// One line for each member and section, numbered from 1. Sections + 2 matches the lines of a
// station block, so every station has its dimensions.
std::string dimensionFile() {
    std::string text;
    for (int m = 1; m <= Spans; ++m)
        for (int s = 1; s <= Sections + 2; ++s)
            text += workfiles::blankSigned(m) + "," + workfiles::blankSigned(s) +
                    ",300,500,450,30,460,200000,250,6\r\n";
    return text;
}

// Members are built from the top down and destroyed from the bottom up: the folder and the
// services exist before the session and the forms, and go after them.
struct Program {
    Program() : services{silent, silent, silent, silent, silent} {
        work = dir.path().toStdString();
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        forms->frmCorvane().show();
        // The working files are emptied when the main window loads: write them afterwards.
        workfiles::writeAll(work / "Member.txt", memberFile());
        workfiles::writeAll(work / "Joint.txt", jointFile());
        workfiles::writeAll(work / "BM.txt", stationFile());
        workfiles::writeAll(work / "BeamDim.txt", dimensionFile());
        // The option has to hold the same number of sections as the files just written, because
        // the Design button is not handed Sections directly as the engine benchmarks are.
        forms->frmOptions().txtDivision->setText(QString::number(Sections));
    }
    QTemporaryDir dir;
    std::filesystem::path work;
    Silent silent;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// Built on first use, so its cost stays out of the timed loops, and shared by the four benchmarks.
// main() resets it before the application object goes.
std::unique_ptr<Program> running;
Program& program() {
    if (!running)
        running = std::make_unique<Program>();
    return *running;
}

// Times runDesign on the folder, with its file work included. The line count of the last pass must
// be 1,000 * 102 = 102,000, so a run that stopped early is not reported as a fast one.
void EngineRun(benchmark::State& state) {
    const auto& work = program().work;
    design::RunOutcome outcome;
    for (auto _ : state)
        outcome = design::runDesign(work, Sections, {});
    if (outcome.lines != Spans * (Sections + 2))
        state.SkipWithError("wrong number of lines");
    state.counters["lines"] = outcome.lines;
}

// The design of every section and its line, the files read beforehand and written after: on
// the threads of the program's setting (threads:0), and on one thread.
void EngineInMemory(benchmark::State& state) {
    const design::DesignInputs in = design::readDesignInputs(program().work);
    design::RunOutcome outcome;
    for (auto _ : state) {
        // A new string for each pass, so the time includes growing it, and no lines from an
        // earlier pass remain in it.
        std::string out;
        outcome = design::designLines(in, Sections, {}, out, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
    if (outcome.lines != Spans * (Sections + 2))
        state.SkipWithError("wrong number of lines");
}

// What the run reads: the station file alone, and all four files.
void ReadInputs(benchmark::State& state) {
    const auto& work = program().work;
    for (auto _ : state) {
        // Argument 0 reads the station file alone and 1 reads the whole input. Handing a size to
        // DoNotOptimize keeps the reading from being dropped as unused.
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(workfiles::readStationFile(work / "BM.txt").size());
        else
            benchmark::DoNotOptimize(design::readDesignInputs(work).dimensions.size());
    }
}

void DesignButton(benchmark::State& state) {
    auto& window = program().forms->frmBeamDimensions();
    for (auto _ : state)
        window.cmdDesign_Click();
    // The button belongs to the dimensions window, but the rows appear in the design window. A
    // list that grew with each press instead of being refilled would fail this check as soon as
    // the loop ran twice.
    const int rows = program().forms->frmBeamDesign().ListView1->rowCount();
    if (rows != Spans * (Sections + 2))
        state.SkipWithError("wrong number of rows");
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(EngineRun)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineInMemory)->Arg(0)->Arg(1)->ArgName("threads")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadInputs)->Arg(0)->Arg(1)->ArgName("all")->Unit(benchmark::kMillisecond);
BENCHMARK(DesignButton)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The platform has to be chosen before QApplication is constructed. A value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The windows must be destroyed while app still exists. Left to the end of the program, the
    // global pointer would release them too late.
    running.reset();
    benchmark::Shutdown();
    return 0;
}
