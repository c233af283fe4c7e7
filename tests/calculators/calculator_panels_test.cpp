// The binary/decimal converter and the AND calculator through their widgets in the main
// window: typing, leaving an edit, lone signs, Clear and the Enter key.
#include "calculators/and_panel.h"
#include "calculators/calc_bin2dec_panel.h"
#include "platform/labeled_edit.h"
#include "platform/validating_edit.h"
#include "tests/support/app_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

// Types into the calculators' real edits, clicks their buttons and compares the texts they then
// show. SetUp opens the panel with its Ctrl shortcut; Retype enters a text key by key, so the
// panel recomputes at the texts on the way too, and a Click on another edit is the step that makes
// the edit just left correct its value. Several tests therefore check the same edit before and
// after such a click. Messages are read from desktop.errors, which gathers them over a whole test
// unless it is cleared.
QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The AND panel's bit line of four bit texts.
QString Bits(const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
    return Blanks(6) + t1 + Blanks(6) + "." + Blanks(5) + t2 + Blanks(7) + "." + Blanks(7) + t3 +
           Blanks(6) + "." + Blanks(6) + t4;
}

// Keeps the order of the array, so the result can be compared with a list written from the first
// octet to the fourth.
template <size_t N> QStringList Texts(const std::array<ValidatingEdit*, N>& edits) {
    QStringList out;
    for (ValidatingEdit* edit : edits)
        out.push_back(edit->text());
    return out;
}

// The start value of an edit is a single "0", on the binary side too. A converted zero has eight
// digits, so the two tell an untouched binary output from a recomputed one.
const QStringList kZeros{"0", "0", "0", "0"};

class Bin2DecTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Press(Qt::Key_1, Qt::ControlModifier);
        panel = CalculatorOf<CalcBin2DecPanel>(form, "N2101021");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // panel that is not shown.
        ASSERT_TRUE(panel->isVisible());
    }
    // Set anew for each test by SetUp; the fixture does not delete it.
    CalcBin2DecPanel* panel = nullptr;
};

class AndTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Press(Qt::Key_2, Qt::ControlModifier);
        panel = CalculatorOf<AndPanel>(form, "ANDIPSM1");
        ASSERT_TRUE(panel->isVisible());
    }
    // Types from the first octet to the fourth, and each one recomputes as it is typed. The tests
    // type the address row first, so its octets are at first combined with the masks still at
    // zero.
    void TypeRow(const std::array<ValidatingEdit*, 4>& row, const QStringList& octets) {
        for (size_t k = 0; k < 4; ++k)
            Retype(row[k], octets.at(int(k)));
    }
    AndPanel* panel = nullptr;
};

} // namespace

TEST_F(Bin2DecTest, StartsWithZerosAndEmptyLines) {
    EXPECT_EQ(Texts(panel->BinaryInputs()), kZeros);
    EXPECT_EQ(Texts(panel->DecimalOutputs()), kZeros);
    EXPECT_EQ(Texts(panel->DecimalInputs()), kZeros);
    EXPECT_EQ(Texts(panel->BinaryOutputs()), kZeros);
    EXPECT_EQ(panel->LE_Bin2Dec_IP->text(), "");
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "");
    EXPECT_TRUE(panel->VE_2Decimal_1st_Byte->isReadOnly());
    EXPECT_TRUE(panel->VE_2Binary_4th_Byte->isReadOnly());
    EXPECT_EQ(panel->VE_Decimal_2nd_Byte->toolTip(), "Max Value: 255");
}

