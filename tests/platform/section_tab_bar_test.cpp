/*
 * Checks what may change the current tab of a SectionTabBar: SelectTab from code and a mouse click
 * do, the wheel does not. Each test gets its own visible bar with four tabs, and clicks are aimed
 * through the tab rectangles.
 */
#include "platform/section_tab_bar.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class SectionTabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* caption : {"Interfaces", "SSID", "Authentication", "ACLs"})
            bar.addTab(QLatin1String(caption));
        bar.resize(400, 25);
        bar.show();
    }

    QPoint TabCentre(int index) const { return bar.tabRect(index).center(); }

    SectionTabBar bar;
};

} // namespace

TEST_F(SectionTabBarTest, SelectTabRefusesDisabledAndMissingTabs) {
    bar.setTabEnabled(3, false);
    EXPECT_TRUE(bar.SelectTab(2));
    EXPECT_EQ(bar.currentIndex(), 2);
    // Index 3 is disabled, 4 is one past the last tab and -1 lies before the first.
    for (int index : {3, 4, -1}) {
        EXPECT_FALSE(bar.SelectTab(index)) << index;
        EXPECT_EQ(bar.currentIndex(), 2) << index;
    }
}

TEST_F(SectionTabBarTest, ClickOnDisabledTabKeepsSelectionButReportsTheClick) {
    bar.setTabEnabled(3, false);
    bar.SelectTab(1);
    QSignalSpy clicked(&bar, &SectionTabBar::Clicked);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, TabCentre(3));
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, TabCentre(2));
    EXPECT_EQ(bar.currentIndex(), 2);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(SectionTabBarTest, WheelDoesNotTurnTheTabs) {
    bar.SelectTab(1);
    // Tab 1 has a neighbour on both sides, so a turn in either direction would show as a changed
    // index.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(TabCentre(1), bar.mapToGlobal(TabCentre(1)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
        EXPECT_EQ(bar.currentIndex(), 1) << delta;
    }
}
