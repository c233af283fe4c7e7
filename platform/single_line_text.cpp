/*
 * Checks and cleans text one UTF-16 unit at a time; text that already passes the check is returned
 * unchanged.
 */
#include "platform/single_line_text.h"

namespace {

bool IsBreakOrTab(char16_t c) {
    return IsLineBreak(c) || c == u'\t';
}

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

bool IsSingleLineText(const QString& text) {
    for (QChar c : text)
        if (IsControl(c) || IsBreakOrTab(c.unicode()))
            return false;
    return true;
}

QString SingleLineText(const QString& text) {
    if (IsSingleLineText(text))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before the control check, because a tab or LF is a control character too and
        // would be dropped instead of becoming a blank.
        if (IsBreakOrTab(c.unicode())) {
            // CR LF is one line break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            line += QLatin1Char(' ');
        } else if (!IsControl(c)) {
            line += c;
        }
    }
    return line;
}
