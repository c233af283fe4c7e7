#include "platform/section_tab_bar.h"

#include <QMouseEvent>
#include <QWheelEvent>

SectionTabBar::SectionTabBar(QWidget* parent) : QTabBar(parent) {
    setShape(QTabBar::RoundedSouth);
    setTabsClosable(false);
    setExpanding(false);
    setDrawBase(false);
    setFocusPolicy(Qt::NoFocus);
}

bool SectionTabBar::SelectTab(int index) {
    if (index < 0 || index >= count() || !isTabEnabled(index))
        return false;
    setCurrentIndex(index);
    return true;
}

void SectionTabBar::mouseReleaseEvent(QMouseEvent* event) {
    QTabBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Clicked();
}

// A section is shown by a click, which runs the section's set-up; a turn of the wheel would
// move the selection without it.
void SectionTabBar::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
