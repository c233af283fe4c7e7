#include "devices/router/router_script_first_half.h"

#include "devices/script_lines.h"

using namespace ScriptShape;

QString InterfaceTypeWord(const QString& caption) {
    const QStringView first = QStringView(caption).left(1);
    if (first == QLatin1String("s"))
        return QStringLiteral("Serial");
    if (first == QLatin1String("e"))
        return QStringLiteral("Ethernet");
    if (first == QLatin1String("l"))
        return QStringLiteral("Loopback");
    if (first == QLatin1String("f"))
        return QStringLiteral("FastEthernet");
    return QString();
}

qsizetype RouterFirstHalfLinesAtMost(const RouterFirstHalfInput& input) {
    return 16 + input.consoleLines.size() + input.vtyLines.size() +
           8 * input.checkedInterfaces.size();
}

void AppendRouterFirstHalf(QStringList& lines, const RouterFirstHalfInput& input) {
    // Room for every line at once, so a long list of interfaces is never moved while it grows.
    lines.reserve(lines.size() + RouterFirstHalfLinesAtMost(input));
    AppendOpening(lines, input.hostname);
    lines << Separator();
    lines << input.consoleLines;
    // Every block ends in the same line, shared rather than made anew for each.
    const QString exitLine = Level1(QStringLiteral("exit"));
    for (const RouterInterfaceRow& row : input.checkedInterfaces) {
        lines << Separator();
        lines << Comment(QStringLiteral("Interface ") + InterfaceTypeWord(row.name) +
                         QLatin1Char(' ') + QStringView(row.name).mid(1));
        lines << Level1(QStringLiteral("interface ") + row.name);
        lines << Level2(QStringLiteral("ip address ") + row.ip + QLatin1Char(' ') + row.mask);
        if (!row.clockRate.isEmpty())
            lines << Level2(QStringLiteral("clock rate ") + row.clockRate);
        if (!row.description.isEmpty())
            lines << Level2(QStringLiteral("desc ") + row.description);
        if (row.noShut.size() > 1)
            lines << Level2(row.noShut);
        lines << exitLine;
    }
    lines << Separator() << Comment(QStringLiteral("Security"))
          << Level1(QStringLiteral("enable secret ") + input.enableSecret)
          << (input.servicePasswordEncryption
                  ? Level1(QStringLiteral("service password-encryption"))
                  : Level1(QStringLiteral("no service password-encryption")));
    lines << Separator() << Comment(QStringLiteral("Telnet Pass for VTY "));
    lines << input.vtyLines;
    lines << Separator();
}
