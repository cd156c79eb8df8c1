/*
 * Turns print calls measured in twips or millimetres into painting on a QPrinter. Print() and
 * hDC() go through ensurePage(), which opens the job at the first output, starts further sheets
 * only when something is drawn on them and refuses all output after a failure. EndDoc() finishes
 * the job and asks accepted() for the outcome, while KillDoc() abandons it. SystemPrinter draws
 * into a temporary PDF file and passes it to the print queue in accepted(); PdfPrinter draws into
 * the file its caller names.
 */
#include "platform/printer.h"

#include "platform/services.h"
#include "platform/twips.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace corvane::platform {

namespace {
constexpr double TwipsPerInch = 1440;
constexpr double MmPerInch = 25.4;
const QString Title = QStringLiteral("Corvane");
} // namespace

Printer::Printer() : printer_(QPrinter::HighResolution), font_(mapFace("Arial")) {
    // In points, so that the text has the same size at any printer resolution.
    font_.setPointSizeF(10);
    // Painting starts at the corner of the printable area, not of the paper, so position 0, 0 lies
    // inside the margins.
    printer_.setFullPage(false);
}

Printer::~Printer() {
    // A job left open is abandoned, never half printed.
    if (open_)
        KillDoc();
}

void Printer::fail(const QString& why) {
    // The first reason is kept, since later failures may merely follow from it.
    if (failure_.isEmpty())
        failure_ = why;
}

double Printer::pixelsPerTwip() const {
    // At 600 dots per inch a twip is 600 / 1440, about 0.417 pixels, so 1440 twips make 600
    // pixels.
    return printer_.resolution() / TwipsPerInch;
}

double Printer::toTwips(double v) const {
    // In millimetre mode 25.4 becomes 1440; in twips the value passes unchanged.
    return scaleMode_ == vbMillimeters ? v * TwipsPerInch / MmPerInch : v;
}

double Printer::fromTwips(double v) const {
    return scaleMode_ == vbMillimeters ? v * MmPerInch / TwipsPerInch : v;
}

// Sizes come from the page layout in millimetres: the sizes in points are rounded to whole
// points (A4 would be 7 twips narrow).
QRectF Printer::paperTwips() const {
    const QRectF mm = printer_.pageLayout().fullRect(QPageLayout::Millimeter);
    return QRectF(0, 0, mm.width() * TwipsPerInch / MmPerInch,
                  mm.height() * TwipsPerInch / MmPerInch);
}

QRectF Printer::printableTwips() const {
    const QRectF mm = printer_.pageLayout().paintRect(QPageLayout::Millimeter);
    const double k = TwipsPerInch / MmPerInch;
    return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
}

void Printer::setScaleMode(int mode) {
    // Any other mode falls back to twips. The position is stored in twips, so a change of mode
    // does not move it: 1440 then reads as 25.4 in millimetres.
    scaleMode_ = mode == vbMillimeters ? vbMillimeters : vbTwips;
}

double Printer::CurrentX() const {
    return fromTwips(x_);
}
double Printer::CurrentY() const {
    return fromTwips(y_);
}
void Printer::setCurrentX(double x) {
    x_ = toTwips(x);
}
void Printer::setCurrentY(double y) {
    y_ = toTwips(y);
}

double Printer::ScaleWidth() const {
    return fromTwips(printableTwips().width());
}
double Printer::ScaleHeight() const {
    return fromTwips(printableTwips().height());
}
double Printer::Width() const {
    // The paper size stays in twips in either scale mode, unlike ScaleWidth() and ScaleHeight(),
    // which follow the mode and cover the printable area.
    return paperTwips().width();
}
double Printer::Height() const {
    return paperTwips().height();
}

int Printer::PhysicalOffsetX() const {
    // The distance from the paper's edge to the printable area in device pixels: a margin of 360
    // twips at 600 dots per inch gives 150.
    return qRound(printableTwips().left() * pixelsPerTwip());
}
int Printer::PhysicalOffsetY() const {
    return qRound(printableTwips().top() * pixelsPerTwip());
}
double Printer::TwipsPerPixelX() const {
    return TwipsPerInch / printer_.resolution();
}
double Printer::TwipsPerPixelY() const {
    return TwipsPerInch / printer_.resolution();
}
int Printer::Resolution() const {
    return printer_.resolution();
}

