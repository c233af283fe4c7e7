#pragma once
// The report a test expects, formed column by column from the rows' numbers rather than by
// the program's own formatting: the heading, one line per subnet, the closing banner.

#include <QStringList>
#include <functional>

namespace calc_test {

struct ExpectedRow {
    QString network;
    QString hostRange;
    QString broadcast;
};

inline QStringList ExpectedReport(int rows, const std::function<ExpectedRow(int)>& row) {
    QStringList lines{"Sub #  Network IP           Host Range                  Broadcast IP",
                      QString(68, QLatin1Char('-')), " "};
    for (int i = 0; i < rows; ++i) {
        const ExpectedRow r = row(i);
        // A negative field width fills on the right and never cuts a longer text.
        lines << QStringLiteral("%1.     %2     %3     %4")
                     .arg(i)
                     .arg(r.network, -12)
                     .arg(r.hostRange, -26)
                     .arg(r.broadcast);
    }
    lines << " "
          << " "
          << "/**"
          << " *\t\tsubnetting provided by Veyo NOSKA QTV v.5"
          << " */";
    return lines;
}

// Class C "/30" on 192.168.1.0: 64 subnets of four addresses.
inline QStringList ExpectedClassC30Report() {
    return ExpectedReport(64, [](int i) {
        const auto at = [](int host) { return QStringLiteral("192.168.1.%1").arg(host); };
        return ExpectedRow{at(4 * i), at(4 * i + 1) + " - " + at(4 * i + 2), at(4 * i + 3)};
    });
}

} // namespace calc_test
