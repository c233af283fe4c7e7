#pragma once
// The rule for every text that becomes part of one script line (the single-line edits and the
// settings): a script line is one line. Each line break (CR LF, CR, LF, or a Unicode line or
// paragraph separator) and each tab becomes one blank; every other control character is dropped.
// So a pasted "R1", line break, "enable password x" reads "R1 enable password x".

#include <QString>

QString SingleLineText(const QString& text);

// Whether text already keeps the rule.
bool IsSingleLineText(const QString& text);
