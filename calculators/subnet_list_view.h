#pragma once
// A subnet list: a report-style, read-only list view with grid lines and whole-row selection
// over its own SubnetListModel; the column headers take no clicks and nothing sorts.

#include "calculators/subnet_row.h"

#include <QTreeView>
#include <vector>

class SubnetListModel;

class SubnetListView : public QTreeView {
    Q_OBJECT

public:
    explicit SubnetListView(QWidget* parent = nullptr);

    SubnetListModel* Model() const { return model_; }
    void SetRows(std::vector<SubnetRow> rows);
    void ClearRows();
    int RowCount() const;
    // The four cells of a row as the list shows them; empty for a row it does not hold.
    QStringList RowCells(int row) const;
    const std::vector<SubnetRow>& Rows() const;

private:
    SubnetListModel* model_;
};
