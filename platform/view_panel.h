#pragma once
// The view area that every panel of the main window shares (the device sections, the
// calculators and the saved files): one panel of it is shown at a time.

#include <QRect>
#include <QString>
#include <QWidget>

inline QRect ViewPanelArea() {
    return QRect(16, 166, 684, 400);
}

// Names a panel and puts it in the view area; returns it.
template <class P> P* PlaceViewPanel(P* panel, const char* name) {
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(ViewPanelArea());
    return panel;
}

// An empty panel of the view area.
inline QWidget* NewViewPanel(QWidget* window, const char* name) {
    return PlaceViewPanel(new QWidget(window), name);
}
