// StrToInt and the address routines on any text: a value or a ConversionError, never a crash,
// and what is read back is what was written.
#include "platform/address_arithmetic.h"
#include "platform/conversions.h"
#include "platform/errors.h"
#include "tests/fuzz/fuzz_support.h"

// Runs the number and address routines on random input, checking round trips where a value can be
// read back and otherwise only that nothing but a ConversionError comes out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QString text = fuzz::Text(data);
    const QString other = fuzz::Text(data);
    try {
        const int value = StrToInt(text);
        fuzz::Require(StrToInt(QString::number(value)) == value, "StrToInt reads back its value");
    } catch (const ConversionError&) {
    }
    // Values are compared, not texts, so the input may be written differently from AddressText's
    // form.
    if (const auto value = AddressValue(text)) {
        fuzz::Require(AddressValue(AddressText(*value)) == value, "address text reads back");
    }
    const quint32 raw = data.ConsumeIntegral<quint32>();
    fuzz::Require(AddressValue(AddressText(raw)) == raw, "address value reads back");
    // No ConversionError is expected from these two calls: outside a try block, one would end the
    // run as a failure.
    SplitDotted(text);
    PowerInt(data.ConsumeIntegral<int>(), data.ConsumeIntegralInRange<int>(-5, 40));
    const int octet = data.ConsumeIntegralInRange<int>(0, 255);
    fuzz::Require(DecimalToBinary(octet).size() == 8, "an octet has eight bits");
    // For 5 the bits are "00000101", which toInt reads as decimal 101 and BinaryToDecimal turns
    // back into 5.
    fuzz::Require(BinaryToDecimal(DecimalToBinary(octet).toInt()) == octet, "bits read back");
    try {
        AndAddresses(text, other);
    } catch (const ConversionError&) {
    }
    try {
        OffsetAddress(text, data.ConsumeIntegral<int>());
    } catch (const ConversionError&) {
    }
    try {
        PrefixToMask(other);
    } catch (const ConversionError&) {
    }
    return 0;
}
