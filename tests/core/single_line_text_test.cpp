// The single-line rule for every text that becomes part of a script line, and the settings read
// by it.
#include "platform/single_line_text.h"
#include "platform/system_settings.h"

#include <gtest/gtest.h>

TEST(SingleLineText, EachLineBreakBecomesOneBlankAndOtherControlsGo) {
    struct Case {
        const char* text;
        const char* line;
    };
    // CR LF counts as one break and gives one blank, while two LFs give two. A tab also becomes a
    // blank. Other control characters vanish without one, so of an escape sequence only the
    // printable "[0m" is left.
    const Case cases[] = {
        {"R1", "R1"},
        {"R1\nenable password x", "R1 enable password x"},
        {"R1\r\nenable password x", "R1 enable password x"},
        {"R1\renable password x", "R1 enable password x"},
        {"a\n\nb", "a  b"},
        {"trailing\r\n", "trailing "},
        {"tab\there", "tab here"},
        {"bell\a and escape\x1b[0m", "bell and escape[0m"},
        {"nul\x01\x7f", "nul"},
        {"line\xe2\x80\xa8sep\xc2\x85nel", "line sep nel"},
        {"caf\xc3\xa9 ok", "caf\xc3\xa9 ok"},
    };
    for (const Case& c : cases) {
        // The literals hold UTF-8 bytes, so U+2028 and U+0085 appear only after decoding.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SingleLineText(text), QString::fromUtf8(c.line)) << c.text;
        // Cleaning must yield a text the predicate accepts, and the predicate must be true exactly
        // for texts that cleaning would leave unchanged.
        EXPECT_TRUE(IsSingleLineText(SingleLineText(text))) << c.text;
        EXPECT_EQ(IsSingleLineText(text), text == SingleLineText(text)) << c.text;
    }
}

TEST(SystemSettings, ValuesAreReadAsOneLine) {
    SetDefaultPassword(QStringLiteral("vardo\nenable password x"));
    SetDefaultEncryptionKey(QStringLiteral("d4c7\r\ne2f90b"));
    EXPECT_EQ(DefaultPassword(), "vardo enable password x");
    EXPECT_EQ(DefaultEncryptionKey(), "d4c7 e2f90b");
    // The settings outlive this test, so it leaves one-line values behind.
    SetDefaultPassword(QStringLiteral("vardo"));
    SetDefaultEncryptionKey(QStringLiteral("d4c7e2f90b"));
    EXPECT_EQ(DefaultPassword(), "vardo");
}
