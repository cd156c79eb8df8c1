/*
 * Serves the design records to a tree view through a flat model that makes a cell's text only when
 * asked. ResultsList hands headings and rows to its model, and both data and rowText end in
 * ResultsModel::text. Headings alone set the column count, rows alone the row count.
 */
#include "design/windows/resultslist.h"

#include "platform/listview.h"
#include "platform/twips.h"
#include "workfiles/numbers.h"

#include <QHeaderView>

namespace corvane::design {

void ResultsModel::setHeadings(const QStringList& headings) {
    beginResetModel();
    headings_ = headings;
    endResetModel();
}

void ResultsModel::setRows(ResultTable rows) {
    // The reset pair makes attached views drop their old indexes and ask for the new row count.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children: a valid parent must give 0, or the tree would nest the whole table
    // under each row.
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QString ResultsModel::text(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.rows()) || column < 0 || column >= 14)
        return {};
    // Records lie end to end, 14 fields each: row 2, column 3 is field 2 * 14 + 3 = 31.
    const std::string_view field = rows_.fields[std::size_t(row) * 14 + std::size_t(column)];
    if (column == 0) {
        // The member number follows a blank, as a blank-signed number does. Only the rows in
        // sight are asked for, so the plain form is quick enough.
        return QString::fromLatin1(workfiles::blankSigned(workfiles::val(field)));
    }
    return QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return text(index.row(), index.column());
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headings_.size())
        return {};
    return headings_[section];
}

ResultsList::ResultsList(QWidget* parent, const QString& name)
    : QTreeView(parent), model_(new ResultsModel(this)) {
    setObjectName(name);
    setModel(model_);
    platform::setReportView(this);
}

void ResultsList::setColumns(const QList<QPair<QString, int>>& columns) {
    QStringList headings;
    for (const auto& c : columns)
        headings << c.first;
    // Headings go first: the header ignores a width for a column the model does not yet have.
    model_->setHeadings(headings);
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, platform::px(columns[i].second));
}

void ResultsList::setRows(ResultTable rows) {
    model_->setRows(std::move(rows));
}

} // namespace corvane::design
