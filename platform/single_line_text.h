#pragma once
// The rule for every text that becomes part of one script line (the single-line edits and the
// settings): a script line is one line. Each line break (CR LF, CR, LF, or a Unicode line or
// paragraph separator) and each tab becomes one blank; every other control character is dropped.
// So a pasted "R1", line break, "enable password x" reads "R1 enable password x".

#include <QString>

QString SingleLineText(const QString& text);

// What a text file or an editor may take for the end of a line: LF, VT, FF, CR, NEL and the
// Unicode line and paragraph separators (a tab is none).
inline bool IsLineBreak(char16_t c) {
    return (c >= u'\n' && c <= u'\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Whether text already keeps the rule.
bool IsSingleLineText(const QString& text);
