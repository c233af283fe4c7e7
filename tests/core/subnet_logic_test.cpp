// The subnet figures, listings and report: logic only, no widgets.
#include "calculators/subnet_figures.h"
#include "calculators/subnet_listing.h"
#include "calculators/subnet_report.h"
#include "platform/line_file.h"
#include "tests/core/subnet_report_expectation.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Takes the whole path from text to rows: the class and prefix give the figures, and these with
// the numeric address give the listing.
SubnetListing List(const char* address, const char* netClass, int prefix) {
    return ListSubnets(DottedValue(QLatin1String(address)),
                       FiguresFor(QLatin1String(netClass), prefix));
}

QStringList Cells(const SubnetListing& listing, size_t row) {
    return listing.Rows.at(row).Cells();
}

} // namespace

TEST(SubnetClasses, ItemsNameTheirClassAndItsPrefixList) {
    struct Case {
        const char* value;
        const char* netClass;
        int prefix;
        int items;
    };
    // The value begins with a blank and does not include the class letter, so "A [0 - 126]" is not
    // recognised. The item count is 32 minus the class prefix plus one: 25 for A, 17 for B and 9
    // for C. An unknown value gives an empty class, prefix 0 and no items.
    for (const Case& c :
         {Case{" [0 - 126]", "A", 8, 25}, Case{" [128 - 191]", "B", 16, 17},
          Case{" [192 - 223]", "C", 24, 9}, Case{"A [0 - 126]", "", 0, 0}, Case{"", "", 0, 0}}) {
        SCOPED_TRACE(c.value);
        const QString netClass = NetClassOfItem(QLatin1String(c.value));
        EXPECT_EQ(netClass, c.netClass);
        EXPECT_EQ(ClassPrefix(netClass), c.prefix);
        const QStringList items = PrefixItems(netClass);
        // Fatal, because first() and last() below need a list that is not empty.
        ASSERT_EQ(items.size(), c.items);
        if (c.items > 0) {
            EXPECT_EQ(items.first(), QStringLiteral("/%1").arg(c.prefix));
            EXPECT_EQ(items.last(), "/32");
        }
    }
}

TEST(SubnetFigures, EveryChoiceOfEveryClassCountsItsSubnetsAndAddresses) {
    for (const char* netClass : {"A", "B", "C"}) {
        const int classPrefix = ClassPrefix(QLatin1String(netClass));
        // The loops cover 51 choices: 25 for class A, 17 for B and 9 for C.
        for (int p = classPrefix; p <= 32; ++p) {
            SCOPED_TRACE(std::string(netClass) + " /" + std::to_string(p));
            const SubnetFigures f = FiguresFor(QLatin1String(netClass), p);
            // Bits between the class prefix and the chosen prefix number the subnets, and the
            // remaining bits number the addresses. Class B with /20 gives 16 subnets of 4096
            // addresses, together the 65536 of the class network.
            const long long subnets = 1LL << (p - classPrefix);
            const long long addresses = 1LL << (32 - p);
            EXPECT_EQ(f.NetClass, netClass);
            EXPECT_EQ(f.Prefix, p);
            EXPECT_EQ(f.SubnetCount, subnets);
            EXPECT_EQ(f.AddressesPerSubnet, addresses);
            // Two are taken off the count, the first and the last. A count of 2 therefore shows
            // "0", while 1 shows "-" instead of a negative number.
            EXPECT_EQ(UsableCountText(f.SubnetCount),
                      subnets < 2 ? QStringLiteral("-") : QString::number(subnets - 2));
            EXPECT_EQ(UsableCountText(f.AddressesPerSubnet),
                      addresses < 2 ? QStringLiteral("-") : QString::number(addresses - 2));
        }
    }
}

TEST(SubnetFigures, TheListedChoicesShowTheirFourTexts) {
    struct Case {
        const char* netClass;
        int prefix;
        const char* subnets;
        const char* usableSubnets;
        const char* addresses;
        const char* usableHosts;
    };
    // Written out as literals, so that a mistake made alike in the code and in the shifts of the
    // test above would still be noticed.
    for (const Case& c :
         {Case{"A", 8, "1", "-", "16777216", "16777214"},
          Case{"A", 22, "16384", "16382", "1024", "1022"},
          Case{"A", 23, "32768", "32766", "512", "510"}, Case{"B", 16, "1", "-", "65536", "65534"},
          Case{"B", 30, "16384", "16382", "4", "2"}, Case{"B", 31, "32768", "32766", "2", "0"},
          Case{"C", 24, "1", "-", "256", "254"}, Case{"C", 30, "64", "62", "4", "2"},
          Case{"C", 31, "128", "126", "2", "0"}, Case{"C", 32, "256", "254", "1", "-"}}) {
        SCOPED_TRACE(std::string(c.netClass) + " /" + std::to_string(c.prefix));
        const SubnetFigures f = FiguresFor(QLatin1String(c.netClass), c.prefix);
        EXPECT_EQ(QString::number(f.SubnetCount), c.subnets);
        EXPECT_EQ(UsableCountText(f.SubnetCount), c.usableSubnets);
        EXPECT_EQ(QString::number(f.AddressesPerSubnet), c.addresses);
        EXPECT_EQ(UsableCountText(f.AddressesPerSubnet), c.usableHosts);
    }
}

