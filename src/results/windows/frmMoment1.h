/*
 * The single-member moment window, which tells its base which value list to reopen.
 */
#pragma once
#include "results/windows/singlediagram.h"

namespace corvane::results {

class frmMoment1 : public SingleDiagram {
    Q_OBJECT
public:
    frmMoment1(app::Session& session, app::Forms& forms);

    platform::Chart* const GraphMoment1;

protected:
    void reopenValueList() override;
};

} // namespace corvane::results
