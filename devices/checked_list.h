#pragma once
// The editor list shared by every device section: a checked report list whose rows are the
// entries of one kind, an optional pop-up menu with one Delete item and its warning, Check All
// and Uncheck All, and one change notification for whatever depends on the rows.
//
// Delete works on this list's own selection: the item is enabled while a row of this list is
// selected, deletes that row, and warns only when this list has no selected row.

#include "devices/checked_row.h"
#include "platform/checked_list_view.h"

#include <QVector>

class QAction;
class QMenu;

class CheckedList : public CheckedListView {
    Q_OBJECT

public:
    CheckedList(const QString& name, const QStringList& columns, QWidget* parent = nullptr);

    // Gives the list its pop-up menu with one Delete item, disabled until a row is selected.
    void SetDeleteItem(const QString& menuName, const QString& itemName, const QString& caption,
                       const QString& warning);
    QMenu* PopupMenu() const { return popupMenu_; }
    QAction* DeleteItem() const { return deleteItem_; }
    QString DeleteWarning() const { return warning_; }

    // The Delete item's handler: deletes the selected row, or shows the warning.
    void DeleteSelectedRow();
    void CheckAll();
    void UncheckAll();
    bool RowIsSelected() const { return SelectedRow() >= 0; }

    // Every row with the state of its check box, in row order: as cells, or as records of a
    // row type R that reads them (R::fromCells), read from the list's records as they are kept.
    QVector<Checked<QStringList>> RowsWithChecks() const;
    template <class R> QVector<Checked<R>> Rows() const {
        QVector<Checked<R>> rows;
        rows.reserve(RowCount());
        for (const CheckedListRecord& record : Records())
            rows.append({R::fromCells(record.cells), record.checked});
        return rows;
    }

Q_SIGNALS:
    // A row was added or deleted, a check box turned or the selection changed.
    void Changed();
    // A row was deleted; its cells as they were.
    void RowDeleted(const QStringList& cells);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void FollowSelection();

    QMenu* popupMenu_ = nullptr;
    QAction* deleteItem_ = nullptr;
    QString warning_;
};
