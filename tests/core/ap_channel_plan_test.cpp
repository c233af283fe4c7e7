// The access point's regulatory table and radio texts, and the choices derived from its rows:
// logic only.
#include "devices/access_point/ap_choices.h"
#include "devices/access_point/ap_radio.h"
#include "devices/access_point/regulatory_table.h"
#include "devices/access_point/ssid_choice.h"

#include <gtest/gtest.h>

namespace {

// The IEEE 802.11 channel plan: the centre frequency of a channel in MHz.
int CentreFrequency(const QString& radio, int channel) {
    // Channel 14 lies off the 5 MHz grid: the formula would give 2407 + 70 = 2477 instead of 2484.
    // Channel 6 follows it and gives 2437.
    if (radio == "0")
        return channel == 14 ? 2484 : 2407 + 5 * channel;
    // Any radio text other than "0" is taken as the 5 GHz band, where channel 36 gives 5180.
    return 5000 + 5 * channel;
}

QStringList Texts(std::initializer_list<int> values) {
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

// Both ends are included when the step hits them, so Span(36, 64, 4) gives eight texts. The step
// must be positive or the loop would not advance towards its end.
QStringList Span(int from, int to, int step) {
    QStringList texts;
    for (int v = from; v <= to; v += step)
        texts << QString::number(v);
    return texts;
}

} // namespace

TEST(ChannelPlan, EveryNumberListAndItsFrequencyListNameTheSameChannels) {
    // The nine rows are the five domains of radio 0 and the four of radio 1, which the next test
    // writes out one by one. A row added to the plan needs this count and that table changed too.
    ASSERT_EQ(ChannelPlan().size(), 9);
    for (const ChannelPlanEntry& entry : ChannelPlan()) {
        SCOPED_TRACE(QString(entry.radio + " " + entry.domain).toStdString());
        ASSERT_FALSE(entry.numbers.isEmpty());
        // This has to stop the test rather than just record a failure, because the loop below uses
        // one index for both lists.
        ASSERT_EQ(entry.numbers.size(), entry.frequencies.size());
        for (qsizetype i = 0; i < entry.numbers.size(); ++i) {
            // The frequency is computed from the channel number, so a slip in either list shows up
            // without a second copy of the table.
            EXPECT_EQ(entry.frequencies.at(i), CentreFrequency(entry.radio, entry.numbers.at(i)))
                << "channel " << entry.numbers.at(i);
            if (i > 0) {
                // Strictly less, so a channel listed twice fails as well as one out of order.
                EXPECT_LT(entry.numbers.at(i - 1), entry.numbers.at(i)) << "ascending";
            }
        }
        // The combo's items are the same values as decimal texts, in both modes.
        QStringList numbers, frequencies;
        for (int n : entry.numbers)
            numbers << QString::number(n);
        for (int f : entry.frequencies)
            frequencies << QString::number(f);
        // Here the lookup by radio, mode and domain must lead back to the very row being walked; a
        // missing list would compare unequal.
        EXPECT_EQ(ChannelItems(entry.radio, "number", entry.domain), numbers);
        EXPECT_EQ(ChannelItems(entry.radio, "frequency", entry.domain), frequencies);
    }
}

// The expected lists are spelled out here instead of being read from ChannelPlan, so this test
// catches a wrong set of channels that is still consistent in itself. Japan's 2484 on radio 0 is
// appended by hand because the step of 5 ends at 2472.
TEST(ChannelPlan, ListsOfEachRadioAndDomain) {
    struct Case {
        const char* radio;
        const char* domain;
        QStringList numbers;
        QStringList frequencies;
    };
    const Case cases[] = {
        {"0", "America", Span(1, 11, 1), Span(2412, 2462, 5)},
        {"0", "EMEA", Span(1, 13, 1), Span(2412, 2472, 5)},
        {"0", "Japan", Span(1, 14, 1), Span(2412, 2472, 5) << "2484"},
        {"0", "Israel", Span(3, 9, 1), Span(2422, 2452, 5)},
        {"0", "China", Span(1, 11, 1), Span(2412, 2462, 5)},
        {"1", "America", Span(36, 64, 4), Span(5180, 5320, 20)},
        {"1", "Japan", Texts({34, 38, 42, 46}), Texts({5170, 5190, 5210, 5230})},
        {"1", "Singapore", Texts({36, 40, 44, 48}), Texts({5180, 5200, 5220, 5240})},
        {"1", "Taiwan", Texts({52, 56, 60, 64}), Texts({5260, 5280, 5300, 5320})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + " " + c.domain);
        EXPECT_EQ(ChannelItems(c.radio, "number", c.domain).value(), c.numbers);
        EXPECT_EQ(ChannelItems(c.radio, "frequency", c.domain).value(), c.frequencies);
    }
    // Pins the helper itself: if Span lost its last value, the expected lists above would be short
    // too.
    EXPECT_EQ(Span(1, 11, 1).size(), 11);
    EXPECT_EQ(Span(36, 64, 4).size(), 8);
}

TEST(ChannelPlan, NoListForAnotherModeOrADomainTheRadioDoesNotOffer) {
    // This is one of the channel modes on offer, yet it has no list of channels to choose from.
    EXPECT_FALSE(ChannelItems("0", "least-congested", "America"));
    EXPECT_FALSE(ChannelItems("0", "Number", "America")) << "mode words are exact";
    // EMEA exists for radio 0 only and Taiwan, in the next line, for radio 1 only; a domain known
    // to the other radio must not lend its list.
    EXPECT_FALSE(ChannelItems("1", "number", "EMEA"));
    EXPECT_FALSE(ChannelItems("0", "frequency", "Taiwan"));
    EXPECT_FALSE(ChannelItems("2", "number", "America"));
    EXPECT_FALSE(ChannelItems("0", "number", "Mars"));
}

// True needs both halves: the given radio lacks the domain and the other radio has it. Japan is on
// both and Mars on neither, so both give false. An unknown radio such as "2" gives false even for
// EMEA, which radio 0 does have.
TEST(ChannelPlan, ADomainOfTheOtherRadioOnlyFallsBack) {
    struct Case {
        const char* radio;
        const char* domain;
        bool otherOnly;
    };
    const Case cases[] = {
        {"1", "EMEA", true},      {"1", "Israel", true},   {"1", "China", true},
        {"0", "Singapore", true}, {"0", "Taiwan", true},   {"0", "Japan", false},
        {"1", "Japan", false},    {"0", "America", false}, {"1", "America", false},
        {"0", "Mars", false},     {"2", "EMEA", false},    {"0", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DomainOfOtherRadioOnly(c.radio, c.domain), c.otherOnly)
            << c.radio << " " << c.domain;
}

// List equality includes order, so these lines fix the sequence of the entries as well as their
// names. Both functions take the bare digit; the full radio text finds nothing and must go through
// RadioDigit first.
TEST(RegulatoryTable, DomainsAndPowerLevelsOfEachRadio) {
    EXPECT_EQ(RadioDomains("0"), QStringList({"America", "EMEA", "Japan", "Israel", "China"}));
    EXPECT_EQ(RadioDomains("1"), QStringList({"America", "Japan", "Singapore", "Taiwan"}));
    EXPECT_EQ(RadioPowerLevels("0"), QStringList({"1", "5", "20", "30", "50", "100", "max"}));
    EXPECT_EQ(RadioPowerLevels("1"), QStringList({"5", "10", "20", "40", "max"}));
    EXPECT_TRUE(RadioDomains("dot11radio 0 @ 2.4 GHz").isEmpty()) << "digits only";
    EXPECT_TRUE(RadioPowerLevels("").isEmpty());
    EXPECT_EQ(ChannelModeItems(), QStringList({"number", "frequency", "least-congested"}));
}

// Only the exact item texts are turned into a digit. Other text comes back unchanged, so a single
// trailing blank is enough to keep the whole text, and a digit passed in again stays as it is.
TEST(APRadio, TextsAndDigits) {
    EXPECT_EQ(APRadioItems(), QStringList({"dot11radio 0 @ 2.4 GHz", "dot11radio 1 @ 5 GHz"}));
    const std::pair<const char*, const char*> cases[] = {
        {"dot11radio 0 @ 2.4 GHz", "0"},
        {"dot11radio 1 @ 5 GHz", "1"},
        {"0", "0"},
        {"1", "1"},
        {"dot11radio 1 @ 5 GHz ", "dot11radio 1 @ 5 GHz "},
        {"", ""},
    };
    for (const auto& [text, digit] : cases)
        EXPECT_EQ(RadioDigit(text).toStdString(), digit) << text;
}

// An SSID may contain the separator itself: "1 - a - b" must read back as radio 1 and SSID "a -
// b". An empty SSID leaves the text ending in a blank, and that blank is part of the format.
TEST(SSIDChoices, ChoicesAreReadBackByPosition) {
    const std::pair<SSIDChoice, const char*> cases[] = {
        {{"0", "office"}, "0 - office"},
        {{"1", "a - b"}, "1 - a - b"},
        {{"1", ""}, "1 - "},
    };
    for (const auto& [choice, text] : cases) {
        EXPECT_EQ(choice.text().toStdString(), text);
        const SSIDChoice back = SSIDChoice::fromText(text);
        EXPECT_EQ(back.radio, choice.radio) << text;
        EXPECT_EQ(back.ssid, choice.ssid) << text;
    }
    // Empty text has no radio or SSID to read and must give two empty fields.
    const SSIDChoice empty = SSIDChoice::fromText("");
    EXPECT_EQ(empty.radio, "");
    EXPECT_EQ(empty.ssid, "");
}

// The rows are not sorted by radio: "1 - b" stays ahead of "0 - a". The unchecked row between them
// leaves no gap.
TEST(SSIDChoices, CheckedRowsInRowOrder) {
    const QVector<Checked<SSIDRow>> rows = {{{"1", "b", "guest-mode"}, true},
                                            {{"0", "x", "guest-mode"}, false},
                                            {{"0", "a", "no guest-mode"}, true}};
    EXPECT_EQ(SSIDChoiceItems(rows), QStringList({"1 - b", "0 - a"}));
    EXPECT_TRUE(SSIDChoiceItems({}).isEmpty());
}

// A row counts only if it is checked and belongs to the radio asked for. Equal VLANs are not
// merged, so the two checked rows with 10 give it twice, and the unchecked 30 is left out.
TEST(SSIDChoices, EncryptionVLANsOfOneRadioWithDuplicates) {
    const QVector<Checked<SSIDVLANRow>> rows = {{{"0", "a", "10"}, true},
                                                {{"1", "b", "20"}, true},
                                                {{"0", "a", "10"}, true},
                                                {{"0", "c", "30"}, false}};
    EXPECT_EQ(EncryptionVLANItems(rows, "0"), QStringList({"10", "10"}));
    EXPECT_EQ(EncryptionVLANItems(rows, "1"), QStringList({"20"}));
    EXPECT_TRUE(EncryptionVLANItems(rows, "2").isEmpty());
}
