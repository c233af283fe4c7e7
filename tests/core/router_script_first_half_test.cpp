/*
 * Checks the opening part of a router script and the step that assembles a finished script. The
 * first-half tests fill an input record, append its lines to an empty list and compare either the
 * whole list or a slice at a known index. The builder tests use small script sources that hand
 * over prepared lines, then look at how line breaks inside a line are replaced and which trailer
 * follows. Positions matter throughout, so an added line in the script head also moves the indices
 * used for the interface blocks.
 */
#include "devices/device_script_source.h"
#include "devices/router/router_script_first_half.h"
#include "devices/script_builder.h"
#include "devices/script_lines.h"

#include <gtest/gtest.h>

namespace {

// The leading blanks are part of the text, three for a global line and six inside a line block;
// the script takes these lines over unchanged.
const QStringList kConsole = {
    "   no ip domain-lookup", "   line con 0", "      exec-timeout 0 0",
    "      logg syn",         "   exit",       "   ip tcp synwait-time 5"};
const QStringList kVty = {"   line vty 0 4", "      login", "      password vardo", "   exit"};

// The host name, the encryption flag and the interface list keep their defaults, so each test sets
// only what it is about.
RouterFirstHalfInput Shipped() {
    RouterFirstHalfInput in;
    in.consoleLines = kConsole;
    in.enableSecret = "vardo";
    in.vtyLines = kVty;
    return in;
}

// The function under test appends, so starting from an empty list makes index 0 the first script
// line.
QStringList FirstHalf(const RouterFirstHalfInput& in) {
    QStringList lines;
    AppendRouterFirstHalf(lines, in);
    return lines;
}

} // namespace

TEST(RouterScriptFirstHalf, ShippedTextsWithoutInterfaces) {
    // With no host name the third line is a single blank; with one, the hostname line stands in
    // that place, so the head is three lines long either way.
    QStringList expected = {"enable", "configure terminal", " "};
    expected << kConsole;
    expected << " "
             << "   #     Security"
             << "   enable secret vardo"
             << "   no service password-encryption"
             << " "
             << "   #     Telnet Pass for VTY ";
    expected << kVty << " ";
    EXPECT_EQ(FirstHalf(Shipped()), expected);
}

TEST(RouterScriptFirstHalf, HostnameEncryptionAndEmptySecret) {
    RouterFirstHalfInput in = Shipped();
    in.hostname = QStringLiteral("R1");
    in.enableSecret.clear();
    in.servicePasswordEncryption = true;
    const QStringList lines = FirstHalf(in);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"enable", "configure terminal", "   hostname R1"}));
    // An empty secret does not drop the line: the command is written with nothing after its blank.
    EXPECT_TRUE(lines.contains("   enable secret "));
    // contains() compares whole lines, so the "no service" line cannot satisfy this check by
    // containing the shorter text.
    EXPECT_TRUE(lines.contains("   service password-encryption"));
    EXPECT_FALSE(lines.contains("   no service password-encryption"));
}

