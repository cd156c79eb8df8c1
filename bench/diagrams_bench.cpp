// The continuous diagram of a long beam: reading the station file, laying the members end to
// end, and the whole plot through the window with and without painting it.
#include "app/session.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "platform/chart.h"
#include "platform/services.h"
#include "silent.h"
#include "results/diagram.h"
#include "results/windows/frmContinuousMD.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"
#include "workfiles/stationfile.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>

using namespace corvane;

namespace {

constexpr int Spans = 1000;
constexpr int Sections = 100;

using bench::Silent;

// A beam of equal spans of length 5 under a uniform load: N + 1 stations and the maximum.
std::string stationFile() {
    std::string text;
    for (int i = 1; i <= Spans; ++i) {
        text += "Span" + workfiles::listForm(i) + "\r\n";
        for (int k = 0; k <= Sections; ++k) {
            const double x = k * 5.0 / Sections;
            auto line = [&](double at) {
                text += workfiles::formatE(at) + "," + workfiles::formatE(at * (5 - at) * 5) + "," +
                        workfiles::formatE(10 * at - 25) + "\r\n";
            };
            if (k == Sections / 2)
                line(2.5);
            line(x);
        }
    }
    return text;
}

std::string memberFile() {
    std::string text;
    for (int i = 1; i <= Spans; ++i)
        text += std::to_string(i) + ",200,0.001,5,\"None\"\r\n";
    return text;
}

struct Program {
    Program() : services{silent, silent, silent, silent, silent} {
        const std::filesystem::path work = dir.path().toStdString();
        workfiles::writeAll(work / "Member.txt", memberFile());
        workfiles::writeAll(work / "BM.txt", stationFile());
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        forms->frmCorvane().show();
        // The working files are emptied when the main window loads: write them again.
        workfiles::writeAll(work / "Member.txt", memberFile());
        workfiles::writeAll(work / "BM.txt", stationFile());
    }
    QTemporaryDir dir;
    Silent silent;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// Made on first use and gone before the application object.
std::unique_ptr<Program> running;
Program& program() {
    if (!running)
        running = std::make_unique<Program>();
    return *running;
}

void StationFileToPoints(benchmark::State& state) {
    const std::filesystem::path path = program().session->file("BM.txt");
    std::vector<int> members(Spans);
    std::iota(members.begin(), members.end(), 1);
    for (auto _ : state) {
        const auto blocks = workfiles::readStationFile(path);
        auto points = results::continuousPoints(blocks, members, results::Quantity::Moment, -1);
        benchmark::DoNotOptimize(points.data());
    }
}

void PlotAllMembers(benchmark::State& state) {
    auto& window = program().forms->frmContinuousMD();
    {
        const QSignalBlocker quiet(window.List1);
        window.List1->selectAll();
    }
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        window.cmdPlot_Click();
        // The chart's scene lays its items out from the event loop: let it, then render.
        if (paint) {
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(window.Graph1->grab());
        }
    }
    if (window.Graph1->drawnPoints().size() != Spans * (Sections + 2))
        state.SkipWithError("wrong number of points");
    state.counters["points"] = window.Graph1->drawnPoints().size();
}

} // namespace

BENCHMARK(StationFileToPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(PlotAllMembers)->Arg(0)->Arg(1)->ArgName("paint")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    running.reset();
    benchmark::Shutdown();
    return 0;
}
