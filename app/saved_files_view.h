#pragma once
// The list of the saved-files view: a report-style list (grid lines, one whole-row selection,
// read-only, no check boxes) over its own model, whose rows are the register's lines as they are
// written back. The cells are formed from a line only when shown or asked for, so a long
// register costs no string and no item per row.

#include "app/files_register.h"
#include "app/saved_file_line.h"

#include <QAbstractTableModel>
#include <QTreeView>
#include <functional>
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

    // Appends the lines that read hands to its reader (a register being read), in one
    // insertion, numbered by their lines; a row costs twelve bytes, the lines' bytes are shared.
    // When read throws, nothing is appended. For the first rows only.
    void LoadLines(const std::function<void(const FilesRegisterLineReader&)>& read);
    // Appends a row of its own number (a file saved since the load).
    void AppendLine(SavedFileLine line, const QString& number);
    void Clear();
    SavedFileLine Line(int row) const;

private:
    // A row read from the register: its line in the shared bytes. A row added since then is
    // one of added_, of its own number.
    struct Row {
        quint32 start = 0; // in bytes_, or the place in added_
        quint32 size = 0;
        quint8 flags = 0;
    };
    struct Added {
        SavedFileLine line;
        QString number;
    };
    QString Number(int row) const;

    std::vector<Row> rows_;
    QByteArray bytes_;
    bool wideNumbers_ = false;
    std::vector<Added> added_;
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
