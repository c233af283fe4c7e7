#include "calculators/subnet_report.h"

namespace {

QString Filled(const QString& text, int width) {
    return text.size() < width ? text.leftJustified(width, QLatin1Char(' ')) : text;
}

} // namespace

QString SubnetReportLine(const SubnetRow& row) {
    const QLatin1String gap("     ");
    return row.NumberText() + QLatin1Char('.') + gap + Filled(row.NetworkText(), 12) + gap +
           Filled(row.HostRangeText(), 26) + gap + row.BroadcastText();
}

QStringList SubnetReportLines(const std::vector<SubnetRow>& rows) {
    QStringList lines;
    lines.reserve(int(rows.size()) + 8);
    lines << QStringLiteral("Sub #  Network IP           Host Range                  Broadcast IP")
          << QString(68, QLatin1Char('-')) << QStringLiteral(" ");
    for (const SubnetRow& row : rows)
        lines << SubnetReportLine(row);
    lines << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("/**")
          << QStringLiteral(" *\t\tsubnetting provided by Veyo NOSKA QTV v.5")
          << QStringLiteral(" */");
    return lines;
}
