#pragma once
// A report-style list: column captions, grid lines, one whole-row selection, read-only, and
// (optionally) a check box in front of every row. A row is its caption and sub-items, read
// and written as one list of cell texts, caption first. The list is a view over a model of its
// own (CheckedListModel), whose records are the rows: a check change, Check All and a deletion
// cost what they touch, however long the list.

#include "platform/checked_list_model.h"

#include <QTreeView>

class CheckedListView : public QTreeView {
    Q_OBJECT

public:
    CheckedListView(const QStringList& columns, bool checkBoxes, QWidget* parent = nullptr);

    int RowCount() const { return model_->rowCount(); }
    // Appends a row; returns its index.
    int AddRow(const QStringList& cells, bool checked = false);
    // Appends the rows in one insertion, all checked or all unchecked: the list reports one
    // insertion of many rows instead of one per row.
    void AddRows(const QList<QStringList>& rows, bool checked = false);
    QStringList RowCells(int row) const;
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    // Turns every row that does not stand so, in row order; each turned row is reported as a
    // single SetChecked would report it, and the list is redrawn once.
    void SetAllChecked(bool checked);
    void DeleteRow(int row);
    void ClearRows();
    // The selected row, -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);
    // The cells of every checked row, in row order.
    QList<QStringList> CheckedRows() const;
    // The rows as they are kept: cells and check flag, in row order.
    const std::vector<CheckedListRecord>& Records() const { return model_->Records(); }
    // The index of a row's first cell (where its check box sits).
    QModelIndex RowIndex(int row) const { return model_->index(row, 0); }
    void SetColumnWidths(const QList<int>& widths);
    bool HasCheckBoxes() const { return model_->HasCheckBoxes(); }

Q_SIGNALS:
    // A row gained (true) or lost (false) the selection.
    void RowSelected(int row, bool selected);
    // A row's check box was turned, by the user or from code.
    void RowCheckChanged(int row);

private:
    CheckedListModel* model_;
};
