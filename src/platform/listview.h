#pragma once
// The list view in report mode: a header of column titles, one row per item with its
// sub-items, sorting by one column compared as text, and the Click, DblClick and ColumnClick
// events of the windows. Each row carries a number of its own (the line position of the record
// it shows), which stays with the row whatever order the rows are shown in.
#include <QTreeWidget>

#include <functional>

namespace corvane::platform {

// The look of a list in report view: whole rows, one selected at a time, no editing, fixed
// columns.
void setReportView(QTreeView* view);

enum ListSortOrder { lvwAscending = 0, lvwDescending = 1 };

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr, const QString& name = {});

    // Column titles with their widths in twips.
    void setColumns(const QList<QPair<QString, int>>& columns);
    void setGridLines(bool on);

    // Adds a row (the first text in the first column); returns its display index.
    int addRow(const QStringList& texts, int tag);
    struct Row {
        QStringList texts;
        int tag;
    };
    // Adds rows in their order, as addRow one by one would, but while Sorted is on sorts once
    // at the end, not once per row: a list of many thousand rows fills at once.
    void addRows(const QList<Row>& rows);
    void clearRows();
    int rowCount() const { return topLevelItemCount(); }
    // Row by display index, from 0.
    QString rowText(int row, int column = 0) const;
    int rowTag(int row) const;

    // The selected row's display index, or -1.
    int selectedRow() const;
    // The record a new one goes after: the selected row's, or with none selected the last
    // (the row count), 0 in an empty list.
    int insertionTag() const;
    void selectRow(int row);
    void selectLastRow() { selectRow(rowCount() - 1); }

    // Sort state; while Sorted is on the rows stay in order of the SortKey column.
    int SortKey() const { return sortKey_; }
    void setSortKey(int column);
    ListSortOrder SortOrder() const { return order_; }
    void setSortOrder(ListSortOrder order);
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);

    // A mouse click on the list, and a row chosen from the keyboard (the arrow keys, Home, End,
    // the page keys, a typed letter), which is the keyboard's click.
    std::function<void()> Click;
    std::function<void()> DblClick;
    // The clicked column's position counted from 1.
    std::function<void(int column)> ColumnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void resort();
    int sortKey_ = 0;
    ListSortOrder order_ = lvwAscending;
    bool sorted_ = false;
};

} // namespace corvane::platform
