#pragma once
// The fixed-prefix subnet panel: like the subnetting calculator it lists the equal subnets of
// a class network for one prefix, but shows only the usable subnet and host counts and has no
// mask, totals or report. Its view command is bound to a hidden, disabled menu item, so only
// code reaches it. It keeps its own figures, taken from what its own combos show.

#include "calculators/subnet_figures.h"

#include <QWidget>

struct PrefixLength;
class IPAddressEdit;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;
class SubnetListView;

class VLSMPanel : public QWidget {
    Q_OBJECT

public:
    VLSMPanel(PrefixLength& prefixLength, QWidget* parent);

    void CB_VLSM_ClassChange();
    void CB_VLSM_SubnetMaskChange();
    void Button_VLSM_GetSubnetsClick();

    SubnetFigures Figures;

    QLabel* Label_VLSM;
    QComboBox* CB_VLSM_Class;
    QComboBox* CB_VLSM_SubnetMask;
    QLabel* Label_VLSM_IP;
    IPAddressEdit* IPAddress_VLSM;
    QPushButton* Button_VLSM_GetSubnets;
    LabeledEdit* LabeledEdit1;
    LabeledEdit* LabeledEdit2;
    SubnetListView* LV_VLSM;

private:
    PrefixLength& prefixLength_;
};