// The rows build on each other, so their order matters: the second expects the 5 of the first
// still in the line. Typing "1a2" converts as "1", and leading zeros do not change the value, so
// "00000101" gives 5 again. In the binary line an untouched octet stays "0", while a typed 0
// becomes "00000000".
TEST_F(Bin2DecTest, TypedOctetsConvertEachInItsPlace) {
    struct Case {
        bool binary;
        int octet;
        const char* typed;
        const char* output;
        const char* line;
    };
    // One after another: each line shows every octet converted so far.
    for (const Case& c :
         {Case{true, 0, "101", "5", "      5.0.0.0"},
          Case{true, 3, "11111111", "255", "      5.0.0.255"},
          Case{true, 1, "1a2", "1", "      5.1.0.255"},
          Case{true, 0, "00000101", "5", "      5.1.0.255"},
          Case{false, 0, "5", "00000101", "      00000101 . 0 . 0 . 0"},
          Case{false, 2, "172", "10101100", "      00000101 . 0 . 10101100 . 0"},
          Case{false, 3, "0", "00000000", "      00000101 . 0 . 10101100 . 00000000"}}) {
        SCOPED_TRACE(c.typed);
        // The flag picks inputs, outputs and line together, so one loop covers both directions.
        const auto inputs = c.binary ? panel->BinaryInputs() : panel->DecimalInputs();
        const auto outputs = c.binary ? panel->DecimalOutputs() : panel->BinaryOutputs();
        Retype(inputs[size_t(c.octet)], QString::fromLatin1(c.typed));
        EXPECT_EQ(outputs[size_t(c.octet)]->text(), c.output);
        LabeledEdit* line = c.binary ? panel->LE_Bin2Dec_IP : panel->LE_Dec2Bin_IP;
        EXPECT_EQ(line->text(), c.line);
    }
    EXPECT_TRUE(desktop.errors.isEmpty());
}

// 300 is 256 + 32 + 8 + 4, hence the nine digits 100101100. The limit of 255 is applied on leaving
// the edit, not while typing, and the corrected value is then converted again.
TEST_F(Bin2DecTest, ThreeHundredShowsNineDigitsUntilTheEditIsLeft) {
    Retype(panel->VE_Decimal_1st_Byte, "300");
    EXPECT_EQ(panel->VE_2Binary_1st_Byte->text(), "100101100");
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "      100101100 . 0 . 0 . 0");
    Click(panel->VE_Decimal_2nd_Byte);
    EXPECT_EQ(panel->VE_Decimal_1st_Byte->text(), "255");
    EXPECT_EQ(panel->VE_2Binary_1st_Byte->text(), "11111111");
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "      11111111 . 0 . 0 . 0");
}

TEST_F(Bin2DecTest, AnEmptiedInputLeavesItsOutputAndRebuildsTheLineUnchanged) {
    Retype(panel->VE_Binary_1st_Byte, "101");
    Retype(panel->VE_Binary_1st_Byte, "");
    EXPECT_EQ(panel->VE_Binary_1st_Byte->text(), "");
    EXPECT_EQ(panel->VE_2Decimal_1st_Byte->text(), "5");
    EXPECT_EQ(panel->LE_Bin2Dec_IP->text(), "      5.0.0.0");
    // This is the first change on the decimal side, so the line appears although there is no
    // number to convert. It is put together from the outputs, which still hold their "0".
    Retype(panel->VE_Decimal_4th_Byte, "");
    EXPECT_EQ(panel->VE_2Binary_4th_Byte->text(), "0");
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "      0 . 0 . 0 . 0");
    Click(panel->VE_Decimal_1st_Byte);
    EXPECT_EQ(panel->VE_Decimal_4th_Byte->text(), "") << "leaving keeps an empty edit empty";
    EXPECT_TRUE(desktop.errors.isEmpty());
}

