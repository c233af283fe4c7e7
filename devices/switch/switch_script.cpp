/*
 * Writes the switch configuration from a snapshot alone, without touching the panels. The opening
 * enters configuration mode, in which the console settings and the checked interfaces are written.
 * After that, the VLAN, access port, VTP and trunk blocks each enter the mode they need and leave
 * it again, so one can be dropped without upsetting the next. The checked commands come last.
 */
#include "devices/switch/switch_script.h"

#include "devices/script_lines.h"

using namespace ScriptShape;

namespace {

// Only the letters A to Z and a to z change case in the script.
QString AsciiUpper(QString text) {
    // The text is the function's own copy, so the row keeps its spelling.
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

QString AsciiLower(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() - 'A' + 'a');
    return text;
}

// Only the heading is in upper case; the command keeps the name as it stands. A port name brings
// its own leading blank, so " f0/3" gives "Interface  F0/3" and "interface  f0/3", each with two
// blanks.
QStringList InterfaceHead(const QString& name) {
    return {Comment(QStringLiteral("Interface ") + AsciiUpper(name)),
            Level1(QStringLiteral("interface ") + name)};
}

// The blocks of the port lists: "configure terminal", then per checked row its lines and a
// separator unless the row stands last in its list (checked or not), then "exit".
template <class R, class RowLines>
void AppendPortBlock(QStringList& lines, const QVector<Checked<R>>& rows, RowLines rowLines) {
    // The whole list is tested, not the checks: rows that are all unchecked still give "configure
    // terminal" and "exit".
    if (rows.isEmpty())
        return;
    lines << Separator() << QStringLiteral("configure terminal") << Separator();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).checked)
            continue;
        lines << rowLines(rows.at(i).row) << Level1(QStringLiteral("exit"));
        if (i + 1 < rows.size())
            lines << Separator();
    }
    lines << QStringLiteral("exit");
}

} // namespace

void AppendSwitchScript(QStringList& lines, const SwitchScriptSnapshot& s) {
    AppendOpening(lines, s.hostname);
    lines << Separator();
    lines << Level1(QStringLiteral("no ip domain-lookup")) << Level1(QStringLiteral("line con 0"))
          << Level2(QStringLiteral("exec-timeout 0 0")) << Level2(QStringLiteral("logg syn"))
          << Level1(QStringLiteral("exit"));

    for (const Checked<SwitchInterfaceRow>& entry : s.interfaces) {
        if (!entry.checked)
            continue;
        const SwitchInterfaceRow& row = entry.row;
        lines << Separator() << InterfaceHead(row.name)
              << Level2(QStringLiteral("ip address ") + row.ip + QLatin1Char(' ') + row.mask);
        if (!row.description.isEmpty())
            lines << Level2(QStringLiteral("desc ") + row.description);
        // Tests the length, not the wording: "no shut" has seven characters and is written, while
        // an empty cell gives no line.
        if (row.noShut.size() > 1)
            lines << Level2(row.noShut);
        lines << Level1(QStringLiteral("exit"));
    }
    // Leaves the configuration mode that AppendOpening entered.
    lines << QStringLiteral("exit");

    if (!s.vlans.isEmpty()) {
        lines << Separator() << QStringLiteral("vlan database");
        for (const Checked<VLANRow>& entry : s.vlans)
            if (entry.checked)
                lines << Level1(QStringLiteral("vlan ") + entry.row.number +
                                QStringLiteral(" name ") + entry.row.name);
        lines << QStringLiteral("exit");
    }

    // The lambda returns by value, so the lines are copied out before the temporary list from
    // InterfaceHead is gone.
    AppendPortBlock(lines, s.ports, [](const Port2VLANRow& row) {
        return InterfaceHead(row.port)
               << Level2(QStringLiteral("switchport access vlan ") + row.vlan);
    });

    // The domain alone decides: when it is empty, the type and password are left out too.
    if (!s.vtpDomain.isEmpty()) {
        lines << Separator() << QStringLiteral("#     VTP Domain")
              << QStringLiteral("vlan database")
              << Level1(QStringLiteral("vtp ") + AsciiLower(s.vtpType))
              << Level1(QStringLiteral("vtp domain ") + s.vtpDomain)
              << Level1(QStringLiteral("vtp password ") + s.vtpPassword) << QStringLiteral("exit");
    }

    AppendPortBlock(lines, s.trunks, [](const TrunkRow& row) {
        return InterfaceHead(row.port)
               << Level2(QStringLiteral("switchport trunk encapsulation ") + row.encapsulation)
               << Level2(QStringLiteral("switchport mode trunk"));
    });

    lines << QStringLiteral("exit") << Separator();
    AppendCheckedCommands(lines, s.commands);
}
