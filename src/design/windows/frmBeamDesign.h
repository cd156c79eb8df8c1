#pragma once
#include "app/windows/form.h"

namespace corvane::platform {
class ListView;
}

namespace corvane::design {

class frmBeamDesign : public app::Form {
    Q_OBJECT
public:
    frmBeamDesign(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    void Form_Resize() override;
    // Fills the list from DResult.txt: members x (N + 2) rows at most.
    void AddtoListbox(int members);

    platform::ListView* ListView1;
};

} // namespace corvane::design