void Printer::applyOrientation() {
    printer_.setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

void Printer::setOrientation(int orientation) {
    orientation_ = orientation == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
    // A page already begun keeps its orientation; the next one takes the new one.
    if (!open_ || !pageHasOutput_)
        applyOrientation();
}

void Printer::setFont(const QFont& font) {
    font_ = font;
    // Without a running job the font is only remembered; ensurePage() hands it to the painter when
    // a sheet starts.
    if (painter_.isActive())
        painter_.setFont(font_);
}

double Printer::TextHeight() const {
    // Measured against the printer, the metrics are in its pixels, so 100 pixels at 600 dots per
    // inch come back as 240 twips.
    return fromTwips(QFontMetricsF(font_, &printer_).height() / pixelsPerTwip());
}

double Printer::TextWidth(const QString& text) const {
    return fromTwips(QFontMetricsF(font_, &printer_).horizontalAdvance(text) / pixelsPerTwip());
}

// Makes sure that there is a sheet to draw on, and returns false when there can be none. It opens
// the job, begins the sheet that NewPage() asked for, or just marks the current sheet as used.
bool Printer::ensurePage() {
    if (failed())
        return false;
    if (!open_) {
        if (QString why = unavailable(); !why.isEmpty()) {
            fail(why);
            return false;
        }
        // The orientation must be set before begin(), which starts the first sheet with the layout
        // it finds.
        applyOrientation();
        if (!painter_.begin(&printer_)) {
            fail(QStringLiteral("The printer \"%1\" could not start the job, so nothing was "
                                "printed.")
                     .arg(DeviceName()));
            return false;
        }
        open_ = true;
        pageHasOutput_ = true;
        pageEnded_ = false;
        ++sheets_;
        painter_.setFont(font_);
        onSheet(orientation_);
        return true;
    }
    // The new sheet waits until there is output for it, so a NewPage() just before EndDoc() adds
    // no blank sheet.
    if (pageEnded_) {
        applyOrientation();
        if (!printer_.newPage()) {
            fail(QStringLiteral("The printer \"%1\" refused a new page, so nothing was printed.")
                     .arg(DeviceName()));
            // The sheets already drawn are given up as well, as the message says nothing was
            // printed.
            KillDoc();
            return false;
        }
        pageEnded_ = false;
        pageHasOutput_ = true;
        ++sheets_;
        painter_.setFont(font_);
        onSheet(orientation_);
    }
    pageHasOutput_ = true;
    return true;
}

void Printer::Print(const QString& text, bool keepPosition) {
    if (!ensurePage())
        return;
    const double k = pixelsPerTwip();
    QFontMetricsF metrics(font_, &printer_);
    // An empty text draws nothing but still claims a sheet and, unless the position is kept, moves
    // down one line.
    if (!text.isEmpty()) {
        painter_.drawText(QPointF(x_ * k, y_ * k + metrics.ascent()), text);
        onText(x_, y_, text);
    }
    if (keepPosition) {
        x_ += metrics.horizontalAdvance(text) / k;
    } else {
        x_ = 0;
        y_ += metrics.height() / k;
    }
}

QPainter* Printer::hDC() {
    // Drawing through this painter counts as output on the sheet but does not move CurrentX or
    // CurrentY. The pointer is null after a failure.
    return ensurePage() ? &painter_ : nullptr;
}

void Printer::NewPage() {
    x_ = 0;
    y_ = 0;
    // A second call in a row finds no output and changes nothing more: Print, NewPage, NewPage,
    // Print gives two sheets.
    if (open_ && pageHasOutput_) {
        pageEnded_ = true;
        pageHasOutput_ = false;
    }
}

void Printer::EndDoc() {
    if (!open_)
        return;
    // Cleared first, so that the destructor does not try to cancel a job that was refused.
    open_ = false;
    // Ending the painter completes the PDF file, which accepted() may need to pass on.
    painter_.end();
    if (!accepted()) {
        fail(QStringLiteral("The printer \"%1\" refused the job, so nothing was printed.")
                 .arg(DeviceName()));
        return;
    }
    onEnd();
}

void Printer::KillDoc() {
    // A call after EndDoc() does nothing, so the finished file is not removed.
    if (!open_)
        return;
    open_ = false;
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
    // The file of a cancelled job to a PDF file would hold a part of it.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
    onKill();
}

QString Printer::DeviceName() const {
    return name_.isEmpty() ? printer_.printerName() : name_;
}

namespace {

// The job is drawn into a PDF file of the printer's own sheet and printable area and handed
// to CUPS only at its end: a cancelled job then leaves nothing in the queue (Qt's own CUPS
// engine sends even an abandoned job), and a refusal is known before the user is told.
class SystemPrinter : public Printer {
public:
    SystemPrinter() {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        printer_.setOutputFormat(QPrinter::PdfFormat);
        if (info.isNull()) {
            // Without a printer the sizes and text measures still work, on a full A4 sheet; the
            // empty name makes unavailable() refuse the job.
            printer_.setPageSize(QPageSize(QPageSize::A4));
            printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
            return;
        }
        const QPrinter device(info, QPrinter::HighResolution);
        printer_.setResolution(device.resolution());
        printer_.setPageLayout(device.pageLayout());
        name_ = info.printerName();
        file_.setFileTemplate(QDir::temp().filePath("corvane-print-XXXXXX.pdf"));
        // Opening creates the file and settles its unique name; it is closed again so that the PDF
        // engine can write to it. If this fails, the output name stays empty and unavailable()
        // reports it.
        if (file_.open()) {
            file_.close();
            printer_.setOutputFileName(file_.fileName());
        }
    }

protected:
    QString unavailable() const override {
        // The name is checked first because without a printer the file name is empty too, and the
        // message would blame the wrong thing.
        if (name_.isEmpty())
            return QStringLiteral("No printer is installed, so nothing was printed. Set up a "
                                  "printer and make it the default one.");
        if (printer_.outputFileName().isEmpty())
            return QStringLiteral("No temporary file could be made for the printer \"%1\", so "
                                  "nothing was printed.")
                .arg(name_);
        return {};
    }

    bool accepted() override {
        if (printer_.printerState() == QPrinter::Error)
            return false;
        QProcess lp;
        const QString title =
            printer_.docName().isEmpty() ? QStringLiteral("Corvane") : printer_.docName();
        // The arguments go to lp as a list, without a shell, so blanks in the printer name or
        // title need no quoting.
        lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), name_, QStringLiteral("-t"), title,
                                        QStringLiteral("--"), printer_.outputFileName()});
        // The caller is held up for at most 60 seconds. If lp cannot start, takes longer, crashes
        // or returns a code other than 0, the job counts as refused.
        return lp.waitForFinished(60000) && lp.exitStatus() == QProcess::NormalExit &&
               lp.exitCode() == 0;
    }

