/*
 * Drives the main window through its device sections, calculators and saved-files view, and
 * compares what it shows after each action with what is expected. The longest test is a table of
 * steps run in order on one form, so a row relies on the tabs and devices chosen by the rows
 * before it. Steps in device mode are also held against the caption tables; the others end once
 * the device controls are known to be gone. Shorter tests cover unknown device words, clicks that
 * do not change the tab, and every way to open a calculator.
 */
#include "devices/checked_list.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// The expected text and tooltip of one tab; the position in its table is the index on the bar.
struct TabText {
    const char* caption;
    const char* hint;
};

const TabText kRouterTabs[6] = {
    {"Interfaces", "Configure Interfaces"},
    {"Routing Protocols", "Configure Routing Protocols"},
    {"Security", "Configure Router Security"},
    {"ACLs", "Set up Access Control Lists (ACLs)"},
    {"Routes", "Set up Default, Dynamic or Static Routes"},
    {"OTH", "Other Commands"},
};
// The disabled ACLs tab keeps its place, so Encryption is still index 4 and a section's number
// does not depend on which tabs can be used.
const TabText kAPTabs[6] = {
    {"Interfaces", "Configure Interfaces"},
    {"SSID", "Create SSIDs and more..."},
    {"Authentication", "Configure Authentication"},
    {"ACLs", "[Disabled]: Set up Access Control Lists (ACLs)"},
    {"Encryption", "Configure Encryption"},
    {"OTH", "Other Commands"},
};
// The switch has five sections, but the bar keeps six tabs for every device. The last entry stands
// for the empty, disabled tab.
const TabText kSwitchTabs[6] = {
    {"Interfaces", "Configure Interfaces and VLANs"},
    {"Create VLANs", "Create VLANs and Assign Interfaces to VLANs"},
    {"VTP Domain", "Set up a VTP Domain"},
    {"TRUNK", "Set up a TRUNK"},
    {"OTH", "Other Commands"},
    {"", ""},
};

