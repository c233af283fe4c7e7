#pragma once
// A report-style list: column captions, grid lines, one whole-row selection, read-only, and
// (optionally) a check box in front of every row. A row is its caption and sub-items, read
// and written as one list of cell texts, caption first.

#include <QTreeWidget>

class CheckedListView : public QTreeWidget {
    Q_OBJECT

public:
    CheckedListView(const QStringList& columns, bool checkBoxes, QWidget* parent = nullptr);

    int RowCount() const { return topLevelItemCount(); }
    // Appends a row; returns its index.
    int AddRow(const QStringList& cells, bool checked = false);
    // Appends the rows in one insertion, all checked or all unchecked: the list reports one
    // insertion of many rows instead of one per row.
    void AddRows(const QList<QStringList>& rows, bool checked = false);
    // Gives a new item, not yet in the list, the flags and check box of every row. Its texts
    // and data are set before AddRowItems too, so that building a long list sends no change
    // per item.
    void PrepareRowItem(QTreeWidgetItem* item, bool checked = false) const;
    // Appends the items (prepared so) in one insertion, as AddRows does; the list owns them.
    void AddRowItems(const QList<QTreeWidgetItem*>& items);
    QStringList RowCells(int row) const;
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    void DeleteRow(int row);
    void ClearRows();
    // The selected row, -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);
    // The cells of every checked row, in row order.
    QList<QStringList> CheckedRows() const;
    void SetColumnWidths(const QList<int>& widths);
    bool HasCheckBoxes() const { return checkBoxes_; }

Q_SIGNALS:
    // A row gained (true) or lost (false) the selection.
    void RowSelected(int row, bool selected);
    // A row's check box was turned, by the user or from code.
    void RowCheckChanged(int row);

private:
    QTreeWidgetItem* NewItem(const QStringList& cells, bool checked) const;

    bool checkBoxes_;
};
