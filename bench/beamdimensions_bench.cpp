// Beam Dimensions at a large sections setting, through the real window: a Uniform Add of one
// member into a file that already holds two members' records, the window's opening over three
// members' records, and the Design button over them.
#include "app/session.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/resultslist.h"
#include "platform/listview.h"
#include "platform/services.h"
#include "platform/textbox.h"
#include "results/windows/frmOptions.h"
#include "silent.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

using namespace corvane;

namespace {

// Times three uses of the beam dimensions window by calling its click handlers on real forms, with
// an event-loop pass inside each timed step. Made-up working files for three spans go into a
// temporary folder, and one Program per sections setting holds that folder, the session and the
// forms. The benchmarks fetch their Program from a shared map, put the window into its starting
// state, run the handler and compare the list's row count with the expected total. The map has to
// be emptied while the application object still exists.
constexpr int Members = 3;

// Uniform records of members 1 ... members, N + 2 sections each, as Uniform Adds leave them.
std::string dimensionFile(int members, int N) {
    std::string text;
    for (int m = 1; m <= members; ++m)
        for (int s = 1; s <= N + 2; ++s)
            text += std::to_string(m) + "," + std::to_string(s) +
                    ",300,500,450,30,460,200000,250,6\r\n";
    return text;
}

// Spans of 6 m under 20 kN/m, continuous: N + 1 stations and the maximum in order of x.
std::string stationFile(int N) {
    // Moment is 10x(6 - x) - 60 and shear 20x - 60, so the ends give -60 and midspan gives 30 with
    // zero shear.
    std::string text;
    for (int i = 1; i <= Members; ++i) {
        text += "Span" + workfiles::listForm(i) + "\r\n";
        auto line = [&](double at) {
            text += workfiles::formatE(at) + "," + workfiles::formatE(10 * at * (6 - at) - 60) +
                    "," + workfiles::formatE(20 * at - 60) + "\r\n";
        };
        for (int k = 0; k <= N; ++k) {
            line(k * 6.0 / N);
            // Integer division keeps x in order for an odd N too: with N = 5 the line for 3
            // follows station 2 at 2.4 and precedes 3.6. Each span thus has N + 2 lines, the same
            // count as the sections per member in dimensionFile.
            if (k == N / 2)
                line(3);
        }
    }
    return text;
}

struct Program {
    explicit Program(int N) : N(N), services{silent, silent, silent, silent, silent} {
        work = dir.path().toStdString();
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        forms->frmCorvane().show();
        // The working files are emptied when the main window loads: write them afterwards.
        std::string members, joints = "1,Continuous,\"None\"\r\n";
        for (int m = 1; m <= Members; ++m) {
            members += std::to_string(m) + ",200,0.001,6,\"None\"\r\n";
            // Joint m + 1 closes member m, so three members need four joints, the first coming
            // from the initial text.
            joints += std::to_string(m + 1) + ",Continuous,\"None\"\r\n";
        }
        workfiles::writeAll(work / "Member.txt", members);
        workfiles::writeAll(work / "Joint.txt", joints);
        workfiles::writeAll(work / "BM.txt", stationFile(N));
        twoMembers = dimensionFile(Members - 1, N);
        threeMembers = dimensionFile(Members, N);
        forms->frmOptions().txtDivision->setText(QString::number(N));
    }

    // Unloads any open window before writing the file, so the window fetched afterwards starts
    // from these records and not from rows of an earlier pass.
    design::frmBeamDimensions& reopen(const std::string& records) {
        if (auto* w = forms->loadedOrNull<design::frmBeamDimensions>())
            forms->unload(*w);
        workfiles::writeAll(work / "BeamDim.txt", records);
        return forms->frmBeamDimensions();
    }

    int N;
    // Members are destroyed in reverse order: the forms go before the session they were built on,
    // then the services, and the temporary folder last.
    QTemporaryDir dir;
    std::filesystem::path work;
    bench::Silent silent;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
    std::string twoMembers, threeMembers;
};

// Kept between calls because the library may run a benchmark function several times while settling
// its iteration count; each N is set up once.
std::map<int, std::unique_ptr<Program>> programs;
Program& program(int N) {
    auto& p = programs[N];
    if (!p)
        p = std::make_unique<Program>(N);
    return *p;
}

// Member 3 of the same section as the two already there, Add pressed once.
void UniformAdd(benchmark::State& state) {
    Program& p = program(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset, later passes would add member 3 to a file that already holds it.
        auto& w = p.reopen(p.twoMembers);
        w.cboMember->setCurrentIndex(Members - 1);
        w.txtBreadth->setText("300");
        w.txtDepth->setText("500");
        w.txtEffDepth->setText("450");
        w.txtfcu->setText("30");
        w.txtfy->setText("460");
        w.txtYM->setText("200000");
        w.txtfyv->setText("250");
        state.ResumeTiming();
        w.cmdAdd_Click();
        QCoreApplication::processEvents();
        rows = w.ListView1->rowCount();
    }
    if (rows != Members * (p.N + 2))
        state.SkipWithError("wrong number of rows");
    state.counters["rows"] = rows;
}

// Design > Beam Dimensions... over three members' records: the list filled and sorted, the two
// choices filled.
void OpenWindow(benchmark::State& state) {
    Program& p = program(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (auto* w = p.forms->loadedOrNull<design::frmBeamDimensions>())
            p.forms->unload(*w);
        // Repeats the steps of reopen without fetching the window, which would move its loading
        // into the untimed part.
        workfiles::writeAll(p.work / "BeamDim.txt", p.threeMembers);
        state.ResumeTiming();
        p.forms->frmCorvane().mnuDimensions_Click();
        QCoreApplication::processEvents();
        rows = p.forms->frmBeamDimensions().ListView1->rowCount();
    }
    if (rows != Members * (p.N + 2))
        state.SkipWithError("wrong number of rows");
    state.counters["rows"] = rows;
}

void DesignButton(benchmark::State& state) {
    Program& p = program(static_cast<int>(state.range(0)));
    // Opened once, outside the timing; every pass presses the button on this same window.
    auto& window = p.reopen(p.threeMembers);
    for (auto _ : state) {
        window.cmdDesign_Click();
        QCoreApplication::processEvents();
    }
    const int rows = p.forms->frmBeamDesign().ListView1->rowCount();
    if (rows != Members * (p.N + 2))
        state.SkipWithError("wrong number of rows");
    state.counters["rows"] = rows;
}

} // namespace

// 100000 is the largest setting the design windows accept, and gives 3 * 100002 = 300006 rows.
BENCHMARK(UniformAdd)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(100000)
    ->ArgName("N")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Arg(100000)->ArgName("N")->Unit(benchmark::kMillisecond);
BENCHMARK(DesignButton)->Arg(100000)->ArgName("N")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which is when the platform plugin is chosen; a
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The map is static and would otherwise outlive the local application object, leaving widgets
    // to be destroyed after it.
    programs.clear();
    benchmark::Shutdown();
    return 0;
}
