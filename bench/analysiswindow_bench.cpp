// What the Analyse window does after the engine on a long beam, through the real windows:
// the whole press of the button, the results table shown and painted, and the refill of the
// point-load and distributed-load lists (the windows shown, and sorted by a column).
//
// The beams are read from CORVANE_BENCH_BEAMS (default: the shared folder beside the checkout).
#include "analysis/windows/frmAnalysis.h"
#include "app/session.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "platform/services.h"
#include "workfiles/files.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using namespace corvane;

namespace {

// The folder named by the environment comes first, then the one relative to the source tree. For
// 2,000 spans the name is beam-2000.CV.
QString beamFile(int spans) {
    const char* dir = std::getenv("CORVANE_BENCH_BEAMS");
    const QString folder = dir ? QString(dir) : QString(CORVANE_SOURCE_DIR) + "/../shared/bench";
    return folder + "/beam-" + QString::number(spans) + ".CV";
}

// One object stands in for all five services, so no message or file dialog waits for a user. A
// message is answered with No, and a file dialog returns at once with the path held in answer.
class Silent : public platform::MessageBoxes,
               public platform::FileDialogs,
               public platform::Shell,
               public platform::Ending,
               public platform::InstanceGuard {
public:
    int show(QWidget*, const QString&, int, const QString&) override { return platform::vbNo; }
    std::optional<QString> run(QWidget*, const platform::FileDialogRequest&) override {
        return answer;
    }
    bool open(const QString&) override { return true; }
    void end() override {}
    bool anotherRunning() override { return false; }
    QString answer;
};

// The program with a beam opened through File > Open, as a user opens it.
struct Program {
    // The same object is passed five times, once for each service interface. The members rely on
    // their order: dir, silent and services are built before the session and the forms that use
    // them, and are destroyed after them.
    explicit Program(int spans) : services{silent, silent, silent, silent, silent} {
        const std::filesystem::path work = dir.path().toStdString();
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        forms->frmCorvane().show();
        // The answer must be in place before the Open action is triggered, because the file dialog
        // asks for it while the action runs.
        silent.answer = beamFile(spans);
        forms->frmCorvane().mnuOpen->trigger();
        forms->frmCorvane().mnuAnalyse->trigger();
    }
    analysis::frmAnalysis& window() { return forms->frmAnalysis(); }
    QTemporaryDir dir;
    Silent silent;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// One opened program for each span count, shared by the benchmarks in this program, so the cost of
// opening a large beam is paid once and outside the timed loops.
std::map<int, std::unique_ptr<Program>> programs;
Program& program(int spans) {
    // operator[] adds an empty pointer for a new span count. The reference lets the assignment
    // below fill that same entry.
    auto& p = programs[spans];
    if (!p)
        p = std::make_unique<Program>(spans);
    return *p;
}

void PressAnalyse(benchmark::State& state) {
    Program& p = program(static_cast<int>(state.range(0)));
    // Nothing here closes the list windows again, and the Program is shared. For each beam the run
    // without lists therefore has to come before the run with them, which the order {0, 1} in the
    // registration gives.
    if (state.range(1)) {
        p.forms->frmCorvane().mnuPoint->trigger();
        p.forms->frmCorvane().mnuUDL->trigger();
        p.forms->frmCorvane().mnuAnalyse->trigger();
    }
    for (auto _ : state) {
        p.window().cmdAnalyse_Click();
        // Work that the click leaves in the event queue, such as repaints, is counted in the time
        // of the press.
        QCoreApplication::processEvents();
    }
    // A progress bar at 100 is taken as the sign of a finished run. It is read once after the
    // loop, so it speaks for the last press.
    if (p.window().PBAnalysis->value() != 100)
        state.SkipWithError("the run did not end");
}

void ShowTable(benchmark::State& state) {
    Program& p = program(static_cast<int>(state.range(0)));
    // An untimed press fills CV.txt for this beam. The file is then read once, so the loop times
    // only the conversion, the text box and the painting.
    p.window().cmdAnalyse_Click();
    const std::string cv = workfiles::readAll(p.session->file("CV.txt"));
    for (auto _ : state) {
        // replace() changes the string in place, so each pass starts again from the bytes of the
        // file.
        QString text = QString::fromLatin1(cv);
        p.window().txtCVResults->setPlainText(text.replace("\r\n", "\n"));
        // grab() renders the window into a pixmap, which forces layout and painting even when no
        // screen is attached.
        benchmark::DoNotOptimize(p.window().grab());
    }
    state.counters["characters"] = static_cast<double>(cv.size());
}

// The point and distributed-load benchmarks differ only in the member function of Forms that
// returns their window, so that function is passed in as a pointer.
template <class Window> void RefillList(benchmark::State& state, Window& (app::Forms::*which)()) {
    Program& p = program(static_cast<int>(state.range(0)));
    // unique_ptr has no ->* operator, hence the raw pointer from get().
    Window& w = (p.forms.get()->*which)();
    w.Show();
    w.ListView1->setSorted(state.range(1) != 0);
    for (auto _ : state) {
        w.FillList();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w.ListView1->rowCount();
    // The window lives on in the shared Program, so sorting is switched off again to keep it from
    // slowing later runs.
    w.ListView1->setSorted(false);
}

void RefillPointList(benchmark::State& state) {
    RefillList(state, &app::Forms::frmPoint);
}
void RefillUDLList(benchmark::State& state) {
    RefillList(state, &app::Forms::frmUDL);
}

} // namespace

BENCHMARK(PressAnalyse)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->ArgNames({"spans", "lists shown"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTable)->Arg(2000)->Arg(20000)->ArgName("spans")->Unit(benchmark::kMillisecond);
BENCHMARK(RefillPointList)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->ArgNames({"spans", "sorted"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RefillUDLList)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->ArgNames({"spans", "sorted"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // QApplication reads the platform when it is constructed, so the default has to be set before
    // that. A value chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The map is a global and would outlive app. Clearing it here destroys the windows while the
    // application object still exists.
    programs.clear();
    benchmark::Shutdown();
    return 0;
}
