/*
 * Shows a CheckedListModel as a report list and turns row numbers into calls on it. Cells and
 * check states live in the model alone and are read back through its records. Single check changes
 * come from the model's CheckChanged signal, those of Check All from a callback; both leave as
 * RowCheckChanged.
 */
#include "platform/checked_list_view.h"

#include "platform/report_list_look.h"

#include <QHeaderView>
#include <QItemSelectionModel>

CheckedListView::CheckedListView(const QStringList& columns, bool checkBoxes, QWidget* parent)
    : QTreeView(parent), model_(new CheckedListModel(columns, checkBoxes, this)) {
    setModel(model_);
    model_->SetHeader(header());
    SetUpReportList(this);
    FollowRowSelection(this, [this](int row, bool selected) { Q_EMIT RowSelected(row, selected); });
    connect(model_, &CheckedListModel::CheckChanged, this,
            [this](int row) { Q_EMIT RowCheckChanged(row); });
}

int CheckedListView::AddRow(const QStringList& cells, bool checked) {
    model_->Append(cells, checked);
    return RowCount() - 1;
}

void CheckedListView::AddRows(const QList<QStringList>& rows, bool checked) {
    model_->Append(rows, checked);
}

QStringList CheckedListView::RowCells(int row) const {
    const std::vector<CheckedListRecord>& records = model_->Records();
    // A row outside the list, such as the -1 SelectedRow gives for none, yields an empty list.
    return row >= 0 && row < int(records.size()) ? records[std::size_t(row)].cells : QStringList();
}

bool CheckedListView::IsChecked(int row) const {
    const std::vector<CheckedListRecord>& records = model_->Records();
    return row >= 0 && row < int(records.size()) && records[std::size_t(row)].checked;
}

void CheckedListView::SetChecked(int row, bool checked) {
    model_->SetChecked(row, checked);
}

void CheckedListView::SetAllChecked(bool checked) {
    // The model's bulk turn emits no CheckChanged, so without this callback the turned rows would
    // go unreported.
    model_->SetAllChecked(checked, [this](int row) { Q_EMIT RowCheckChanged(row); });
}

void CheckedListView::DeleteRow(int row) {
    model_->Remove(row);
}

void CheckedListView::ClearRows() {
    // The selection is given up first, and reported: a reset of the rows alone would drop it
    // silently.
    selectionModel()->clear();
    model_->Clear();
}

int CheckedListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void CheckedListView::SelectRow(int row) {
    // A number outside the list clears the selection, so a result of SelectedRow can be passed
    // back as it is.
    if (row >= 0 && row < RowCount())
        setCurrentIndex(RowIndex(row));
    else
        clearSelection();
}

QList<QStringList> CheckedListView::CheckedRows() const {
    QList<QStringList> rows;
    for (const CheckedListRecord& record : model_->Records())
        if (record.checked)
            rows << record.cells;
    return rows;
}

void CheckedListView::SetColumnWidths(const QList<int>& widths) {
    // A width of 0 or less leaves its column alone: {120, 0, 80} sets columns 0 and 2.
    for (int c = 0; c < widths.size(); ++c)
        if (widths.at(c) > 0)
            setColumnWidth(c, widths.at(c));
}
