#pragma once
// The router's ACLs section: the access-list editor (standard, extended and named entries) and
// the access-group editor that binds a list number to an interface and a direction. The
// access-group choices come from other lists: the numbers of the checked entries, refreshed on
// every change of the entry list, and the checked router interfaces, refilled each time the
// section is shown.

#include "devices/checked_row.h"
#include "devices/router/access_group_row.h"
#include "devices/router/acl_entry_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class IPAddressEdit;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;

class RouterACLsPanel : public QWidget {
    Q_OBJECT

public:
    explicit RouterACLsPanel(QWidget* parent);

    // The set-up run each time the section is shown, with the router interface rows: while at
    // least one is checked the interface choice offers the checked ones and shows the first;
    // otherwise it keeps its items and its selection.
    void SetInterfaceChoices(const QVector<Checked<QStringList>>& routerInterfaces);

    QVector<Checked<ACLEntryRow>> ACLEntryRows() const;
    QVector<Checked<AccessGroupRow>> AccessGroupRows() const;

    // The protocol, port and destination controls, each Visible then Enabled.
    void ShowACLExtendedControls(bool show);
    void EnableACLSource(bool enable);
    void EnableACLDest(bool enable);

    void CB_ACLChange();
    void CB_SrcChange();
    void CB_DestChange();
    void LE_ACLNumberChange();
    void Button_AddACLEntryClick();
    void LV_ACLEntriesChange();
    void Button_AddAccessGroupClick();

    QComboBox* CB_ACL;
    LabeledEdit* LE_ACLNumber;
    QComboBox* CB_Access;
    QComboBox* CB_Protocols;
    QComboBox* CB_Src;
    QLabel* Label_ACL_Src_IP;
    IPAddressEdit* ACL_Src_IP;
    QLabel* Label_ACL_Src_SM;
    IPAddressEdit* ACL_Src_SM;
    QComboBox* CB_Equal;
    LabeledEdit* LE_PortApp;
    QComboBox* CB_Dest;
    IPAddressEdit* ACL_Dest_IP;
    IPAddressEdit* ACL_Dest_SM;
    QPushButton* Button_AddACLEntry;
    QLabel* Label_ACLs;
    CheckedList* LV_ACLEntries;
    QComboBox* CB_SelectInterface;
    QComboBox* CB_SelectACL;
    QComboBox* CB_SelectDirection;
    QPushButton* Button_AddAccessGroup;
    QLabel* Label_Interface_Directions;
    CheckedList* LV_AccessGroup;

    // Of the router interface rows at the last set-up.
    int CheckedInterfaceCount = 0;
    bool HasCheckedInterfaces = false;

private:
    void ApplyACLControlStates();
};
