/*
 * Checks that StrToInt returns whole numbers exactly and refuses other text with a ConversionError
 * that quotes it.
 */
#include "platform/conversions.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

TEST(StrToInt, ReadsWholeNumbers) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("  42"), 42);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("-15"), -15);
    EXPECT_EQ(StrToInt("00000101"), 101);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RefusesWhatIsNoWholeNumber) {
    // Leading blanks pass, as in "  42", but the trailing one in "1 " fails; 2147483648 is one
    // above the largest 32-bit int.
    for (const char* bad : {"", "-", "+", "1.5", "2147483648", "12a", " ", "1 ", "99999999999"}) {
        try {
            StrToInt(QString::fromLatin1(bad));
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(bad));
        }
    }
}
