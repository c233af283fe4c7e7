#pragma once
// The rows of a subnet list as an item model: four read-only columns ("Sub #", "Net IP",
// "IP Host Range", "Bcast IP") over plain SubnetRow values. Only the cells a view asks for are
// turned into text, so a list of 16384 subnets fills at once.

#include "calculators/subnet_row.h"

#include <QAbstractTableModel>
#include <vector>

class SubnetListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SubnetListModel(QObject* parent = nullptr);

    // Replaces every row.
    void SetRows(std::vector<SubnetRow> rows);
    void ClearRows();
    const std::vector<SubnetRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<SubnetRow> rows_;
};
