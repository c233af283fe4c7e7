// The router's editor lists and the three command lists through their widgets: Delete with its
// warning, Check All and Uncheck All; the route presets and the command menus.
#include "devices/access_point/ap_oth_panel.h"
#include "devices/oth_commands.h"
#include "devices/switch/switch_oth_panel.h"
#include "tests/devices/router_sections_fixture.h"

#include <QAction>
#include <QMenu>
#include <functional>

namespace {

// Puts eight checked lists of the router, access point and switch views through one shared
// sequence, driven by a table of cases: fill, check one row, delete where there is a Delete item,
// then check and uncheck all where there are buttons. Each case carries its own callables, so the
// loop needs no knowledge of the panel behind a list. Smaller tests then cover the disabled start
// of the Delete items, the addresses a route type brings with it and the items of the command
// combos. Warnings are collected in the fixture's desktop and compared as text.
class RouterLists : public RouterSections {
protected:
    void ShowAPTab(int tab) {
        RunView(form, "AccessPoint1");
        ShowTab(tab);
    }
    void ShowSwitchTab(int tab) {
        RunView(form, "Switch1");
        ShowTab(tab);
    }
};

} // namespace

TEST_F(RouterLists, DeleteCheckAllAndUncheckAllOnEveryList) {
    struct Case {
        const char* list;
        std::function<void()> showAndFill; // shows the list's tab and adds three rows
        // Called only after showAndFill, so the list pointer is read from its panel once the tab
        // has been shown.
        std::function<CheckedList*()> listOf;
        // menu, deleteItem and warning go together: all three are null for a list that has no
        // Delete item, and the loop tests deleteItem alone.
        const char* menu;
        const char* deleteItem;
        const char* warning;
        // A nullptr in the table makes an empty function, which tests false; the loop relies on
        // that before it calls either one.
        std::function<QPushButton*()> checkAll, uncheckAll;
    };
    // The lambdas below capture these locals by reference, so the pointers have to stay in scope
    // for as long as the table is used.
    RouterRoutingProtocolsPanel* p = rp();
    RouterACLsPanel* a = acls();
    APOTHPanel* ap = AccessPointOf(form)->Panel_AP_OTH;
    SwitchOTHPanel* sw = SwitchOf(form)->Panel_Switch_OTH;
    const char* cmdWarning = "You MUST select a CMD entry to delete it !";
    const Case cases[] = {
        {"LV_RP_Interfaces",
         [&] {
             // Showing tab 1 builds the advertise list from the checked interfaces, so the three
             // checks come first and give three rows.
             for (int row : {0, 1, 2})
                 CheckInterface(row);
             ShowTab(1);
         },
         [&] { return p->LV_RP_Interfaces; }, nullptr, nullptr, nullptr,
         [&] { return p->Button_RP_AdvertiseNets_CheckAll; },
         [&] { return p->Button_RP_AdvertiseNets_UncheckAll; }},
        {"LV_RPs",
         [&] {
             ShowTab(1);
             // No advertise row is checked here, so each click adds a protocol's header row alone
             // and three clicks make three rows.
             for (int i = 0; i < 3; ++i)
                 Click(p->Button_AddRP);
         },
         [&] { return p->LV_RPs; }, nullptr, nullptr, nullptr,
         [&] { return p->Button_RP_CheckAll; }, [&] { return p->Button_RP_UncheckAll; }},
        {"LV_ACLEntries",
         [&] {
             ShowTab(3);
             Retype(a->LE_ACLNumber, "1");
             for (int i = 0; i < 3; ++i)
                 Click(a->Button_AddACLEntry);
         },
         [&] { return a->LV_ACLEntries; }, "PopupMenu_ACLEntry", "DeleteACL1",
         "You MUST select an ACL entry to delete it !", nullptr, nullptr},
        {"LV_AccessGroup",
         [&] {
             ShowTab(3);
             for (int i = 0; i < 3; ++i)
                 Click(a->Button_AddAccessGroup);
         },
         [&] { return a->LV_AccessGroup; }, "PopupMenu_AccessGroup", "DeleteEntry1",
         "You MUST select an Access Group entry to delete it !", nullptr, nullptr},
        {"LV_Routes",
         [&] {
             ShowTab(4);
             for (int i = 0; i < 3; ++i)
                 Click(routes()->Button_AddRoute);
         },
         [&] { return routes()->LV_Routes; }, "PM_Route", "DeleteRoute1",
         "You MUST select a Route entry to delete it !", nullptr, nullptr},
        {"LV_OTH_Commands",
         [&] {
             ShowTab(5);
             for (int i = 0; i < 3; ++i)
                 Click(oth()->Button_AddOTHCommand);
         },
         [&] { return oth()->LV_OTH_Commands; }, "PM_Router_OTH", "DeleteCommand1", cmdWarning,
         [&] { return oth()->Button_OTH_CheckAll; }, [&] { return oth()->Button_OTH_UncheckAll; }},
        {"LV_AP_OTH",
         [&] {
             ShowAPTab(5);
             for (int i = 0; i < 3; ++i)
                 Click(ap->Button_AddAPOTHCommands);
         },
         [&] { return ap->LV_AP_OTH; }, "PM_AP_OTH", "DeleteCommand3", cmdWarning,
         [&] { return ap->Button_CheckAll_AP_OTH; }, [&] { return ap->Button_UncheckAll_AP_OTH; }},
        {"LV_Sw_OTH_Commands",
         [&] {
             ShowSwitchTab(4);
             for (int i = 0; i < 3; ++i)
                 Click(sw->Button_AddSwOTHCommand);
         },
         [&] { return sw->LV_Sw_OTH_Commands; }, "PM_Switch_OTH", "DeleteCommand2", cmdWarning,
         [&] { return sw->Button_Sw_OTH_CheckAll; }, [&] { return sw->Button_Sw_OTH_UncheckAll; }},
    };
    // All cases run on the same form and nothing resets it between them, so rows left by one case
    // are still there for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        c.showAndFill();
        CheckedList* list = c.listOf();
        EXPECT_EQ(list->objectName(), c.list);
        // Stops the test on a wrong count, since the steps below address rows 0 to 2 by index.
        ASSERT_EQ(list->RowCount(), 3);
        // Rows do not all arrive unchecked: the first pass of a protocol adds its header checked.
        // Setting all three gives every list the same pattern, off, on, off.
        CheckRow(list, 0, false);
        CheckRow(list, 1);
        CheckRow(list, 2, false);

        if (c.deleteItem) {
            QAction* del = list->DeleteItem();
            ASSERT_NE(del, nullptr);
            EXPECT_EQ(list->PopupMenu()->objectName(), c.menu);
            EXPECT_EQ(del->objectName(), c.deleteItem);
            list->clearSelection();
            EXPECT_FALSE(del->isEnabled());
            // Drops the warning of the case before, so that the comparison below sees this list's
            // text and nothing else.
            desktop.warnings.clear();
            // Called directly because a disabled action cannot be chosen from the menu; this is
            // the way to reach the warning for a missing selection.
            list->DeleteSelectedRow();
            EXPECT_EQ(desktop.warnings, QStringList{c.warning});
            EXPECT_EQ(list->RowCount(), 3);
            list->SelectRow(0);
            EXPECT_TRUE(del->isEnabled());
            del->trigger();
            // Off, on, off without its first row is on, off, so the check now belongs to row 0.
            ASSERT_EQ(list->RowCount(), 2);
            EXPECT_TRUE(list->IsChecked(0)) << "the rows after it move up with their checks";
            EXPECT_FALSE(del->isEnabled());
        } else {
            EXPECT_EQ(list->DeleteItem(), nullptr);
        }

        // Works on what the deletion left: two rows in the command lists, still three in the two
        // protocol lists, which have no Delete item.
        if (c.checkAll) {
            Click(c.checkAll());
            EXPECT_EQ(list->CheckedRows().size(), list->RowCount());
            Click(c.uncheckAll());
            EXPECT_TRUE(list->CheckedRows().isEmpty());
            EXPECT_EQ(c.checkAll()->text(), "Check All");
            EXPECT_EQ(c.uncheckAll()->text(), "Uncheck All");
        }
    }
}

