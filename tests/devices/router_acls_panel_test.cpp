// The ACLs section through its widgets: the interface choice refilled by the tab, the entry
// controls of each list type, the number choice and the access groups.
#include "tests/devices/router_sections_fixture.h"

#include <QLabel>

namespace {

// An entry is made from whatever the controls show at the click. AddEntry sets the number alone;
// type, access, protocol and addresses carry over from the picks before it.
class AccessLists : public RouterSections {
protected:
    void AddEntry(const QString& number) {
        Retype(acls()->LE_ACLNumber, number);
        Click(acls()->Button_AddACLEntry);
    }
};

} // namespace

TEST_F(AccessLists, TheTabRefillsTheInterfaceChoiceOnlyWhileAnInterfaceIsChecked) {
    ShowTab(3);
    EXPECT_EQ(acls()->CB_SelectInterface->count(), 0);
    EXPECT_FALSE(acls()->HasCheckedInterfaces);

    // Row 4 is checked before row 2, yet " s0" comes first in the choice: the items follow the
    // order of the rows, not of the clicks.
    CheckInterface(4); // e0
    CheckInterface(2); // s0
    ShowTab(3);
    EXPECT_EQ(Items(acls()->CB_SelectInterface), (QStringList{" s0", " e0"}));
    EXPECT_EQ(acls()->CB_SelectInterface->currentText(), " s0");
    EXPECT_EQ(acls()->CheckedInterfaceCount, 2);
    EXPECT_TRUE(acls()->HasCheckedInterfaces);
    // Picking the second item makes the next step telling. A refill would put the choice back on "
    // s0", while a list left alone still shows " e0".
    Pick(acls()->CB_SelectInterface, " e0");

    ShowTab(0);
    Click(interfaces()->Button_UncheckAll);
    ShowTab(3);
    // With no interface checked the old items and the pick stay, and the count and the flag alone
    // report that nothing is checked. Code that needs a checked interface can't go by whether the
    // combo is empty.
    EXPECT_EQ(Items(acls()->CB_SelectInterface), (QStringList{" s0", " e0"}));
    EXPECT_EQ(acls()->CB_SelectInterface->currentText(), " e0");
    EXPECT_EQ(acls()->CheckedInterfaceCount, 0);
    EXPECT_FALSE(acls()->HasCheckedInterfaces);
}

