/*
 * Turns tree views into flat tables, reports their selection changes by row, reads a row's cells
 * as text and measures header captions. The selection signal carries one index per selected cell,
 * which is reduced to one call per row through column 0. A view needs its model before
 * FollowRowSelection, because setting a model gives the view a new selection model and the
 * connection stays with the old one.
 */
#include "platform/report_list_look.h"

#include "platform/grid_lines.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

void SetUpReportList(QTreeView* view) {
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->header()->setSectionsClickable(false);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(true);
    ShowGridLines(view);
}

void FollowRowSelection(QTreeView* view, std::function<void(int row, bool selected)> changed) {
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [changed = std::move(changed)](const QItemSelection& selected,
                                                    const QItemSelection& deselected) {
                         // Losses are reported before gains, so moving from row 2 to row 5 calls
                         // changed(2, false) and then changed(5, true).
                         for (const QModelIndex& index : deselected.indexes())
                             if (index.column() == 0)
                                 changed(index.row(), false);
                         for (const QModelIndex& index : selected.indexes())
                             if (index.column() == 0)
                                 changed(index.row(), true);
                     });
}

QStringList ModelRowCells(const QAbstractItemModel& model, int row) {
    if (row < 0 || row >= model.rowCount())
        return {};
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.data(model.index(row, column)).toString();
    return cells;
}

QSize HeaderCaptionSize(const QHeaderView& header, int section, const QString& caption) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = Qt::Horizontal;
    option.section = section;
    option.text = caption;
    // The contents size is left empty because the style works from the option's caption and font
    // metrics, which initFrom took from the header.
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
}
