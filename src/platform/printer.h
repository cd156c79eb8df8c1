#pragma once
// The printer: text at a current position in twips or millimetres, a drawing surface for each
// page, the paper and printable sizes and the printable area's offset from the paper edge,
// the orientation, the lazy new page, and the end or the cancelling of the job. Every job gets
// a printer of its own from Printers, so nothing of one job (its orientation, its scale, its
// font) carries over into the next.
//
// One implementation over QPrinter serves the system's default printer (through CUPS) and PDF
// files; tests also use a recording one that keeps every call and can refuse the job.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace corvane::platform {

struct Services;

enum ScaleModes : int { vbTwips = 1, vbMillimeters = 6 };
enum PrinterOrientations : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

class Printer {
public:
    virtual ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Prints the text at the current position; the first output opens the job and its first
    // page. Unless keepPosition, the line ends: the position moves to the left edge of the
    // printable area, one line height down.
    void Print(const QString& text = {}, bool keepPosition = false);

    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    // The current position, in the scale mode, from the printable area's top left corner.
    double CurrentX() const;
    double CurrentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);
    // The printable area, in the scale mode.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The whole sheet, always in twips.
    double Width() const;
    double Height() const;

    // The drawing surface of the current page, in printer pixels from the printable area's top
    // left corner; opens the job and the page. Read it again after every new page. Null when
    // the job could not start.
    QPainter* hDC();
    // The printable area's distance from the left and top paper edge, in printer pixels.
    int PhysicalOffsetX() const;
    int PhysicalOffsetY() const;
    // Printer pixels to twips.
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    int Resolution() const;

    int Orientation() const { return orientation_; }
    // Applies to the pages that follow, the current one when nothing is on it yet.
    void setOrientation(int orientation);

    // The font of the text that follows; its height is the line height.
    void setFont(const QFont& font);
    QFont font() const { return font_; }
    // The height of a line and the width of a text in the font, in the scale mode.
    double TextHeight() const;
    double TextWidth(const QString& text) const;

    // Ends the current page. The next page starts only when something is output on it, so a new
    // page that stays empty never gives a blank sheet.
    void NewPage();
    // Closes the job and hands it to the printer.
    void EndDoc();
    // Abandons the job: nothing of it is printed.
    void KillDoc();

    QString DeviceName() const;
    // The job's name in the printer's queue.
    void setDocName(const QString& name) { printer_.setDocName(name); }
    // The sheet and its printable area as the printer has them, for a printer of the same
    // layout.
    QPageLayout pageLayout() const { return printer_.pageLayout(); }
    // Set once the job could not start or the printer refused it; the job is then cancelled,
    // later output is ignored, and failure() says why in a sentence for the user.
    bool failed() const { return !failure_.isEmpty(); }
    QString failure() const { return failure_; }
    // Sheets started so far in this job.
    int sheets() const { return sheets_; }

protected:
    Printer();
    // The device that the jobs go to, set up by the implementations, and its name for the user.
    QPrinter printer_;
    QString name_;
    // A sentence saying why no job can start on this printer, or empty when one can.
    virtual QString unavailable() const { return {}; }
    // Hooks for the recording printer.
    virtual void onText(double xTwips, double yTwips, const QString& text) {
        (void)xTwips;
        (void)yTwips;
        (void)text;
    }
    virtual void onSheet(int orientation) { (void)orientation; }
    virtual void onEnd() {}
    virtual void onKill() {}
    // Whether the printer accepts the job once it is closed; a refusal cancels it.
    virtual bool accepted() { return printer_.printerState() != QPrinter::Error; }
    void fail(const QString& why);

private:
    bool ensurePage();
    double toTwips(double v) const;
    double fromTwips(double v) const;
    double pixelsPerTwip() const;
    QRectF paperTwips() const;
    QRectF printableTwips() const;
    void applyOrientation();

    QPainter painter_;
    int scaleMode_ = vbTwips;
    int orientation_ = vbPRORPortrait;
    double x_ = 0; // twips
    double y_ = 0;
    QFont font_;
    bool open_ = false;
    bool pageHasOutput_ = false;
    bool pageEnded_ = false;
    int sheets_ = 0;
    QString failure_;
};

// The system's default printer; when there is none, the job fails with a message and the
// sizes are those of an A4 sheet.
std::unique_ptr<Printer> defaultPrinter();

// A printer that writes its jobs to a PDF file, with the printable area `offsetInches` in
// from every edge of the sheet (0 for the whole sheet).
class PdfPrinter : public Printer {
public:
    PdfPrinter(const QString& path, QPageSize::PageSizeId size = QPageSize::A4,
               double offsetInches = 0, int dotsPerInch = 600);
    // The sheet and printable area of another printer.
    PdfPrinter(const QString& path, const QPageLayout& layout, int dotsPerInch = 600);
    QString path() const { return path_; }

private:
    QString path_;
};

// Where the windows get a printer for each job. Tests hand out PDF files or recording
// printers; the program the system's default printer.
class Printers {
public:
    virtual ~Printers() = default;
    virtual std::unique_ptr<Printer> open() = 0;
};

// A printer for one job from the services' Printers, or the system's default printer.
std::unique_ptr<Printer> openPrinter(const Services& services);

// Shows what went wrong with a job that failed; does nothing for one that did not.
void reportPrinterFailure(const Services& services, QWidget* parent, const Printer& printer);

} // namespace corvane::platform
