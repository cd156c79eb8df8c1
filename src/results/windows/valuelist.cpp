#include "results/windows/valuelist.h"

#include "platform/twips.h"
#include "workfiles/names.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableWidget>

#include <algorithm>

namespace corvane::results {

using platform::place;
using platform::px;

ValueList::ValueList(app::Session &session, app::Forms &forms, const ValueListDesign &design)
    : app::Form(session, forms, design.name, design.caption), design_(design) {
    ListView1 = new QTableWidget(0, 2, this);
    ListView1->setObjectName("ListView1");
    ListView1->setHorizontalHeaderLabels({"X", design.heading});
    ListView1->setFont(platform::designFont("Times New Roman", 10));
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setDefaultSectionSize(px(255));
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->setColumnWidth(0, px(1400));
    ListView1->setShowGrid(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void ValueList::Form_Load() {
    if (QMdiSubWindow *f = frame())
        f->resize(px(3600), px(4000));
    else
        resize(px(3600), px(4000));
    ListView1->setRowCount(0);
    const int member = memberBox()->currentIndex() + 1;
    if (member == 0)
        return;
    const auto rows = valueRows(workfiles::readStationFile(session.file(workfiles::names::BM)),
                                member, design_.quantity);
    ListView1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        ListView1->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(rows[r].x)));
        ListView1->setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(rows[r].value)));
    }
}

void ValueList::Form_Resize() {
    place(ListView1, 0, 0, std::max(ScaleWidth(), 0.0), std::max(ScaleHeight() - 500, 0.0));
}

} // namespace corvane::results
