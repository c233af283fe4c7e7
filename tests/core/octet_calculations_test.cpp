// The octet conversions and joined lines of the binary/decimal and AND calculators: logic only.
#include "calculators/octet_calculations.h"
#include "platform/errors.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the message of the ConversionError that work throws. When nothing is thrown it gives "no
// error", which matches none of the expected messages, so a refusal that fails to happen shows up
// as a plain text difference.
QString ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const ConversionError& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(OctetConversions, TextsOfTheEditsBecomeTheirFigures) {
    struct Case {
        const char* name;
        std::function<QString()> run;
        const char* expected;
    };
    // Binary text may have leading zeros or fewer than eight digits. Decimal text is padded to
    // eight digits but not cut: 300 is 256 + 32 + 8 + 4 and gives nine. The last case depends on
    // that: 150 is 10010110, the first eight digits of 100101100, whereas 300 AND 255 as numbers
    // would be 44.
    const Case cases[] = {
        {"BinaryTextToDecimal(101)", [] { return BinaryTextToDecimal("101"); }, "5"},
        {"BinaryTextToDecimal(00000101)", [] { return BinaryTextToDecimal("00000101"); }, "5"},
        {"BinaryTextToDecimal(11111111)", [] { return BinaryTextToDecimal("11111111"); }, "255"},
        {"BinaryTextToDecimal(0)", [] { return BinaryTextToDecimal("0"); }, "0"},
        {"BinaryTextToDecimal(1011)", [] { return BinaryTextToDecimal("1011"); }, "11"},
        {"DecimalTextToBinary(5)", [] { return DecimalTextToBinary("5"); }, "00000101"},
        {"DecimalTextToBinary(+5)", [] { return DecimalTextToBinary("+5"); }, "00000101"},
        {"DecimalTextToBinary(-5)", [] { return DecimalTextToBinary("-5"); }, "00000000"},
        {"DecimalTextToBinary(255)", [] { return DecimalTextToBinary("255"); }, "11111111"},
        {"DecimalTextToBinary(300)", [] { return DecimalTextToBinary("300"); }, "100101100"},
        {"AndOctetTexts(172, 240)", [] { return AndOctetTexts("172", "240"); }, "160"},
        {"AndOctetTexts(172, 255)", [] { return AndOctetTexts("172", "255"); }, "172"},
        {"AndOctetTexts(172, 0)", [] { return AndOctetTexts("172", "0"); }, "0"},
        {"AndOctetTexts(300, 255)", [] { return AndOctetTexts("300", "255"); }, "150"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(OctetConversions, LoneSignsAndSignsBetweenDigitsAreNoNumbers) {
    EXPECT_EQ(ErrorOf([] { BinaryTextToDecimal(""); }), "'' is not a valid integer value");
    EXPECT_EQ(ErrorOf([] { DecimalTextToBinary("-"); }), "'-' is not a valid integer value");
    EXPECT_EQ(ErrorOf([] { DecimalTextToBinary("+"); }), "'+' is not a valid integer value");
    EXPECT_EQ(ErrorOf([] { DecimalTextToBinary("1-2"); }), "'1-2' is not a valid integer value");
    // The mask is read first.
    EXPECT_EQ(ErrorOf([] { AndOctetTexts("-", "+"); }), "'+' is not a valid integer value");
    // With a good mask the address is reached, and its own text is the one quoted.
    EXPECT_EQ(ErrorOf([] { AndOctetTexts("-", "255"); }), "'-' is not a valid integer value");
}

TEST(OctetLines, JoinedLinesKeepTheirExactBlanks) {
    EXPECT_EQ(Bin2DecLine("5", "0", "0", "0"), "      5.0.0.0");
    EXPECT_EQ(Dec2BinLine("00000101", "0", "0", "0"), "      00000101 . 0 . 0 . 0");
    EXPECT_EQ(Bin2DecLine("", "", "", ""), "      ...");
    const QString bits = BitLine("10101100", "00010000", "00000101", "00001001");
    EXPECT_EQ(bits, "      10101100      .     00010000       .       00000101      .      "
                    "00001001");
    // 6 leading blanks and four octets of 8 make 38; the separators of 12, 15 and 13 characters
    // add 40.
    EXPECT_EQ(bits.size(), 78);
    // Octets not computed yet are empty texts between the separators.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    // An empty octet adds no characters, so the blanks on both sides of it run together, here 5 +
    // 7 and 7 + 6.
    EXPECT_EQ(BitLine("10101100", "", "", ""),
              QString(blanks(6) + "10101100" + blanks(6) + "." + blanks(5 + 7) + "." +
                      blanks(7 + 6) + "." + blanks(6)));
    // Octets are neither padded nor cut: the nine-digit and the one-digit text keep their own
    // lengths.
    EXPECT_EQ(BitLine("100101100", "0", "", "").size(), 6 + 9 + 12 + 1 + 15 + 13);
}
