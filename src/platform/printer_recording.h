#pragma once
// A printer for tests: it writes each job to a PDF file like PdfPrinter and keeps a log of
// what the job did (every text with its position, every sheet with its orientation, the end
// or the cancelling), which outlives the printer. It can also stand for a missing printer or
// for one that refuses the job.
#include "platform/printer.h"

#include <QString>

#include <memory>
#include <vector>

namespace corvane::platform {

struct PrintJobLog {
    struct Text {
        int sheet; // from 1
        double x;  // twips from the printable area's top left corner
        double y;
        QString text;
    };
    std::vector<Text> texts;
    std::vector<int> sheets; // the orientation of each sheet
    bool ended = false;
    bool killed = false;
    QString failure;
    QString pdf;
    // The texts of one sheet, in order.
    std::vector<Text> onSheet(int sheet) const;
};

class RecordingPrinter : public PdfPrinter {
public:
    enum class Fault { None, Missing, Refuses };
    RecordingPrinter(std::shared_ptr<PrintJobLog> log, const QString& pdf,
                     QPageSize::PageSizeId size, double offsetInches, Fault fault);
    ~RecordingPrinter() override;

protected:
    QString unavailable() const override;
    void onText(double x, double y, const QString& text) override;
    void onSheet(int orientation) override;
    void onEnd() override;
    void onKill() override;
    bool accepted() override;

private:
    std::shared_ptr<PrintJobLog> log_;
    Fault fault_;
};

// Hands out recording printers, one PDF file per job in `folder` (job1.pdf, job2.pdf, ...).
class RecordingPrinters : public Printers {
public:
    explicit RecordingPrinters(QString folder) : folder_(std::move(folder)) {}
    std::unique_ptr<Printer> open() override;

    QPageSize::PageSizeId size = QPageSize::A4;
    double offsetInches = 0.25;
    RecordingPrinter::Fault fault = RecordingPrinter::Fault::None;
    std::vector<std::shared_ptr<PrintJobLog>> jobs;

private:
    QString folder_;
};

} // namespace corvane::platform
