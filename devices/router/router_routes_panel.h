#pragma once
// The router's Routes section: a route type whose preset fills the network and mask edits
// ("Default" also locks them), a gateway that belongs to no preset, and the list of routes.

#include "devices/checked_row.h"
#include "devices/router/route_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class IPAddressEdit;
class QComboBox;
class QLabel;
class QPushButton;

class RouterRoutesPanel : public QWidget {
    Q_OBJECT

public:
    explicit RouterRoutesPanel(QWidget* parent);

    QVector<Checked<RouteRow>> RouteRows() const;

    void CB_SelectRouteChange();
    void Button_AddRouteClick();

    QLabel* Label_Route;
    QComboBox* CB_SelectRoute;
    QLabel* Label_Network;
    IPAddressEdit* IPAddress_Network;
    QLabel* Label_Mask;
    IPAddressEdit* IPAddress_Mask;
    QLabel* Label_Gateway;
    IPAddressEdit* IPAddress_Gateway;
    QPushButton* Button_AddRoute;
    QLabel* Label_Routes;
    CheckedList* LV_Routes;
};
