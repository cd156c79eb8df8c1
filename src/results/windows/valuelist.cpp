/*
 * Shows one member's station values as rows of x and value. Form_Load sizes the window, takes the
 * member from the box that memberBox() supplies, reads the station file and fills the list.
 */
#include "results/windows/valuelist.h"

#include "platform/listview.h"
#include "platform/twips.h"
#include "workfiles/names.h"

#include <QComboBox>
#include <QMdiSubWindow>

#include <algorithm>

namespace corvane::results {

using platform::place;
using platform::px;

ValueList::ValueList(app::Session& session, app::Forms& forms, const ValueListDesign& design)
    : app::Form(session, forms, design.name, design.caption), design_(design) {
    ListView1 = new platform::ListView(this, "ListView1");
    ListView1->setColumns({{"X", 1300}, {design.heading, 1900}});
    ListView1->setFont(platform::designFont("Times New Roman", 10));
}

void ValueList::Form_Load() {
    if (QMdiSubWindow* f = frame())
        f->resize(px(3600), px(4000));
    else
        resize(px(3600), px(4000));
    // Clearing first keeps a repeated load from appending a second set of rows.
    ListView1->clearRows();
    // With nothing chosen the index is -1, so member is 0 and the list stays empty; index 0 gives
    // member 1.
    const int member = memberBox()->currentIndex() + 1;
    if (member != 0) {
        const auto rows = valueRows(workfiles::readStationFile(session.file(workfiles::names::BM)),
                                    member, design_.quantity);
        int r = 0;
        for (const ValueRow& row : rows)
            ListView1->addRow({QString::fromLatin1(row.x), QString::fromLatin1(row.value)}, ++r);
    }
    ListView1->setGridLines(true);
}

void ValueList::Form_Resize() {
    // The clamp keeps the height from going negative in a window less than 500 high.
    place(ListView1, 0, 0, std::max(ScaleWidth(), 0.0), std::max(ScaleHeight() - 500, 0.0));
}

} // namespace corvane::results
