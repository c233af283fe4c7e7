#pragma once
// The prefix digits of the last change of any of the four mask combos (the router's and the
// switch's interface masks, the two subnet panels), "24" for "/24". Each combo's handler writes
// it and reads it back at once; the main window owns the one value and hands it to exactly the
// panels with such a combo.

#include <QString>

struct PrefixLength {
    QString digits;
};
