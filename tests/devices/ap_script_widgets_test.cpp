// The access point script as the preview shows it and as Save writes it, every row entered
// through the sections' widgets.
#include "devices/hostname_controls.h"
#include "devices/oth_commands.h"
#include "tests/devices/ap_sections_fixture.h"

namespace {

// The helpers bring their own tab to the front before touching it, so a test can call them in
// whatever order it likes. They change only the controls they name, and the rest of a panel keeps
// what earlier calls left there. The radio and authentication helpers also check the row they add;
// AddCommand leaves that to the test, because an unchecked row writes nothing to the script.
class APScriptThroughWidgets : public APSections {
protected:
    // Adds a radio row on the Interfaces tab and checks it.
    void AddCheckedRadio(const QString& radio, const QString& mode, const QString& channel,
                         const QString& power) {
        ShowTab(0);
        APInterfacesPanel* p = radios();
        // A failed ASSERT inside Choose returns from Choose alone, and the remaining steps here
        // still run. When several failures are reported, the first one is the cause.
        Choose(p->CB_Dot11_Interface, radio);
        Choose(p->CB_Channel, mode);
        Choose(p->CB_Power, power);
        // With "least-congested" the script line carries the mode itself and no number, so callers
        // pass an empty channel. Choose would look that text up in the combo's list and fail.
        if (mode != "least-congested")
            Choose(p->CB_Number, channel);
        Click(p->Button_AddAPInterface);
        // The count is read after the click, so RowCount() - 1 is the appended row. The same holds
        // in the authentication helper.
        CheckRow(p->LV_AP_Interfaces, p->LV_AP_Interfaces->RowCount() - 1);
    }
    void AddCheckedAuthentication(const QString& choice, const QString& mode, const QString& first,
                                  const QString& second) {
        ShowTab(2);
        APAuthenticationPanel* p = authe();
        Choose(p->CB_AP_Authe_Interfaces, choice);
        Choose(p->CB_AP_Authentication, mode);
        // Both lists are retyped even when empty. Otherwise a second row would inherit the texts
        // of the first, as in the network-eap test, where two rows follow each other with
        // different lists.
        Retype(p->LE_AP_MACList, first);
        Retype(p->LE_AP_EAPList, second);
        Click(p->Button_AddAuthentication);
        CheckRow(p->LV_AP_Authe_Interfaces, p->LV_AP_Authe_Interfaces->RowCount() - 1);
    }
    void AddCommand(const QString& item) {
        ShowTab(5);
        Choose(commands()->CB_AP_OTH_Commands, item);
        Click(commands()->Button_AddAPOTHCommands);
    }
    // Taking the item from the program's own list gives the choice and the expected line the same
    // characters, blanks included. The position depends on the order of that list: an item
    // inserted before index 10 changes which command the tests choose.
    static QString ProxyMobileWithTail() { return APOTHCommandItems().at(10); }
};

} // namespace

// Radio 0 and the "number" mode are not chosen here, so the test also pins the panel's starting
// choices. Preview is called instead of APLines because the trailer is compared too.
TEST_F(APScriptThroughWidgets, WorkedExampleGivesItsElevenLinesBeforeTheTrailer) {
    ShowTab(0);
    APInterfacesPanel* p = radios();
    Choose(p->CB_Power, "20");
    Choose(p->CB_Number, "6");
    Click(p->Button_AddAPInterface);
    CheckRow(p->LV_AP_Interfaces, 0);
    const QStringList lines = Preview();
    EXPECT_EQ(lines.mid(0, lines.size() - 5),
              (QStringList{"enable", "configure terminal", " ", "   #     Interface Dot11Radio 0",
                           "   interface dot11radio 0", "      antenna receive diversity",
                           "      channel 6", "      power local 20", "   exit", "exit", " "}));
    // The trailer is five lines: two blanks and a three-line comment. APLines cuts off the same
    // five, so a trailer of another length would shift what the other tests compare.
    EXPECT_EQ(lines.mid(lines.size() - 5),
              (QStringList{" ", " ", "/**", " *\t\tconfiguration provided by Veyo NOSKA QTV v.5",
                           " */"}));
}

