#pragma once
// The program's two settings: the default password and the default encryption key. They live
// in a QSettings file and carry their shipped values while nothing is set. Never logged. Both go
// into script lines, so they are read as one line (SingleLineText), whatever the file holds.

#include <QString>

QString DefaultPassword();
QString DefaultEncryptionKey();
void SetDefaultPassword(const QString& value);
void SetDefaultEncryptionKey(const QString& value);
