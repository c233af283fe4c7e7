// The access point's Interfaces, SSID, Authentication and Encryption sections through their
// widgets: channel lists and labels per radio, domain and mode, the SSID and VLAN choices, the
// swapped list labels, the key limits and the Enter keys.
#include "tests/devices/ap_sections_fixture.h"

#include "devices/hostname_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace {

// Adds two helpers to the shared fixture, whose radios(), ssids(), authe() and encryption() give
// the panels under test. The tests reach them by tab number: 0 for the interfaces, 1 for the
// SSIDs, 2 for authentication and 4 for encryption.
class APSectionPanels : public APSections {
protected:
    // Both ends are included when the step meets the upper one: Span(36, 64, 4) gives the eight
    // texts 36, 40 and so on to 64.
    QStringList Span(int from, int to, int step) {
        QStringList texts;
        for (int v = from; v <= to; v += step)
            texts << QString::number(v);
        return texts;
    }
    // Tells whether the domain and number controls can be used. A widget counts as visible only if
    // its parents are too, so tab 0 has to be shown before the call.
    bool ChannelControlsShown() {
        APInterfacesPanel* p = radios();
        const QWidget* controls[] = {p->Label_AP_Type, p->CB_Type, p->Label_AP_Number,
                                     p->CB_Number};
        bool shown = true;
        for (const QWidget* w : controls)
            shown = shown && w->isVisible() && w->isEnabled();
        // A second pass is needed because "not all shown" is not the same as "all hidden". With
        // three controls shown and one hidden, both flags end up false and the check fails.
        bool hidden = true;
        for (const QWidget* w : controls)
            hidden = hidden && !w->isVisible() && !w->isEnabled();
        EXPECT_TRUE(shown || hidden) << "the four go together";
        return shown;
    }
};

} // namespace

TEST_F(APSectionPanels, InterfacesStartOnRadioZeroAmericaByNumber) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    EXPECT_EQ(p->size(), QSize(684, 400));
    EXPECT_EQ(Items(p->CB_Dot11_Interface), (QStringList{kRadio0, kRadio1}));
    EXPECT_EQ(Items(p->CB_Antenna), (QStringList{"receive", "transmit"}));
    EXPECT_EQ(Items(p->CB_Direction), (QStringList{"diversity", "left", "right"}));
    EXPECT_EQ(Items(p->CB_Power), (QStringList{"1", "5", "20", "30", "50", "100", "max"}));
    EXPECT_EQ(p->CB_Power->currentText(), "1");
    EXPECT_EQ(Items(p->CB_Channel), (QStringList{"number", "frequency", "least-congested"}));
    EXPECT_EQ(Items(p->CB_Type), (QStringList{"America", "EMEA", "Japan", "Israel", "China"}));
    EXPECT_EQ(p->CB_Type->currentText(), "America");
    EXPECT_EQ(Items(p->CB_Number), Span(1, 11, 1));
    EXPECT_EQ(p->CB_Number->currentText(), "1");
    EXPECT_EQ(p->Label_AP_Number->text(), "Number:");
    EXPECT_TRUE(ChannelControlsShown());
    EXPECT_EQ(p->Image_AP->toolTip(), "Access Point 1200");
    EXPECT_EQ(p->Hostname_AP->geometry(), QRect(12, 10, 330, 24));
    EXPECT_EQ(p->LE_Hostname_AP->objectName(), "LE_Hostname_AP");
    EXPECT_EQ(p->CB_AP_Enable->objectName(), "CB_AP_Enable");
    // The panel's own record of mode and radio has to agree with the first entries of the two
    // boxes from the start, before anything is chosen.
    EXPECT_EQ(p->APChannelMode, "number");
    EXPECT_EQ(p->APRadio, "0");
}

TEST_F(APSectionPanels, ChannelListsAndLabelPerRadioDomainAndMode) {
    struct Case {
        const char* name;
        QString radio, domain, mode;
        QStringList items;
        QString label;
    };
    // By frequency, Japan on radio 0 runs in steps of 5 from 2412 to 2472, which makes 13 entries.
    // 2484 lies outside that step and is added by hand, giving 14 entries, as many as the channels
    // 1 to 14 by number.
    const Case cases[] = {
        {"radio 0 America by frequency", kRadio0, "America", "frequency", Span(2412, 2462, 5),
         "Frequency:"},
        {"radio 0 Japan by frequency", kRadio0, "Japan", "frequency", Span(2412, 2472, 5) << "2484",
         "Frequency:"},
        {"radio 0 Japan by number", kRadio0, "Japan", "number", Span(1, 14, 1), "Number:"},
        {"radio 0 Israel by number", kRadio0, "Israel", "number", Span(3, 9, 1), "Number:"},
        {"radio 0 EMEA by frequency", kRadio0, "EMEA", "frequency", Span(2412, 2472, 5),
         "Frequency:"},
        {"radio 1 America by number", kRadio1, "America", "number", Span(36, 64, 4), "Number:"},
        {"radio 1 Taiwan by frequency", kRadio1, "Taiwan", "frequency", Span(5260, 5320, 20),
         "Frequency:"},
        {"radio 1 Singapore by number", kRadio1, "Singapore", "number", Span(36, 48, 4), "Number:"},
    };
    ShowTab(0);
    APInterfacesPanel* p = radios();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The radio comes first because it decides which domains can be chosen: Taiwan is in the
        // list only on radio 1. The panel is not reset between cases, so each one also starts from
        // the choices the last one left.
        Choose(p->CB_Dot11_Interface, c.radio);
        Choose(p->CB_Channel, c.mode);
        Choose(p->CB_Type, c.domain);
        EXPECT_EQ(Items(p->CB_Number), c.items);
        EXPECT_EQ(p->CB_Number->currentIndex(), 0);
        EXPECT_EQ(p->Label_AP_Number->text(), c.label);
        EXPECT_EQ(p->CB_Type->currentText(), c.domain);
    }
}

