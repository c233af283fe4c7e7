#pragma once
// One row of the saved-files register as the line it is written back as: path, "|", date text,
// without the line end, in UTF-8 or (for a line that was no UTF-8) Latin-1, and its place in
// the file. The lines of one register share the bytes read from it, so a long register costs
// no string per row, not even for a line of another form: a line without "|" or without a date
// text keeps its bytes as read and says what its written form adds. The path, the date text and
// the number are formed only when asked for (SavedFileEntry has them apart).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

struct SavedFileLine {
    // Holds the line at start, size bytes long; every line of a register read from a file
    // holds that file's bytes, a line made from texts bytes of its own.
    QByteArray bytes;
    qsizetype start = 0;
    qsizetype size = 0;
    // Read from a line that was no UTF-8: its bytes are Latin-1.
    bool latin1 = false;
    // A line without "|" is written back beginning with one (it is all date text), and an
    // empty date text as "N/A".
    bool barFirst = false;
    bool naAfter = false;
    // The line's position (from 1), which the row number comes from, and whether its file has
    // more than 100 lines, which gives every number three digits at least.
    int line = 0;
    bool wideNumbers = false;

    // The bytes of the line as read (or made), without what its written form adds.
    QByteArrayView read() const { return QByteArrayView(bytes).sliced(start, size); }
    // The size of the line as it is written back, without its line end.
    qsizetype writtenSize() const { return size + (barFirst ? 1 : 0) + (naAfter ? 3 : 0); }
    // Appends the line as it is written back, without its line end.
    void AppendWritten(QByteArray& out) const {
        if (barFirst)
            out += '|';
        out += read();
        if (naAfter)
            out.append("N/A", 3);
    }
    QByteArray written() const {
        QByteArray out;
        out.reserve(writtenSize());
        AppendWritten(out);
        return out;
    }
    // The line's text: path + "|" + date text.
    QString text() const {
        QString all = Decoded();
        if (barFirst)
            all.prepend(QLatin1Char('|'));
        if (naAfter)
            all += QLatin1String("N/A");
        return all;
    }
    QString path() const {
        const QString all = text();
        return all.left(all.indexOf(QLatin1Char('|')));
    }
    QString dateText() const {
        const QString all = text();
        return all.mid(all.indexOf(QLatin1Char('|')) + 1);
    }

private:
    QString Decoded() const {
        if (latin1)
            return QString::fromLatin1(read());
        // A line's own leading U+FEFF is part of its text, which fromUtf8 would drop.
        if (!read().startsWith("\xEF\xBB\xBF"))
            return QString::fromUtf8(read());
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        return utf8(read());
    }
};
