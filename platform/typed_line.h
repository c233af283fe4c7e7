#pragma once
// What a one-line edit keeps of a change to its text: of the part that was typed, pasted or set
// in, the text before its first line break, without control characters, and no more of it
// than the edit's limit of typed characters leaves room for. A text already longer than the
// limit stays as it is: the limit only refuses new characters.

#include <QString>
#include <optional>

struct TypedLine {
    QString text;
    int cursor = 0; // just after the part kept
};

// The text to keep instead of current, or nothing when current can stay. maxTyped < 0 means
// no limit.
std::optional<TypedLine> KeptTypedLine(const QString& previous, const QString& current,
                                       int maxTyped);