TEST_F(APSectionPanels, SwitchingToRadioOneRebuildsDomainsPowerAndChannels) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    // 50 is a level of radio 0 only, so the switch cannot keep it and the box must land on radio
    // 1's first level, 5.
    Choose(p->CB_Power, "50");
    Choose(p->CB_Dot11_Interface, kRadio1);
    EXPECT_EQ(Items(p->CB_Type), (QStringList{"America", "Japan", "Singapore", "Taiwan"}));
    EXPECT_EQ(p->CB_Type->currentText(), "America");
    EXPECT_EQ(Items(p->CB_Power), (QStringList{"5", "10", "20", "40", "max"}));
    EXPECT_EQ(p->CB_Power->currentText(), "5");
    EXPECT_EQ(Items(p->CB_Number), Span(36, 64, 4));
    EXPECT_EQ(p->CB_Number->count(), 8);
}

TEST_F(APSectionPanels, TheDomainStaysWhereTheNewRadioOffersItOtherwiseAmerica) {
    struct Case {
        QString domain;
        QString shownOnRadio1;
        QStringList channelsOnRadio1;
    };
    // Japan and America are offered by both radios and survive the switch. EMEA and China are
    // missing on radio 1, so America takes their place and its channels 36 to 64 are listed.
    const Case cases[] = {
        {"Japan", "Japan", Span(34, 46, 4)},
        {"EMEA", "America", Span(36, 64, 4)},
        {"China", "America", Span(36, 64, 4)},
        {"America", "America", Span(36, 64, 4)},
    };
    ShowTab(0);
    APInterfacesPanel* p = radios();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain.toStdString());
        // The last pass left the panel on radio 1, which does not offer EMEA or China, so radio 0
        // has to come back before the domain is chosen.
        Choose(p->CB_Dot11_Interface, kRadio0);
        Choose(p->CB_Type, c.domain);
        Choose(p->CB_Dot11_Interface, kRadio1);
        EXPECT_EQ(p->CB_Type->currentText(), c.shownOnRadio1);
        EXPECT_EQ(Items(p->CB_Number), c.channelsOnRadio1);
    }
    // And back: Japan on radio 1 is Japan on radio 0, Taiwan becomes America.
    Choose(p->CB_Type, "Japan");
    Choose(p->CB_Dot11_Interface, kRadio0);
    EXPECT_EQ(p->CB_Type->currentText(), "Japan");
    EXPECT_EQ(Items(p->CB_Number), Span(1, 14, 1));
    Choose(p->CB_Dot11_Interface, kRadio1);
    Choose(p->CB_Type, "Taiwan");
    Choose(p->CB_Dot11_Interface, kRadio0);
    EXPECT_EQ(p->CB_Type->currentText(), "America");
    EXPECT_EQ(Items(p->CB_Number), Span(1, 11, 1));
}

TEST_F(APSectionPanels, AModeChangeKeepsTheDomainAndPutsThePowerBackOnItsFirstLevel) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    Choose(p->CB_Type, "EMEA");
    // Set before the mode on purpose: the mode change must throw this level away and go back to 1,
    // while the domain has to stay.
    Choose(p->CB_Power, "100");
    Choose(p->CB_Channel, "frequency");
    EXPECT_EQ(p->CB_Type->currentText(), "EMEA");
    EXPECT_EQ(Items(p->CB_Number), Span(2412, 2472, 5));
    EXPECT_EQ(p->CB_Number->currentText(), "2412");
    EXPECT_EQ(p->CB_Power->currentText(), "1");
    EXPECT_EQ(p->Label_AP_Number->text(), "Frequency:");
    // A domain change keeps the power level.
    Choose(p->CB_Power, "30");
    Choose(p->CB_Type, "Israel");
    EXPECT_EQ(p->CB_Power->currentText(), "30");
    // The mode is still frequency, so Israel's seven channels 3 to 9 appear as 2422 to 2452 in
    // steps of 5.
    EXPECT_EQ(Items(p->CB_Number), Span(2422, 2452, 5));
}

