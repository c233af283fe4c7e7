#pragma once
// A control or a menu item is shown and enabled together, or hidden and disabled together:
// a hidden control never takes the focus or a key, and one shown is never greyed out.

#include <QWidget>
#include <initializer_list>

// For a QWidget or a QAction.
template <class Item> void ShowAndEnable(Item* item, bool on) {
    item->setVisible(on);
    item->setEnabled(on);
}

// For a group of controls.
inline void ShowAndEnable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls)
        ShowAndEnable(control, on);
}
