/*
 * A ReferenceTable window with one label of its own, standing above the list's count columns.
 */
#pragma once
#include "design/windows/referencetable.h"

namespace corvane::design {

class frmSteelArea : public ReferenceTable {
    Q_OBJECT
public:
    frmSteelArea(app::Session& session, app::Forms& forms);
    void Form_Load() override;

    QLabel* Label1;
};

} // namespace corvane::design
