#pragma once
// Report printing: the whole report box of frmReport on the printer, page by page inside four
// margins measured from the paper edges.
namespace corvane::app {
class Forms;
}

namespace corvane::report {

// The margins in twips. Pages break between lines, never inside a picture; a picture larger
// than the page stands on a page of its own, scaled to fit. A failed job is cancelled and the
// user told why.
void PrintReportDoc(app::Forms& forms, long left, long top, long right, long bottom);

} // namespace corvane::report
