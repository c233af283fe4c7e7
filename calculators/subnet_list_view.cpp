/*
 * A thin shell around its own model: the constructor fixes the look and the column widths, and the
 * other methods pass straight to the model, which holds the rows.
 */
#include "calculators/subnet_list_view.h"

#include "calculators/subnet_list_model.h"
#include "platform/report_list_look.h"

#include <QHeaderView>

SubnetListView::SubnetListView(QWidget* parent)
    : QTreeView(parent), model_(new SubnetListModel(this)) {
    setModel(model_);
    SetUpReportList(this);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // The widths come after setModel, since the header has no columns to size before a model gives
    // it some.
    setColumnWidth(0, 50);
    setColumnWidth(1, 150);
    setColumnWidth(2, 280);
    setColumnWidth(3, 150);
}

void SubnetListView::SetRows(std::vector<SubnetRow> rows) {
    model_->SetRows(std::move(rows));
}

void SubnetListView::ClearRows() {
    model_->ClearRows();
}

int SubnetListView::RowCount() const {
    return model_->rowCount();
}

QStringList SubnetListView::RowCells(int row) const {
    return ModelRowCells(*model_, row);
}

const std::vector<SubnetRow>& SubnetListView::Rows() const {
    return model_->Rows();
}
