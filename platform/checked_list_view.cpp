#include "platform/checked_list_view.h"

#include "platform/report_list_look.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

namespace {

// The header's captions, each measured in the list's own font. The toolkit measures a caption
// in bold, to make room for a highlighted one, which these lists never show; at start that
// loaded a bold font and laid every caption out in it only to learn the header's height.
class CaptionsItem final : public QTreeWidgetItem {
public:
    QVariant data(int column, int role) const override {
        const QTreeWidget* list = treeWidget();
        if (role != Qt::SizeHintRole || !list)
            return QTreeWidgetItem::data(column, role);
        const QHeaderView* header = list->header();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.text = text(column);
        return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(),
                                                 header);
    }
};

} // namespace

CheckedListView::CheckedListView(const QStringList& columns, bool checkBoxes, QWidget* parent)
    : QTreeWidget(parent), checkBoxes_(checkBoxes) {
    setHeaderItem(new CaptionsItem);
    setColumnCount(int(columns.size()));
    setHeaderLabels(columns);
    SetUpReportList(this);

    FollowRowSelection(this, [this](int row, bool selected) { Q_EMIT RowSelected(row, selected); });
    // The item's model index knows its row at once; indexOfTopLevelItem would search the
    // whole list for every check, which makes Check All grow with the square of the rows.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && checkBoxes_)
            Q_EMIT RowCheckChanged(indexFromItem(item).row());
    });
}

void CheckedListView::PrepareRowItem(QTreeWidgetItem* item, bool checked) const {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                   (checkBoxes_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    if (checkBoxes_)
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem* CheckedListView::NewItem(const QStringList& cells, bool checked) const {
    auto* item = new QTreeWidgetItem();
    PrepareRowItem(item, checked);
    // The last cell first: the item makes room for all its columns at once.
    for (auto c = cells.size(); c-- > 0;)
        item->setText(int(c), cells.at(c));
    return item;
}

int CheckedListView::AddRow(const QStringList& cells, bool checked) {
    addTopLevelItem(NewItem(cells, checked));
    return topLevelItemCount() - 1;
}

void CheckedListView::AddRows(const QList<QStringList>& rows, bool checked) {
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows)
        items.append(NewItem(cells, checked));
    AddRowItems(items);
}

void CheckedListView::AddRowItems(const QList<QTreeWidgetItem*>& items) {
    if (items.isEmpty())
        return;
    insertTopLevelItems(topLevelItemCount(), items);
}

QStringList CheckedListView::RowCells(int row) const {
    QStringList cells;
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return cells;
    for (int c = 0; c < columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

bool CheckedListView::IsChecked(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && checkBoxes_ && item->checkState(0) == Qt::Checked;
}

void CheckedListView::SetChecked(int row, bool checked) {
    if (QTreeWidgetItem* item = topLevelItem(row); item && checkBoxes_)
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CheckedListView::DeleteRow(int row) {
    delete takeTopLevelItem(row);
}

void CheckedListView::ClearRows() {
    clear();
}

int CheckedListView::SelectedRow() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexFromItem(items.constFirst()).row();
}

void CheckedListView::SelectRow(int row) {
    if (QTreeWidgetItem* item = topLevelItem(row))
        setCurrentItem(item);
    else
        clearSelection();
}

QList<QStringList> CheckedListView::CheckedRows() const {
    QList<QStringList> rows;
    for (int r = 0; r < RowCount(); ++r)
        if (IsChecked(r))
            rows << RowCells(r);
    return rows;
}

void CheckedListView::SetColumnWidths(const QList<int>& widths) {
    for (int c = 0; c < widths.size(); ++c)
        if (widths.at(c) > 0)
            setColumnWidth(c, widths.at(c));
}
