/*
 * Turns edit texts into numbers, hands them to the platform's address arithmetic and formats the
 * results for display. It keeps no state.
 */
#include "calculators/octet_calculations.h"

#include "platform/address_arithmetic.h"
#include "platform/conversions.h"

QString BinaryTextToDecimal(const QString& binaryText) {
    // The digits are first read as a decimal number, whose decimal digits then serve as bits:
    // "101" becomes 101, then 5.
    return QString::number(BinaryToDecimal(StrToInt(binaryText)));
}

QString DecimalTextToBinary(const QString& decimalText) {
    return DecimalToBinary(StrToInt(decimalText));
}

QString AndOctetTexts(const QString& ipText, const QString& maskText) {
    // Separate statements fix the reading order; C++ leaves the order of arguments within one call
    // open.
    const int mask = StrToInt(maskText);
    const int ip = StrToInt(ipText);
    return AndOctets(ip, mask);
}

QString Bin2DecLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
    return QLatin1String("      ") + t1 + QLatin1Char('.') + t2 + QLatin1Char('.') + t3 +
           QLatin1Char('.') + t4;
}

QString Dec2BinLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
    return QLatin1String("      ") + t1 + QLatin1String(" . ") + t2 + QLatin1String(" . ") + t3 +
           QLatin1String(" . ") + t4;
}

QString BitLine(const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
    // The gaps are 12, 15 and 13 characters: 6 + 4 * 8 + 40 = 78. A shorter or empty text shifts
    // the groups after it to the left.
    return QLatin1String("      ") + t1 + QLatin1String("      .     ") + t2 +
           QLatin1String("       .       ") + t3 + QLatin1String("      .      ") + t4;
}
