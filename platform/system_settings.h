#pragma once
// The program's settings: the default password, the default VTP domain and the default
// encryption key. They live in "Veyo/NOSKA QTV.ini" in the user's configuration folder, one
// "key=value" line each under "[defaults]", and carry their shipped values while nothing is set.
// Never logged. The VTP domain has its own setting because switches advertise it in the clear:
// changing the default password must not publish it.
//
// A value is everything after the key's "=" up to the end of its line, exactly as it stands:
// blanks, quotes, "," and ";" are part of it, and nothing is escaped. Only a regular file is read
// (a pipe of that name would hold up the program); anything else gives the shipped values. All go
// into script lines, so a value is read as one line (SingleLineText) and at most
// kSettingMaxChars long. What cannot be read as written (no regular file, too large a file, a
// value cut) is told once per run through the notice handler.

#include <QString>
#include <functional>

// The longest value read, as the longest line of the register.
constexpr qsizetype kSettingMaxChars = 64 * 1024;
// A settings file larger than this is no file of these settings: it is not read.
constexpr qint64 kSettingsMaxBytes = 4 * 1024 * 1024;

QString DefaultPassword();
QString DefaultVTPDomain();
QString DefaultEncryptionKey();
// Sets the value (as one line, cut to the limit) in the file, keeping its other lines. Throws
// FileError when the file cannot be written.
void SetDefaultPassword(const QString& value);
void SetDefaultVTPDomain(const QString& value);
void SetDefaultEncryptionKey(const QString& value);

// The settings file.
QString SettingsFilePath();

// Called with each notice about the settings, once per run for each; the main window shows it
// in the error box. Without a handler nothing is told.
void SetSettingsNoticeHandler(std::function<void(const QString&)> handler);
