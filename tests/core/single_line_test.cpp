// One-line edits keep a change's text up to its first line break and drop control characters.
#include "platform/single_line.h"

#include <gtest/gtest.h>

TEST(SingleLine, ChangesKeepTheirTextBeforeTheFirstLineBreak) {
    struct Case {
        const char* name;
        QString previous;
        QString next;
        QString text;
        int cursor;
    };
    // Only the inserted part is cut. Going from "ab" to "aX\r\nYb" inserts "X\r\nY", of which "X"
    // is kept; the old "b" stays behind it and the cursor stands after the "X", at 2.
    const Case cases[] = {
        {"typed", "lab", "labs", "labs", 4},
        {"pasted into empty", "", "sales\nmore\n", "sales", 5},
        {"pasted inside", "ab", "aX\r\nYb", "aXb", 2},
        {"carriage return only", "", "one\rtwo", "one", 3},
        {"paragraph separator", "", QString("v") + QChar(0x2029) + "w", "v", 1},
        {"starts with a break", "x", "x\nrest", "x", 1},
        {"tab and bell dropped", "", "a\tb\ac", "abc", 3},
        {"deleted", "abc", "ac", "ac", 1},
        {"replaced whole", "old", "new", "new", 3},
        {"non-ASCII kept", "", "straße", "straße", 6},
    };
    for (const Case& c : cases) {
        const SingleLineText kept = KeepSingleLine(c.previous, c.next);
        EXPECT_EQ(kept.text.toStdString(), c.text.toStdString()) << c.name;
        // The cursor counts only when the text had to be altered. For an edit taken over as it is,
        // such as "lab" to "labs", the listed cursor is not compared.
        if (kept.text != c.next) {
            EXPECT_EQ(kept.cursor, c.cursor) << c.name;
        }
    }
}
