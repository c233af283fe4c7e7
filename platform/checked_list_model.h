#pragma once
// The rows of a checked list as an item model of its own: a vector of records, each the row's
// cells (caption first, as many as the list has columns) and the state of its check box. A
// check change touches one record and tells the views about one cell; Check All turns the
// flags and tells them once about the whole range; a deletion removes one record. No row
// looks up its own index, so no pass over the rows grows with their square.

#include <QAbstractTableModel>
#include <QStringList>
#include <algorithm>
#include <vector>

class QHeaderView;

struct CheckedListRecord {
    QStringList cells;
    bool checked = false;
};

class CheckedListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    CheckedListModel(const QStringList& columns, bool checkBoxes, QObject* parent = nullptr);

    // The header whose font measures the captions (see HeaderCaptionSize).
    void SetHeader(const QHeaderView* header) { header_ = header; }

    const std::vector<CheckedListRecord>& Records() const { return records_; }
    bool HasCheckBoxes() const { return checkBoxes_; }
    // Appends rows in one insertion.
    void Append(const QList<QStringList>& rows, bool checked);
    void Append(const QStringList& cells, bool checked);
    void Remove(int row);
    void Clear();
    // Turns one row's check box; false when it already stood so (or there is no such row).
    bool SetChecked(int row, bool checked);
    // Turns every row's check box that does not stand so, in row order, calling turned after
    // each (the rows after it still as they were), then tells the views once about the range.
    template <class F> void SetAllChecked(bool checked, F turned);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // A row's check box was turned, by a click or from code (one row at a time).
    void CheckChanged(int row);

private:
    CheckedListRecord Record(const QStringList& cells, bool checked) const;
    void CheckStatesChanged(int first, int last);

    QStringList columns_;
    bool checkBoxes_;
    const QHeaderView* header_ = nullptr;
    std::vector<CheckedListRecord> records_;
};

template <class F> void CheckedListModel::SetAllChecked(bool checked, F turned) {
    if (!checkBoxes_)
        return;
    int first = -1, last = -1;
    // The rows are counted anew each time: whatever hears of a turned row may change the list.
    for (int r = 0; r < int(records_.size()); ++r) {
        if (records_[std::size_t(r)].checked == checked)
            continue;
        records_[std::size_t(r)].checked = checked;
        if (first < 0)
            first = r;
        last = r;
        turned(r);
    }
    last = std::min(last, int(records_.size()) - 1);
    if (first >= 0 && first <= last)
        CheckStatesChanged(first, last);
}
