#include "platform/typed_line.h"

#include <algorithm>

std::optional<TypedLine> KeptTypedLine(const QString& previous, const QString& current,
                                       int maxTyped) {
    // The changed part is what lies between the common beginning and the common end.
    const qsizetype shorter = std::min(previous.size(), current.size());
    qsizetype prefix = 0;
    while (prefix < shorter && previous.at(prefix) == current.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           previous.at(previous.size() - 1 - suffix) == current.at(current.size() - 1 - suffix))
        ++suffix;
    const QString inserted = current.mid(prefix, current.size() - prefix - suffix);

    QString kept = inserted;
    if (maxTyped >= 0) {
        const qsizetype room = std::max<qsizetype>(0, maxTyped - prefix - suffix);
        if (kept.size() > room)
            kept.truncate(room);
    }
    if (kept == inserted)
        return std::nullopt;
    return TypedLine{current.left(prefix) + kept + current.right(suffix),
                     int(prefix + kept.size())};
}
