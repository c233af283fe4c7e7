#pragma once
// The program's settings: the default password, the default VTP domain and the default
// encryption key. They live in a QSettings file and carry their shipped values while nothing is
// set. Never logged. The VTP domain has its own setting because switches advertise it in the
// clear: changing the default password must not publish it. All go into script lines, so they
// are read as one line (SingleLineText), whatever the file holds.

#include <QString>

QString DefaultPassword();
QString DefaultVTPDomain();
QString DefaultEncryptionKey();
void SetDefaultPassword(const QString& value);
void SetDefaultVTPDomain(const QString& value);
void SetDefaultEncryptionKey(const QString& value);
