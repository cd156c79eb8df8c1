#pragma once
// Report printing: the whole report box of frmReport on the printer, page by page inside four
// margins measured from the paper edges.
namespace corvane::app {
class Forms;
}

namespace corvane::report {

// The margins in twips. Every picture is shown as the saved report shows it on this sheet,
// scaled down to the text area, and pages break between lines, never inside a picture, as a
// word processor pages the saved report. A failed job is cancelled and the user told why.
void PrintReportDoc(app::Forms& forms, long left, long top, long right, long bottom);

} // namespace corvane::report
