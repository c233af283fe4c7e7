#pragma once
// Shared by the fuzz targets: texts and rows drawn from the fuzzer's bytes (words the editors
// really write mixed with arbitrary text), and the check that a script is one line per line.

#include "devices/checked_row.h"
#include "platform/single_line_text.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

inline QString Text(FuzzedDataProvider& data) {
    static const char* const words[] = {
        "", " ", "RIP v1", "RIP v2", "OSPF", "IGRP", "EIGRP", "ISIS", "SACL", "XACL", "NACL",
        "permit", "deny", "any", "Static", "Default", "Dynamic", "10.0.0.1", "255.0.0.0", "0.0.0.0",
        "f0/0", "s0", "in", "out", "no shut", "var 2", "5", "0/10 ", " f0/9 ", "VLAN 1", "0", "1",
        "open", "network-eap",
        // the access point's rows
        "dot11radio 0 @ 2.4 GHz", "dot11radio 1 @ 5 GHz", "receive", "transmit", "diversity",
        "left", "right", "max", "100", "number", "frequency", "least-congested", "6", "11", "36",
        "2437", "5180", "shared", "40bit", "128bit", "transmit-key", "guest-mode", "no guest-mode",
        "ip proxy-mobile", "no proxy-mobile", "0123456789", "0123456789abcdef0123456789",
        // the switch's rows and VTP settings
        " f0/3", "VLAN 10", "ISL", "Dot1Q", "Server", "Client", "cisco",
        // texts no editor should let through
        "a\nb", "\r\n", "\xc3\xbc"};
    if (data.ConsumeBool())
        return QString::fromUtf8(
            words[data.ConsumeIntegralInRange<size_t>(0, sizeof(words) / sizeof(words[0]) - 1)]);
    return QString::fromStdString(data.ConsumeRandomLengthString(40));
}

inline QStringList Cells(FuzzedDataProvider& data, int count) {
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << Text(data);
    return cells;
}

template <class R> QVector<Checked<R>> Rows(FuzzedDataProvider& data, int cellCount) {
    QVector<Checked<R>> rows;
    const int count = data.ConsumeIntegralInRange<int>(0, 6);
    for (int i = 0; i < count; ++i) {
        const QStringList cells = Cells(data, cellCount);
        rows.append({R::fromCells(cells), data.ConsumeBool()});
    }
    return rows;
}

// Every line of a script is one line of the saved file.
inline void RequireSingleLines(const QStringList& lines) {
    for (const QString& line : lines)
        for (const QChar c : line)
            Require(!IsLineBreak(c.unicode()), "a script line holds a line break");
}

} // namespace fuzz
