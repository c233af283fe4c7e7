/*
 * Keeps the saved-files register in memory as small fixed-size rows and shows it as a flat list of
 * three columns. A load turns the file's lines into places within one shared byte array, while a
 * row added later keeps its whole line and number in a second array. A flag in the row tells which
 * of the two its place refers to, and path and date texts are formed from the rebuilt line when a
 * cell is asked for. The load has to come before the first append, since it replaces the row list
 * and numbers its rows by position.
 */
#include "app/saved_files_view.h"

#include "app/files_register.h"
#include "platform/report_list_look.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

constexpr int kColumns = 3;

// What a row's flags hold.
constexpr quint8 kLatin1 = 1;
constexpr quint8 kBarFirst = 2;
constexpr quint8 kNAAfter = 4;
// Set alone: the row's start is then an index into added_ and its size is not used. The line's own
// Latin-1 and bar settings stay inside the SavedFileLine kept there.
constexpr quint8 kAdded = 8;

} // namespace

// The tree view asks for the children of rows too; 0 for a valid parent keeps the list flat.
int SavedFilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SavedFilesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SavedFilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    // A path longer than its column is shown cut; its hint holds it whole.
    if (role == Qt::ToolTipRole && index.column() == 1)
        return Line(index.row()).path();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0:
        return Number(index.row());
    case 1:
        return Line(index.row()).path();
    case 2:
        return Line(index.row()).dateText();
    default:
        return {};
    }
}

// Rebuilds a loaded row's line from its place and flags. Assigning bytes_ shares the buffer by
// reference count, so no text is copied here.
SavedFileLine SavedFilesModel::Line(int row) const {
    const Row& r = rows_[std::size_t(row)];
    if (r.flags & kAdded)
        return added_[r.start].line;
    SavedFileLine line;
    line.bytes = bytes_;
    line.start = r.start;
    line.size = r.size;
    line.latin1 = r.flags & kLatin1;
    line.barFirst = r.flags & kBarFirst;
    line.naAfter = r.flags & kNAAfter;
    // Counted from 1; the position serves as the line number because loaded rows fill the list
    // from index 0.
    line.line = row + 1;
    line.wideNumbers = wideNumbers_;
    return line;
}

QString SavedFilesModel::Number(int row) const {
    const Row& r = rows_[std::size_t(row)];
    if (r.flags & kAdded)
        return added_[r.start].number;
    // The line count itself is not kept, only whether it passed 100; 101 and 100 stand for the two
    // cases.
    return SavedFileNumber(row + 1, wideNumbers_ ? 101 : 100);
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

// Gathers everything in locals first, so an exception from read leaves the model and its views as
// they were.
void SavedFilesModel::LoadLines(const std::function<void(const FilesRegisterLineReader&)>& read) {
    std::vector<Row> rows;
    QByteArray bytes;
    bool wide = false;
    read([&](SavedFileLine&& line) {
        if (rows.empty())
            bytes = line.bytes;
        // Every line of a register read holds the register's bytes, which fit a 32-bit place.
        Q_ASSERT(line.bytes.constData() == bytes.constData());
        wide = line.wideNumbers;
        rows.push_back({quint32(line.start), quint32(line.size),
                        quint8((line.latin1 ? kLatin1 : 0) | (line.barFirst ? kBarFirst : 0) |
                               (line.naAfter ? kNAAfter : 0))});
    });
    // beginInsertRows must not get a last row below the first, which an empty register would give
    // it (0 and -1).
    if (rows.empty())
        return;
    Q_ASSERT(rows_.empty());
    beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
    rows_ = std::move(rows);
    rows_.shrink_to_fit();
    bytes_ = std::move(bytes);
    wideNumbers_ = wide;
    endInsertRows();
}

void SavedFilesModel::AppendLine(SavedFileLine line, const QString& number) {
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    // The size before the push below is the index the new entry is about to take: the first added
    // row gets 0, however many were loaded.
    rows_.push_back({quint32(added_.size()), 0, kAdded});
    added_.push_back({std::move(line), number});
    endInsertRows();
}

void SavedFilesModel::Clear() {
    beginResetModel();
    rows_.clear();
    added_.clear();
    bytes_.clear();
    endResetModel();
}

SavedFilesView::SavedFilesView(SavedFilesModel* model, QWidget* parent)
    : QTreeView(parent), model_(model) {
    // setModel gives the view a new selection model, so it comes before the selection is followed.
    setModel(model_);
    SetUpReportList(this);
    FollowRowSelection(this, [this](int row, bool selected) { Q_EMIT RowSelected(row, selected); });
}

QStringList SavedFilesView::RowCells(int row) const {
    return ModelRowCells(*model_, row);
}

// selectedRows lists a row only when all its columns are selected.
int SavedFilesView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}