TEST_F(Bin2DecTest, LoneSignsShowTheConversionErrorAndChangeNothing) {
    struct Case {
        const char* typed;
        const char* error;
        // The last text that was a number converts on its way: "1" before "1-2".
        const char* output;
    };
    for (const Case& c : {Case{"-", "'-' is not a valid integer value", "00000111"},
                          Case{"+", "'+' is not a valid integer value", "00000111"},
                          Case{"1-2", "'1-2' is not a valid integer value", "00000001"}}) {
        SCOPED_TRACE(c.typed);
        // Gives each case the same known output, 00000111, so an output left alone can be told
        // from one that was recomputed.
        Retype(panel->VE_Decimal_3rd_Byte, "7");
        // Cleared after the 7 is typed, so that only messages from the case's own text remain.
        desktop.errors.clear();
        Retype(panel->VE_Decimal_3rd_Byte, QString::fromLatin1(c.typed));
        ASSERT_FALSE(desktop.errors.isEmpty());
        // Only the last message is compared, because "1-2" passes through "1-" on its way.
        EXPECT_EQ(desktop.errors.last(), c.error);
        EXPECT_EQ(panel->VE_2Binary_3rd_Byte->text(), c.output);
        EXPECT_EQ(panel->LE_Dec2Bin_IP->text(),
                  QString("      0 . 0 . " + QLatin1String(c.output) + " . 0"));
        // Leaving the edit would limit a number to its range, but a text that is no number stays
        // as typed.
        Click(panel->VE_Decimal_1st_Byte);
        EXPECT_EQ(panel->VE_Decimal_3rd_Byte->text(), c.typed) << "no number to hold";
    }
    // A sign before digits is a number again once a digit follows it.
    desktop.errors.clear();
    Retype(panel->VE_Decimal_4th_Byte, "+9");
    // Joining the messages checks their number as well: "+" alone gives one, and "+9" adds none.
    // It reads as 9, and leaving the edit drops the sign.
    EXPECT_EQ(desktop.errors.join('|'), "'+' is not a valid integer value");
    EXPECT_EQ(panel->VE_2Binary_4th_Byte->text(), "00001001");
    Click(panel->VE_Decimal_1st_Byte);
    EXPECT_EQ(panel->VE_Decimal_4th_Byte->text(), "9");
}

TEST_F(Bin2DecTest, ClearSetsTheInputsToZeroAndRecomputesOnlyChangedOnes) {
    // Setting "0" over "0" is no change of text, so no conversion runs and the line stays empty.
    Click(panel->Button_Clear_Decimal);
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "") << "no edit changed, nothing recomputed";
    // Binary 1, 10, 11 and 100 are 1, 2, 3 and 4, so a mixed-up octet would show in the line.
    const QStringList typed{"1", "10", "11", "100"};
    for (int k = 0; k < 4; ++k)
        Retype(panel->BinaryInputs()[size_t(k)], typed.at(k));
    EXPECT_EQ(panel->LE_Bin2Dec_IP->text(), "      1.2.3.4");
    Click(panel->Button_Clear_Binary);
    EXPECT_EQ(Texts(panel->BinaryInputs()), kZeros);
    EXPECT_EQ(Texts(panel->DecimalOutputs()), kZeros);
    EXPECT_EQ(panel->LE_Bin2Dec_IP->text(), "      0.0.0.0");
    Retype(panel->VE_Decimal_2nd_Byte, "9");
    Click(panel->Button_Clear_Decimal);
    EXPECT_EQ(Texts(panel->DecimalInputs()), kZeros);
    EXPECT_EQ(panel->VE_2Binary_2nd_Byte->text(), "00000000");
    // Only the second octet was changed, by the 9 and by Clear, so it alone has the eight digits
    // of a converted zero.
    EXPECT_EQ(panel->LE_Dec2Bin_IP->text(), "      0 . 00000000 . 0 . 0");
}

