#include "design/windows/frmBeamDesign.h"

#include "analysis/analysis.h"
#include "app/windows/forms.h"
#include "design/design.h"
#include "design/windows/resultslist.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"
#include "results/windows/plotting.h"

#include <algorithm>

namespace corvane::design {

frmBeamDesign::frmBeamDesign(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmBeamDesign", "Beam Design") {
    setFont(platform::designFont("MS Sans Serif", 8));
    ListView1 = new ResultsList(this, "ListView1");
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

void frmBeamDesign::AddtoListbox(int members) {
    const int N =
        analysis::sectionsSetting(forms.frmOptions().txtDivision->text().toLatin1().toStdString());
    ListView1->setRows(readResultTable(session.workDir, members, N));
}

} // namespace corvane::design
