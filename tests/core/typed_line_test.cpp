// What a one-line edit keeps of a change to its text: logic only.
#include "platform/typed_line.h"

#include <gtest/gtest.h>

TEST(TypedLine, KeepsOneLineOfWhatWasTypedPastedOrSet) {
    struct Case {
        const char* name;
        QString previous;
        QString current;
        int maxTyped;
        std::optional<QString> kept;
        int cursor;
    };
    const Case cases[] = {
        {"plain typing", "ab", "abc", -1, std::nullopt, 0},
        {"a deletion", "abc", "ac", -1, std::nullopt, 0},
        {"a paste of two lines keeps the first", "", "first\nsecond", -1, "first", 5},
        {"a paste in the middle keeps the text around it", "XYZ", "XYab\r\ncdZ", -1, "XYabZ", 4},
        {"a paste that starts with a break adds nothing", "XY", "X\nabcY", -1, "XY", 1},
        {"a tab and other control characters go", "",
         "a\tb\x01"
         "c",
         -1, "abc", 3},
        {"the other line breaks end the line too", "", QString("a") + QChar(0x2028) + "b", -1, "a",
         1},
        {"a selection replaced by two lines", "abcdef", "ab1\n2ef", -1, "ab1ef", 3},
        {"typing up to the limit", "123456789", "1234567890", 10, std::nullopt, 0},
        {"typing beyond the limit is refused", "1234567890", "1234567890x", 10, "1234567890", 10},
        {"a paste is cut to the room left", "12345", "12345abcdefgh", 10, "12345abcde", 10},
        {"a longer text stays, deleting still works", "123456789012", "12345678902", 10,
         std::nullopt, 0},
        {"a longer text takes no more characters", "123456789012", "1234567890123", 10,
         "123456789012", 12},
        {"no change", "abc", "abc", 10, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto kept = KeptTypedLine(c.previous, c.current, c.maxTyped);
        ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.name;
        if (kept) {
            EXPECT_EQ(kept->text.toStdString(), c.kept->toStdString()) << c.name;
            EXPECT_EQ(kept->cursor, c.cursor) << c.name;
        }
    }
}
