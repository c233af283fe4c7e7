#pragma once
// The small steps every section panel takes to build its controls: give a control its name
// (objectName, which tests and the script source find it by), and make a named label, button,
// combo or labeled edit at its place. Header-only; a panel writes `using namespace parts;`.

#include "platform/labeled_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStringList>

namespace parts {

template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* Label(const QString& text, const char* name, const QRect& place, QWidget* parent) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setGeometry(place);
    return label;
}

inline QPushButton* Button(const QString& caption, const char* name, const QRect& place,
                           QWidget* parent) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setGeometry(place);
    return button;
}

inline QComboBox* Combo(const char* name, const QStringList& items, const QRect& place,
                        QWidget* parent) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setGeometry(place);
    return combo;
}

// labelWidth as LabeledEdit takes it: -1 sizes the label to its caption.
inline LabeledEdit* Edit(const QString& caption, const char* name, const QRect& place,
                         QWidget* parent, int labelWidth = -1) {
    auto* edit = Named(new LabeledEdit(caption, parent, labelWidth), name);
    edit->setGeometry(place);
    return edit;
}

// New items for a combo whose items follow other controls: the first one selected, or none.
inline void ReplaceItems(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

} // namespace parts
