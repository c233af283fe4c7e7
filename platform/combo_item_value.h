#pragma once
// The value of a combo box item's text: the text after the first "=" when the item holds one
// ("SACL = Standard ACL" gives " Standard ACL"), otherwise the item without its first
// character (" 56000" gives "56000").

#include <QString>

QString ComboItemValue(const QString& item);
