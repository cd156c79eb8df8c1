/*
 * The value list for shear forces, which takes its member from another window's box.
 */
#pragma once
#include "results/windows/valuelist.h"

namespace corvane::results {

class frmSData : public ValueList {
    Q_OBJECT
public:
    frmSData(app::Session& session, app::Forms& forms);

protected:
    QComboBox* memberBox() override;
};

} // namespace corvane::results