TEST_F(APScriptThroughWidgets, UncheckedRowsGiveNoLines) {
    ShowTab(0);
    Click(radios()->Button_AddAPInterface);
    ShowTab(1);
    Retype(ssids()->LE_SSID, "office");
    Click(ssids()->Button_AddSSID);
    ShowTab(4);
    Click(encryption()->Button_AddSeconds);
    Click(encryption()->Button_AddEncryptionKey);
    AddCommand("show led flash");
    // Five rows went into five lists and none was checked, which leaves the bare frame. A section
    // that ignored its check marks would put a block before "exit", or a command after the last "
    // ".
    EXPECT_EQ(APLines(), (QStringList{"enable", "configure terminal", "exit", " "}));
}

TEST_F(APScriptThroughWidgets, HostnameComesRightAfterConfigureTerminal) {
    ShowTab(0);
    Retype(radios()->LE_Hostname_AP, "AP1");
    Click(radios()->CB_AP_Enable);
    AddCheckedRadio(kRadio0, "number", "1", "1");
    const QStringList lines = APLines();
    // The " " at index 3 opens the first radio block. Without a hostname it would stand at index
    // 2, directly after "configure terminal".
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"enable", "configure terminal", "   hostname AP1", " ",
                                            "   #     Interface Dot11Radio 0"}));
}

// Radio 1 is added first and its block comes first, so blocks follow the rows and not the radio
// numbers. The "frequency" mode writes its value just as "number" does: 2437 gives "channel 2437".
TEST_F(APScriptThroughWidgets, LeastCongestedAndRadioOrder) {
    AddCheckedRadio(kRadio1, "least-congested", "", "max");
    AddCheckedRadio(kRadio0, "frequency", "2437", "5");
    EXPECT_EQ(APLines(),
              (QStringList{"enable", "configure terminal", " ", "   #     Interface Dot11Radio 1",
                           "   interface dot11radio 1", "      antenna receive diversity",
                           "      channel least-congested", "      power local max", "   exit", " ",
                           "   #     Interface Dot11Radio 0", "   interface dot11radio 0",
                           "      antenna receive diversity", "      channel 2437",
                           "      power local 5", "   exit", "exit", " "}));
}

// The blank before each list is written even when the list is empty. An empty first list alone
// gives "network-eap " with a trailing blank; with "macs" as the second it gives two blanks,
// "network-eap  mac-address macs".
TEST_F(APScriptThroughWidgets, NetworkEAPWithAnEmptyFirstList) {
    AddCheckedSSID(kRadio0, "office");
    AddCheckedAuthentication("0 - office", " network-eap", "", "");
    AddCheckedAuthentication("0 - office", " network-eap", "", "macs");
    const QStringList lines = APLines();
    EXPECT_TRUE(InOrder(lines, {"      ssid office", "         authentication network-eap ",
                                "      ssid office",
                                "         authentication network-eap  mac-address macs"}));
}

// No VLAN was entered, so "vlan " and " key 1" meet with two blanks between them. The blank before
// "transmit-key" also stays when that word is absent, which is the one difference between these
// two rows.
TEST_F(APScriptThroughWidgets, EncryptionLineEndsInABlankOrInTransmitKey) {
    ShowTab(4);
    APEncryptionPanel* p = encryption();
    Click(p->Button_AddEncryptionKey);
    Click(p->CB_AP_Encryption_TransmitKey);
    Click(p->Button_AddEncryptionKey);
    Click(p->Button_AP_Encryption_CheckAll2);
    const QStringList lines = APLines();
    EXPECT_TRUE(
        InOrder(lines, {"      encryption vlan  key 1 size 40bit d4c7e2f90b ",
                        "      encryption vlan  key 1 size 40bit d4c7e2f90b transmit-key"}));
}

// A " " follows a checked command unless it sits in the last row of the list, whether or not that
// last row is checked. With rows 0 and 1 of three checked, "show led flash" is still followed by a
// blank.
TEST_F(APScriptThroughWidgets, CommandSeparatorsFollowTheListsLastRowAndTailsStay) {
    AddCommand(ProxyMobileWithTail());
    AddCommand("show led flash");
    AddCommand("show dot11 associations");
    CheckRow(commands()->LV_AP_OTH, 0);
    CheckRow(commands()->LV_AP_OTH, 1);
    QStringList lines = APLines();
    EXPECT_EQ(lines.mid(2),
              (QStringList{"exit", " ", ProxyMobileWithTail(), " ", "show led flash", " "}));
    // Now the last row is written too, and it ends the lines without a separator of its own.
    CheckRow(commands()->LV_AP_OTH, 2);
    lines = APLines();
    EXPECT_EQ(lines.mid(2), (QStringList{"exit", " ", ProxyMobileWithTail(), " ", "show led flash",
                                         " ", "show dot11 associations"}));
}

