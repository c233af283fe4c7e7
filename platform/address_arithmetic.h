#pragma once
// The octet and dotted-address routines that the address edits, the calculators and the device
// editors share (hence on the bottom floor): an integer power, an octet's decimal value and its
// eight binary digits, the AND of two octets and of two dotted addresses, an offset written into
// the low octets of an address, and the standard mask of a prefix length. They hold no state;
// conversions go through StrToInt, so a bad number raises the usual ConversionError.

#include <QString>
#include <array>
#include <optional>

// The four parts of a dotted text, split at its first three dots; the fourth part keeps any
// further dots. Where no dot is left the part taken is empty and the remainder stays whole
// ("10.1.2" gives 10, 1, "", 2).
std::array<QString, 4> SplitDotted(const QString& text);

// base to the power exponent in wrapping 32-bit arithmetic; 1 for an exponent below 1.
int PowerInt(int base, int exponent);

// Binary digits that were read as a decimal integer (101 for the text "00000101") to their
// value. Every digit counts with its own value at its place, so 12 gives 4; a negative number
// raises ConversionError for its "-".
int BinaryToDecimal(int digits);

// The bit text of a value, most significant first, at least eight digits: 0 and negative
// values give "00000000", values above 255 keep all their digits.
QString DecimalToBinary(int value);

// The decimal text of the AND of the first eight bit digits of each value ("150" for 300, 255).
QString AndOctets(int a, int b);

// The network address of a dotted address and a dotted mask, octet by octet. Each mask part is
// converted before its address part; a part that is no whole number raises ConversionError.
QString AndAddresses(const QString& address, const QString& mask);

// Writes offset into the low octets of a dotted address (overwriting them, not adding); the
// parts it keeps stay as written.
QString OffsetAddress(const QString& address, int offset);

// The mask of a prefix length given as its digits ("24" gives 255, 255, 255, 0).
std::array<int, 4> PrefixToMask(const QString& prefixDigits);

// The value of a dotted address written as four whole numbers 0 to 255; none otherwise. The one
// place where address text becomes a number (the address edits use it too).
std::optional<quint32> AddressValue(const QString& address);

// The dotted text of a 32-bit address ("10.0.0.1").
QString AddressText(quint32 value);
