// Printing speed: a report of 100 pictures laid out and its first preview page shown (the
// preview's whole loading, five zoom pictures included), and the direct print of a 200-span
// beam's data and results table to a PDF file.
#include "app/session.h"
#include "app/windows/basMymain.h"
#include "app/windows/forms.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "platform/services.h"
#include "silent.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "workfiles/files.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace corvane;

namespace {

// Times two printing paths without a display or a person: loading the preview of a picture report,
// and printing a beam's tables straight to PDF. Both benchmarks share one Program, built on first
// use, whose services answer dialogs through Silent and send each print job to a numbered PDF in a
// temporary folder. The beam's input files and results table are made up by writeBeam, so no
// analysis runs first.
constexpr int Pictures = 100;
constexpr int Spans = 200;

using bench::Silent;

// A PDF-file printer that tells how many sheets its job had.
class Counted : public platform::PdfPrinter {
public:
    Counted(const QString& path, int& sheets)
        : platform::PdfPrinter(path, QPageSize::A4, 0.17), sheets_(sheets) {}
    // Runs while the base printer still exists, so sheets() can be asked for the final count. The
    // int it writes to must outlive the printer.
    ~Counted() override { sheets_ = sheets(); }

private:
    int& sheets_;
};

// Every job to a PDF file of its own.
class PdfFiles : public platform::Printers {
public:
    explicit PdfFiles(QString folder) : folder_(std::move(folder)) {}
    std::unique_ptr<platform::Printer> open() override {
        return std::make_unique<Counted>(QDir(folder_).filePath(QString("job%1.pdf").arg(++jobs_)),
                                         lastSheets);
    }
    int lastSheets = 0;

private:
    QString folder_;
    int jobs_ = 0;
};

// A diagram-sized picture with a few lines on it.
QImage diagram(int i) {
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The hue steps by 37 degrees round a circle of 360, and the two share no factor, so the 100
    // pictures all differ in colour: picture 10 gets 370 % 360 = 10.
    p.setPen(QPen(QColor::fromHsv(i * 37 % 360, 255, 200), 3));
    for (int k = 0; k < 20; ++k)
        p.drawLine(0, k * 20, 600, 400 - k * 20);
    return image;
}

// The input files and results table of a beam of `spans` spans, as the program writes them.
void writeBeam(const std::filesystem::path& work, int spans) {
    std::string joints, members, points, udls, cv[6];
    const char* labels[] = {"JOINT", "D.Fac", "F.E.M", "Bal..", "C.Ovr", "Final"};
    for (int r = 0; r < 6; ++r)
        cv[r] = std::string(labels[r]) + "     ";
    for (int j = 1; j <= spans + 1; ++j)
        joints += std::to_string(j) + "," + (j == 1 || j == spans + 1 ? "Fixed" : "Continuous") +
                  ",\"None\"\r\n";
    for (int m = 1; m <= spans; ++m) {
        members += std::to_string(m) + ",205,0.5,6,\"None\"\r\n";
        points += std::to_string(m) + ",3,10,\"None\"\r\n";
        udls += std::to_string(m) + ",0,6,5,5,\"None\"\r\n";
        // Each member fills two columns, one per end, so an inner joint appears twice: member 1
        // gives 000000001 and 000000002, and member 2 starts again with 000000002.
        for (int end = 0; end < 2; ++end) {
            char joint[16];
            std::snprintf(joint, sizeof joint, "%09d", m + end);
            cv[0] += std::string(joint) + "     ";
            cv[1] += " 50.00000%     ";
            for (int r = 2; r < 6; ++r)
                cv[r] += "+1.50E+01     ";
        }
    }
    std::string table;
    for (int r = 0; r < 6; ++r)
        table += cv[r] + "\r\n";
    workfiles::writeAll(work / "Joint.txt", joints);
    workfiles::writeAll(work / "Member.txt", members);
    workfiles::writeAll(work / "Point.txt", points);
    workfiles::writeAll(work / "UDL.txt", udls);
    workfiles::writeAll(work / "CV.txt", table);
}

// Member order matters: silent is built before services, which is made from it. Destruction runs
// backwards, so the forms go before the session, the session before the printers, and the
// temporary folder last.
struct Program {
    Program() : services{silent, silent, silent, silent, silent} {
        work = dir.path().toStdString();
        printers = std::make_unique<PdfFiles>(dir.path());
        services.printers = printers.get();
        session = std::make_unique<app::Session>(services, work, work);
        forms = std::make_unique<app::Forms>(*session);
        app::Main(*session, *forms);
        writeBeam(work, Spans);
    }
    QTemporaryDir dir;
    std::filesystem::path work;
    Silent silent;
    platform::Services services;
    std::unique_ptr<PdfFiles> printers;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Forms> forms;
};

// Filled on first use and not at start-up, because widgets need the QApplication that main
// creates.
std::unique_ptr<Program> running;
Program& program() {
    if (!running)
        running = std::make_unique<Program>();
    return *running;
}

void PreviewOfAHundredPictures(benchmark::State& state) {
    Program& p = program();
    report::frmReport& report = p.forms->frmReport();
    // The library may call this function several times while it settles the iteration count; the
    // check keeps the report at 100 pictures.
    if (report.RTB->pictures().isEmpty())
        for (int i = 0; i < Pictures; ++i)
            report.RTB->insertPicture(diagram(i));
    for (auto _ : state) {
        report::frmDocPreview& preview = p.forms->frmDocPreview();
        state.counters["pages"] = preview.TotalPages;
        // Unloading is left out of the timing; the timed part is fetching the preview and reading
        // its page count.
        state.PauseTiming();
        p.forms->unload(preview);
        state.ResumeTiming();
    }
}

void DirectPrintOfTwoHundredSpans(benchmark::State& state) {
    Program& p = program();
    p.forms->frmCorvane();
    report::frmPrintOptions& options = p.forms->frmPrintOptions();
    options.chkCV->setChecked(true);
    for (auto _ : state)
        options.cmdPrint_Click();
    state.counters["sheets"] = p.printers->lastSheets;
}

} // namespace

BENCHMARK(PreviewOfAHundredPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectPrintOfTwoHundredSpans)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt reads the platform choice when the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Left to static destruction, the windows would be torn down after app had gone.
    running.reset();
    benchmark::Shutdown();
    return 0;
}
