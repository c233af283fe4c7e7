#pragma once
// The date texts of the program: the register's date column (mode 0: the time in the user's
// long time format, then month name, day and year) and the stamp that goes into file names
// (mode 1: 9_5_3_March_7_2007). Month names are English whatever the user's language. The
// moment is passed in: callers read the clock through the desktop services, so tests set it.

#include <QDateTime>
#include <QString>

// Writes the date text of the given mode for Moment into Text, with the time of mode 0 in
// LongTimeFormat(); any mode other than 0 and 1 leaves Text as it is.
void TimeStamp(int Mode, const QDateTime& Moment, QString& Text);

// The same with the time of mode 0 rendered in the given QLocale time format (by the default
// locale, with the digits 0 to 9).
void TimeStamp(int Mode, const QDateTime& Moment, const QString& TimeFormat, QString& Text);

// The English name of a month 1 to 12 into Name; other values leave Name as it is.
void MonthName(int Month, QString& Name);

// The user's long time format without its time zone ("HH:mm:ss" where it lacks hours, minutes
// or seconds).
QString LongTimeFormat();

// A QLocale time format with its time-zone fields ("t" to "tttt", outside quotes) and their
// blanks removed; "HH:mm:ss" when what is left lacks hours, minutes or seconds.
QString LongTimeFormat(const QString& localeFormat);
