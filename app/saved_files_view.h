#pragma once
// The list of the saved-files view: a report-style list (grid lines, one whole-row selection,
// read-only, no check boxes) over its own model, whose rows are the register's lines as they are
// written back. The cells are formed from a line only when shown or asked for, so a long
// register costs no string and no item per row.

#include "app/saved_file_line.h"

#include <QAbstractTableModel>
#include <QTreeView>
#include <vector>

class SavedFilesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends the lines read from a register, in one insertion, numbered by their lines.
    void AppendLines(std::vector<SavedFileLine> lines);
    // Appends a row of its own number (a file saved since the load).
    void AppendLine(SavedFileLine line, const QString& number);
    void Clear();
    const SavedFileLine& Line(int row) const { return rows_[std::size_t(row)].line; }

private:
    struct Row {
        SavedFileLine line;
        // The number of a row added since the load; a loaded row's comes from its line.
        QString number;
    };
    std::vector<Row> rows_;
};

class SavedFilesView : public QTreeView {
    Q_OBJECT

public:
    // A list of those rows; the model stays its owner's.
    SavedFilesView(SavedFilesModel* model, QWidget* parent);

    SavedFilesModel* Model() const { return model_; }
    int RowCount() const { return model_->rowCount(); }
    // The three cells of a row as the list shows them; empty for a row it does not hold.
    QStringList RowCells(int row) const;
    // The selected row, -1 for none.
    int SelectedRow() const;
    void ClearRows() { model_->Clear(); }

Q_SIGNALS:
    // A row gained (true) or lost (false) the selection.
    void RowSelected(int row, bool selected);

private:
    SavedFilesModel* model_;
};
