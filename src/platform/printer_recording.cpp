/*
 * Test printers that write each job to a PDF and mirror its calls into a shared log. open()
 * creates the log, keeps one reference in jobs and gives the other to the printer, whose hooks
 * fill it as the job runs.
 */
#include "platform/printer_recording.h"

#include <QDir>

namespace corvane::platform {

std::vector<PrintJobLog::Text> PrintJobLog::onSheet(int sheet) const {
    std::vector<Text> result;
    for (const Text& t : texts)
        if (t.sheet == sheet)
            result.push_back(t);
    return result;
}

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintJobLog> log, const QString& pdf,
                                   QPageSize::PageSizeId size, double offsetInches, Fault fault)
    : PdfPrinter(pdf, size, offsetInches), log_(std::move(log)), fault_(fault) {
    log_->pdf = pdf;
    name_ = QStringLiteral("Test Printer");
}

RecordingPrinter::~RecordingPrinter() {
    // Copies the reason again at the end, for a job that never reached onEnd().
    log_->failure = failure();
}

QString RecordingPrinter::unavailable() const {
    return fault_ == Fault::Missing
               ? QStringLiteral("No printer is installed, so nothing was printed. Set up a "
                                "printer and make it the default one.")
               : QString();
}

void RecordingPrinter::onText(double x, double y, const QString& text) {
    // The sheet number is the count of sheets logged so far, so a page's onSheet() has to come
    // before its texts.
    log_->texts.push_back({static_cast<int>(log_->sheets.size()), x, y, text});
}

void RecordingPrinter::onSheet(int orientation) {
    log_->sheets.push_back(orientation);
}

void RecordingPrinter::onEnd() {
    log_->ended = true;
    log_->failure = failure();
}

void RecordingPrinter::onKill() {
    log_->killed = true;
}

bool RecordingPrinter::accepted() {
    if (fault_ == Fault::Refuses) {
        QFile::remove(path());
        return false;
    }
    return PdfPrinter::accepted();
}

std::unique_ptr<Printer> RecordingPrinters::open() {
    auto log = std::make_shared<PrintJobLog>();
    jobs.push_back(log);
    // The new log is already in jobs, so numbering starts at 1.
    const QString pdf = QDir(folder_).filePath(QStringLiteral("job%1.pdf").arg(jobs.size()));
    return std::make_unique<RecordingPrinter>(log, pdf, size, offsetInches, fault);
}

} // namespace corvane::platform
