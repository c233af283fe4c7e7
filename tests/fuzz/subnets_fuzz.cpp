// The subnet listing and report from any address text, class and prefix: no crash, no overflow,
// a refusal from 32768 subnets on, every row a subnet of the class network in increasing order,
// and a report of one line per row plus its heading and banner, each a single line.
#include "calculators/subnet_figures.h"
#include "calculators/subnet_listing.h"
#include "calculators/subnet_report.h"
#include "calculators/subnet_row.h"
#include "platform/address_arithmetic.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Mostly a dotted text of four numbers near the octet range, else any text.
QString AddressTextOf(FuzzedDataProvider& data) {
    if (data.ConsumeBool())
        return fuzz::Text(data);
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QString::number(data.ConsumeIntegralInRange<int>(-2, 300));
    return parts.join(QLatin1Char('.'));
}

QString ClassOf(FuzzedDataProvider& data) {
    static const char* const items[] = {" [0 - 126]", " [128 - 191]", " [192 - 223]"};
    switch (data.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return NetClassOfItem(QLatin1String(items[data.ConsumeIntegralInRange<int>(0, 2)]));
    case 1:
        return NetClassOfItem(fuzz::Text(data));
    default:
        return fuzz::Text(data);
    }
}

// Mostly a prefix near the class's, sometimes any number.
int PrefixOf(FuzzedDataProvider& data) {
    if (data.ConsumeIntegralInRange<int>(0, 7) == 0)
        return data.ConsumeIntegral<int>();
    return data.ConsumeIntegralInRange<int>(-8, 72);
}

void CheckRows(const SubnetListing& listing, quint32 typed, const SubnetFigures& figures) {
    fuzz::Require(listing.Rows.size() <= 16384, "a listing holds at most 16384 rows");
    if (listing.Rows.empty())
        return;
    const int classPrefix = ClassPrefix(figures.NetClass);
    fuzz::Require(classPrefix > 0, "rows only for a class");
    const quint64 first = ClassNetwork(typed, figures.NetClass);
    const quint64 last = first + (quint64(1) << (32 - classPrefix)) - 1;
    quint64 next = first;
    for (size_t i = 0; i < listing.Rows.size(); ++i) {
        const SubnetRow& row = listing.Rows[i];
        fuzz::Require(row.Number == int(i), "rows are numbered from 0");
        fuzz::Require(row.Size >= 1 && row.Size <= (quint32(1) << 24), "a subnet's size");
        fuzz::Require(row.Network == next, "rows follow each other without gap or overlap");
        fuzz::Require(quint64(row.Network) + row.Size - 1 <= last,
                      "every row inside the class network");
        fuzz::Require(row.Network % row.Size == 0, "a subnet starts on its own boundary");
        next = quint64(row.Network) + row.Size;
        // The texts of the first rows and the last only, so a long listing stays fast.
        if (i >= 8 && i + 1 < listing.Rows.size())
            continue;
        for (const QString& cell : row.Cells())
            fuzz::Require(!cell.isEmpty(), "no empty cell");
        fuzz::Require(AddressValue(row.NetworkText()) == row.Network, "the network text");
        fuzz::Require(AddressValue(row.BroadcastText()) == row.Network + row.Size - 1,
                      "the broadcast text");
    }
    fuzz::Require(next == last + 1, "the rows cover the class network");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QString addressText = AddressTextOf(data);
    const QString netClass = ClassOf(data);
    const int prefix = PrefixOf(data);

    const quint32 typed = DottedValue(addressText);
    if (const auto value = AddressValue(addressText))
        fuzz::Require(*value == typed, "DottedValue agrees with AddressValue");

    const SubnetFigures figures = FiguresFor(netClass, prefix);
    UsableCountText(figures.SubnetCount);
    UsableCountText(figures.AddressesPerSubnet);
    const int classPrefix = ClassPrefix(netClass);
    if (classPrefix > 0 && prefix >= classPrefix && prefix <= 32) {
        fuzz::Require(figures.SubnetCount == 1 << (prefix - classPrefix), "the subnet count");
        fuzz::Require(quint64(figures.AddressesPerSubnet) == quint64(1) << (32 - prefix),
                      "the addresses per subnet");
    }

    const SubnetListing listing = ListSubnets(typed, figures);
    if (listing.Refused)
        fuzz::Require(listing.Rows.empty(), "a refused listing has no rows");
    if (classPrefix > 0 && prefix >= classPrefix && prefix <= 32)
        fuzz::Require(listing.Refused == (prefix - classPrefix >= 15),
                      "refused exactly from 32768 subnets");
    CheckRows(listing, typed, figures);

    // The report of a long listing is checked on a part of it, so one run stays fast.
    std::vector<SubnetRow> rows = listing.Rows;
    if (rows.size() > 64)
        rows.resize(data.ConsumeIntegralInRange<size_t>(0, 64));
    const QStringList lines = SubnetReportLines(rows);
    fuzz::Require(size_t(lines.size()) == rows.size() + 8, "the report has its rows plus eight");
    fuzz::RequireSingleLines(lines);
    for (size_t i = 0; i < rows.size(); ++i)
        fuzz::Require(lines.at(int(i) + 3) == SubnetReportLine(rows[i]), "a row's report line");
    return 0;
}
