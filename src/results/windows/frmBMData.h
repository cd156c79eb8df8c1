/*
 * The value list for bending moments, which takes its member from another window's box.
 */
#pragma once
#include "results/windows/valuelist.h"

namespace corvane::results {

class frmBMData : public ValueList {
    Q_OBJECT
public:
    frmBMData(app::Session& session, app::Forms& forms);

protected:
    QComboBox* memberBox() override;
};

} // namespace corvane::results
