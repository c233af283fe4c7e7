#pragma once
// What both subnet panels build and do alike: the class choice and its prefixes, the read-only
// figure edits, and listing the subnets of an address.

#include "calculators/subnet_figures.h"

#include <QString>

class LabeledEdit;
class QComboBox;
class SubnetListView;
class QWidget;

namespace calc {

// The three class items, the first selected.
QComboBox* ClassCombo(const char* name, QWidget* parent);
// The class of the item picked on classCombo; maskCombo then offers that class's prefixes, the
// first one selected.
QString PickClass(const QComboBox* classCombo, QComboBox* maskCombo);
// A read-only figure edit whose caption keeps its trailing blanks.
LabeledEdit* FigureEdit(const QString& caption, const char* name, QWidget* parent);
// Lists in list the subnets of address; when they are too many it warns over window and the list
// stays empty. Whether it listed them.
bool ListSubnetsIn(SubnetListView* list, quint32 address, const SubnetFigures& figures,
                   QWidget* window);

} // namespace calc