TEST_F(RouterLists, EveryDeleteItemStartsDisabled) {
    // The items are looked up by object name among the form's descendants, so the panels that own
    // them must exist first.
    MakeEveryPanel(form);
    for (const char* name : {"DeleteACL1", "DeleteEntry1", "DeleteRoute1", "DeleteCommand1",
                             "DeleteCommand2", "DeleteCommand3"}) {
        const QAction* item = form->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
}

TEST_F(RouterLists, RoutePresetsAndTheGateway) {
    ShowTab(4);
    RouterRoutesPanel* r = routes();
    Click(r->Button_AddRoute);
    TypeAddress(r->IPAddress_Gateway, "10.0.0.254");
    Pick(r->CB_SelectRoute, "Default");
    EXPECT_FALSE(r->IPAddress_Network->isEnabled());
    EXPECT_FALSE(r->IPAddress_Mask->isEnabled());
    Click(r->Button_AddRoute);
    TypeAddress(r->IPAddress_Network, "1.2.3.0"); // typed before a change of type: lost
    Pick(r->CB_SelectRoute, "Dynamic");
    EXPECT_TRUE(r->IPAddress_Network->isEnabled());
    Click(r->Button_AddRoute);
    EXPECT_EQ(Rows(r->LV_Routes),
              (QStringList{"[ ] Static|16.16.16.0|255.255.255.0|200.200.200.34",
                           "[ ] Default|0.0.0.0|0.0.0.0|10.0.0.254",
                           "[ ] Dynamic|10.10.10.96|255.255.255.240|10.0.0.254"}));
    // Going back to Static brings its own network and mask again, not the Dynamic pair shown just
    // before.
    Pick(r->CB_SelectRoute, "Static");
    EXPECT_EQ(r->IPAddress_Network->text(), "16.16.16.0");
    EXPECT_EQ(r->IPAddress_Mask->text(), "255.255.255.0");
}

TEST_F(RouterLists, CommandMenusOfferTheWholeItems) {
    const std::pair<QComboBox*, QStringList> menus[] = {
        {oth()->CB_OTH_Commands, RouterOTHCommandItems()},
        {AccessPointOf(form)->Panel_AP_OTH->CB_AP_OTH_Commands, APOTHCommandItems()},
        {SwitchOf(form)->Panel_Switch_OTH->CB_Sw_OTH_Commands, SwitchOTHCommandItems()},
    };
    for (const auto& [combo, items] : menus) {
        EXPECT_EQ(Items(combo), items) << combo->objectName().toStdString();
        EXPECT_EQ(combo->currentIndex(), 0);
    }
    ShowTab(5);
    // The command is padded to 36 characters before the # sign: 13 of text and 23 blanks.
    const QString routeTable =
        QString("show ip route") + QString(23, ' ') + "#" + QString(5, ' ') + "Routing Table";
    Pick(oth()->CB_OTH_Commands, routeTable);
    Click(oth()->Button_AddOTHCommand);
    // The same command added twice makes two rows; duplicates are not merged.
    Click(oth()->Button_AddOTHCommand);
    // The row's single cell holds the whole menu item, with its padding and remark.
    EXPECT_EQ(oth()->LV_OTH_Commands->RowCells(1), QStringList{routeTable});
    EXPECT_EQ(oth()->CommandRows().size(), 2);
    EXPECT_FALSE(oth()->CommandRows().first().checked);
}
