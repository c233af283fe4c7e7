#pragma once
// What an edit with a limit of typed characters keeps of a change to its text: of the part that
// was typed, pasted or set in, no more than the limit leaves room for. A text already longer
// than the limit stays as it is: the limit only refuses new characters. (Line breaks and control
// characters never get this far: the single-line rule comes first.)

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
