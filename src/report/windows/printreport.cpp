/*
 * Runs one print job, laying the report out once for the printer's own sheet size and then drawing
 * page after page. The character at which formatRange stops is where the next page starts. The job
 * is ended or killed at the end, and reportPrinterFailure gets the printer either way.
 */
#include "report/windows/printreport.h"

#include "app/windows/forms.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "platform/rtf.h"
#include "report/pages.h"
#include "report/windows/frmReport.h"
#include "report/windows/reportlayout.h"

namespace corvane::report {

void PrintReportDoc(app::Forms& forms, long left, long top, long right, long bottom) {
    report::frmReport& report = forms.frmReport();
    std::unique_ptr<platform::Printer> printer =
        platform::openPrinter(forms.frmReport().session.services);
    printer->setDocName("Corvane Report");
    printer->Print(" ");
    printer->setScaleMode(platform::vbTwips);
    // Pixels to twips: 150 pixels of 2.4 twips each give 360.
    const long offX = roundHalfEven(printer->PhysicalOffsetX() * printer->TwipsPerPixelX());
    const long offY = roundHalfEven(printer->PhysicalOffsetY() * printer->TwipsPerPixelY());
    platform::RtfPage page;
    page.width = static_cast<int>(roundHalfEven(printer->Width()));
    page.height = static_cast<int>(roundHalfEven(printer->Height()));
    page.left = static_cast<int>(left);
    page.top = static_cast<int>(top);
    page.right = static_cast<int>(right);
    page.bottom = static_cast<int>(bottom);
    const Rect rect =
        drawRectangle({left, top, right, bottom}, page.width, page.height, offX, offY);
    const ReportLayout layout(*report.RTB->document(), page);
    const int length = layout.textLength();
    int first = 0;
    while (!printer->failed()) {
        const int next = layout.formatRange(printer->hDC(), rect, first, printer->Resolution());
        // Tested before NewPage, so no blank sheet follows the last page. With a length of 5 and
        // stops at 3 and 5, two pages print. A stop that does not advance would repeat the same
        // page for ever.
        if (next >= length || next <= first)
            break;
        first = next;
        printer->NewPage();
        printer->Print(" ");
    }
    if (printer->failed())
        printer->KillDoc();
    else
        printer->EndDoc();
    platform::reportPrinterFailure(report.session.services, &report, *printer);
}

} // namespace corvane::report
