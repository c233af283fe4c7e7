/*
 * Finds what a change inserted by setting aside the start and end both texts share, cleans the
 * three pieces and joins them again. Only the inserted piece is cut at a line break.
 */
#include "platform/single_line.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x0B) ||
           c == QChar(0x0C) || c == QChar(0x85) || c == QChar(QChar::LineSeparator) ||
           c == QChar(QChar::ParagraphSeparator);
}

QString WithoutControls(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (c.category() != QChar::Other_Control && !IsLineBreak(c))
            kept += c;
    return kept;
}

} // namespace

SingleLineText KeepSingleLine(const QString& previous, const QString& next) {
    const qsizetype shorter = std::min(previous.size(), next.size());
    qsizetype head = 0;
    while (head < shorter && previous.at(head) == next.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail may not overlap the head: from "aa" to "aaa" the head takes 2, the tail 0, and one
    // "a" counts as inserted.
    while (tail < shorter - head &&
           previous.at(previous.size() - 1 - tail) == next.at(next.size() - 1 - tail))
        ++tail;
    QString inserted = next.mid(head, next.size() - head - tail);
    for (qsizetype i = 0; i < inserted.size(); ++i)
        if (IsLineBreak(inserted.at(i))) {
            inserted.truncate(i);
            break;
        }
    inserted = WithoutControls(inserted);
    const QString before = WithoutControls(next.left(head));
    // The cursor is counted in cleaned text, so dropped characters do not shift it.
    return {before + inserted + WithoutControls(next.right(tail)),
            int(before.size() + inserted.size())};
}
