/*
 * Turns a snapshot of the access point's rows into configuration lines, appended to the caller's
 * list. AppendAPScript takes the six lists in a fixed order, skips unchecked rows and gives each
 * checked row a block of its own through OpenBlock, so two rows of one radio enter that radio
 * twice. Each block must close as many modes as it opens, since the next one starts from the level
 * outside the interface.
 */
#include "devices/access_point/ap_script.h"

#include "devices/script_lines.h"

using namespace ScriptShape;

namespace {

// The three lines that open every block: it enters the row's radio.
void OpenBlock(QStringList& lines, const QString& radio) {
    lines << Separator() << Comment(QStringLiteral("Interface Dot11Radio ") + radio)
          << Level1(QStringLiteral("interface dot11radio ") + radio);
}

// The first exit leaves the SSID and the second the interface. Radio "0", SSID "lab" and inner
// "vlan 10" give, after the separator and comment, "interface dot11radio 0", "ssid lab", "vlan
// 10", "exit", "exit".
void SSIDBlock(QStringList& lines, const QString& radio, const QString& ssid,
               const QString& inner) {
    OpenBlock(lines, radio);
    lines << Level2(QStringLiteral("ssid ") + ssid) << Level3(inner)
          << Level2(QStringLiteral("exit")) << Level1(QStringLiteral("exit"));
}

} // namespace

// The two lists change roles with the mode: for "open" and "shared" the first is the MAC address
// list and the second the EAP list, for "network-eap" it is the other way round. So "open" with
// "m1" and "e1" gives "authentication open mac-address m1 eap e1", and "network-eap" with "e1" and
// "m1" gives "authentication network-eap e1 mac-address m1".
std::optional<QString> AuthenticationLine(const APAuthenticationRow& row) {
    const QString head = QStringLiteral("authentication ") + row.mode;
    const QString& a = row.firstList;
    const QString& b = row.secondList;
    if (row.mode == QLatin1String("open") || row.mode == QLatin1String("shared")) {
        QString line = head;
        // An empty list drops its keyword too; with both empty the line is just the mode, as in
        // "authentication open".
        if (!a.isEmpty())
            line += QStringLiteral(" mac-address ") + a;
        if (!b.isEmpty())
            line += QStringLiteral(" eap ") + b;
        return Level3(line);
    }
    if (row.mode == QLatin1String("network-eap")) {
        // The EAP list follows the mode word after one blank, also when it is empty.
        QString line = head + QLatin1Char(' ') + a;
        if (!b.isEmpty())
            line += QStringLiteral(" mac-address ") + b;
        return Level3(line);
    }
    return std::nullopt;
}

void AppendAPScript(QStringList& lines, const APScriptSnapshot& snapshot) {
    AppendOpening(lines, snapshot.hostname);

    for (const auto& [row, checked] : snapshot.interfaces) {
        if (!checked)
            continue;
        OpenBlock(lines, row.radio);
        lines << Level2(QStringLiteral("antenna ") + row.antenna + QLatin1Char(' ') +
                        row.direction);
        // In this mode the row's channel text is ignored; otherwise it is written as it stands,
        // whether a number such as 6 or a frequency such as 2437.
        if (row.channelMode == QLatin1String("least-congested"))
            lines << Level2(QStringLiteral("channel least-congested"));
        else
            lines << Level2(QStringLiteral("channel ") + row.channel);
        lines << Level2(QStringLiteral("power local ") + row.power)
              << Level1(QStringLiteral("exit"));
    }
    for (const auto& [row, checked] : snapshot.ssids)
        if (checked)
            SSIDBlock(lines, row.radio, row.ssid, row.guest);
    for (const auto& [row, checked] : snapshot.ssidVLANs)
        if (checked)
            SSIDBlock(lines, row.radio, row.ssid, QStringLiteral("vlan ") + row.vlan);
    for (const auto& [row, checked] : snapshot.authentications) {
        if (!checked)
            continue;
        OpenBlock(lines, row.radio);
        lines << Level2(QStringLiteral("ssid ") + row.ssid);
        // Without a line the SSID is still entered and left, so the two exits below stay balanced.
        if (const auto line = AuthenticationLine(row))
            lines << *line;
        lines << Level2(QStringLiteral("exit")) << Level1(QStringLiteral("exit"));
    }
    for (const auto& [row, checked] : snapshot.broadcastKeys) {
        if (!checked)
            continue;
        OpenBlock(lines, row.radio);
        lines << Level2(QStringLiteral("broadcast-key vlan ") + row.vlan +
                        QStringLiteral(" change ") + row.seconds)
              << Level1(QStringLiteral("exit"));
    }
    for (const auto& [row, checked] : snapshot.encryptionKeys) {
        if (!checked)
            continue;
        OpenBlock(lines, row.radio);
        lines << Level2(QStringLiteral("encryption vlan ") + row.vlan + QStringLiteral(" key ") +
                        row.slot + QStringLiteral(" size ") + row.size + QLatin1Char(' ') +
                        row.key + QLatin1Char(' ') + row.transmitKey)
              << Level1(QStringLiteral("exit"));
    }
    // The blocks have each left their interface already, so this exit belongs to the level around
    // them; the checked commands follow it.
    lines << QStringLiteral("exit") << Separator();
    AppendCheckedCommands(lines, snapshot.commands);
}
