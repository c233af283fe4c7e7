#pragma once
// One row of the saved-files register as the line it is written back as: path, "|", date text,
// without the line end, in UTF-8 or (for a line that was no UTF-8) Latin-1, and its place in
// the file. The lines of one register share the bytes read from it, so a long register costs
// no string per row; the path, the date text and the number are formed only when asked for
// (SavedFileEntry has them apart).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

struct SavedFileLine {
    // Holds the line at start, size bytes long; every line of a register read from a file
    // holds that file's bytes. A line without "|" is written back beginning with one and an
    // empty date text as "N/A"; such a line, and one made from texts, holds bytes of its own.
    QByteArray bytes;
    qsizetype start = 0;
    qsizetype size = 0;
    // Read from a line that was no UTF-8: its bytes are Latin-1.
    bool latin1 = false;
    // The line's position (from 1), which the row number comes from, and whether its file has
    // more than 100 lines, which gives every number three digits at least.
    int line = 0;
    bool wideNumbers = false;

    // The line as it is written back, without its line end.
    QByteArrayView written() const { return QByteArrayView(bytes).sliced(start, size); }
    // The line's text: path + "|" + date text.
    QString text() const {
        if (latin1)
            return QString::fromLatin1(written());
        // A line's own leading U+FEFF is part of its text, which fromUtf8 would drop.
        if (!written().startsWith("\xEF\xBB\xBF"))
            return QString::fromUtf8(written());
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        return utf8(written());
    }
    QString path() const {
        const QString all = text();
        return all.left(all.indexOf(QLatin1Char('|')));
    }
    QString dateText() const {
        const QString all = text();
        return all.mid(all.indexOf(QLatin1Char('|')) + 1);
    }
};
