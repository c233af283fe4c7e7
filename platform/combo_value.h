#pragma once
// The value of a combo box's selected item: the text after the first "=" when the item holds
// one ("SACL = Standard ACL" gives " Standard ACL"), otherwise the item without its first
// character (" 56000" gives "56000"); "" when no item is selected.

#include <QString>

class QComboBox;

QString ComboItemValue(const QString& item);
QString ComboItemValue(const QComboBox* combo);
