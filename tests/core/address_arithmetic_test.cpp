/*
 * Checks IPv4 arithmetic on whole numbers and dotted texts: powers, conversion between decimal and
 * binary digits, ANDs of octets and addresses, splitting, offsets and prefix masks. Most tests run
 * a table of literal cases through one function and stream the input into the failure text, so a
 * broken row can be told from its neighbours. Odd input is pinned as firmly as ordinary input,
 * including addresses with too few or too many parts. Where a conversion must fail, the test
 * catches ConversionError and compares its whole message.
 */
#include "platform/address_arithmetic.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds the full error text around the piece that could not be converted, so a test also proves
// which piece failed, not just that something did.
QString ConversionMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace

// An exponent of zero or less gives 1 rather than a fraction: 2^-1 is 1 here, and 0^0 is 1 as
// well.
TEST(PowerInt, RaisesAndGivesOneBelowExponentOne) {
    struct Case {
        int base, exponent, expected;
    };
    for (const Case& c :
         {Case{2, 0, 1}, Case{2, -1, 1}, Case{7, -5, 1}, Case{2, 1, 2}, Case{2, 8, 256},
          Case{2, 24, 16777216}, Case{10, 3, 1000}, Case{-3, 3, -27}, Case{0, 0, 1}}) {
        EXPECT_EQ(PowerInt(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
    }
}

// The argument is a decimal int whose digits are read as binary places. Digits above 1 are not
// rejected but weighted like the others: 12 gives 1*2 + 2 = 4, and 29 gives 2*2 + 9 = 13.
TEST(BinaryToDecimal, ReadsEachDigitAtItsPlace) {
    struct Case {
        int digits, expected;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{101, 5}, Case{11111111, 255},
                          Case{10000000, 128}, Case{12, 4}, Case{1111111111, 1023}, Case{29, 13}}) {
        EXPECT_EQ(BinaryToDecimal(c.digits), c.expected) << c.digits;
    }
}

TEST(BinaryToDecimal, NegativeNumberFailsOnItsSign) {
    try {
        // The minus sign is the piece reported, so the digits after it play no part in the
        // message.
        BinaryToDecimal(-101);
        FAIL() << "accepted a negative number";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), ConversionMessage("-"));
    }
}

// Eight is a minimum width, not a limit: 5 is padded to 00000101, while 256 needs nine digits and
// keeps them. Zero and negative values all give eight zeros.
TEST(DecimalToBinary, GivesAtLeastEightDigits) {
    struct Case {
        int value;
        const char* expected;
    };
    for (const Case& c : {Case{0, "00000000"}, Case{-1, "00000000"}, Case{-200, "00000000"},
                          Case{1, "00000001"}, Case{5, "00000101"}, Case{172, "10101100"},
                          Case{255, "11111111"}, Case{256, "100000000"}, Case{999, "1111100111"}}) {
        EXPECT_EQ(DecimalToBinary(c.value), QString::fromLatin1(c.expected)) << c.value;
    }
}

// Values above 255 lose their lowest digits, not their highest. 300 is 100101100, its first eight
// digits are 10010110, and ANDed with 255 that gives 150. A negative value counts as eight zeros,
// so -7 gives 0.
TEST(AndOctets, AndsTheFirstEightBitDigits) {
    struct Case {
        int a, b;
        const char* expected;
    };
    for (const Case& c :
         {Case{255, 0, "0"}, Case{172, 240, "160"}, Case{255, 255, "255"}, Case{192, 255, "192"},
          Case{300, 255, "150"}, Case{-7, 255, "0"}, Case{77, 0, "0"}, Case{77, 248, "72"}}) {
        EXPECT_EQ(AndOctets(c.a, c.b), QString::fromLatin1(c.expected)) << c.a << " & " << c.b;
    }
}

TEST(AndAddresses, GivesTheNetworkAddress) {
    struct Case {
        const char* address;
        const char* mask;
        const char* expected;
    };
    // The last case also shows that a leading blank in an octet is accepted and does not reach the
    // result.
    for (const Case& c : {Case{"192.168.1.77", "255.255.255.0", "192.168.1.0"},
                          Case{"172.16.5.9", "255.255.240.0", "172.16.0.0"},
                          Case{"10.20.30.40", "255.0.0.0", "10.0.0.0"},
                          Case{"10.20.30.40", "255.255.255.255", "10.20.30.40"},
                          Case{" 10.1.2.3", "255.255.255.252", "10.1.2.0"}}) {
        EXPECT_EQ(AndAddresses(c.address, c.mask), QString::fromLatin1(c.expected)) << c.address;
    }
}

