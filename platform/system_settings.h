#pragma once
// The program's two settings: the default password and the default encryption key. They live
// in a QSettings file and carry their shipped values while nothing is set. Never logged.

#include <QString>

QString DefaultPassword();
QString DefaultEncryptionKey();
void SetDefaultPassword(const QString& value);
void SetDefaultEncryptionKey(const QString& value);
