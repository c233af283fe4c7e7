#pragma once
// Shared helpers of the router logic tests: texts as std::string so that a failed comparison
// shows them readably, and short builders of checked rows.

#include "devices/checked_row.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <string>
#include <vector>

namespace router_test {

inline std::string Str(const QString& text) {
    return text.toStdString();
}

inline std::vector<std::string> Strs(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

template <class R> QVector<Checked<R>> AllChecked(const QVector<R>& rows) {
    QVector<Checked<R>> out;
    for (const R& row : rows)
        out.append({row, true});
    return out;
}

// The cells of each row, with "[x] " or "[ ] " in front of the first for its check box.
template <class R> std::vector<std::string> RowTexts(const QVector<Checked<R>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        out.push_back((row.checked ? "[x] " : "[ ] ") +
                      row.row.cells().join(QLatin1Char('|')).toStdString());
    }
    return out;
}

// The second half of the router script for the worked example: OSPF with its router ID, RIP v2
// without auto-summary, a standard access list bound to s0 and a static route.
inline QStringList WorkedExampleSecondHalf() {
    return {"   #     OSPF",
            "   router ospf 1",
            "      router-id 10.0.0.1",
            "      net 10.0.0.0 0.0.0.255 area 0",
            "   exit",
            "",
            "   #     RIP v2",
            "   router rip",
            "      ver 2",
            "      no auto-summary",
            "      net 192.168.1.0",
            "   exit",
            "",
            " ",
            "   access-list 10 permit  any  ",
            " ",
            "   interface s0",
            "      ip access-group 10 in",
            "   exit",
            " ",
            "   #     Static Route",
            "   ip route 16.16.16.0 255.255.255.0 200.200.200.34",
            " ",
            "exit",
            " "};
}

inline QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace router_test
