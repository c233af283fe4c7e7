#include "platform/address_arithmetic.h"

#include "platform/conversions.h"
#include "platform/errors.h"

#include <algorithm>
#include <cstdint>

namespace {

using DottedParts = std::array<QString, 4>;

QString JoinDotted(const DottedParts& parts) {
    return parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + QLatin1Char('.') +
           parts[3];
}

// The value of an address written plainly, four runs of one to three digits between three
// dots, as the address edits write it, into result (none when an octet is above 255). Gives what
// the general reading gives for such a text, without a string per part (a list of many interfaces
// reads thousands). False for any other text.
bool ReadPlainAddress(const QString& address, std::optional<quint32>& result) {
    quint32 value = 0;
    int part = 0, digits = 0, octet = 0;
    for (const QChar c : address) {
        if (c == QLatin1Char('.') && digits > 0 && part < 3) {
            if (octet > 255) {
                result.reset();
                return true;
            }
            value = (value << 8) | quint32(octet);
            ++part;
            digits = octet = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 3) {
            octet = octet * 10 + (c.unicode() - '0');
            ++digits;
        } else {
            return false;
        }
    }
    if (part != 3 || digits == 0)
        return false;
    if (octet > 255)
        result.reset();
    else
        result = (value << 8) | quint32(octet);
    return true;
}

} // namespace

std::array<QString, 4> SplitDotted(const QString& text) {
    DottedParts parts;
    QString rest = text;
    for (int k = 0; k < 3; ++k) {
        const auto dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        parts[k] = rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    parts[3] = rest;
    return parts;
}

int PowerInt(int base, int exponent) {
    // Unsigned so that a power past 32 bits wraps instead of being undefined.
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<std::uint32_t>(base);
    return static_cast<int>(result);
}

int BinaryToDecimal(int digits) {
    const QString text = IntToStr(digits);
    const int length = int(text.size());
    int sum = 0;
    for (int i = 0; i < length; ++i)
        sum += StrToInt(text.mid(i, 1)) * PowerInt(2, length - 1 - i);
    return sum;
}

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
    // Four octets each: the AND of the two numbers. Anything else goes octet by octet, which
    // reports a part that is no number.
    if (const std::optional<quint32> value = AddressValue(address), maskValue = AddressValue(mask);
        value && maskValue)
        return AddressText(*value & *maskValue);
    const DottedParts addressParts = SplitDotted(address);
    const DottedParts maskParts = SplitDotted(mask);
    DottedParts network;
    for (int k = 0; k < 4; ++k) {
        const int maskValue = StrToInt(maskParts[k]);
        const int addressValue = StrToInt(addressParts[k]);
        network[k] = AndOctets(addressValue, maskValue);
    }
    return JoinDotted(network);
}

QString OffsetAddress(const QString& address, int offset) {
    DottedParts parts = SplitDotted(address);
    if (offset < 256) {
        parts[3] = IntToStr(offset);
    } else if (offset < 65536) {
        parts[2] = IntToStr(offset / 256);
        parts[3] = IntToStr(offset % 256);
    } else {
        parts[1] = IntToStr(offset / 65536);
        parts[2] = IntToStr(offset % 65536 / 256);
        parts[3] = IntToStr(offset % 256);
    }
    return JoinDotted(parts);
}

std::array<int, 4> PrefixToMask(const QString& prefixDigits) {
    // The combos offer /8 to /32; anything else is held to a mask that exists.
    const int prefix = std::clamp(StrToInt(prefixDigits), 0, 32);
    std::array<int, 4> mask{0, 0, 0, 0};
    for (int k = 0; k < prefix / 8; ++k)
        mask[k] = 255;
    if (prefix % 8 != 0)
        mask[prefix / 8] = 256 - PowerInt(2, 8 - prefix % 8);
    return mask;
}

std::optional<quint32> AddressValue(const QString& address) {
    if (std::optional<quint32> plain; ReadPlainAddress(address, plain))
        return plain;
    quint32 value = 0;
    for (const QString& part : SplitDotted(address)) {
        int octet = -1;
        try {
            octet = StrToInt(part);
        } catch (const ConversionError&) {
            return std::nullopt;
        }
        if (octet < 0 || octet > 255)
            return std::nullopt;
        value = (value << 8) | quint32(octet);
    }
    return value;
}

QString AddressText(quint32 value) {
    char text[16];
    char* end = text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (value >> shift) & 0xFF;
        if (octet >= 100)
            *end++ = char('0' + octet / 100);
        if (octet >= 10)
            *end++ = char('0' + octet / 10 % 10);
        *end++ = char('0' + octet % 10);
        if (shift > 0)
            *end++ = '.';
    }
    return QString::fromLatin1(text, end - text);
}
