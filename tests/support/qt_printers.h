#pragma once
// How a failed comparison shows the Qt texts: a QString and a QByteArray in quotes with their
// control characters escaped, a QStringList one text per line. Every test program takes this
// header (tests/CMakeLists.txt puts it in front of each test source), so no test needs a helper
// of its own to turn its texts into std::string. Message streams (`<< text`) take a QString as it
// stands.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <iosfwd>

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);

std::ostream& operator<<(std::ostream& os, const QString& text);
