// The two word-processor exports of a 200-span beam with every box set: every table, every
// member's values and diagrams, the document written to its file (the word processor itself is
// not started).
#include "app/session.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "platform/services.h"
#include "report/windows/frmPrintOptions.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

using namespace corvane;

namespace {

// With 10 sections a member has 10 + 1 stations and a maximum, so 12 lines, and the beam has 200 *
// 12 = 2,400 lines in each of the station, dimension and result tables.
constexpr int Spans = 200;
constexpr int Sections = 10;

// Stands in for all five services at once, so the export runs without a user. It also records what
// the benchmark needs: the number of titled messages and the size of the last document.
class Silent : public platform::MessageBoxes,
               public platform::FileDialogs,
               public platform::Shell,
               public platform::Ending,
               public platform::InstanceGuard {
public:
    int show(QWidget*, const QString&, int, const QString& title) override {
        // Only a message with a title counts as a failure; one without a title is answered with OK
        // and leaves the count alone.
        failures += title.isEmpty() ? 0 : 1;
        return platform::vbOK;
    }
    std::optional<QString> run(QWidget*, const platform::FileDialogRequest&) override {
        // An empty result means that no file was chosen.
        return std::nullopt;
    }
    // Keeps the size of the document and removes it, so no word processor is started.
    bool open(const QString& path) override {
        if (path.endsWith(".rtf")) {
            // The size has to be read before the file is removed. Each new document replaces the
            // value, so it is not a sum.
            bytes = QFileInfo(path).size();
            QFile::remove(path);
        }
        return true;
    }
    void end() override {}
    bool anotherRunning() override { return false; }
    int failures = 0;
    qint64 bytes = 0;
};

// Calls line with 1 to count and ends each result with CR LF, so the callers return their text
// without a line ending.
std::string repeatLines(int count, const std::function<std::string(int)>& line) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += line(i) + "\r\n";
    return text;
}

// Equal spans of length 5 under a uniform load of 10.
void writeJob(const std::filesystem::path& work) {
    using workfiles::writeAll;
    // 201 joints for 200 spans: numbers 1 and 201 are pinned, the others continuous.
    writeAll(work / "Joint.txt", repeatLines(Spans + 1, [](int j) {
                 return std::to_string(j) +
                        (j == 1 || j == Spans + 1 ? ",Pin Jointed" : ",Continuous") + ",\"None\"";
             }));
    writeAll(work / "Member.txt",
             repeatLines(Spans, [](int i) { return std::to_string(i) + ",200,0.001,5,\"None\""; }));
    writeAll(work / "Point.txt",
             repeatLines(Spans, [](int i) { return std::to_string(i) + ",2.5,10,\"mid\""; }));
    writeAll(work / "UDL.txt",
             repeatLines(Spans, [](int i) { return std::to_string(i) + ",0,5,10,10,\"full\""; }));
    // The table's six kinds of row, with two cells per member.
    std::string cv;
    // Seven rows from six different labels, as the balance row appears both before and after the
    // carry-over row.
    const char* labels[] = {"JOINT", "D.Fac", "F.E.M", "Bal..", "C.Ovr", "Bal..", "Final"};
    for (const char* label : labels) {
        // The line break goes between rows, so the file does not end with one.
        if (!cv.empty())
            cv += "\r\n";
        cv += std::string(label) + "     ";
        // Two cells for each member make 400 in a row, with values from 1.5 to 600. They only fill
        // the table and are not the solution of the beam.
        for (int e = 1; e <= 2 * Spans; ++e)
            cv += workfiles::formatSignedE(e * 1.5) + "     ";
    }
    writeAll(work / "CV.txt", cv);
    std::string bm;
    for (int i = 1; i <= Spans; ++i) {
        bm += "Span" + workfiles::listForm(i) + "\r\n";
        for (int k = 0; k <= Sections; ++k) {
            const double x = k * 5.0 / Sections;
            // Moment and shear of a simply supported span of 5 under a load of 10. The moment is 0
            // at both ends and 2.5 * 2.5 * 5 = 31.25 at midspan, where the shear is 10 * 2.5 - 25
            // = 0.
            auto line = [&](double at) {
                bm += workfiles::formatE(at) + "," + workfiles::formatE(at * (5 - at) * 5) + "," +
                      workfiles::formatE(10 * at - 25) + "\r\n";
            };
            // The maximum falls on station k = 5, so x = 2.5 is written twice in a row and the
            // positions never run backwards.
            if (k == Sections / 2)
                line(2.5);
            line(x);
        }
    }
    writeAll(work / "BM.txt", bm);
    std::string dims, results;
    for (int i = 1; i <= Spans; ++i)
        for (int s = 1; s <= Sections + 2; ++s) {
            dims += workfiles::blankSigned(i) + "," + workfiles::blankSigned(s) +
                    ",300,500,450,30,460,200000,250,5\r\n";
            results += workfiles::blankSigned(i) +
                       ", .5, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, "
                       "13, 23,Shear OK Def. OK\r\n";
        }
    writeAll(work / "BeamDim.txt", dims);
    writeAll(work / "DResult.txt", results);
}

