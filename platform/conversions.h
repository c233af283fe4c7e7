#pragma once
// Text and number conversions with the program's rules: decimal digits after optional blanks
// and an optional sign, 32-bit range, and a ConversionError naming the text otherwise.

#include <QString>

// Reads a whole number; throws ConversionError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);

// The decimal text of an integer ("-" before a negative one).
QString IntToStr(long long value);