TEST(RouterScriptFirstHalf, InterfaceBlocks) {
    struct Case {
        RouterInterfaceRow row;
        QStringList block;
    };
    // The letter of the short name selects the word in the heading, and the rest is copied: "f0/1"
    // gives "FastEthernet 0/1". The command itself keeps the short name. An empty clock rate,
    // description or shutdown cell leaves its line out, so the second block has five lines and the
    // first has seven.
    const Case cases[] = {
        {{"s0", "10.1.1.1", "255.255.255.0", "64000", "", "no shut"},
         {" ", "   #     Interface Serial 0", "   interface s0",
          "      ip address 10.1.1.1 255.255.255.0", "      clock rate 64000", "      no shut",
          "   exit"}},
        {{"f0/1", "10.2.2.2", "255.255.0.0", "", "", ""},
         {" ", "   #     Interface FastEthernet 0/1", "   interface f0/1",
          "      ip address 10.2.2.2 255.255.0.0", "   exit"}},
        {{"l0", "1.1.1.1", "255.255.255.0", "", "", ""},
         {" ", "   #     Interface Loopback 0", "   interface l0",
          "      ip address 1.1.1.1 255.255.255.0", "   exit"}},
        {{"e0/0", "10.0.0.1", "255.0.0.0", "", "uplink to core", "no shut"},
         {" ", "   #     Interface Ethernet 0/0", "   interface e0/0",
          "      ip address 10.0.0.1 255.0.0.0", "      desc uplink to core", "      no shut",
          "   exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        RouterFirstHalfInput in = Shipped();
        in.checkedInterfaces = {c.row};
        const QStringList lines = FirstHalf(in);
        // Two opening commands, the host name place and the six console lines come first, so a
        // block starts at index 9.
        const int start = 3 + int(kConsole.size());
        EXPECT_EQ(lines.mid(start, c.block.size()), c.block);
        // The separator and the Security heading right after the block prove that it wrote no
        // further line.
        EXPECT_EQ(lines.at(start + c.block.size()), " ");
        EXPECT_EQ(lines.at(start + c.block.size() + 1), "   #     Security");
    }
}

TEST(ScriptBuilder, TheDevicePartThenTheTrailerEndsEveryScript) {
    struct Fixed : DeviceScriptSource {
        QString word;
        explicit Fixed(QString w) : word(std::move(w)) {}
        void AppendDeviceScript(QStringList& lines) override { lines << word; }
    } router("R");
    const QStringList trailer = {" ", " ", "/**",
                                 " *\t\tconfiguration provided by Veyo NOSKA QTV v.5", " */"};
    // The trailer's own two blank lines separate it from the device part; the builder adds nothing
    // between them.
    EXPECT_EQ(BuildScript(&router), QStringList{"R"} + trailer);
    // A null source is allowed and gives the trailer alone.
    EXPECT_EQ(BuildScript(nullptr), trailer);
    // Each break character becomes one blank, so the six in a row after "x" leave six blanks,
    // while the tab stays.
    Fixed broken(QStringLiteral("hostname R1\nenable password x\r\v\f") + QChar(0x85) +
                 QChar(0x2028) + QChar(0x2029) + QStringLiteral("\tend"));
    EXPECT_EQ(BuildScript(&broken).first().toStdString(),
              "hostname R1 enable password x      \tend");
    // Guards the expected text itself, since tabs turned into blanks by an editor are hard to see.
    EXPECT_EQ(trailer.at(3).count('\t'), 2);
}

// Every line break is found wherever it stands in a line of any length, and the characters
// just outside the break ranges stay as they are.
TEST(ScriptBuilder, FindsEveryLineBreakAtEveryPlace) {
    struct Lines : DeviceScriptSource {
        QStringList lines;
        void AppendDeviceScript(QStringList& out) override { out << lines; }
    } source;
    QStringList expected;
    const QList<char16_t> breaks = {u'\n', 0x0B, 0x0C, u'\r', 0x85, 0x2028, 0x2029};
    // The kept characters are mostly direct neighbours of the breaks, such as 0x84 and 0x86 around
    // 0x85. 0x7FFF and 0x8000 lie on both sides of the sign bit, where a signed 16-bit comparison
    // would go wrong.
    const QList<char16_t> kept = {u'\t', 0x0E,   0x20,   0x7E,   0x7F,   0x84,
                                  0x86,  0x2027, 0x202A, 0x7FFF, 0x8000, 0xFFFF};
    // Lengths 1 to 11 give 66 places, and with 19 characters each that makes 1254 lines. A scan
    // that took eight characters at a time would meet a break both inside a full group and in the
    // remainder.
    for (int length = 1; length <= 11; ++length) {
        for (int at = 0; at < length; ++at) {
            for (char16_t c : breaks) {
                QString line(length, QLatin1Char('x'));
                line[at] = QChar(c);
                source.lines << line;
                // One character replaces one character, so the line keeps its length.
                expected << QString(length, QLatin1Char('x')).replace(at, 1, QLatin1Char(' '));
            }
            for (char16_t c : kept) {
                QString line(length, QLatin1Char('x'));
                line[at] = QChar(c);
                source.lines << line;
                expected << line;
            }
        }
    }
    const QStringList built = BuildScript(&source);
    // The 5 is the trailer. The check is fatal because the loop below indexes both lists by the
    // same number.
    ASSERT_EQ(built.size(), expected.size() + 5);
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(built.at(i), expected.at(i)) << "line " << i;
}
