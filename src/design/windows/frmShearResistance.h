/*
 * A window built on ReferenceTable, which supplies the list and its resizing; it overrides the
 * loading step.
 */
#pragma once
#include "design/windows/referencetable.h"

namespace corvane::design {

class frmShearResistance : public ReferenceTable {
    Q_OBJECT
public:
    frmShearResistance(app::Session& session, app::Forms& forms);
    void Form_Load() override;
    void AsvOSvCal();
};

} // namespace corvane::design