TEST_F(AccessLists, StartShowsTheStandardEntry) {
    ShowTab(3);
    RouterACLsPanel* a = acls();
    EXPECT_EQ(a->CB_ACL->currentText(), "SACL = Standard ACL");
    for (QWidget* w : std::initializer_list<QWidget*>{a->CB_Protocols, a->CB_Equal, a->LE_PortApp,
                                                      a->CB_Dest, a->ACL_Dest_IP, a->ACL_Dest_SM})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // The source controls are shown for a standard list too, but stay disabled until the source
    // choice is "IP".
    for (QWidget* w : std::initializer_list<QWidget*>{a->Label_ACL_Src_IP, a->ACL_Src_IP,
                                                      a->Label_ACL_Src_SM, a->ACL_Src_SM}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(a->Button_AddACLEntry->isEnabled());
    EXPECT_EQ(a->CB_Equal->currentText(), "eq");
    EXPECT_EQ(a->CB_SelectDirection->currentText(), " in");
    EXPECT_EQ(a->ACL_Src_IP->text(), "0.0.0.0");
}

// Each address edit is editable exactly while its choice shows "IP", whatever came first.
TEST_F(AccessLists, AddressEditsFollowTheirChoices) {
    ShowTab(3);
    RouterACLsPanel* a = acls();
    struct Case {
        const char* type;
        const char* source;
        const char* dest;
        bool extendedShown, sourceEnabled, destEnabled;
    };
    const Case cases[] = {
        {"XACL = Xtended ACL", "Any", "Any", true, false, false},
        {"XACL = Xtended ACL", "Any", "IP", true, false, true},
        {"NACL = Named ACL", "IP", "IP", true, true, true},
        {"NACL = Named ACL", "IP", "Any", true, true, false},
        {"SACL = Standard ACL", "IP", "Any", false, true, false},
    };
    // The cases share one panel without a reset, so each starts from the state the previous one
    // left. Their order is part of the test.
    for (const Case& c : cases) {
        Pick(a->CB_ACL, c.type);
        Pick(a->CB_Src, c.source);
        // A standard list hides the destination combo, so there is nothing to pick. In the last
        // case it still holds "Any" from the case before, which keeps the destination edits
        // disabled.
        if (c.extendedShown)
            Pick(a->CB_Dest, c.dest);
        const std::string at = std::string(c.type) + " " + c.source + " " + c.dest;
        EXPECT_EQ(a->CB_Dest->isVisible(), c.extendedShown) << at;
        EXPECT_EQ(a->ACL_Src_IP->isEnabled(), c.sourceEnabled) << at;
        EXPECT_EQ(a->Label_ACL_Src_SM->isEnabled(), c.sourceEnabled) << at;
        EXPECT_EQ(a->ACL_Dest_IP->isEnabled(), c.destEnabled) << at;
        EXPECT_EQ(a->ACL_Dest_SM->isEnabled(), c.destEnabled) << at;
    }
    // An extended list picked while the destination shows "IP" takes that address, so it
    // stays editable; one picked while it shows "Any" ignores it.
    Pick(a->CB_ACL, "NACL = Named ACL");
    Pick(a->CB_Dest, "IP");
    // The detour through the standard list hides the destination combo but leaves its "IP" in
    // place for the next extended type to find.
    Pick(a->CB_ACL, "SACL = Standard ACL");
    Pick(a->CB_ACL, "XACL = Xtended ACL");
    EXPECT_TRUE(a->ACL_Dest_IP->isEnabled());
    Pick(a->CB_Dest, "Any");
    Pick(a->CB_ACL, "NACL = Named ACL");
    EXPECT_FALSE(a->ACL_Dest_IP->isEnabled());
}

TEST_F(AccessLists, EntriesOfEachType) {
    ShowTab(3);
    RouterACLsPanel* a = acls();
    AddEntry("10");
    // A standard entry leaves the protocol, port and destination cells empty, although the hidden
    // combos hold values such as "eq".
    EXPECT_EQ(a->LV_ACLEntries->RowCells(0),
              (QStringList{"SACL", "10", "permit", "", "any", "", ""}));

    Pick(a->CB_ACL, "XACL = Xtended ACL");
    Pick(a->CB_Access, "deny");
    Pick(a->CB_Protocols, "tcp");
    Pick(a->CB_Src, "IP");
    TypeAddress(a->ACL_Src_IP, "10.1.1.0");
    TypeAddress(a->ACL_Src_SM, "0.0.0.255");
    Retype(a->LE_PortApp, "80");
    Pick(a->CB_Dest, "IP");
    TypeAddress(a->ACL_Dest_IP, "172.16.0.1");
    TypeAddress(a->ACL_Dest_SM, "0.0.0.0");
    AddEntry("101");
    EXPECT_EQ(a->LV_ACLEntries->RowCells(1),
              (QStringList{"XACL", "101", "deny", "tcp", "10.1.1.0 0.0.0.255", "eq 80",
                           "172.16.0.1 0.0.0.0"}));

    // Access, protocol and source are not picked again and come through as "deny", "tcp" and the
    // typed address. The emptied port leaves "lt " with its trailing blank.
    Pick(a->CB_ACL, "NACL = Named ACL");
    Pick(a->CB_Equal, "lt");
    Retype(a->LE_PortApp, "");
    Pick(a->CB_Dest, "Any");
    AddEntry("x");
    EXPECT_EQ(a->LV_ACLEntries->RowCells(2),
              (QStringList{"NACL", "x", "deny", "tcp", "10.1.1.0 0.0.0.255", "lt ", "any"}));

    Retype(a->LE_ACLNumber, "");
    EXPECT_FALSE(a->Button_AddACLEntry->isEnabled());
}

TEST_F(AccessLists, TheNumberChoiceFollowsEveryChangeOfTheEntries) {
    ShowTab(3);
    RouterACLsPanel* a = acls();
    for (const char* number : {"10", "10", "101"})
        AddEntry(number);
    // Entries offer their number only once checked. Two rows with number 10 then give two items,
    // and nothing is preselected.
    EXPECT_EQ(a->CB_SelectACL->count(), 0);
    for (int row = 0; row < 3; ++row)
        CheckRow(a->LV_ACLEntries, row);
    EXPECT_EQ(Items(a->CB_SelectACL), (QStringList{" 10", " 10", " 101"}));
    EXPECT_EQ(a->CB_SelectACL->currentIndex(), -1);

    // Deleting a checked entry takes its number away at once.
    a->LV_ACLEntries->SelectRow(2);
    a->LV_ACLEntries->DeleteItem()->trigger();
    EXPECT_EQ(Items(a->CB_SelectACL), (QStringList{" 10", " 10"}));
    CheckRow(a->LV_ACLEntries, 0, false);
    CheckRow(a->LV_ACLEntries, 1, false);
    EXPECT_EQ(a->CB_SelectACL->count(), 0);
}

TEST_F(AccessLists, AccessGroupsTakeTheShownChoicesAndThePickedOrTypedNumber) {
    CheckInterface(2); // s0
    ShowTab(3);
    RouterACLsPanel* a = acls();
    AddEntry("10");
    // The entry is unchecked, so the number choice is empty and the group takes the typed "10".
    // The leading blanks of " s0" and " in" don't reach the cells.
    Click(a->Button_AddAccessGroup);
    EXPECT_EQ(a->LV_AccessGroup->RowCells(0), (QStringList{"s0", "10", "in"}));

    AddEntry("101");
    CheckRow(a->LV_ACLEntries, 1);
    Pick(a->CB_SelectACL, " 101");
    // A number is picked and another typed: the picked 101 wins over the typed 7.
    Retype(a->LE_ACLNumber, "7");
    Pick(a->CB_SelectDirection, " out");
    Click(a->Button_AddAccessGroup);
    EXPECT_EQ(a->LV_AccessGroup->RowCells(1), (QStringList{"s0", "101", "out"}));
    EXPECT_EQ(a->LV_ACLEntries->RowCount(), 2) << "groups add no entries";
}
