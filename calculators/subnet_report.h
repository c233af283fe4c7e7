#pragma once
// The subnetting report: a heading in fixed columns, one line per listed subnet and a closing
// banner; lines without their line ends, as the line file writes them.

#include "calculators/subnet_row.h"

#include <QStringList>
#include <vector>

// One subnet's line: number, ".", the network filled to 12 characters, the host range filled
// to 26 (longer ones stay whole and push the rest right), the broadcast address, five blanks
// between the fields.
QString SubnetReportLine(const SubnetRow& row);
// The whole report of rows: their count plus eight lines.
QStringList SubnetReportLines(const std::vector<SubnetRow>& rows);
// The same report as the file holds it, each line ended by CR LF: formed from the rows'
// numbers in one buffer, with no string per line (the report is ASCII, the same bytes in
// every locale's encoding).
QByteArray SubnetReportBytes(const std::vector<SubnetRow>& rows);