// The folder and the services are declared before the session and the forms, so they are built
// first and destroyed last.
struct Program {
    Program() : services{silent, silent, silent, silent, silent} {
        const std::filesystem::path work = dir.path().toStdString();
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        forms->frmCorvane().show();
        // The working files are emptied when the main window loads: write them afterwards.
        writeJob(work);
        // findChildren searches the whole window, so boxes inside frames are set too, and a box
        // added later is included without a change here.
        for (QCheckBox* box : forms->frmPrintOptions().findChildren<QCheckBox*>())
            box->setChecked(true);
    }
    QTemporaryDir dir;
    Silent silent;
    platform::Services services;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// Built on first use and shared by both exports, so preparing the job is not part of the measured
// time.
std::unique_ptr<Program> running;
Program& program() {
    if (!running)
        running = std::make_unique<Program>();
    return *running;
}

// The fold over the comma operator runs the lambda once for each window type, from left to right.
// loadedOrNull gives null for a window that is not loaded, and that one is skipped.
template <class... Windows> void close(app::Forms& forms) {
    (
        [&] {
            if (auto* w = forms.loadedOrNull<Windows>())
                forms.unload(*w);
        }(),
        ...);
}

// A diagram window left out of this list would stay loaded from one export to the next, and later
// passes would no longer start from the same state as the first.
void closeDiagrams(app::Forms& forms) {
    close<results::frmMoment1, results::frmShear1, results::frmContinuousMD,
          results::frmContinuousS, results::frmBMData, results::frmSData>(forms);
}

void Export(benchmark::State& state) {
    Program& p = program();
    // Argument 0 presses cmdWord and 1 presses cmdLotus.
    const bool word = state.range(0) == 0;
    for (auto _ : state) {
        // Each export starts from diagram windows that were never opened, as after Analyse.
        state.PauseTiming();
        closeDiagrams(*p.forms);
        state.ResumeTiming();
        if (word)
            p.forms->frmPrintOptions().cmdWord_Click();
        else
            p.forms->frmPrintOptions().cmdLotus_Click();
    }
    // The Program is shared and the count is never set back, so a message shown in one export also
    // marks the runs after it.
    if (p.silent.failures != 0)
        state.SkipWithError("the export showed a message");
    state.counters["document_MB"] = double(p.silent.bytes) / 1e6;
}

} // namespace

// Three passes are fixed, so the library does not repeat these long exports to find a count of its
// own.
BENCHMARK(Export)->Arg(0)->Arg(1)->ArgName("wordpro")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which is when the platform is read. It
    // applies only if the user has set none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Destroys the forms while app still exists; as a global the pointer would otherwise outlive
    // it.
    running.reset();
    benchmark::Shutdown();
    return 0;
}
