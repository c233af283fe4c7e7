#include "platform/time_stamp.h"

#include <QLocale>

namespace {

bool IsBlank(QChar c) {
    return c.isSpace();
}

// The time with the locale's AM/PM texts but, like the day and year after it, in the digits
// 0 to 9 whatever digits the locale writes.
QString TimeText(const QTime& time, const QString& format) {
    QString text = QLocale().toString(time, format);
    for (QChar& c : text) {
        if (c.category() == QChar::Number_DecimalDigit)
            c = QChar(u'0' + c.digitValue());
    }
    return text;
}

} // namespace

void MonthName(int Month, QString& Name) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    if (Month >= 1 && Month <= 12)
        Name = QString::fromLatin1(names[Month - 1]);
}

QString LongTimeFormat(const QString& localeFormat) {
    // Walk the format as QLocale reads it: text in single quotes is literal, so a "t" there
    // is no time zone, and neither are the letters h, m, s there.
    QString result;
    bool hours = false, minutes = false, seconds = false;
    bool quoted = false;
    const int n = int(localeFormat.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = localeFormat.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            result += c;
            continue;
        }
        if (quoted) {
            result += c;
            continue;
        }
        if (c == QLatin1Char('t')) {
            while (i + 1 < n && localeFormat.at(i + 1) == QLatin1Char('t'))
                ++i;
            // Brackets around the zone alone go with it ("H:mm:ss (t)").
            if (!result.isEmpty() && result.back() == QLatin1Char('(') && i + 1 < n &&
                localeFormat.at(i + 1) == QLatin1Char(')')) {
                result.chop(1);
                ++i;
            }
            // The zone's blanks go with it: those before it, or those after it when it leads.
            const int before = int(result.size());
            while (!result.isEmpty() && IsBlank(result.back()))
                result.chop(1);
            if (result.isEmpty() || before == int(result.size())) {
                while (i + 1 < n && IsBlank(localeFormat.at(i + 1)))
                    ++i;
            }
            continue;
        }
        hours = hours || c == QLatin1Char('h') || c == QLatin1Char('H');
        minutes = minutes || c == QLatin1Char('m');
        seconds = seconds || c == QLatin1Char('s');
        result += c;
    }
    result = result.trimmed();
    if (result.isEmpty() || !hours || !minutes || !seconds)
        return QStringLiteral("HH:mm:ss");
    return result;
}

QString LongTimeFormat() {
    return LongTimeFormat(QLocale::system().timeFormat(QLocale::LongFormat));
}

void TimeStamp(int Mode, const QDateTime& Moment, const QString& TimeFormat, QString& Text) {
    if (Mode != 0 && Mode != 1)
        return;
    const QDate date = Moment.date();
    const QTime time = Moment.time();
    QString month;
    MonthName(date.month(), month);
    const QString day = QString::number(date.day());
    const QString year = QString::number(date.year());
    if (Mode == 0) {
        Text = TimeText(time, TimeFormat) + QLatin1Char(' ') + month + QLatin1Char(' ') + day +
               QLatin1Char(' ') + year;
    } else {
        const QLatin1Char bar('_');
        Text = QString::number(time.hour()) + bar + QString::number(time.minute()) + bar +
               QString::number(time.second()) + bar + month + bar + day + bar + year;
    }
}

void TimeStamp(int Mode, const QDateTime& Moment, QString& Text) {
    TimeStamp(Mode, Moment, LongTimeFormat(), Text);
}
