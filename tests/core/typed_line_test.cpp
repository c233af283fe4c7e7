// What an edit with a limit of typed characters keeps of a change to its text: logic only.
#include "platform/typed_line.h"

#include <gtest/gtest.h>

TEST(TypedLine, TakesNoMoreThanTheLimitLeavesRoomFor) {
    struct Case {
        const char* name;
        QString previous;
        QString current;
        int maxTyped;
        std::optional<QString> kept;
        int cursor;
    };
    // An empty kept means the change stands as it is, and the cursor is then not compared. A
    // maxTyped of -1 sets no limit. For the paste, 5 of 10 characters are used, so 5 of the 8 new
    // ones fit and the cursor ends at 10. A text already over the limit is not shortened: 12
    // characters may become 11, but not 13.
    const Case cases[] = {
        {"plain typing", "ab", "abc", -1, std::nullopt, 0},
        {"a deletion", "abc", "ac", -1, std::nullopt, 0},
        {"typing up to the limit", "123456789", "1234567890", 10, std::nullopt, 0},
        {"typing beyond the limit is refused", "1234567890", "1234567890x", 10, "1234567890", 10},
        {"a paste is cut to the room left", "12345", "12345abcdefgh", 10, "12345abcde", 10},
        {"a longer text stays, deleting still works", "123456789012", "12345678902", 10,
         std::nullopt, 0},
        {"a longer text takes no more characters", "123456789012", "1234567890123", 10,
         "123456789012", 12},
        {"no change", "abc", "abc", 10, std::nullopt, 0},
        {"a selection replaced within the limit", "abcdef", "ab12ef", 10, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto kept = KeptTypedLine(c.previous, c.current, c.maxTyped);
        // Stops the test on a mismatch, because *c.kept below may be read only when both sides
        // hold a value.
        ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.name;
        if (kept) {
            EXPECT_EQ(kept->text, *c.kept) << c.name;
            EXPECT_EQ(kept->cursor, c.cursor) << c.name;
        }
    }
}
