#include "design/windows/frmSteelArea.h"

#include "design/tables.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "workfiles/names.h"

#include <QHeaderView>

#include <algorithm>

namespace corvane::design {

frmSteelArea::frmSteelArea(app::Session& session, app::Forms& forms)
    : ReferenceTable(session, forms, "frmSteelArea", "Area of Given Number of Bars",
                     {{"Size (mm)", 500},
                      {"1", 500},
                      {"2", 500},
                      {"3", 500},
                      {"4", 500},
                      {"5", 500},
                      {"6", 500},
                      {"7", 500},
                      {"8", 550},
                      {"9", 550},
                      {"10", 550}}) {
    // "Size (mm)" is wider than its designed 500 twips in the 8-point font: the column gives
    // way so that the heading shows whole, and the bar counts move over with it.
    const int sizeColumn =
        std::max(ListView1->columnWidth(0), ListView1->header()->sectionSizeHint(0));
    ListView1->setColumnWidth(0, sizeColumn);
    Label1 = new QLabel("Number of Bars", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    // Above the ten columns of bar counts.
    platform::place(Label1, platform::twips(sizeColumn), 45, 5150, 240);
    listTop_ = 330;
}

void frmSteelArea::Form_Load() {
    place(9330, 4545);
    // 11 is the size column plus the ten bar counts, so it has to match the columns given to the
    // constructor.
    writeAndShow(workfiles::names::AreaofS, areaTable(), 11);
}

} // namespace corvane::design
