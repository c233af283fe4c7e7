/*
 * Funnels the base view's selection, check and insertion events into the one Changed signal. A
 * deletion runs with the list's signals blocked and is then announced by hand, so listeners see
 * the list with the row already gone. The Delete item exists once SetDeleteItem has run, and
 * FollowSelection keeps its enabled state in step with the selection.
 */
#include "devices/checked_list.h"

#include "platform/desktop_services.h"
#include "platform/guard.h"

#include <QAction>
#include <QMenu>

CheckedList::CheckedList(const QString& name, const QStringList& columns, QWidget* parent)
    : CheckedListView(columns, true, parent) {
    setObjectName(name);
    connect(this, &CheckedListView::RowSelected, this, [this](int, bool) {
        // The Delete item is updated before Changed goes out, so a listener finds it already in
        // step.
        FollowSelection();
        Q_EMIT Changed();
    });
    connect(this, &CheckedListView::RowCheckChanged, this, [this](int) { Q_EMIT Changed(); });
}

void CheckedList::SetDeleteItem(const QString& menuName, const QString& itemName,
                                const QString& caption, const QString& warning) {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(menuName);
    deleteItem_ = popupMenu_->addAction(caption);
    deleteItem_->setObjectName(itemName);
    deleteItem_->setEnabled(false);
    warning_ = warning;
    connect(deleteItem_, &QAction::triggered, this, Guard(this, &CheckedList::DeleteSelectedRow));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(viewport()->mapToGlobal(at)); });
}

void CheckedList::DeleteSelectedRow() {
    const int row = SelectedRow();
    if (row < 0) {
        Desktop().ShowWarning(window(), warning_);
        return;
    }
    // Copied before the deletion, because RowDeleted reports the cells when the row no longer
    // exists.
    const QStringList cells = RowCells(row);
    {
        const QSignalBlocker quiet(this);
        DeleteRow(row);
        clearSelection();
    }
    // The blocker also silenced RowSelected, so the handler connected to it did not run and its
    // work is done here.
    FollowSelection();
    Q_EMIT RowDeleted(cells);
    Q_EMIT Changed();
}

void CheckedList::CheckAll() {
    SetAllChecked(true);
}

void CheckedList::UncheckAll() {
    SetAllChecked(false);
}

QVector<Checked<QStringList>> CheckedList::RowsWithChecks() const {
    QVector<Checked<QStringList>> rows;
    rows.reserve(RowCount());
    for (const CheckedListRecord& record : Records())
        rows.append({record.cells, record.checked});
    return rows;
}

void CheckedList::rowsInserted(const QModelIndex& parent, int start, int end) {
    CheckedListView::rowsInserted(parent, start, end);
    Q_EMIT Changed();
}

void CheckedList::FollowSelection() {
    // Null in a list that was given no pop-up menu.
    if (deleteItem_)
        deleteItem_->setEnabled(RowIsSelected());
}
