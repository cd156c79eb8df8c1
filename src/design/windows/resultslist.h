#pragma once
// The results list of the design: the list view in report view, read-only, whose rows are the
// records of DResult.txt as read. A hundred thousand rows are handed over at once and shown as
// they scroll into view, so filling the list costs next to nothing.
#include "design/design.h"

#include <QAbstractTableModel>
#include <QTreeView>

#include <vector>

namespace corvane::design {

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeadings(const QStringList& headings);
    void setRows(ResultTable rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString text(int row, int column) const;

private:
    QStringList headings_;
    ResultTable rows_;
};

class ResultsList : public QTreeView {
    Q_OBJECT
public:
    explicit ResultsList(QWidget* parent, const QString& name);

    // Column headings with their widths in twips.
    void setColumns(const QList<QPair<QString, int>>& columns);
    // Replaces every row: each record's first field shows as a blank-signed number, the others
    // as read.
    void setRows(ResultTable rows);
    int rowCount() const { return model_->rowCount(); }
    QString rowText(int row, int column = 0) const { return model_->text(row, column); }

private:
    ResultsModel* model_;
};

} // namespace corvane::design