TEST(AndAddresses, FailsOnPartsThatAreNoWholeNumbers) {
    struct Case {
        const char* address;
        const char* mask;
        const char* offending;
    };
    for (const Case& c : {
             Case{"10.1.2", "255.255.255.0", ""},        // three parts: empty third part
             Case{"1.2.3.4.5", "255.255.255.0", "4.5"},  // fourth part keeps its dots
             Case{"", "255.255.255.0", ""},              // empty address
             Case{"10.1.2.3", "255.255.255.0.0", "0.0"}, // bad mask
             Case{"10.x.2.3", "255.y.255.0", "y"},       // mask converted first
             Case{"10.1.2.3", "255.255.0", ""},          // three-part mask
         }) {
        try {
            AndAddresses(c.address, c.mask);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "accepted " << c.address << " / " << c.mask;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), ConversionMessage(c.offending)) << c.address << " / " << c.mask;
        }
    }
}

// The text after the last split always lands in the fourth part, so with only two dots the gap is
// in the third: "10.1.2" gives 10, 1, empty, 2.
TEST(SplitDotted, SplitsAtTheFirstThreeDots) {
    const std::pair<const char*, std::array<const char*, 4>> cases[] = {
        {"10.1.2.3", {"10", "1", "2", "3"}}, {"1.2.3.4.5", {"1", "2", "3", "4.5"}},
        {"10.1.2", {"10", "1", "", "2"}},    {"", {"", "", "", ""}},
        {"a..b.", {"a", "", "b", ""}},
    };
    for (const auto& [text, parts] : cases) {
        const std::array<QString, 4> split = SplitDotted(text);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(split[k], QString::fromLatin1(parts[k])) << text << " part " << k;
    }
}

TEST(OffsetAddress, OverwritesTheLowOctets) {
    struct Case {
        const char* address;
        int offset;
        const char* expected;
    };
    for (const Case& c :
         {Case{"192.168.1.0", 64, "192.168.1.64"}, Case{"10.0.0.0", 16777215, "10.255.255.255"},
          Case{"10.0.0.0", 65536, "10.1.0.0"}, Case{"172.16.0.0", 511, "172.16.1.255"},
          Case{"172.16.0.0", 256, "172.16.1.0"}, Case{"172.16.0.0", 65535, "172.16.255.255"},
          Case{"10.1.2.3", 0, "10.1.2.0"}, Case{"10.1.2.3", 300, "10.1.1.44"},
          Case{"10.1.2", 5, "10.1..5"}, Case{"1.2.3.4.5", 9, "1.2.3.9"},
          Case{"a.b.c.d", 1, "a.b.c.1"}, Case{"", 0, "...0"}}) {
        EXPECT_EQ(OffsetAddress(c.address, c.offset), QString::fromLatin1(c.expected))
            << c.address << " + " << c.offset;
    }
}

// The prefix fills octets from the left: 20 is 8 + 8 + 4 bits, so the third octet has its top four
// bits set, which is 240.
TEST(PrefixToMask, GivesTheStandardMask) {
    using Mask = std::array<int, 4>;
    struct Case {
        const char* digits;
        Mask expected;
    };
    for (const Case& c : {Case{"8", {255, 0, 0, 0}}, Case{"9", {255, 128, 0, 0}},
                          Case{"16", {255, 255, 0, 0}}, Case{"20", {255, 255, 240, 0}},
                          Case{"24", {255, 255, 255, 0}}, Case{"27", {255, 255, 255, 224}},
                          Case{"31", {255, 255, 255, 254}}, Case{"32", {255, 255, 255, 255}}}) {
        EXPECT_EQ(PrefixToMask(c.digits), c.expected) << c.digits;
    }
}

TEST(PrefixToMask, ClampsLengthsOutsideZeroToThirtyTwo) {
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ(PrefixToMask("0"), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(PrefixToMask("-4"), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(PrefixToMask("33"), (std::array<int, 4>{255, 255, 255, 255}));
}
