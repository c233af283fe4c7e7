#pragma once
// The device's section tabs, drawn at the bottom edge. A disabled tab can be selected neither
// by a click nor from code. Clicked is raised on every click on the bar, also one that did not
// change the selection (on the selected tab, a disabled tab or the empty part of the bar).
// The selection changes only by a click or by SelectTab: the wheel does not turn the tabs, so
// the selected tab always names the section shown.

#include <QTabBar>

class SectionTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit SectionTabBar(QWidget* parent = nullptr);

    // Selects the tab at index unless it is disabled or does not exist; true when selected.
    bool SelectTab(int index);

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // QTabBar's own setter would select a disabled tab; code goes through SelectTab.
    using QTabBar::setCurrentIndex;
};
