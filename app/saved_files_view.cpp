#include "app/saved_files_view.h"

#include "app/files_register.h"
#include "platform/report_list_look.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

constexpr int kColumns = 3;

} // namespace

int SavedFilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SavedFilesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SavedFilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    // A path longer than its column is shown cut; its hint holds it whole.
    if (role == Qt::ToolTipRole && index.column() == 1)
        return row.line.path();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0:
        return row.number.isNull() ? SavedFileNumber(row.line) : row.number;
    case 1:
        return row.line.path();
    case 2:
        return row.line.dateText();
    default:
        return {};
    }
}

QVariant SavedFilesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return QStringLiteral("#");
    case 1:
        return QStringLiteral("File Path");
    case 2:
        return QStringLiteral("Date");
    default:
        return {};
    }
}

Qt::ItemFlags SavedFilesModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SavedFilesModel::AppendLines(std::vector<SavedFileLine> lines) {
    if (lines.empty())
        return;
    const int first = int(rows_.size());
    beginInsertRows(QModelIndex(), first, first + int(lines.size()) - 1);
    rows_.reserve(rows_.size() + lines.size());
    for (SavedFileLine& line : lines)
        rows_.push_back({std::move(line), QString()});
    endInsertRows();
}

void SavedFilesModel::AppendLine(SavedFileLine line, const QString& number) {
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.push_back({std::move(line), number});
    endInsertRows();
}

void SavedFilesModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

SavedFilesView::SavedFilesView(SavedFilesModel* model, QWidget* parent)
    : QTreeView(parent), model_(model) {
    setModel(model_);
    SetUpReportList(this);
    FollowRowSelection(this, [this](int row, bool selected) { Q_EMIT RowSelected(row, selected); });
}

QStringList SavedFilesView::RowCells(int row) const {
    return ModelRowCells(*model_, row);
}

int SavedFilesView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}
