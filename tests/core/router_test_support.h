#pragma once
// Shared helpers of the router logic tests: short builders of checked rows and the worked
// example's lines.

#include "devices/checked_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace router_test {

template <class R> QVector<Checked<R>> AllChecked(const QVector<R>& rows) {
    QVector<Checked<R>> out;
    for (const R& row : rows)
        out.append({row, true});
    return out;
}

// The cells of each row, with "[x] " or "[ ] " in front of the first for its check box.
template <class R> QStringList RowTexts(const QVector<Checked<R>>& rows) {
    QStringList out;
    for (const auto& row : rows)
        out.push_back(QLatin1String(row.checked ? "[x] " : "[ ] ") +
                      row.row.cells().join(QLatin1Char('|')));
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
