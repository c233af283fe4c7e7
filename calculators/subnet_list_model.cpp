/*
 * Serves a vector of subnet rows to a view as a flat table of four columns. The rows are replaced
 * or cleared in bulk, inside a model reset, so that attached views drop their old indexes and read
 * the counts again.
 */
#include "calculators/subnet_list_model.h"

SubnetListModel::SubnetListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SubnetListModel::SetRows(std::vector<SubnetRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void SubnetListModel::ClearRows() {
    // An empty list returns early, so clearing it again resets no view.
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int SubnetListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell and has no children. Without the 0 a tree view would find the whole
    // table again under its rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int SubnetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SubnetListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size()))
        return QVariant();
    const SubnetRow& row = rows_[size_t(index.row())];
    // The case numbers follow the order of kCaptions in headerData, so a column that moves must
    // move in both.
    switch (index.column()) {
    case 0:
        return row.NumberText();
    case 1:
        return row.NetworkText();
    case 2:
        return row.HostRangeText();
    case 3:
        return row.BroadcastText();
    default:
        return QVariant();
    }
}

QVariant SubnetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    static const char* const kCaptions[4] = {"Sub #", "Net IP", "IP Host Range", "Bcast IP"};
    if (section < 0 || section >= 4)
        return QVariant();
    return QString::fromLatin1(kCaptions[section]);
}

Qt::ItemFlags SubnetListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
