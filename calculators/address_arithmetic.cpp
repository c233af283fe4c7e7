/*
 * Does the IPv4 arithmetic on dotted texts and whole numbers: ANDing an address with a mask,
 * writing a host offset into an address, and turning a prefix length into a mask. The AND goes
 * octet by octet through texts of eight binary digits, which are then read back as a number.
 * Between those steps a binary value may be an int whose decimal digits are the bits, so 1010
 * stands for ten.
 */
#include "calculators/address_arithmetic.h"

#include "platform/conversions.h"

#include <algorithm>
#include <cstdint>

namespace {

struct DottedParts {
    QString part[4];
};

// Splits at the first three dots; the fourth part keeps any further dots. Where no dot is left
// the part taken is empty and the remainder stays whole ("10.1.2" gives 10, 1, "", 2).
DottedParts SplitDotted(const QString& text) {
    DottedParts parts;
    QString rest = text;
    for (int k = 0; k < 3; ++k) {
        const auto dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        parts.part[k] = rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    parts.part[3] = rest;
    return parts;
}

QString JoinDotted(const DottedParts& parts) {
    return parts.part[0] + QLatin1Char('.') + parts.part[1] + QLatin1Char('.') + parts.part[2] +
           QLatin1Char('.') + parts.part[3];
}

} // namespace

// An exponent of 0 or below runs no round and gives 1.
int PowerInt(int base, int exponent) {
    // Unsigned so that a power past 32 bits wraps instead of being undefined.
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<std::uint32_t>(base);
    return static_cast<int>(result);
}

// Weights each digit by its place from the right: 1010 gives 8 + 0 + 2 + 0 = 10. An int holds at
// most ten digits, enough for the eight of an octet.
int BinaryToDecimal(int digits) {
    const QString text = IntToStr(digits);
    const int length = int(text.size());
    int sum = 0;
    for (int i = 0; i < length; ++i)
        sum += StrToInt(text.mid(i, 1)) * PowerInt(2, length - 1 - i);
    return sum;
}

// Collects remainders from the lowest bit up, hence the prepending: 10 gives "1010", padded to
// "00001010". Zero and negative values give eight zeros; 256 and above give more than eight
// digits.
QString DecimalToBinary(int value) {
    QString bits;
    while (value > 0) {
        bits.prepend(value % 2 ? QLatin1Char('1') : QLatin1Char('0'));
        value /= 2;
    }
    if (bits.size() < 8)
        bits.prepend(QString(8 - bits.size(), QLatin1Char('0')));
    return bits;
}

// Both values are to lie in 0 to 255, as the loop compares the first eight characters. 168 and 240
// are 10101000 and 11110000, which give 10100000, or 160. Leading zeros lost in StrToInt change
// nothing, since the weights count from the right.
QString AndOctets(int a, int b) {
    const QString bitsA = DecimalToBinary(a);
    const QString bitsB = DecimalToBinary(b);
    QString bits;
    for (int i = 0; i < 8; ++i) {
        const bool one = bitsA.at(i) == QLatin1Char('1') && bitsB.at(i) == QLatin1Char('1');
        bits += one ? QLatin1Char('1') : QLatin1Char('0');
    }
    return IntToStr(BinaryToDecimal(StrToInt(bits)));
}

QString AndAddresses(const QString& address, const QString& mask) {
    const DottedParts addressParts = SplitDotted(address);
    const DottedParts maskParts = SplitDotted(mask);
    DottedParts network;
    for (int k = 0; k < 4; ++k) {
        const int maskValue = StrToInt(maskParts.part[k]);
        const int addressValue = StrToInt(addressParts.part[k]);
        network.part[k] = AndOctets(addressValue, maskValue);
    }
    return JoinDotted(network);
}

QString OffsetAddress(const QString& address, int offset) {
    DottedParts parts = SplitDotted(address);
    if (offset < 256) {
        parts.part[3] = IntToStr(offset);
    } else if (offset < 65536) {
        parts.part[2] = IntToStr(offset / 256);
        parts.part[3] = IntToStr(offset % 256);
    } else {
        parts.part[1] = IntToStr(offset / 65536);
        parts.part[2] = IntToStr(offset % 65536 / 256);
        parts.part[3] = IntToStr(offset % 256);
    }
    return JoinDotted(parts);
}

// Whole octets become 255 and the octet the prefix ends in gets its high bits: 20 gives 255, 255,
// then 256 - 2^4 = 240, then 0.
std::array<int, 4> PrefixToMask(const QString& prefixDigits) {
    // The combos offer /8 to /32; anything else is held to a mask that exists.
    const int prefix = std::clamp(StrToInt(prefixDigits), 0, 32);
    std::array<int, 4> mask{0, 0, 0, 0};
    for (int k = 0; k < prefix / 8; ++k)
        mask[k] = 255;
    // Without this test a prefix of 32 would write to mask[4], past the end of the array.
    if (prefix % 8 != 0)
        mask[prefix / 8] = 256 - PowerInt(2, 8 - prefix % 8);
    return mask;
}
