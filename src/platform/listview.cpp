#include "platform/listview.h"

#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace corvane::platform {

namespace {
constexpr int TagRole = Qt::UserRole + 1;
}

void setReportView(QTreeView* view) {
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAllColumnsShowFocus(true);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
}

ListView::ListView(QWidget* parent, const QString& name) : QTreeWidget(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    setReportView(this);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (ColumnClick)
            ColumnClick(section + 1);
    });
}

void ListView::setColumns(const QList<QPair<QString, int>>& columns) {
    QStringList titles;
    for (const auto& c : columns)
        titles << c.first;
    setColumnCount(static_cast<int>(titles.size()));
    setHeaderLabels(titles);
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, px(columns[i].second));
}

void ListView::setGridLines(bool on) {
    setStyleSheet(on ? "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px "
                       "solid #d0d0d0; }"
                     : QString());
}

int ListView::addRow(const QStringList& texts, int tag) {
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, TagRole, tag);
    addTopLevelItem(item);
    if (sorted_) {
        resort();
        return indexOfTopLevelItem(item);
    }
    return rowCount() - 1;
}

void ListView::addRows(const QList<Row>& rows) {
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(row.texts);
        item->setData(0, TagRole, row.tag);
        addTopLevelItem(item);
    }
    // The sort is stable: rows added one by one behind equal ones end in the same order.
    if (sorted_)
        resort();
}

void ListView::clearRows() {
    clear();
}

QString ListView::rowText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ListView::rowTag(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, TagRole).toInt() : 0;
}

int ListView::selectedRow() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListView::selectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

void ListView::setSortKey(int column) {
    sortKey_ = column;
    if (sorted_)
        resort();
}

void ListView::setSortOrder(ListSortOrder order) {
    order_ = order;
    if (sorted_)
        resort();
}

void ListView::setSorted(bool on) {
    sorted_ = on;
    if (on)
        resort();
}

// Text order, letter case ignored; equal texts keep their order. The rows are taken out in one
// step: one by one from the top each take moves every row behind it.
void ListView::resort() {
    QTreeWidgetItem* selected = selectedRow() >= 0 ? topLevelItem(selectedRow()) : nullptr;
    QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    const int key = sortKey_;
    const bool descending = order_ == lvwDescending;
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int c = QString::compare(a->text(key), b->text(key), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    addTopLevelItems(items);
    if (selected) {
        setCurrentItem(selected);
        selected->setSelected(true);
    }
}

void ListView::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    default:
        // A typed letter chooses the row it starts; any other key chooses none.
        if (currentItem() == before)
            return;
    }
    if (selectedRow() >= 0 && Click)
        Click();
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Click)
        Click();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && DblClick)
        DblClick();
}

} // namespace corvane::platform