private:
    // The file is deleted together with this object, so it lasts through accepted().
    QTemporaryFile file_;
};

} // namespace

std::unique_ptr<Printer> defaultPrinter() {
    return std::make_unique<SystemPrinter>();
}

PdfPrinter::PdfPrinter(const QString& path, QPageSize::PageSizeId size, double offsetInches,
                       int dotsPerInch)
    : path_(path) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    printer_.setResolution(dotsPerInch);
    printer_.setPageSize(QPageSize(size));
    // The same margin applies to all four sides: 0.25 inches become 6.35 mm.
    const double mm = offsetInches * MmPerInch;
    printer_.setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
    name_ = QStringLiteral("PDF file");
}

PdfPrinter::PdfPrinter(const QString& path, const QPageLayout& layout, int dotsPerInch)
    : path_(path) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    printer_.setResolution(dotsPerInch);
    // Paper and margins come from the layout, but applyOrientation() sets the orientation anew
    // when the first sheet starts.
    printer_.setPageLayout(layout);
    name_ = QStringLiteral("PDF file");
}

std::unique_ptr<Printer> openPrinter(const Services& services) {
    return services.printers ? services.printers->open() : defaultPrinter();
}

void reportPrinterFailure(const Services& services, QWidget* parent, const Printer& printer) {
    // A refusal is known only after EndDoc(), so this belongs after it; without a failure no
    // message appears.
    if (printer.failed())
        services.messages.show(parent, printer.failure(), vbExclamation, Title);
}

} // namespace corvane::platform
