#include "platform/listview.h"

#include "platform/twips.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvane::platform {

namespace {
constexpr int TagRole = Qt::UserRole + 1;

// A row that keeps its texts as one list, shared with the rows beside it where they are the
// same: made at once, where an item of its own per text takes as long as the rest of a long
// list's fill together.
class RowItem : public QTreeWidgetItem {
public:
    RowItem(const QStringList& texts, int tag) : texts_(texts), tag_(tag) {}
    QVariant data(int column, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return column >= 0 && column < texts_.size() ? QVariant(texts_[column]) : QVariant();
        if (role == TagRole && column == 0)
            return tag_;
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant& value) override {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0) {
            if (column >= texts_.size())
                texts_.resize(column + 1);
            texts_[column] = value.toString();
            emitDataChanged();
        } else if (role == TagRole && column == 0) {
            tag_ = value.toInt();
        } else {
            QTreeWidgetItem::setData(column, role, value);
        }
    }

private:
    QStringList texts_;
    int tag_;
};

// The shown order of count rows, text(i) being row i's text in the sort column: by that text,
// letter case ignored, equal texts in their order (a stable sort). Each distinct text is put in
// order once and the rows are then dealt out to their texts, so a long list of few texts (the
// sections of a few members) sorts at once.
template <class Text>
std::vector<qsizetype> shownOrder(qsizetype count, Text text, bool descending) {
    QHash<QString, qsizetype> index;
    QList<QString> texts;
    std::vector<qsizetype> textOf(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QString t = text(i);
        auto it = index.constFind(t);
        if (it == index.constEnd()) {
            it = index.insert(t, texts.size());
            texts << t;
        }
        textOf[static_cast<std::size_t>(i)] = *it;
    }
    std::vector<qsizetype> byText(static_cast<std::size_t>(texts.size()));
    std::iota(byText.begin(), byText.end(), qsizetype(0));
    const auto compare = [&](qsizetype a, qsizetype b) {
        return QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
    };
    std::stable_sort(byText.begin(), byText.end(), [&](qsizetype a, qsizetype b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
    // Texts that differ in letter case only are one place in the order.
    std::vector<qsizetype> placeOf(byText.size());
    qsizetype places = 0;
    for (std::size_t j = 0; j < byText.size(); ++j) {
        if (j > 0 && compare(byText[j - 1], byText[j]) != 0)
            ++places;
        placeOf[static_cast<std::size_t>(byText[j])] = places;
    }
    std::vector<qsizetype> next(static_cast<std::size_t>(places) + 2, 0);
    for (qsizetype i = 0; i < count; ++i)
        ++next[static_cast<std::size_t>(placeOf[textOf[i]]) + 1];
    for (std::size_t p = 1; p < next.size(); ++p)
        next[p] += next[p - 1];
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        order[static_cast<std::size_t>(next[static_cast<std::size_t>(placeOf[textOf[i]])]++)] = i;
    return order;
}
} // namespace

void setReportView(QTreeView* view) {
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // The view measures one row and takes its height for the rest, so the rows must all be equally
    // high.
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
        // The callback counts columns from 1 but setSortKey() from 0: a click on the first title
        // passes 1, which sorts as key 0.
        if (ColumnClick)
            ColumnClick(section + 1);
    });
}

void ListView::setColumns(const QList<QPair<QString, int>>& columns) {
    QStringList titles;
    for (const auto& c : columns)
        titles << c.first;
    // setHeaderLabels() adds columns but removes none, so the count is set first for a list that
    // gets fewer columns than before.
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
    auto* item = new RowItem(texts, tag);
    addTopLevelItem(item);
    if (sorted_) {
        resort();
        return indexOfTopLevelItem(item);
    }
    return rowCount() - 1;
}

void ListView::addRows(const QList<Row>& rows) {
    // Into an empty sorted list the rows go in their shown order at once; the sort is stable, so
    // rows added one by one behind equal ones end in the same order.
    const bool sortFirst = sorted_ && rowCount() == 0;
    std::vector<qsizetype> order;
    if (sortFirst) {
        const int key = sortKey_;
        order = shownOrder(
            rows.size(),
            [&](qsizetype i) {
                return key < rows[i].texts.size() ? rows[i].texts[key] : QString();
            },
            order_ == lvwDescending);
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows[sortFirst ? order[static_cast<std::size_t>(i)] : i];
        items << new RowItem(row.texts, row.tag);
    }
    addTopLevelItems(items);
    if (sorted_ && !sortFirst)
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
    // A row that does not exist gives 0, the same as a row tagged 0.
    return item ? item->data(0, TagRole).toInt() : 0;
}

int ListView::insertionTag() const {
    const int rows = rowCount();
    if (rows == 0)
        return 0;
    const int selected = selectedRow();
    return selected >= 0 ? rowTag(selected) : rows;
}

int ListView::selectedRow() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListView::selectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    // An index outside the list leaves the selection alone; selectLastRow() on an empty list
    // passes -1.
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
    const QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    const int key = sortKey_;
    const std::vector<qsizetype> order = shownOrder(
        items.size(), [&](qsizetype i) { return items[i]->text(key); }, order_ == lvwDescending);
    QList<QTreeWidgetItem*> shown;
    shown.reserve(items.size());
    for (qsizetype i : order)
        shown << items[i];
    addTopLevelItems(shown);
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
    // A release below the last row counts as a click too, so a handler cannot rely on a row being
    // selected.
    if (event->button() == Qt::LeftButton && Click)
        Click();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && DblClick)
        DblClick();
}

} // namespace corvane::platform