TEST_F(APSectionPanels, ADomainOfTheOtherRadioOnlyFallsBackToAmerica) {
    struct Case {
        QString radio;
        QString domain;
        QString mode;
        QStringList america;
    };
    const Case cases[] = {
        {kRadio1, "EMEA", "number", Span(36, 64, 4)},
        {kRadio1, "EMEA", "frequency", Span(5180, 5320, 20)},
        {kRadio0, "Taiwan", "number", Span(1, 11, 1)},
        {kRadio0, "Taiwan", "frequency", Span(2412, 2462, 5)},
    };
    ShowTab(0);
    APInterfacesPanel* p = radios();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.domain + " " + c.mode).toStdString());
        Choose(p->CB_Dot11_Interface, c.radio);
        // Moves the box off America first, to China on radio 0 or Taiwan on radio 1. Otherwise the
        // fallback could not be told from a box that never changed.
        Choose(p->CB_Type, p->CB_Type->itemText(p->CB_Type->count() - 1));
        // Called directly, since the box does not list a domain its radio lacks and so cannot pass
        // one on. The mode also comes in as an argument, and the mode box itself is not touched.
        p->FillChannelList(c.radio, c.mode, c.domain);
        EXPECT_EQ(p->CB_Type->currentText(), "America");
        EXPECT_EQ(Items(p->CB_Number), c.america);
        EXPECT_EQ(p->CB_Number->currentIndex(), 0);
    }
}

TEST_F(APSectionPanels, LeastCongestedHidesTheChannelControlsAndKeepsTheList) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    Choose(p->CB_Type, "Israel");
    // 7 is not the first entry, so the check below can show that the mode change keeps the list 3
    // to 9 but moves the choice back to 3.
    Choose(p->CB_Number, "7");
    Choose(p->CB_Channel, "least-congested");
    EXPECT_FALSE(ChannelControlsShown());
    EXPECT_EQ(Items(p->CB_Number), Span(3, 9, 1));
    EXPECT_EQ(p->CB_Number->currentText(), "3");
    EXPECT_EQ(p->Label_AP_Number->text(), "Number:");
    // The hidden number box still feeds the row: its current entry, 3, lands in the last cell even
    // though the mode is least-congested.
    Click(p->Button_AddAPInterface);
    EXPECT_EQ(Rows(p->LV_AP_Interfaces),
              QStringList{"[ ] 0|receive|diversity|1|least-congested|3"});

    Choose(p->CB_Channel, "number");
    EXPECT_TRUE(ChannelControlsShown());
    // The domain was hidden but not lost, so both visible modes build their lists for Israel
    // again.
    EXPECT_EQ(p->CB_Type->currentText(), "Israel");
    EXPECT_EQ(Items(p->CB_Number), Span(3, 9, 1));
    Choose(p->CB_Channel, "frequency");
    EXPECT_EQ(Items(p->CB_Number), Span(2422, 2452, 5));
}

TEST_F(APSectionPanels, AddInterfaceAppendsUncheckedRowsDuplicatesIncluded) {
    // The SSID editor last used on radio 0 does not decide the interface row's radio.
    ShowTab(1);
    Retype(ssids()->LE_SSID, "office");
    Click(ssids()->Button_AddSSID);
    ShowTab(0);
    APInterfacesPanel* p = radios();
    Choose(p->CB_Dot11_Interface, kRadio1);
    Choose(p->CB_Antenna, "transmit");
    Choose(p->CB_Direction, "left");
    Choose(p->CB_Channel, "frequency");
    Choose(p->CB_Power, "40"); // after the mode, which resets it
    // The number also has to follow the radio and the mode, because 5240 is in the list only on
    // radio 1 by frequency.
    Choose(p->CB_Number, "5240");
    Click(p->Button_AddAPInterface);
    // The same choices a second time must give a second, equal row: nothing is merged or refused.
    Click(p->Button_AddAPInterface);
    EXPECT_EQ(Rows(p->LV_AP_Interfaces), (QStringList{"[ ] 1|transmit|left|40|frequency|5240",
                                                      "[ ] 1|transmit|left|40|frequency|5240"}));
    EXPECT_EQ(p->LV_AP_Interfaces->model()->headerData(5, Qt::Horizontal).toString(), "Number");
}

TEST_F(APSectionPanels, TheHostnameBoxFollowsItsEdit) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    EXPECT_FALSE(p->CB_AP_Enable->isEnabled());
    Retype(p->LE_Hostname_AP, "AP1");
    EXPECT_TRUE(p->CB_AP_Enable->isEnabled());
    // The box can be clicked only while the edit holds text. Hostname() gives the name once the
    // box is ticked, and gives nothing after the edit is emptied, without a further click on the
    // box.
    Click(p->CB_AP_Enable);
    EXPECT_EQ(p->Hostname(), std::optional<QString>("AP1"));
    Retype(p->LE_Hostname_AP, "");
    EXPECT_FALSE(p->CB_AP_Enable->isEnabled());
    EXPECT_EQ(p->Hostname(), std::nullopt);
}

