#pragma once
// A row of the protocol list LV_RPs. A row with a protocol word as its type opens a protocol
// block; the rows with an empty type that follow it carry the block's network statements and
// metric settings. The router script walks these rows by position.

#include <QString>
#include <QStringList>

struct RoutingProtocolRow {
    QString type;     // "Type": "RIP v1", "RIP v2", "OSPF", "IGRP", "EIGRP", "ISIS" or ""
    QString number;   // "#": OSPF process or IGRP/EIGRP autonomous-system number
    QString routerID; // "RID": OSPF router ID
    QString network;  // "Network": operand of the block's network line
    QString area;     // "Area": OSPF area
    QString metric;   // "Metric": "var ...", "metric max ..." or "metric ..."

    bool isHeader() const { return !type.isEmpty(); }

    QStringList cells() const;
    static RoutingProtocolRow fromCells(const QStringList& cells);
};
