#pragma once
// The list of one member's station values behind a single-member diagram. The bending-moment
// and shear-force lists are this window with their own names, heading and value column.
#include "app/windows/form.h"
#include "results/diagram.h"

class QComboBox;

namespace corvane::platform {
class ListView;
}

namespace corvane::results {

struct ValueListDesign {
    const char* name;
    const char* caption;
    const char* heading;
    Quantity quantity;
};

class ValueList : public app::Form {
    Q_OBJECT
public:
    ValueList(app::Session& session, app::Forms& forms, const ValueListDesign& design);

    void Form_Load() override;
    void Form_Resize() override;

    // Two columns, x and the value, one row per station of the member.
    platform::ListView* ListView1;

protected:
    // The member box of the diagram window this list belongs to.
    virtual QComboBox* memberBox() = 0;

private:
    const ValueListDesign& design_;
};

} // namespace corvane::results