TEST_F(APSectionPanels, TypingAnSSIDEnablesItsButtonAndEnterAddsOnlyThen) {
    ShowTab(1);
    APSSIDPanel* p = ssids();
    EXPECT_FALSE(p->Button_AddSSID->isEnabled());
    EXPECT_FALSE(p->Button_AddSSIDVLAN->isEnabled());
    Type(p->LE_SSID->Edit(), "x");
    EXPECT_TRUE(p->Button_AddSSID->isEnabled());
    // Enter does what the button does. The other two cells come from the first entries of their
    // boxes, radio 0 and guest-mode.
    PressEnter(p->LE_SSID);
    EXPECT_EQ(Rows(p->LV_SSID), QStringList{"[ ] 0|x|guest-mode"});
    EXPECT_EQ(p->LE_SSID->text(), "x") << "the edit keeps its text";
    Retype(p->LE_SSID, "");
    EXPECT_FALSE(p->Button_AddSSID->isEnabled());
    // With the edit empty, Enter has to be as dead as the disabled button, so the count stays at
    // the one row added above.
    PressEnter(p->LE_SSID);
    EXPECT_EQ(p->LV_SSID->RowCount(), 1);

    Type(p->LE_SSID_VLAN->Edit(), "7");
    EXPECT_TRUE(p->Button_AddSSIDVLAN->isEnabled());
    // Typing enabled the button, and emptying the edit must block Enter again, so no VLAN row
    // appears.
    Retype(p->LE_SSID_VLAN, "");
    PressEnter(p->LE_SSID_VLAN);
    EXPECT_EQ(p->LV_SSID_VLANs->RowCount(), 0);
}

TEST_F(APSectionPanels, SSIDChoicesFollowTheCheckedRows) {
    ShowTab(1);
    APSSIDPanel* p = ssids();
    Choose(p->CB_SSID_Interface, kRadio0);
    Retype(p->LE_SSID, "office");
    Click(p->Button_AddSSID);
    Choose(p->CB_SSID_Interface, kRadio1);
    Retype(p->LE_SSID, "guest");
    Choose(p->CB_Guest, "ip proxy-mobile");
    Click(p->Button_AddSSID);
    EXPECT_EQ(Rows(p->LV_SSID),
              (QStringList{"[ ] 0|office|guest-mode", "[ ] 1|guest|ip proxy-mobile"}));
    // Unchecked rows offer nothing.
    EXPECT_EQ(p->CB_SSID_VLAN->count(), 0);
    EXPECT_EQ(authe()->CB_AP_Authe_Interfaces->count(), 0);
    // isEnabledTo looks no further up than the panel itself. The answer therefore depends on the
    // button and not on the state of the widgets around the panel, which is not the one on show
    // here.
    EXPECT_FALSE(authe()->Button_AddAuthentication->isEnabledTo(authe()));

    // Row 1 is checked before row 0, yet the choices must come in row order. The refill also moves
    // the current entry to the first one, "0 - office", although "1 - guest" was the only choice
    // for a moment.
    CheckRow(p->LV_SSID, 1);
    CheckRow(p->LV_SSID, 0);
    const QStringList both{"0 - office", "1 - guest"};
    EXPECT_EQ(Items(p->CB_SSID_VLAN), both);
    EXPECT_EQ(p->CB_SSID_VLAN->currentText(), "0 - office");
    EXPECT_EQ(Items(authe()->CB_AP_Authe_Interfaces), both);
    EXPECT_EQ(authe()->CB_AP_Authe_Interfaces->currentText(), "0 - office");
    EXPECT_TRUE(authe()->Button_AddAuthentication->isEnabledTo(authe()));

    // Unchecking every row has to empty both choices and disable the authentication button, just
    // as if no SSID had been added.
    Click(p->Button_SSID_UncheckAll);
    EXPECT_EQ(p->CB_SSID_VLAN->count(), 0);
    EXPECT_EQ(authe()->CB_AP_Authe_Interfaces->count(), 0);
    EXPECT_FALSE(authe()->Button_AddAuthentication->isEnabledTo(authe()));

    Click(p->Button_SSID_CheckAll);
    EXPECT_EQ(Items(authe()->CB_AP_Authe_Interfaces), both);
}

