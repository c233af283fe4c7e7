#pragma once
// The access point's sections through their real widgets: the view chosen, tabs clicked on the
// bar, combo items chosen from their opened lists, texts typed and Enter pressed as a user does.

#include "devices/access_point/ap_authentication_panel.h"
#include "devices/access_point/ap_encryption_panel.h"
#include "devices/access_point/ap_interfaces_panel.h"
#include "devices/access_point/ap_oth_panel.h"
#include "devices/access_point/ap_ssid_panel.h"
#include "tests/devices/router_sections_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>

class APSections : public RouterSections {
protected:
    void SetUp() override {
        RouterSections::SetUp();
        RunView(form, "AccessPoint1");
    }

    APInterfacesPanel* radios() { return AccessPoint()->Panel_AP_Interfaces; }
    APSSIDPanel* ssids() { return AccessPoint()->Panel_AP_SSID; }
    APAuthenticationPanel* authe() { return AccessPoint()->Panel_AP_Authentication; }
    APEncryptionPanel* encryption() { return AccessPoint()->Panel_AP_Encryption; }
    APOTHPanel* commands() { return AccessPoint()->Panel_AP_OTH; }

    // Opens the combo's list and chooses the item that reads text.
    static void Choose(QComboBox* combo, const QString& text) {
        ASSERT_TRUE(combo->isVisible()) << combo->objectName().toStdString();
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << "no item " << text.toStdString();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible());
        ASSERT_EQ(combo->currentText(), text);
    }
    static void PressEnter(LabeledEdit* edit) {
        edit->Edit()->setFocus();
        QTest::keyClick(edit->Edit(), Qt::Key_Return);
    }
    static QString Label(const LabeledEdit* edit) { return edit->EditLabel()->text(); }

    // SSID rows added on the SSID tab, each checked.
    void AddCheckedSSID(const QString& radio, const QString& ssid,
                        const QString& guest = "guest-mode") {
        ShowTab(1);
        Choose(ssids()->CB_SSID_Interface, radio);
        Retype(ssids()->LE_SSID, ssid);
        Choose(ssids()->CB_Guest, guest);
        Click(ssids()->Button_AddSSID);
        CheckRow(ssids()->LV_SSID, ssids()->LV_SSID->RowCount() - 1);
    }
    void AddSSIDVLAN(const QString& choice, const QString& vlan, bool checked = true) {
        ShowTab(1);
        Choose(ssids()->CB_SSID_VLAN, choice);
        Retype(ssids()->LE_SSID_VLAN, vlan);
        Click(ssids()->Button_AddSSIDVLAN);
        CheckRow(ssids()->LV_SSID_VLANs, ssids()->LV_SSID_VLANs->RowCount() - 1, checked);
    }
    // The access point's lines before the trailer.
    QStringList APLines() {
        const QStringList lines = Preview();
        EXPECT_TRUE(lines.endsWith(" */"));
        return lines.mid(0, lines.size() - 5);
    }
};

inline const QString kRadio0 = QStringLiteral("dot11radio 0 @ 2.4 GHz");
inline const QString kRadio1 = QStringLiteral("dot11radio 1 @ 5 GHz");
