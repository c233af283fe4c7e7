#pragma once
// One-line texts that go into script lines whole: a change of an edit (typed or pasted) may
// not bring a line break or another control character into them. Of the stretch a change
// inserts, what stands before its first line break is kept and control characters are dropped;
// a change that brings none of them is left as it is.

#include <QString>

struct SingleLineText {
    QString text;
    int cursor = 0; // just after what the change inserted
};

// previous: the text before the change; next: the text the change made of it.
SingleLineText KeepSingleLine(const QString& previous, const QString& next);