TEST_F(APSectionPanels, DeletingAnSSIDRowRefreshesBothChoicesAtOnce) {
    AddCheckedSSID(kRadio0, "office");
    AddCheckedSSID(kRadio1, "guest");
    APSSIDPanel* p = ssids();
    p->LV_SSID->SelectRow(0);
    // Goes through the menu's own action. The checks follow with no tab change or click in
    // between, so the deletion itself must refresh the SSID tab and the authentication tab.
    p->LV_SSID->DeleteItem()->trigger();
    EXPECT_EQ(Items(p->CB_SSID_VLAN), QStringList{"1 - guest"});
    EXPECT_EQ(Items(authe()->CB_AP_Authe_Interfaces), QStringList{"1 - guest"});
    EXPECT_TRUE(authe()->Button_AddAuthentication->isEnabledTo(authe()));
    // The remaining row has moved up to index 0. Deleting it leaves no checked SSID, which must
    // disable the button on the other panel.
    p->LV_SSID->SelectRow(0);
    p->LV_SSID->DeleteItem()->trigger();
    EXPECT_EQ(p->CB_SSID_VLAN->count(), 0);
    EXPECT_EQ(authe()->CB_AP_Authe_Interfaces->count(), 0);
    EXPECT_FALSE(authe()->Button_AddAuthentication->isEnabledTo(authe()));
}

TEST_F(APSectionPanels, AnSSIDHoldingItsSeparatorComesBackWhole) {
    AddCheckedSSID(kRadio1, "a - b");
    // The choice text is the radio, " - " and the SSID, and here the SSID holds " - " too. Only
    // the first separator may split it: "1 - a - b" gives 1 and "a - b". A split at each one would
    // lose the "b".
    AddSSIDVLAN("1 - a - b", "30");
    EXPECT_EQ(Rows(ssids()->LV_SSID_VLANs), QStringList{"[x] 1|a - b|30"});
}

TEST_F(APSectionPanels, AddVLANWithoutAChoiceGivesEmptyCells) {
    ShowTab(1);
    // This button depends on the VLAN text alone, so a row can be added while the SSID choice is
    // empty. Its radio and SSID cells then stay empty as well.
    Retype(ssids()->LE_SSID_VLAN, "5");
    Click(ssids()->Button_AddSSIDVLAN);
    EXPECT_EQ(Rows(ssids()->LV_SSID_VLANs), QStringList{"[ ] ||5"});
}

TEST_F(APSectionPanels, NetworkEAPSwapsTheListLabelsNotTheCells) {
    AddCheckedSSID(kRadio0, "office");
    ShowTab(2);
    APAuthenticationPanel* p = authe();
    // The entries begin with a space, which Choose needs in full, while the rows expected below
    // hold the words without it.
    EXPECT_EQ(Items(p->CB_AP_Authentication), (QStringList{" open", " network-eap", " shared"}));
    EXPECT_EQ(Label(p->LE_AP_MACList), "MAC List:");
    EXPECT_EQ(Label(p->LE_AP_EAPList), "EAP List:");
    Choose(p->CB_AP_Authentication, " network-eap");
    EXPECT_EQ(Label(p->LE_AP_MACList), "EAP List:");
    EXPECT_EQ(Label(p->LE_AP_EAPList), "MAC List:");
    // A cell follows its edit and not the label shown. "eaps" is typed under the label "EAP List:"
    // but lands in the column headed "MAC List", which keeps its heading.
    Retype(p->LE_AP_MACList, "eaps");
    Retype(p->LE_AP_EAPList, "macs");
    Click(p->Button_AddAuthentication);
    Choose(p->CB_AP_Authentication, " shared");
    EXPECT_EQ(Label(p->LE_AP_MACList), "MAC List:");
    EXPECT_EQ(Label(p->LE_AP_EAPList), "EAP List:");
    EXPECT_EQ(p->LE_AP_MACList->text(), "eaps") << "texts stay";
    // The same two texts now go out under the normal labels, and their cells are in the same order
    // as in the first row.
    Click(p->Button_AddAuthentication);
    EXPECT_EQ(Rows(p->LV_AP_Authe_Interfaces),
              (QStringList{"[ ] 0|office|network-eap|eaps|macs", "[ ] 0|office|shared|eaps|macs"}));
    EXPECT_EQ(p->LV_AP_Authe_Interfaces->model()->headerData(3, Qt::Horizontal).toString(),
              "MAC List");
}

TEST_F(APSectionPanels, EnterInTheFirstListEditAddsOnlyWithACheckedSSID) {
    ShowTab(2);
    APAuthenticationPanel* p = authe();
    Retype(p->LE_AP_MACList, "macs");
    // Text alone is not enough here, unlike on the SSID tab: without a checked SSID, Enter adds
    // nothing.
    PressEnter(p->LE_AP_MACList);
    EXPECT_EQ(p->LV_AP_Authe_Interfaces->RowCount(), 0);
    AddCheckedSSID(kRadio1, "guest");
    // The tab is shown again because the SSID was added in between. The text typed before is still
    // in the edit and fills the new row.
    ShowTab(2);
    PressEnter(p->LE_AP_MACList);
    EXPECT_EQ(Rows(p->LV_AP_Authe_Interfaces), QStringList{"[ ] 1|guest|open|macs|"});
    PressEnter(p->LE_AP_EAPList);
    EXPECT_EQ(p->LV_AP_Authe_Interfaces->RowCount(), 1) << "the second edit has no Enter";
}

