/*
 * Parses integers by hand in a 64-bit value, so that the range is checked before the result is
 * narrowed to int, and formats them back.
 */
#include "platform/conversions.h"

#include "platform/errors.h"

#include <limits>

int StrToInt(const QString& text) {
    auto fail = [&text]() {
        return ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    int i = 0;
    const int n = int(text.size());
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= n)
        throw fail();
    long long value = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw fail();
        value = value * 10 + (c.unicode() - '0');
        // One past the int maximum may pass here because the sign is applied later: 2147483648 is
        // valid after a "-" and refused below without it. Stopping at once also keeps long digit
        // runs from overflowing value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw fail();
    return static_cast<int>(value);
}

QString IntToStr(long long value) {
    return QString::number(value);
}
