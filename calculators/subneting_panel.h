#pragma once
// The subnetting calculator: a class and a prefix from the class's own to "/32" give the mask,
// the subnet and address counts; Get Subnets lists every subnet of the class network of the
// typed address, and Save Subnets hands the listing's report to the main window's one save
// sequence (dialog, file, register row, opening). The panel keeps its own figures; only the
// prefix digits are shared with the other mask combos.

#include "calculators/subnet_figures.h"

#include <QStringList>
#include <QWidget>
#include <functional>

struct PrefixLength;
class IPAddressEdit;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;
class SubnetListView;

class SubnetingPanel : public QWidget {
    Q_OBJECT

public:
    SubnetingPanel(PrefixLength& prefixLength, QWidget* parent);

    // New class: refills the prefix list, selects the class's own prefix and recomputes. The
    // list keeps its rows. Run once at start-up.
    void CB_ClassChange();
    // New prefix: the mask and the figures.
    void CB_SubnetMaskChange();
    // Get Subnets may be used while both the address and the mask are not 0.0.0.0.
    void IPAddressChange();
    void SMAddressChange();
    void Button_GetSubnetsClick();
    void Button_SaveSubnetsClick();

    // The main window's save sequence: dialog title, default file name, the file's bytes.
    std::function<void(const QString& title, const QString& fileName, const QByteArray& bytes)>
        SaveReport;

    SubnetFigures Figures;

    QComboBox* CB_Class;
    QComboBox* CB_SubnetMask;
    QLabel* Label_Subnet_IP;
    IPAddressEdit* IPAddress;
    QLabel* Label_Subnet_SM;
    IPAddressEdit* SMAddress;
    LabeledEdit* LE_TotalSubs;
    LabeledEdit* LE_Subs;
    LabeledEdit* LE_TotalHosts;
    LabeledEdit* LE_Hosts;
    QPushButton* Button_GetSubnets;
    QPushButton* Button_SaveSubnets;
    QLabel* Label_Subnets;
    SubnetListView* LV_Subnets;

private:
    PrefixLength& prefixLength_;
};