TEST_F(APSectionPanels, EncryptionVLANChoicesPerRadioWithDuplicates) {
    AddCheckedSSID(kRadio0, "office");
    AddCheckedSSID(kRadio1, "guest");
    AddSSIDVLAN("0 - office", "10");
    AddSSIDVLAN("1 - guest", "20");
    AddSSIDVLAN("0 - office", "10");
    // The last argument leaves this row unchecked, so 30 is not offered. Of the checked rows, the
    // two with 10 belong to radio 0 and the one with 20 to radio 1, and the repeated 10 is listed
    // twice.
    AddSSIDVLAN("0 - office", "30", false);
    // Must come after the rows are added, since the VLAN choices are filled when this tab is
    // shown.
    ShowTab(4);
    APEncryptionPanel* p = encryption();
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN), (QStringList{"10", "10"}));
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN2), (QStringList{"10", "10"}));
    EXPECT_EQ(p->CB_AP_Encryption_VLAN->currentIndex(), 0);
    EXPECT_EQ(p->CB_AP_Encryption_VLAN2->currentIndex(), 0);
    EXPECT_EQ(p->APRadio, "0");
    Choose(p->CB_AP_Encryption_Interface, kRadio1);
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN), QStringList{"20"});
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN2), QStringList{"20"});
    EXPECT_EQ(p->APRadio, "1");
}

TEST_F(APSectionPanels, EncryptionVLANsAreRefreshedOnlyWhenTheTabIsShown) {
    AddCheckedSSID(kRadio0, "office");
    AddSSIDVLAN("0 - office", "10");
    AddSSIDVLAN("0 - office", "11");
    ShowTab(4);
    APEncryptionPanel* p = encryption();
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN), (QStringList{"10", "11"}));
    // Meanwhile on the SSID tab: a row deleted, another added.
    ShowTab(1);
    // Row 0 is the VLAN 10. With 12 added after it, the rows hold 11 and 12, but the boxes go on
    // listing 10 and 11 until the encryption tab is shown again.
    ssids()->LV_SSID_VLANs->SelectRow(0);
    ssids()->LV_SSID_VLANs->DeleteItem()->trigger();
    AddSSIDVLAN("0 - office", "12");
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN), (QStringList{"10", "11"}));
    ShowTab(4);
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN), (QStringList{"11", "12"}));
    EXPECT_EQ(Items(p->CB_AP_Encryption_VLAN2), (QStringList{"11", "12"}));
}

TEST_F(APSectionPanels, KeySizeSetsTheLimitAndTheLabelAndLeavesTheKey) {
    ShowTab(4);
    APEncryptionPanel* p = encryption();
    LabeledEdit* key = p->LE_AP_Encryption_EncryptionKey;
    EXPECT_EQ(key->text(), "d4c7e2f90b");
    // At the start the label is padded with spaces and names no length. The number of characters
    // appears once a size is chosen, even when that size is 40bit again.
    EXPECT_EQ(Label(key), "Encryption Key:" + QString(53, ' '));
    EXPECT_EQ(p->CB_AP_Encryption_Size->currentText(), "40bit");
    // The key already fills the ten characters of 40bit, so nothing more fits.
    Type(key->Edit(), "ff");
    EXPECT_EQ(key->text(), "d4c7e2f90b") << "ten characters at most";

    Choose(p->CB_AP_Encryption_Size, "128bit");
    EXPECT_EQ(Label(key), "Encryption Key (32 chars):");
    const QString key32 = "0123456789abcdef0123456789abcdef";
    // 34 characters are typed and the limit of 32 cuts off the last two.
    Retype(key->Edit(), key32 + "99");
    EXPECT_EQ(key->text(), key32);

    Choose(p->CB_AP_Encryption_Size, "40bit");
    EXPECT_EQ(Label(key), "Encryption Key (10 chars):");
    EXPECT_EQ(key->text(), key32) << "the text already there is not touched";
    // The lower limit acts on new typing: of these 13 characters the first ten stay.
    Retype(key->Edit(), "0123456789abc");
    EXPECT_EQ(key->text(), "0123456789");
}

TEST_F(APSectionPanels, TheKeyIsMaskedExceptWhileEdited) {
    ShowTab(4);
    QLineEdit* key = encryption()->LE_AP_Encryption_EncryptionKey->Edit();
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // Focus alone switches the display. Showing the tab first matters, since a hidden widget does
    // not take the focus.
    key->setFocus();
    EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
    encryption()->LE_AP_Encryption_Change->Edit()->setFocus();
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // Echo mode changes only what is drawn, so text() gives the real characters even while the
    // edit is masked.
    EXPECT_EQ(key->text(), "d4c7e2f90b");
}