TEST_F(APScriptThroughWidgets, AWholeAccessPointPreviewedAndSaved) {
    ShowTab(0);
    Retype(radios()->LE_Hostname_AP, "AP-Hall");
    Click(radios()->CB_AP_Enable);
    AddCheckedRadio(kRadio0, "number", "6", "20");
    AddCheckedRadio(kRadio1, "frequency", "5200", "40");

    AddCheckedSSID(kRadio0, "office", "no guest-mode");
    AddCheckedSSID(kRadio1, "guest", "guest-mode");
    AddSSIDVLAN("0 - office", "10");
    AddSSIDVLAN("1 - guest", "20");
    AddCheckedAuthentication("0 - office", " open", "macs", "");
    AddCheckedAuthentication("1 - guest", " network-eap", "eaps", "macs2");

    ShowTab(4);
    APEncryptionPanel* e = encryption();
    // The VLAN choice offers only the VLANs of the chosen interface: 10 belongs to "0 - office"
    // and 20 to "1 - guest". The broadcast key is added while radio 0 is still chosen, so its line
    // says vlan 10.
    ASSERT_EQ(Items(e->CB_AP_Encryption_VLAN), QStringList{"10"});
    Retype(e->LE_AP_Encryption_Change, "300");
    Click(e->Button_AddSeconds);
    CheckRow(e->LV_AP_BroadcastKey, 0);
    // Changing the interface also changes the VLAN choice. No VLAN is picked afterwards, yet the
    // encryption line reads "vlan 20".
    Choose(e->CB_AP_Encryption_Interface, kRadio1);
    Choose(e->CB_AP_Encryption_Key, "2");
    Choose(e->CB_AP_Encryption_Size, "128bit");
    const QString key = "0123456789abcdef0123456789";
    Retype(e->LE_AP_Encryption_EncryptionKey->Edit(), key);
    Click(e->CB_AP_Encryption_TransmitKey);
    Click(e->Button_AddEncryptionKey);
    CheckRow(e->LV_AP_Encryption, 0);

    AddCommand("show dot11 associations");
    AddCommand(ProxyMobileWithTail());
    Click(commands()->Button_CheckAll_AP_OTH);

    const QStringList lines = Preview();
    // Blocks are grouped by section and not by radio: radios, SSIDs, VLANs, authentication,
    // broadcast key, encryption. Each checked row opens and closes its own interface block, so
    // "ssid office" appears three times.
    const QStringList expected{
        "enable",
        "configure terminal",
        "   hostname AP-Hall",
        " ",
        "   #     Interface Dot11Radio 0",
        "   interface dot11radio 0",
        "      antenna receive diversity",
        "      channel 6",
        "      power local 20",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 1",
        "   interface dot11radio 1",
        "      antenna receive diversity",
        "      channel 5200",
        "      power local 40",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 0",
        "   interface dot11radio 0",
        "      ssid office",
        "         no guest-mode",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 1",
        "   interface dot11radio 1",
        "      ssid guest",
        "         guest-mode",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 0",
        "   interface dot11radio 0",
        "      ssid office",
        "         vlan 10",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 1",
        "   interface dot11radio 1",
        "      ssid guest",
        "         vlan 20",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 0",
        "   interface dot11radio 0",
        "      ssid office",
        "         authentication open mac-address macs",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 1",
        "   interface dot11radio 1",
        "      ssid guest",
        "         authentication network-eap eaps mac-address macs2",
        "      exit",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 0",
        "   interface dot11radio 0",
        "      broadcast-key vlan 10 change 300",
        "   exit",
        " ",
        "   #     Interface Dot11Radio 1",
        "   interface dot11radio 1",
        "      encryption vlan 20 key 2 size 128bit " + key + " transmit-key",
        "   exit",
        "exit",
        " ",
        "show dot11 associations",
        " ",
        ProxyMobileWithTail(),
        " ",
        " ",
        "/**",
        " *\t\tconfiguration provided by Veyo NOSKA QTV v.5",
        " */",
    };
    EXPECT_EQ(lines, expected);

    QByteArray bytes;
    SaveScriptAs("ap1.txt", lines, &bytes);
    QByteArray crlf;
    // The bytes are built from the expected lines and not from the preview, so a fault shared by
    // Preview and Save can't hide. The last line gets its CR LF as well.
    for (const QString& line : expected)
        crlf += line.toLatin1() + "\r\n";
    EXPECT_EQ(bytes, crlf) << "one byte per character, CR LF after every line";
}
