#pragma once
// The figures and lines of the binary/decimal converter and the AND calculator: one octet's
// conversion from its edit's text, the AND of an address octet with a mask octet, and the
// joined lines that show four octets at once. Conversions go through StrToInt, so a text that
// is no whole number (a lone sign) raises the usual ConversionError.

#include <QString>

// The decimal text of binary digits as an edit holds them ("101" gives "5").
QString BinaryTextToDecimal(const QString& binaryText);
// The bit text of a decimal octet as an edit holds it ("5" gives "00000101").
QString DecimalTextToBinary(const QString& decimalText);
// The network octet of an address octet and a mask octet; the mask is read first, so a bad
// pair names the mask's text.
QString AndOctetTexts(const QString& ipText, const QString& maskText);

// Six blanks, then t1.t2.t3.t4.
QString Bin2DecLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
// Six blanks, then t1 . t2 . t3 . t4.
QString Dec2BinLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
// The bit line of an AND row: the blanks roughly place each group of eight digits under its
// octet edit; four eight-digit texts give 78 characters.
QString BitLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