TEST_F(APSectionPanels, KeyAndBroadcastRowsWithEmptyChoicesAndTheTransmitBox) {
    ShowTab(4);
    APEncryptionPanel* p = encryption();
    EXPECT_TRUE(p->Button_AddSeconds->isEnabled());
    EXPECT_TRUE(p->Button_AddEncryptionKey->isEnabled());
    // Unlike on the other tabs, both buttons work from the start. With no VLAN to choose and no
    // seconds typed, the row still appears, with only the radio filled in.
    PressEnter(p->LE_AP_Encryption_Change);
    EXPECT_EQ(Rows(p->LV_AP_BroadcastKey), QStringList{"[ ] 0||"});
    Retype(p->LE_AP_Encryption_Change, "300");
    PressEnter(p->LE_AP_Encryption_Change);
    EXPECT_EQ(p->LV_AP_BroadcastKey->RowCells(1), (QStringList{"0", "", "300"}));

    Choose(p->CB_AP_Encryption_Key, "3");
    Click(p->Button_AddEncryptionKey);
    // Ticking the box sets APTransmitKey, which fills the last cell of rows added from then on.
    // The row added before keeps its empty cell.
    Click(p->CB_AP_Encryption_TransmitKey);
    EXPECT_TRUE(p->APTransmitKey);
    Click(p->Button_AddEncryptionKey);
    EXPECT_EQ(Rows(p->LV_AP_Encryption), (QStringList{"[ ] 0||3|40bit|d4c7e2f90b|",
                                                      "[ ] 0||3|40bit|d4c7e2f90b|transmit-key"}));
}

TEST_F(APSectionPanels, NoLineBreakEntersAnEdit) {
    ShowTab(1);
    QLineEdit* ssid = ssids()->LE_SSID->Edit();
    Retype(ssid, "XZ");
    // The paste goes between X and Z, which shows that the text on both sides survives. The
    // carriage return and line feed together become one space, not two.
    ssid->setCursorPosition(1);
    QApplication::clipboard()->setText("ab\r\ncd");
    QTest::keyClick(ssid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ssid->text(), "Xab cdZ");
    // Text set by code takes another way in than typing or pasting, so it is checked on its own.
    ssids()->LE_SSID_VLAN->setText("10\n20");
    EXPECT_EQ(ssids()->LE_SSID_VLAN->text(), "10 20");
    Click(ssids()->Button_AddSSID);
    EXPECT_EQ(ssids()->LV_SSID->RowCells(0).value(1), "Xab cdZ");

    ShowTab(0);
    // Tabs are replaced too: the tab and the line feed each turn into one space.
    radios()->LE_Hostname_AP->setText("AP\t1\nrest");
    EXPECT_EQ(radios()->LE_Hostname_AP->text(), "AP 1 rest");
}

