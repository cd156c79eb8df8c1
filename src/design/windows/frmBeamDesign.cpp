/*
 * Shows the results of a design run in a single list that fills the window. The beam dimensions
 * window opens this form, performs the run and then calls AddtoListbox, which reads the result
 * file back from the working folder and adds one row per record. The file must therefore be
 * written before the list is filled.
 */
#include "design/windows/frmBeamDesign.h"

#include "analysis/analysis.h"
#include "app/windows/forms.h"
#include "design/design.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"
#include "results/windows/plotting.h"
#include "workfiles/numbers.h"

#include <algorithm>

namespace corvane::design {

frmBeamDesign::frmBeamDesign(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmBeamDesign", "Beam Design") {
    setFont(platform::designFont("MS Sans Serif", 8));
    ListView1 = new platform::ListView(this, "ListView1");
    ListView1->setColumns({{"Member", 300},
                           {"x", 300},
                           {"As req", 300},
                           {"As'req", 300},
                           {"As prov", 300},
                           {"As'prov", 350},
                           {"Max Rein", 330},
                           {"Reinf", 800},
                           {"As/sv req", 300},
                           {"As/sv prov", 300},
                           {"Reinf", 1600},
                           {"Def Actual", 300},
                           {"Def Allow", 400},
                           {"Def Note", 1600}});
}

void frmBeamDesign::Form_Load() {
    results::placeWindow(*this, 0, 300, 9630, 5040);
}

void frmBeamDesign::Form_Resize() {
    platform::place(ListView1, 0, 0, std::max(ScaleWidth(), 0.0), std::max(ScaleHeight(), 0.0));
}

// Rows are appended and the list is not cleared first, so a new run needs a freshly loaded window.
// The sections setting is read again here and has to be the one the run used, since it bounds the
// number of records read.
void frmBeamDesign::AddtoListbox(int members) {
    const int N =
        analysis::sectionsSetting(forms.frmOptions().txtDivision->text().toLatin1().toStdString());
    const auto rows = readResults(session.workDir, members, N);
    // One layout pass for the whole list instead of one per row.
    ListView1->setUpdatesEnabled(false);
    int position = 0;
    for (const workfiles::Record& r : rows) {
        QStringList texts;
        texts.reserve(14);
        // The member number is read and printed again in the blank-signed form; the other fields
        // are shown as they stand in the file.
        texts << QString::fromLatin1(workfiles::blankSigned(workfiles::val(r[0])));
        for (std::size_t i = 1; i < r.size(); ++i)
            texts << QString::fromLatin1(r[i]);
        ListView1->addRow(texts, ++position);
    }
    ListView1->setUpdatesEnabled(true);
}

} // namespace corvane::design
