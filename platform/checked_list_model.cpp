/*
 * Keeps the list's rows as a vector of records and serves them through Qt's item model interface.
 * Rows enter through the two Append overloads, which shape them with Record, and leave through
 * data. Each change of the row count sits between the begin and end calls Qt requires, so attached
 * views stay in step with the vector. A click arrives in setData, which hands over to SetChecked,
 * so clicks and code share one path of notification.
 */
#include "platform/checked_list_model.h"

#include "platform/report_list_look.h"

#include <QSize>

CheckedListModel::CheckedListModel(const QStringList& columns, bool checkBoxes, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), checkBoxes_(checkBoxes) {}

CheckedListRecord CheckedListModel::Record(const QStringList& cells, bool checked) const {
    // As many cells as columns: a short row shows empty cells, a long one what fits.
    QStringList kept = cells.size() > columns_.size() ? cells.first(columns_.size()) : cells;
    while (kept.size() < columns_.size())
        kept.append(QString());
    // Without check boxes a row is stored as unchecked, whatever the caller passed.
    return {std::move(kept), checkBoxes_ && checked};
}

void CheckedListModel::Append(const QList<QStringList>& rows, bool checked) {
    // Qt's insertion range includes both ends, so an empty insertion would have its last row
    // before its first. With 5 records and 3 new rows the range is 5 to 7.
    if (rows.isEmpty())
        return;
    const int first = int(records_.size());
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    records_.reserve(records_.size() + std::size_t(rows.size()));
    for (const QStringList& cells : rows)
        records_.push_back(Record(cells, checked));
    endInsertRows();
}

void CheckedListModel::Append(const QStringList& cells, bool checked) {
    const int row = int(records_.size());
    beginInsertRows(QModelIndex(), row, row);
    records_.push_back(Record(cells, checked));
    endInsertRows();
}

void CheckedListModel::Remove(int row) {
    if (row < 0 || row >= int(records_.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    records_.erase(records_.begin() + row);
    endRemoveRows();
}

void CheckedListModel::Clear() {
    beginResetModel();
    records_.clear();
    endResetModel();
}

bool CheckedListModel::SetChecked(int row, bool checked) {
    if (!checkBoxes_ || row < 0 || row >= int(records_.size()) ||
        records_[std::size_t(row)].checked == checked)
        return false;
    // The record is written before either signal goes out, so a slot that reads the model back
    // sees the new state.
    records_[std::size_t(row)].checked = checked;
    CheckStatesChanged(row, row);
    Q_EMIT CheckChanged(row);
    return true;
}

void CheckedListModel::CheckStatesChanged(int first, int last) {
    Q_EMIT dataChanged(index(first, 0), index(last, 0), {Qt::CheckStateRole});
}

int CheckedListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children; answering 0 for a valid parent keeps a tree view from
    // nesting the rows under themselves.
    return parent.isValid() ? 0 : int(records_.size());
}

int CheckedListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CheckedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(records_.size()))
        return {};
    const CheckedListRecord& record = records_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return record.cells.value(index.column());
    case Qt::CheckStateRole:
        if (checkBoxes_ && index.column() == 0)
            return record.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool CheckedListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return false;
    // Any value but Qt::Checked, Qt::PartiallyChecked included, turns the box off.
    SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant CheckedListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_.at(section);
    if (role == Qt::SizeHintRole && header_)
        return HeaderCaptionSize(*header_, section, columns_.at(section));
    return {};
}

Qt::ItemFlags CheckedListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Each column gets the checkable flag, but data gives a check state for column 0 only, so the
    // box appears there alone.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (checkBoxes_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}