TEST_F(Bin2DecTest, EnterInTheFirstBinaryOctetWritesItsValueIntoTheFirstDecimalOctet) {
    struct Case {
        const char* binary;
        const char* decimal;
        const char* bits;
    };
    for (const Case& c : {Case{"11", "3", "00000011"}, Case{"1011", "11", "00001011"},
                          Case{"11111111", "255", "11111111"}}) {
        SCOPED_TRACE(c.binary);
        Retype(panel->VE_Binary_1st_Byte, QString::fromLatin1(c.binary));
        // The key goes to the edit with the focus, which Retype has left in the first binary
        // octet. The decimal edit it writes to converts in turn, so "1011" gives 11 there and
        // 00001011 in its output.
        Press(Qt::Key_Return);
        EXPECT_EQ(panel->VE_Decimal_1st_Byte->text(), c.decimal);
        EXPECT_EQ(panel->VE_2Binary_1st_Byte->text(), c.bits);
        EXPECT_TRUE(panel->VE_Binary_1st_Byte->hasFocus());
    }
    // With no number to carry over, the 255 of the last case must stay. Key_Enter is the keypad's
    // key, so both Enter keys are covered.
    Retype(panel->VE_Binary_1st_Byte, "");
    Press(Qt::Key_Enter);
    EXPECT_EQ(panel->VE_Decimal_1st_Byte->text(), "255");
    Retype(panel->VE_Binary_1st_Byte, "1");
    // Moves the focus to the second octet, where Return carries nothing over: neither the 1
    // waiting in the first octet nor the second's own value reaches the decimal side.
    Retype(panel->VE_Binary_2nd_Byte, "1");
    Press(Qt::Key_Return);
    EXPECT_EQ(panel->VE_Decimal_1st_Byte->text(), "255");
    EXPECT_EQ(panel->VE_Decimal_2nd_Byte->text(), "0");
    EXPECT_TRUE(desktop.errors.isEmpty());
}

// 172 is 10101100 and 240 is 11110000, which share 10100000, or 160. In the last case 9 is 1001
// and 248 ends in 1000, so 8 remains.
TEST_F(AndTest, NetworkOctetIsTheAndOfAddressAndMask) {
    struct Case {
        int octet;
        const char* ip;
        const char* mask;
        const char* net;
    };
    for (const Case& c : {Case{0, "172", "240", "160"}, Case{1, "172", "255", "172"},
                          Case{2, "172", "0", "0"}, Case{3, "9", "248", "8"}}) {
        SCOPED_TRACE(c.ip + std::string("&") + c.mask);
        Retype(panel->IPEdits()[size_t(c.octet)], QString::fromLatin1(c.ip));
        Retype(panel->SMEdits()[size_t(c.octet)], QString::fromLatin1(c.mask));
        EXPECT_EQ(panel->NetIPEdits()[size_t(c.octet)]->text(), c.net);
    }
    EXPECT_TRUE(panel->VE_NetIP_1st_Byte->isReadOnly());
}

// One change in the address fills the mask and network lines too, but with first octets only. The
// other bit texts are empty until their own octet changes, so the gaps stand with nothing between
// them.
TEST_F(AndTest, TheFirstChangeFillsEachBitLineWithTheFirstOctetOnly) {
    Retype(panel->VE_IP_1st_Byte, "172");
    EXPECT_EQ(panel->LE_IP_Binary->text(), Bits("10101100", "", "", ""));
    EXPECT_EQ(panel->LE_SM_Binary->text(), Bits("00000000", "", "", ""));
    EXPECT_EQ(panel->LE_NetIP_Binary->text(), Bits("00000000", "", "", ""));
    EXPECT_EQ(panel->IPBits1, "10101100");
    EXPECT_EQ(panel->IPBits2, "");
}

TEST_F(AndTest, FourOctetsOfEachGiveThreeFullBitLines) {
    TypeRow(panel->IPEdits(), {"172", "16", "5", "9"});
    TypeRow(panel->SMEdits(), {"255", "255", "240", "0"});
    EXPECT_EQ(Texts(panel->NetIPEdits()), (QStringList{"172", "16", "0", "0"}));
    EXPECT_EQ(panel->LE_IP_Binary->text(), Bits("10101100", "00010000", "00000101", "00001001"));
    EXPECT_EQ(panel->LE_SM_Binary->text(), Bits("11111111", "11111111", "11110000", "00000000"));
    EXPECT_EQ(panel->LE_NetIP_Binary->text(), Bits("10101100", "00010000", "00000000", "00000000"));
    EXPECT_EQ(panel->LE_NetIP_Binary->text().size(), 78);
    // The inner edit's x counts from its labeled edit, so the two are added before the comparison:
    // the bit line must start right below or above the first octet.
    EXPECT_EQ(panel->LE_IP_Binary->Edit()->x() + panel->LE_IP_Binary->x(),
              panel->VE_IP_1st_Byte->x());
}