// Clicks with the mouse instead of selecting by index, so the bar itself decides what the click
// does; that lets a step try a disabled tab. A failed ASSERT leaves this helper only, not the
// test.
void ClickTab(TForm1* form, int index) {
    SectionTabBar* bar = form->TabBar_DeviceSections;
    ASSERT_TRUE(bar->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The index is copied into the returned function, which runs after this call has ended.
std::function<void(TForm1*)> Tab(int index) {
    return [index](TForm1* form) { ClickTab(form, index); };
}

// One step of the walk: what the user does and what the window shows afterwards. A step with
// a tab is in device mode with that tab selected and remembered for the device.
struct Step {
    const char* what;
    std::function<void(TForm1*)> act;
    // Object name of the one panel that may be visible after the step.
    const char* panel;
    const char* header;
    // The word in CurrentDevice. Calculators and saved files do not change it, so their steps
    // carry the device shown last.
    const char* device;
    // -1 means outside device mode. For a click on a disabled tab it is the tab that stays
    // selected.
    int tab;
};

// The result of FindDevice is used unchecked, so device must be one of the words the form knows.
int Remembered(const TForm1* form, const QString& device) {
    return form->FindDevice(device)->Section;
}

// Any word but "ap" and "switch" gets the router's table, so a misspelt device in a step shows up
// as wrong captions.
const TabText* TabsOf(const QString& device) {
    if (device == "ap")
        return kAPTabs;
    if (device == "switch")
        return kSwitchTabs;
    return kRouterTabs;
}

} // namespace

class ViewsTest : public AppFixture {};

TEST_F(ViewsTest, EveryViewAndSectionShowsExactlyItsPanelHeaderAndDeviceControls) {
    const auto router = [](TForm1* f) { RunView(f, "Router1"); };
    const auto ap = [](TForm1* f) { RunView(f, "AccessPoint1"); };
    const auto sw = [](TForm1* f) { RunView(f, "Switch1"); };
    const auto saved = [](TForm1* f) { QTest::mouseClick(f->ToolButton2, Qt::LeftButton); };
    // The order matters. "router tab 5" leaves section 5 behind, the calculators and saved files
    // do not touch it, and so "router again" must open on Panel_OTH. Clicking the access point's
    // disabled tab 3 must leave 2 selected, and the switch's empty tab 5 must leave 4.
    const Step steps[] = {
        {"start", [](TForm1*) {}, "Panel_Router_Interfaces", "Configure Router.[Interfaces]",
         "router", 0},
        {"router tab 1", Tab(1), "Panel_Router_RoutingProtocols",
         "Configure Router.[Routing Protocols]", "router", 1},
        {"router tab 2", Tab(2), "Panel_Router_Security", "Configure Router.[Security]", "router",
         2},
        {"router tab 3", Tab(3), "Panel_Router_ACLs", "Configure Router.[ACLs]", "router", 3},
        {"router tab 4", Tab(4), "Panel_Routes", "Configure Router.[Routes]", "router", 4},
        {"router tab 5", Tab(5), "Panel_OTH", "Configure Router.[OTHer Commands]", "router", 5},
        {"router tab 5 again", Tab(5), "Panel_OTH", "Configure Router.[OTHer Commands]", "router",
         5},
        {"binary/decimal", [](TForm1* f) { f->N2101021Click(); }, "Panel_Calc_Bin2Dec",
         "Binary 2 Decimal | Decimal 2 Binary", "router", -1},
        {"AND", [](TForm1* f) { f->ANDIPSM1Click(); }, "Panel_AND",
         "AND(IP, Subnet Mask) = Network IP address", "router", -1},
        {"subnetting", [](TForm1* f) { f->SUBNETting1Click(); }, "Panel_Subneting", "SUBNETting",
         "router", -1},
        {"fixed prefix", [](TForm1* f) { f->VLSM1Click(); }, "Panel_VLSM",
         "Virtual Length Subnet Mask", "router", -1},
        {"saved files", saved, "Panel_Save", "View saved files", "router", -1},
        {"router again", router, "Panel_OTH", "Configure Router.[OTHer Commands]", "router", 5},
        {"access point", ap, "Panel_AP_Interfaces", "Configure AP.[Interfaces]", "ap", 0},
        {"ap tab 1", Tab(1), "Panel_AP_SSID", "Configure AP.[SSID]", "ap", 1},
        {"ap tab 2", Tab(2), "Panel_AP_Authentication", "Configure AP.[Authentication]", "ap", 2},
        {"ap disabled tab 3", Tab(3), "Panel_AP_Authentication", "Configure AP.[Authentication]",
         "ap", 2},
        {"ap tab 4", Tab(4), "Panel_AP_Encryption", "Configure AP.[Encryption]", "ap", 4},
        {"ap tab 5", Tab(5), "Panel_AP_OTH", "Configure AP.[OTHer Commands]", "ap", 5},
        {"switch", sw, "Panel_Switch_Interfaces", "Configure Switch.[Interfaces]", "switch", 0},
        {"switch tab 1", Tab(1), "Panel_Switch_VLANs", "Configure Switch.[Create VLANs]", "switch",
         1},
        {"switch tab 2", Tab(2), "Panel_Switch_VTPDomain", "Configure Switch.[VTP Domain]",
         "switch", 2},
        {"switch tab 3", Tab(3), "Panel_Switch_TRUNK", "Configure Switch.[TRUNKing]", "switch", 3},
        {"switch tab 4", Tab(4), "Panel_Switch_OTH", "Configure Switch.[OTHer Commands]", "switch",
         4},
        {"switch empty tab 5", Tab(5), "Panel_Switch_OTH", "Configure Switch.[OTHer Commands]",
         "switch", 4},
        {"AND from the switch", [](TForm1* f) { f->ANDIPSM1Click(); }, "Panel_AND",
         "AND(IP, Subnet Mask) = Network IP address", "switch", -1},
        {"router after the switch", router, "Panel_OTH", "Configure Router.[OTHer Commands]",
         "router", 5},
        {"ap remembered", ap, "Panel_AP_OTH", "Configure AP.[OTHer Commands]", "ap", 5},
        {"switch remembered", sw, "Panel_Switch_OTH", "Configure Switch.[OTHer Commands]", "switch",
         4},
        {"ap after the switch", ap, "Panel_AP_OTH", "Configure AP.[OTHer Commands]", "ap", 5},
        {"router tab 0",
         [](TForm1* f) {
             // Opening the router brings back its remembered section 5; the click then has to move
             // it to 0.
             RunView(f, "Router1");
             ClickTab(f, 0);
         },
         "Panel_Router_Interfaces", "Configure Router.[Interfaces]", "router", 0},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(form);
        QStringList shown;
        for (QWidget* panel : form->ViewPanels()) {
            // A hidden panel must be disabled too, and the visible one enabled, so the two states
            // are compared for every panel.
            EXPECT_EQ(panel->isVisible(), panel->isEnabled()) << panel->objectName().toStdString();
            if (panel->isVisible())
                shown << panel->objectName();
        }
        // Comparing whole lists catches no panel, a second panel and a wrong one alike.
        EXPECT_EQ(shown, QStringList({step.panel}));
        EXPECT_EQ(form->Label_Header->text(), step.header);
        EXPECT_EQ(form->CurrentDevice, step.device);

        const bool deviceMode = step.tab >= 0;
        EXPECT_EQ(form->DeviceMode, deviceMode);
        // The casts give the braced list a single element type; three different pointer types
        // would not compile in a range-for.
        for (QWidget* w : {static_cast<QWidget*>(form->TabBar_DeviceSections),
                           static_cast<QWidget*>(form->Button_Preview),
                           static_cast<QWidget*>(form->Button_Save)}) {
            EXPECT_EQ(w->isVisible(), deviceMode) << w->objectName().toStdString();
            EXPECT_EQ(w->isEnabled(), deviceMode) << w->objectName().toStdString();
        }
        // The steps outside device mode end here, as the hidden bar has no expected tab: -1 is a
        // mark and not an index.
        if (!deviceMode)
            continue;
        SectionTabBar* bar = form->TabBar_DeviceSections;
        EXPECT_EQ(bar->currentIndex(), step.tab);
        // The bar and the device's own record must agree, because the record is what a later
        // return to the device goes by.
        EXPECT_EQ(Remembered(form, step.device), step.tab);
        const TabText* tabs = TabsOf(step.device);
        // An ASSERT, since the loop below reads six tabs from both the bar and the table.
        ASSERT_EQ(bar->count(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(bar->tabText(i), tabs[i].caption) << i;
            EXPECT_EQ(bar->tabToolTip(i), tabs[i].hint) << i;
            const bool disabled = (QString(step.device) == "ap" && i == 3) ||
                                  (QString(step.device) == "switch" && i == 5);
            EXPECT_EQ(bar->isTabEnabled(i), !disabled) << i;
        }
    }
}

TEST_F(ViewsTest, DeviceWordsOtherThanTheThreeLeaveTheTabsAlone) {
    // The switch goes first because its tabs are easy to tell apart: an empty, disabled sixth one
    // and "Create VLANs" as the second. If a word were taken for the router or the access point,
    // both would change.
    RunView(form, "Switch1");
    // Capitals, an empty word and a trailing blank each have to be refused, so the match is exact.
    for (const char* word : {"Router", "AP", "", "switch "})
        form->SetDeviceTabs(QLatin1String(word));
    EXPECT_EQ(form->TabBar_DeviceSections->tabText(5), "");
    EXPECT_FALSE(form->TabBar_DeviceSections->isTabEnabled(5));
    EXPECT_EQ(form->TabBar_DeviceSections->tabText(1), "Create VLANs");
}

TEST_F(ViewsTest, ClickThatKeepsTheSelectionRunsTheSectionSetUpAgain) {
    // One checked interface gives the advertise list exactly one row once the routing section is
    // shown; the checks below use that row as their marker.
    RouterOf(form)->Panel_Router_Interfaces->LV_Interfaces->SetChecked(0, true);
    ClickTab(form, 1);
    CheckedList* advertised = RouterOf(form)->Panel_Router_RoutingProtocols->LV_RP_Interfaces;
    ASSERT_EQ(advertised->RowCount(), 1);
    SectionTabBar* bar = form->TabBar_DeviceSections;
    // Four pixels from the right end at half height. tabAt returning -1 confirms that the point
    // lies beside the tabs, so a change in the bar's width cannot quietly turn this into a click
    // on a tab.
    const QPoint emptyPart(bar->width() - 4, bar->height() / 2);
    ASSERT_EQ(bar->tabAt(emptyPart), -1);
    const QPoint clicks[] = {bar->tabRect(1).center(), emptyPart};
    for (const QPoint& at : clicks) {
        // The row is checked anew before each click. A rebuilt list comes back with the row
        // unchecked, so a mark that is gone proves the set-up ran even though the tab stayed the
        // same.
        advertised->SetChecked(0, true);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        EXPECT_EQ(bar->currentIndex(), 1);
        EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Routing Protocols]");
        EXPECT_FALSE(advertised->IsChecked(0)) << "the advertise list was rebuilt";
    }
    // Another button than the left one is no click.
    advertised->SetChecked(0, true);
    // The mark has to survive here: had the right button run the set-up, the row would be
    // unchecked.
    QTest::mouseClick(bar, Qt::RightButton, {}, emptyPart);
    EXPECT_TRUE(advertised->IsChecked(0));
}

// The main window knows the calculators only from their list: each listed calculator is
// offered in the calculator menu or hidden there (a hidden item runs nothing); its item, its
// Ctrl key and its view command show its panel alone under its header, outside device mode.
TEST_F(ViewsTest, EveryListedCalculatorIsReachedByItsItemAndItsKey) {
    // Keeps the loop from passing over an empty or shortened list; a calculator that is added or
    // removed has to change this number.
    ASSERT_EQ(form->Calculators.size(), 4u);
    for (CalculatorDescription& calculator : form->Calculators) {
        SCOPED_TRACE(calculator.itemName);
        QAction* item = MenuItem(form, calculator.itemName.toLatin1().constData());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), calculator.visible);
        EXPECT_EQ(item->isEnabled(), calculator.visible);
        // Collects the ways to open this calculator. The view command is always among them, the
        // menu item only if visible and the key only if one is set, so a visible calculator with a
        // key is tried three times and a hidden one without a key once.
        std::vector<std::function<void()>> commands{
            [this, &calculator] { form->ShowCalculatorView(calculator); }};
        if (calculator.visible) {
            commands.push_back([item] { item->trigger(); });
        } else {
            // Starts from a known view, so an item that did run something would show as a changed
            // header. The switch opens on Interfaces because nothing in this test selects another
            // tab.
            RunView(form, "Switch1");
            item->trigger();
            EXPECT_EQ(form->Label_Header->text(), "Configure Switch.[Interfaces]");
        }
        if (calculator.key != 0)
            commands.push_back(
                [this, &calculator] { Press(Qt::Key(calculator.key), Qt::ControlModifier); });
        for (const auto& command : commands) {
            // Back to the switch before each command; otherwise the view left by the command
            // before would already satisfy the checks, even if this one did nothing.
            RunView(form, "Switch1");
            command();
            EXPECT_EQ(form->Label_Header->text(), calculator.header);
            // Checked before the loop, because with a null panel the comparison would merely
            // expect every panel to be hidden.
            ASSERT_NE(calculator.panel, nullptr);
            for (QWidget* panel : form->ViewPanels())
                EXPECT_EQ(panel->isVisible(), panel == calculator.panel) << panel->objectName();
            EXPECT_FALSE(form->DeviceMode);
            // A calculator leaves device mode but keeps the device, so the word is still the one
            // set by RunView above.
            EXPECT_EQ(form->CurrentDevice, "switch");
        }
    }
}
