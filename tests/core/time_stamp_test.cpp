/*
 * Checks the text made from moments and locale time formats: month names, a stamp in two modes,
 * and a long time format freed of its time zone. MonthName and TimeStamp write into a QString
 * passed by the caller, so the tests preload it with "keep" to show that an unknown month or mode
 * writes nothing. Mode 1 takes just the moment and joins its parts with underscores, while mode 0
 * also takes a time format and puts the date after the time. LongTimeFormat returns its result,
 * from a given format or from the user's own.
 */
#include "platform/time_stamp.h"

#include <gtest/gtest.h>

namespace {

// Hour, minute, second and day have one digit each, so padding shows: mode 1 gives 9_5_3 where
// HH:mm:ss gives 09:05:03.
const QDateTime kMorning(QDate(2007, 3, 7), QTime(9, 5, 3));

} // namespace

TEST(MonthName, GivesEnglishNames) {
    const char* const names[] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        QString name;
        MonthName(month, name);
        EXPECT_EQ(name, QString::fromLatin1(names[month - 1])) << month;
    }
}

TEST(MonthName, LeavesNameForOtherValues) {
    // 0 and 13 are the nearest values outside 1 to 12.
    for (int month : {0, 13, -1}) {
        QString name = "keep";
        MonthName(month, name);
        EXPECT_EQ(name, "keep") << month;
    }
}

TEST(TimeStamp, FileNameStampHasNoLeadingZeros) {
    struct Case {
        QDateTime moment;
        const char* expected;
    };
    // Midnight stays 0_0_0, and the year 812 is not padded to four digits.
    const Case cases[] = {
        {kMorning, "9_5_3_March_7_2007"},
        {QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0)), "0_0_0_January_1_2010"},
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "23_59_59_December_31_1999"},
        {QDateTime(QDate(812, 6, 15), QTime(12, 30, 0)), "12_30_0_June_15_812"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QString text;
        TimeStamp(1, c.moment, text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
}

TEST(TimeStamp, DateTextIsTimeThenMonthDayYear) {
    struct Case {
        QDateTime moment;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {kMorning, "HH:mm:ss", "09:05:03 March 7 2007"},
        {QDateTime(QDate(2007, 3, 7), QTime(14, 5, 9)), "HH:mm:ss", "14:05:09 March 7 2007"},
        {QDateTime(QDate(2021, 11, 30), QTime(0, 0, 0)), "H:m:s", "0:0:0 November 30 2021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QString text;
        TimeStamp(0, c.moment, QString::fromLatin1(c.format), text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
}

TEST(TimeStamp, DateTextUsesDigitsZeroToNineInEveryLocale) {
    for (const char* name : {"fa_IR", "ar_EG", "hi_IN"}) {
        // The default locale is shared by the whole process, so it is put back before the check
        // and later tests do not inherit it.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QString text;
        TimeStamp(0, kMorning, "HH:mm:ss", text);
        QLocale::setDefault(QLocale::system());
        EXPECT_EQ(text, "09:05:03 March 7 2007") << name;
    }
}

TEST(TimeStamp, OtherModesLeaveTextAlone) {
    for (int mode : {2, -1, 99}) {
        QString text = "keep";
        TimeStamp(mode, kMorning, text);
        TimeStamp(mode, kMorning, "HH:mm:ss", text);
        EXPECT_EQ(text, "keep") << mode;
    }
}

TEST(LongTimeFormat, DropsTheTimeZone) {
    struct Case {
        const char* localeFormat;
        const char* expected;
    };
    // The zone field may stand first, last, between other fields or in brackets, and it takes its
    // brackets and spare space along: "h:mm:ss t AP" becomes "h:mm:ss AP" with a single space.
    const Case cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"h:mm:ss\u202fAP tttt", "h:mm:ss\u202fAP"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"h:mm:ss t AP", "h:mm:ss AP"},
        {"H:mm:ss (t)", "H:mm:ss"},
        {"AP h\xec\x8b\x9c m\xeb\xb6\x84 s\xec\xb4\x88 t",
         "AP h\xec\x8b\x9c m\xeb\xb6\x84 s\xec\xb4\x88"},
        {"HH 'h' mm 'at' ss", "HH 'h' mm 'at' ss"}, // quoted letters are no fields
        {"HH:mm:ss 'o''clock' ttt", "HH:mm:ss 'o''clock'"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LongTimeFormat(QString::fromUtf8(c.localeFormat)), QString::fromUtf8(c.expected))
            << c.localeFormat;
}

TEST(LongTimeFormat, FallsBackWhereFieldsAreMissing) {
    // Hours, minutes and seconds must all be there as fields. "HH:mm t" lacks seconds, "mm:ss"
    // lacks hours, and in the last format the quotes turn everything but the zone into plain text.
    for (const char* localeFormat : {"", "t", "  t  ", "HH:mm t", "mm:ss", "'HH:mm:ss' t"})
        EXPECT_EQ(LongTimeFormat(QString::fromLatin1(localeFormat)), "HH:mm:ss") << localeFormat;
}

TEST(LongTimeFormat, UsersFormatShowsNoTimeZone) {
    const QDateTime now = QDateTime::currentDateTime();
    // The format depends on the machine, so no fixed text can be expected here, only that the zone
    // is absent.
    const QString shown = QLocale::system().toString(now.time(), LongTimeFormat());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(now.timeZoneAbbreviation())) << qPrintable(shown);
}
