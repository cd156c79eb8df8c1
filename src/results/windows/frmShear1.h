/*
 * The single-member shear window, which tells its base which value list to reopen.
 */
#pragma once
#include "results/windows/singlediagram.h"

namespace corvane::results {

class frmShear1 : public SingleDiagram {
    Q_OBJECT
public:
    frmShear1(app::Session& session, app::Forms& forms);

    platform::Chart* const GraphShear1;

protected:
    void reopenValueList() override;
};

} // namespace corvane::results
