#pragma once
// The access point's two radios as every radio combo offers them, and the radio digit that the
// rows store in their place.

#include <QString>
#include <QStringList>

// "dot11radio 0 @ 2.4 GHz", "dot11radio 1 @ 5 GHz".
QStringList APRadioItems();
// "0" for the first radio text, "1" for the second; any other text (a digit already) unchanged.
QString RadioDigit(const QString& radio);