TEST_F(APSectionPanels, DeleteCheckAllAndUncheckAllOnTheFiveLists) {
    struct Case {
        const char* list;
        int tab;
        CheckedList* view;
        QPushButton* add;
        const char* menu;
        const char* item;
        const char* caption;
        QPushButton* checkAll;
        QPushButton* uncheckAll;
    };
    APInterfacesPanel* r = radios();
    APSSIDPanel* s = ssids();
    APAuthenticationPanel* a = authe();
    APEncryptionPanel* e = encryption();
    // The authentication list's add button works only while an SSID is checked, and the VLAN
    // list's button needs the text set two lines further down.
    AddCheckedSSID(kRadio0, "office");
    ShowTab(1);
    Retype(s->LE_SSID_VLAN, "1");
    // LV_SSID has to stay last. Its pass unchecks every SSID, which would disable the add button
    // that the authentication case depends on.
    const Case cases[] = {
        {"LV_AP_Interfaces", 0, r->LV_AP_Interfaces, r->Button_AddAPInterface, "PM_AP_Interfaces",
         "DeleteInterfaceEntry1", "Delete Interface Entry", r->Button_AP_Interfaces_CheckAll,
         r->Button_AP_Interfaces_UncheckAll},
        {"LV_SSID_VLANs", 1, s->LV_SSID_VLANs, s->Button_AddSSIDVLAN, "PM_AP_VLANs",
         "DeleteVLANEntry2", "Delete VLAN Entry", s->Button_SSID_VLANs_CheckAll,
         s->Button_SSID_VLANs_UncheckAll},
        {"LV_AP_Authe_Interfaces", 2, a->LV_AP_Authe_Interfaces, a->Button_AddAuthentication,
         "PM_AP_Authentication", "DeleteEntry3", "Delete Entry", a->Button_CheckAll_Authe,
         a->Button_UncheckAll_Authe},
        {"LV_AP_BroadcastKey", 4, e->LV_AP_BroadcastKey, e->Button_AddSeconds, "PM_AP_Seconds",
         "DeleteEntry2", "Delete Entry", e->Button_AP_Encryption_CheckAll,
         e->Button_AP_Encryption_UncheckAll},
        {"LV_AP_Encryption", 4, e->LV_AP_Encryption, e->Button_AddEncryptionKey, "PM_AP_Encryption",
         "DeleteEncryptionEntry1", "Delete Encryption Entry", e->Button_AP_Encryption_CheckAll2,
         e->Button_AP_Encryption_UncheckAll2},
        {"LV_SSID", 1, s->LV_SSID, s->Button_AddSSID, "PM_AP_SSIDs", "DeleteSSIDEntry1",
         "Delete SSID Entry", s->Button_SSID_CheckAll, s->Button_SSID_UncheckAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ShowTab(c.tab);
        EXPECT_EQ(c.view->objectName(), c.list);
        // Fills up to three rows whatever the list holds already: LV_SSID starts with one. The
        // loop ends only if the add button is enabled, because clicks on a disabled button add
        // nothing.
        while (c.view->RowCount() < 3)
            Click(c.add);
        CheckRow(c.view, 0, false);
        // Only the middle row is checked. Once row 0 is deleted it becomes row 0 and must still be
        // checked, which shows that the mark moves with its row.
        CheckRow(c.view, 1);
        CheckRow(c.view, 2, false);
        QAction* del = c.view->DeleteItem();
        ASSERT_NE(del, nullptr);
        EXPECT_EQ(c.view->PopupMenu()->objectName(), c.menu);
        EXPECT_EQ(del->objectName(), c.item);
        EXPECT_EQ(del->text(), c.caption);
        c.view->clearSelection();
        EXPECT_FALSE(del->isEnabled());
        // The list of warnings is shared by all cases, so it is emptied to leave just the one from
        // this call.
        desktop.warnings.clear();
        // The menu entry is disabled without a selection, so the method is called directly to
        // reach its warning. It must leave all three rows in place.
        c.view->DeleteSelectedRow();
        EXPECT_EQ(desktop.warnings, QStringList{"You MUST select an entry to delete it !"});
        EXPECT_EQ(c.view->RowCount(), 3);
        c.view->SelectRow(0);
        del->trigger();
        // Stops the test if the deletion failed, as the checks below count on two rows.
        ASSERT_EQ(c.view->RowCount(), 2);
        EXPECT_TRUE(c.view->IsChecked(0));
        Click(c.checkAll);
        EXPECT_EQ(c.view->CheckedRows().size(), 2);
        Click(c.uncheckAll);
        EXPECT_TRUE(c.view->CheckedRows().isEmpty());
    }
}

TEST_F(APSectionPanels, SSIDAuthenticationAndEncryptionStartStates) {
    APSSIDPanel* s = ssids();
    APAuthenticationPanel* a = authe();
    APEncryptionPanel* e = encryption();
    // The casts give the braced list a single element type. The three panels are of different
    // classes, and the loop could not deduce one from their pointers.
    for (const QWidget* panel :
         {static_cast<QWidget*>(s), static_cast<QWidget*>(a), static_cast<QWidget*>(e)})
        EXPECT_EQ(panel->size(), QSize(684, 400)) << panel->objectName().toStdString();
    EXPECT_EQ(Label(s->LE_SSID), "SSID:" + QString(21, ' '));
    EXPECT_EQ(Items(s->CB_SSID_Interface), (QStringList{kRadio0, kRadio1}));
    EXPECT_EQ(Items(s->CB_Guest),
              (QStringList{"guest-mode", "no guest-mode", "ip proxy-mobile", "no proxy-mobile"}));
    // No tab is shown in this test, so the buttons are asked only for their state within their own
    // panel.
    EXPECT_FALSE(s->Button_AddSSID->isEnabledTo(s));
    EXPECT_FALSE(s->Button_AddSSIDVLAN->isEnabledTo(s));
    EXPECT_FALSE(a->Button_AddAuthentication->isEnabledTo(a));
    EXPECT_TRUE(e->Button_AddSeconds->isEnabledTo(e));
    EXPECT_TRUE(e->Button_AddEncryptionKey->isEnabledTo(e));
    for (const QComboBox* combo : {s->CB_SSID_VLAN, a->CB_AP_Authe_Interfaces,
                                   e->CB_AP_Encryption_VLAN, e->CB_AP_Encryption_VLAN2})
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(a->CB_AP_Authentication->currentText(), " open");
    EXPECT_EQ(Items(e->CB_AP_Encryption_Key), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Items(e->CB_AP_Encryption_Size), (QStringList{"40bit", "128bit"}));
    // The limit of 10 belongs to 40bit, the first entry of the size box.
    EXPECT_EQ(e->KeyLimit(), 10);
    EXPECT_FALSE(e->CB_AP_Encryption_TransmitKey->isChecked());
    EXPECT_FALSE(e->APTransmitKey);
    // The column for the transmit-key mark has no heading, and neither has the guest mode column
    // of the SSID list.
    EXPECT_EQ(e->LV_AP_Encryption->model()->headerData(5, Qt::Horizontal).toString(), "");
    EXPECT_EQ(s->LV_SSID->model()->headerData(2, Qt::Horizontal).toString(), "");
}