TEST(SubnetFigures, NoClassGivesNoSubnets) {
    // The prefix 24 would be fine for a class, but without one both counts are zero.
    const SubnetFigures f = FiguresFor(QString(), 24);
    EXPECT_EQ(f.SubnetCount, 0);
    EXPECT_EQ(f.AddressesPerSubnet, 0);
    EXPECT_TRUE(ListSubnets(DottedValue("10.0.0.0"), f).Rows.empty());
    // Refused is kept for too many subnets. An empty listing that is not refused means there was
    // nothing to list, and callers can tell the two apart.
    EXPECT_FALSE(ListSubnets(DottedValue("10.0.0.0"), f).Refused);
}

TEST(SubnetFigures, APrefixTheClassDoesNotOfferGivesNoSubnets) {
    // A prefix is valid from the class prefix up to 32. The cases take the values just outside
    // both ends, such as 7 and 33 for class A, and some far beyond: /39 in class A would mean 2 to
    // the power 31 subnets, one more than a signed 32-bit integer holds.
    struct Case {
        const char* netClass;
        int prefix;
    };
    // Once these overflowed the powers (INT_MIN) or listed rows outside the class network
    // (C /33: 512 one-address rows).
    for (const Case& c :
         {Case{"A", std::numeric_limits<int>::min()}, Case{"A", -1}, Case{"A", 0}, Case{"A", 7},
          Case{"A", 33}, Case{"A", 39}, Case{"A", 55}, Case{"B", 15}, Case{"B", 33}, Case{"C", 23},
          Case{"C", 33}, Case{"C", 40}, Case{"C", std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(std::string(c.netClass) + " /" + std::to_string(c.prefix));
        const SubnetFigures f = FiguresFor(QLatin1String(c.netClass), c.prefix);
        EXPECT_EQ(f.SubnetCount, 0);
        EXPECT_EQ(f.AddressesPerSubnet, 0);
        EXPECT_EQ(UsableCountText(f.SubnetCount), "-");
        // The listing relies on the figures alone, so zero counts must lead to no rows whatever
        // the address is.
        const SubnetListing listing = ListSubnets(DottedValue("192.168.1.0"), f);
        EXPECT_FALSE(listing.Refused);
        EXPECT_TRUE(listing.Rows.empty());
    }
}

TEST(SubnetListing, EdgeListingsHoldTheirFirstAndLastRows) {
    // Besides the row count, each case checks one chosen row and the last one, cell by cell:
    // number, network, host range and broadcast.
    struct Case {
        const char* what;
        const char* address;
        const char* netClass;
        int prefix;
        size_t rows;
        size_t probe;
        QStringList probeCells;
        QStringList lastCells;
    };
    const Case cases[] = {
        {"A /8",
         "10.0.0.0",
         "A",
         8,
         1,
         0,
         {"0", "10.0.0.0", "10.0.0.1 - 10.255.255.254", "10.255.255.255"},
         {"0", "10.0.0.0", "10.0.0.1 - 10.255.255.254", "10.255.255.255"}},
        {"A /10",
         "10.0.0.0",
         "A",
         10,
         4,
         0,
         {"0", "10.0.0.0", "10.0.0.1 - 10.63.255.254", "10.63.255.255"},
         {"3", "10.192.0.0", "10.192.0.1 - 10.255.255.254", "10.255.255.255"}},
        {"A /22",
         "10.0.0.0",
         "A",
         22,
         16384,
         1,
         {"1", "10.0.4.0", "10.0.4.1 - 10.0.7.254", "10.0.7.255"},
         {"16383", "10.255.252.0", "10.255.252.1 - 10.255.255.254", "10.255.255.255"}},
        {"B /30",
         "172.16.0.0",
         "B",
         30,
         16384,
         64,
         {"64", "172.16.1.0", "172.16.1.1 - 172.16.1.2", "172.16.1.3"},
         {"16383", "172.16.255.252", "172.16.255.253 - 172.16.255.254", "172.16.255.255"}},
        {"C /30",
         "192.168.1.0",
         "C",
         30,
         64,
         1,
         {"1", "192.168.1.4", "192.168.1.5 - 192.168.1.6", "192.168.1.7"},
         {"63", "192.168.1.252", "192.168.1.253 - 192.168.1.254", "192.168.1.255"}},
        {"C /31",
         "192.168.1.0",
         "C",
         31,
         128,
         5,
         {"5", "192.168.1.10", "-", "192.168.1.11"},
         {"127", "192.168.1.254", "-", "192.168.1.255"}},
        {"C /32",
         "192.168.1.0",
         "C",
         32,
         256,
         7,
         {"7", "192.168.1.7", "-", "192.168.1.7"},
         {"255", "192.168.1.255", "-", "192.168.1.255"}},
        {"C /29 at the top of the address space",
         "255.255.255.0",
         "C",
         29,
         32,
         31,
         {"31", "255.255.255.248", "255.255.255.249 - 255.255.255.254", "255.255.255.255"},
         {"31", "255.255.255.248", "255.255.255.249 - 255.255.255.254", "255.255.255.255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SubnetListing listing = List(c.address, c.netClass, c.prefix);
        EXPECT_FALSE(listing.Refused);
        // Fatal, so that the probe and the last row are read only when they exist.
        ASSERT_EQ(listing.Rows.size(), c.rows);
        EXPECT_EQ(Cells(listing, c.probe), c.probeCells);
        EXPECT_EQ(Cells(listing, c.rows - 1), c.lastCells);
        // Numbers start at 0 and have no gaps, so a row's number is also its index.
        for (size_t i = 0; i < listing.Rows.size(); ++i)
            ASSERT_EQ(listing.Rows[i].Number, int(i));
    }
}

TEST(SubnetListing, RefusesFrom32768Subnets) {
    struct Case {
        const char* netClass;
        int prefix;
        bool refused;
    };
    for (const Case& c :
         {Case{"A", 22, false}, Case{"A", 23, true}, Case{"A", 32, true}, Case{"B", 30, false},
          Case{"B", 31, true}, Case{"B", 32, true}, Case{"C", 32, false}}) {
        SCOPED_TRACE(std::string(c.netClass) + " /" + std::to_string(c.prefix));
        const SubnetListing listing = List("10.0.0.0", c.netClass, c.prefix);
        EXPECT_EQ(listing.Refused, c.refused);
        if (c.refused) {
            // A refused listing holds no rows, not a shortened list.
            EXPECT_TRUE(listing.Rows.empty());
        }
    }
    EXPECT_EQ(TooManySubnetsText(), "Number of subnets is to big to perform subneting !");
}

TEST(SubnetListing, StartsFromTheClassNetworkOfTheTypedAddress) {
    struct Case {
        const char* address;
        const char* netClass;
        int prefix;
        QStringList firstNetworks;
    };
    for (const Case& c :
         {Case{"172.16.5.9", "B", 24, {"172.16.0.0", "172.16.1.0", "172.16.2.0"}},
          Case{"20.36.2.2", "A", 16, {"20.0.0.0", "20.1.0.0", "20.2.0.0"}},
          Case{"192.168.1.77", "C", 30, {"192.168.1.0", "192.168.1.4", "192.168.1.8"}}}) {
        SCOPED_TRACE(c.address);
        const SubnetListing listing = List(c.address, c.netClass, c.prefix);
        ASSERT_GE(listing.Rows.size(), 3u);
        QStringList networks;
        for (size_t i = 0; i < 3; ++i)
            networks.push_back(listing.Rows[i].NetworkText());
        EXPECT_EQ(networks, c.firstNetworks);
    }
    const SubnetListing b24 = List("172.16.5.9", "B", 24);
    EXPECT_EQ(Cells(b24, 5),
              (QStringList{"5", "172.16.5.0", "172.16.5.1 - 172.16.5.254", "172.16.5.255"}));
}

TEST(SubnetReport, ClassC30OnItsNetworkIsSeventyTwoLinesInFixedColumns) {
    const QStringList lines = SubnetReportLines(List("192.168.1.0", "C", 30).Rows);
    // Three heading lines, 64 rows and five banner lines. Row n is therefore at index n + 3, and
    // the banner starts at 67.
    ASSERT_EQ(lines.size(), 72);
    EXPECT_EQ(lines, calc_test::ExpectedClassC30Report());
    EXPECT_EQ(lines.at(0), "Sub #  Network IP           Host Range                  Broadcast IP");
    // The last heading starts at 56 and has 12 characters, which gives the 68 that the rule line
    // below it repeats.
    EXPECT_EQ(lines.at(0).size(), 68);
    EXPECT_EQ(lines.at(0).indexOf("Network IP"), 7);
    EXPECT_EQ(lines.at(0).indexOf("Host Range"), 28);
    EXPECT_EQ(lines.at(0).indexOf("Broadcast IP"), 56);
    EXPECT_EQ(lines.at(1), QString(68, QLatin1Char('-')));
    EXPECT_EQ(lines.at(2), " ");
    // Network and host range filled to 12 and 26; a 26-character range gets no fill.
    EXPECT_EQ(lines.at(3), "0.     192.168.1.0      192.168.1.1 - 192.168.1.2      192.168.1.3");
    // The number, its dot and five blanks take 7 columns. The 11-character network is filled to 12
    // and followed by five blanks, which puts the host range at 24.
    EXPECT_EQ(lines.at(5), "2.     192.168.1.8      192.168.1.9 - 192.168.1.10     192.168.1.11");
    // The number is not filled, so a second digit moves the rest of the line one column right.
    // This range has 27 characters and simply gets its five blanks.
    EXPECT_EQ(lines.at(13),
              "10.     192.168.1.40     192.168.1.41 - 192.168.1.42     192.168.1.43");
    EXPECT_EQ(lines.at(66),
              "63.     192.168.1.252     192.168.1.253 - 192.168.1.254     192.168.1.255");
    EXPECT_EQ(
        lines.mid(67),
        (QStringList{" ", " ", "/**", " *\t\tsubnetting provided by Veyo NOSKA QTV v.5", " */"}));
}

TEST(SubnetReport, ColumnsOfOneDigitRowsAndTheirShifts) {
    const QStringList c30 = SubnetReportLines(List("192.168.1.0", "C", 30).Rows);
    // One-digit numbers: network at 7, host range at 24, broadcast at 55.
    EXPECT_EQ(c30.at(3).indexOf("192.168.1.0"), 7);
    // Searching with the dash finds the start of the range and not an address that merely begins
    // with the same digits.
    EXPECT_EQ(c30.at(3).indexOf("192.168.1.1 -"), 24);
    EXPECT_EQ(c30.at(3).lastIndexOf("192.168.1.3"), 55);
    // Two-digit numbers move everything one column right.
    EXPECT_EQ(c30.at(3 + 11).indexOf("192.168.1.44"), 8);
    // Row 11 starts at 11 times 4, which is 44, so its first host is 45.
    EXPECT_EQ(c30.at(3 + 11).indexOf("192.168.1.45 -"), 25);

    // A /10: row 1's range has 26 characters, row 2's 27, which moves its broadcast right.
    const QStringList a10 = SubnetReportLines(List("10.0.0.0", "A", 10).Rows);
    // Three heading lines, four subnets and five banner lines.
    ASSERT_EQ(a10.size(), 12);
    EXPECT_EQ(a10.at(4), "1.     10.64.0.0        10.64.0.1 - 10.127.255.254     10.127.255.255");
    EXPECT_EQ(a10.at(4).indexOf("10.127.255.255"), 55);
    EXPECT_EQ(a10.at(5), "2.     10.128.0.0       10.128.0.1 - 10.191.255.254     10.191.255.255");
    EXPECT_EQ(a10.at(5).indexOf("10.191.255.255"), 56);

    // A network longer than 12 characters is left whole too.
    const QStringList b30 = SubnetReportLines(List("172.16.0.0", "B", 30).Rows);
    // The banner takes the last five lines, so the sixth from the end is the last row. Its
    // 14-character network is followed by the plain five blanks.
    EXPECT_EQ(b30.at(b30.size() - 6), "16383.     172.16.255.252     172.16.255.253 - "
                                      "172.16.255.254     172.16.255.255");
}

TEST(SubnetReport, NoRowsStillGivesHeadingAndBanner) {
    const QStringList lines = SubnetReportLines({});
    // Without rows the heading's blank line at index 2 meets the two that open the banner at 3 and
    // 4, so the banner text starts at 5.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(2), " ");
    EXPECT_EQ(lines.at(3), " ");
    EXPECT_EQ(lines.at(5), "/**");
}

// The report as the file holds it is the report's lines with CR LF after each, formed at once.
TEST(SubnetReport, BytesAreTheLinesAsTheFileHoldsThem) {
    struct Case {
        const char* name;
        std::vector<SubnetRow> rows;
    };
    const std::vector<Case> cases = {
        {"no rows", {}},
        {"C /30", List("192.168.1.0", "C", 30).Rows},
        {"A /10 (ranges of 26 and 27 characters)", List("10.0.0.0", "A", 10).Rows},
        {"B /30 (16384 rows, long networks)", List("172.16.0.0", "B", 30).Rows},
        {"A /22", List("10.0.0.0", "A", 22).Rows},
        {"subnets of one and two addresses and the last address",
         {{0, 0xC0A80100u, 1}, {1, 0xC0A80102u, 2}, {99999, 0xFFFFFFFCu, 4}, {7, 0, 16777216}}},
    };
    // The report is formed in two ways, as text lines and directly as bytes. A change to columns,
    // fill or banner has to be made in both, or this comparison fails.
    for (const Case& c : cases)
        EXPECT_EQ(SubnetReportBytes(c.rows), EncodeLines(SubnetReportLines(c.rows))) << c.name;
}