TEST_F(AndTest, AnEmptiedOctetKeepsTheNetworkOctetAndItsBitText) {
    TypeRow(panel->IPEdits(), {"192", "168", "1", "77"});
    TypeRow(panel->SMEdits(), {"255", "255", "255", "0"});
    // Emptying an octet leaves the last values standing without an error: 1 and 255 still give 1,
    // and 77 keeps its bits 01001101.
    Retype(panel->VE_IP_4th_Byte, "");
    Retype(panel->VE_SM_3rd_Byte, "");
    EXPECT_TRUE(desktop.errors.isEmpty());
    EXPECT_EQ(panel->VE_NetIP_3rd_Byte->text(), "1");
    EXPECT_EQ(panel->VE_NetIP_4th_Byte->text(), "0");
    EXPECT_EQ(panel->IPBits4, "01001101");
    EXPECT_EQ(panel->SMBits3, "11111111");
}

TEST_F(AndTest, ThreeHundredAndsItsEightHighestDigitsUntilTheEditIsLeft) {
    // The mask is set first so that it hides no digit. 300 has the nine digits 100101100, and the
    // eight highest, 10010110, make 150.
    Retype(panel->VE_SM_1st_Byte, "255");
    Retype(panel->VE_IP_1st_Byte, "300");
    EXPECT_EQ(panel->VE_NetIP_1st_Byte->text(), "150");
    EXPECT_EQ(panel->LE_IP_Binary->text(), Bits("100101100", "", "", ""));
    Click(panel->VE_IP_2nd_Byte);
    EXPECT_EQ(panel->VE_IP_1st_Byte->text(), "255");
    EXPECT_EQ(panel->VE_NetIP_1st_Byte->text(), "255");
    EXPECT_EQ(panel->IPBits1, "11111111");
}

TEST_F(AndTest, ALoneSignShowsTheErrorAndKeepsTheNetwork) {
    Retype(panel->VE_IP_2nd_Byte, "200");
    Retype(panel->VE_SM_2nd_Byte, "-");
    // Exactly one message: the 200 typed before it was a valid number and gave none. The mask was
    // still 0 then, so the network octet is 0.
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_EQ(desktop.errors.at(0), "'-' is not a valid integer value");
    EXPECT_EQ(panel->VE_NetIP_2nd_Byte->text(), "0");
    // The mask is read first: while it is no number, it is the one named.
    Retype(panel->VE_IP_2nd_Byte, "+");
    EXPECT_EQ(desktop.errors.last(), "'-' is not a valid integer value");
    // With the mask a number again, the address is reached and its "+" is the text named. Neither
    // error touches the network octet.
    Retype(panel->VE_SM_2nd_Byte, "255");
    EXPECT_EQ(desktop.errors.last(), "'+' is not a valid integer value");
    EXPECT_EQ(panel->VE_NetIP_2nd_Byte->text(), "0");
}

TEST_F(AndTest, ClearOnZerosChangesNothingAndOtherwiseRecomputes) {
    // Both edits already hold zeros, so Clear changes no text and even the kept bit texts stay
    // empty.
    Click(panel->Button_Clear_IP);
    Click(panel->Button_Clear_SM);
    EXPECT_EQ(panel->IPBits1, "");
    EXPECT_EQ(panel->LE_IP_Binary->text(), "");
    TypeRow(panel->IPEdits(), {"10", "1", "2", "3"});
    TypeRow(panel->SMEdits(), {"255", "255", "0", "0"});
    // Clearing the mask brings the network down to zeros as well, while the address line keeps its
    // bits, since no address octet changed.
    Click(panel->Button_Clear_SM);
    EXPECT_EQ(Texts(panel->SMEdits()), kZeros);
    EXPECT_EQ(Texts(panel->NetIPEdits()), kZeros);
    EXPECT_EQ(panel->LE_SM_Binary->text(), Bits("00000000", "00000000", "00000000", "00000000"));
    EXPECT_EQ(panel->LE_IP_Binary->text(), Bits("00001010", "00000001", "00000010", "00000011"));
    EXPECT_EQ(panel->Button_Clear_SM->toolTip(), "Clear Subnet Mask");
}
