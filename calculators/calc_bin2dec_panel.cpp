/*
 * Builds two halves, each an input row, an output row and a joined line, and keeps them in step
 * with typing. The textChanged signal of an input edit runs its octet's handler, which passes an
 * index from 0 to 3 to the shared routine of its half. That routine converts the input, writes the
 * output edit and then joins the four output texts into the line. The output edits hold the state
 * the line is built from, and their own changes are not connected here, so writing them starts no
 * further round. The halves meet only where Enter copies a value from the upper to the lower one.
 */
#include "calculators/calc_bin2dec_panel.h"

#include "calculators/calculator_controls.h"
#include "calculators/octet_calculations.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/validating_edit.h"

#include <QLabel>
#include <QPushButton>

using namespace calc;

// The widgets get this panel as parent, so Qt deletes them with it and the member pointers own
// nothing. Creation order is also Qt's default tab order, so moving a line can change where Tab
// goes.
CalcBin2DecPanel::CalcBin2DecPanel(QWidget* parent) : QWidget(parent) {
    Label_Binary = RowLabel(QStringLiteral("Binary:"), "Label_Binary", 24, this);
    VE_Binary_1st_Byte = BinaryOctetEdit(OctetName(QStringLiteral("Binary"), 0), this);
    VE_Binary_2nd_Byte = BinaryOctetEdit(OctetName(QStringLiteral("Binary"), 1), this);
    VE_Binary_3rd_Byte = BinaryOctetEdit(OctetName(QStringLiteral("Binary"), 2), this);
    VE_Binary_4th_Byte = BinaryOctetEdit(OctetName(QStringLiteral("Binary"), 3), this);
    // BinaryInputs copies the four member pointers, which are uninitialised until their edits are
    // made, so a row can be placed only after its last edit exists.
    PlaceRow(BinaryInputs(), 24);
    Button_Clear_Binary =
        ClearButton("Button_Clear_Binary", QStringLiteral("Clear Binary Numbers"), 24, this);
    Label_2Decimal = RowLabel(QStringLiteral("2 Decimal:"), "Label_2Decimal", 56, this);
    VE_2Decimal_1st_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Decimal"), 0), false, this);
    VE_2Decimal_2nd_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Decimal"), 1), false, this);
    VE_2Decimal_3rd_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Decimal"), 2), false, this);
    VE_2Decimal_4th_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Decimal"), 3), false, this);
    PlaceRow(DecimalOutputs(), 56);
    LE_Bin2Dec_IP = JoinedLine("LE_Bin2Dec_IP", 88, this);

    Label_Splitter = new QLabel(this);
    Label_Splitter->setObjectName(QStringLiteral("Label_Splitter"));
    Label_Splitter->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Label_Splitter->setGeometry(8, 140, 668, 2);

    Label_Decimal = RowLabel(QStringLiteral("Decimal:"), "Label_Decimal", 176, this);
    VE_Decimal_1st_Byte = DecimalOctetEdit(OctetName(QStringLiteral("Decimal"), 0), this);
    VE_Decimal_2nd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("Decimal"), 1), this);
    VE_Decimal_3rd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("Decimal"), 2), this);
    VE_Decimal_4th_Byte = DecimalOctetEdit(OctetName(QStringLiteral("Decimal"), 3), this);
    // The hint repeats the upper bound DecimalOctetEdit sets with SetRange; change the two
    // together.
    for (ValidatingEdit* edit : DecimalInputs())
        edit->setToolTip(QStringLiteral("Max Value: 255"));
    PlaceRow(DecimalInputs(), 176);
    Button_Clear_Decimal =
        ClearButton("Button_Clear_Decimal", QStringLiteral("Clear Decimal Numbers"), 176, this);
    Label_2Binary = RowLabel(QStringLiteral("2 Binary:"), "Label_2Binary", 208, this);
    VE_2Binary_1st_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Binary"), 0), true, this);
    VE_2Binary_2nd_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Binary"), 1), true, this);
    VE_2Binary_3rd_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Binary"), 2), true, this);
    VE_2Binary_4th_Byte = OutputOctetEdit(OctetName(QStringLiteral("2Binary"), 3), true, this);
    PlaceRow(BinaryOutputs(), 208);
    LE_Dec2Bin_IP = JoinedLine("LE_Dec2Bin_IP", 240, this);

    using P = CalcBin2DecPanel;
    // Connected once all edits exist, because a handler reads the four outputs of its half. The
    // starting "0" was set earlier and runs no handler, so the constructor itself writes no octets
    // into the joined lines.
    connect(VE_Binary_1st_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Binary_1st_ByteChange));
    connect(VE_Binary_2nd_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Binary_2nd_ByteChange));
    connect(VE_Binary_3rd_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Binary_3rd_ByteChange));
    connect(VE_Binary_4th_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Binary_4th_ByteChange));
    connect(VE_Decimal_1st_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Decimal_1st_ByteChange));
    connect(VE_Decimal_2nd_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Decimal_2nd_ByteChange));
    connect(VE_Decimal_3rd_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Decimal_3rd_ByteChange));
    connect(VE_Decimal_4th_Byte, &QLineEdit::textChanged, this,
            Guard(this, &P::VE_Decimal_4th_ByteChange));
    connect(Button_Clear_Binary, &QPushButton::clicked, this,
            Guard(this, &P::Button_Clear_BinaryClick));
    connect(Button_Clear_Decimal, &QPushButton::clicked, this,
            Guard(this, &P::Button_Clear_DecimalClick));
}

std::array<ValidatingEdit*, 4> CalcBin2DecPanel::BinaryInputs() const {
    return {VE_Binary_1st_Byte, VE_Binary_2nd_Byte, VE_Binary_3rd_Byte, VE_Binary_4th_Byte};
}

// The index pairs the rows: BinaryInputs()[2] is converted into DecimalOutputs()[2], so both
// arrays must keep the same order.
std::array<ValidatingEdit*, 4> CalcBin2DecPanel::DecimalOutputs() const {
    return {VE_2Decimal_1st_Byte, VE_2Decimal_2nd_Byte, VE_2Decimal_3rd_Byte, VE_2Decimal_4th_Byte};
}

std::array<ValidatingEdit*, 4> CalcBin2DecPanel::DecimalInputs() const {
    return {VE_Decimal_1st_Byte, VE_Decimal_2nd_Byte, VE_Decimal_3rd_Byte, VE_Decimal_4th_Byte};
}

std::array<ValidatingEdit*, 4> CalcBin2DecPanel::BinaryOutputs() const {
    return {VE_2Binary_1st_Byte, VE_2Binary_2nd_Byte, VE_2Binary_3rd_Byte, VE_2Binary_4th_Byte};
}

// Binary to decimal of one octet; an empty input leaves its output as it was.
void CalcBin2DecPanel::BinaryChange(int octet) {
    // The octet must be 0 to 3; the arrays are indexed without a check.
    const QString input = BinaryInputs()[size_t(octet)]->text();
    // A conversion that throws leaves the routine here, before output and line are touched. With
    // "101" in the second octet and the others at their start, the output becomes "5" and the line
    // reads 0.5.0.0.
    if (!input.isEmpty())
        DecimalOutputs()[size_t(octet)]->setText(BinaryTextToDecimal(input));
    // Joins the outputs, not the inputs, so an emptied octet still contributes its last value.
    // This must follow the write above, or the line would lag one keystroke behind.
    ShowBin2DecIP(VE_2Decimal_1st_Byte->text(), VE_2Decimal_2nd_Byte->text(),
                  VE_2Decimal_3rd_Byte->text(), VE_2Decimal_4th_Byte->text());
}

// Decimal to binary of one octet; an empty input leaves its output as it was.
void CalcBin2DecPanel::DecimalChange(int octet) {
    const QString input = DecimalInputs()[size_t(octet)]->text();
    // A lone "-" can stand here while a number is being typed; StrToInt then throws, and output
    // and line keep their previous texts.
    if (!input.isEmpty())
        BinaryOutputs()[size_t(octet)]->setText(DecimalTextToBinary(input));
    ShowDec2BinIP(VE_2Binary_1st_Byte->text(), VE_2Binary_2nd_Byte->text(),
                  VE_2Binary_3rd_Byte->text(), VE_2Binary_4th_Byte->text());
}

void CalcBin2DecPanel::VE_Binary_1st_ByteChange() {
    BinaryChange(0);
}

void CalcBin2DecPanel::VE_Binary_2nd_ByteChange() {
    BinaryChange(1);
}

void CalcBin2DecPanel::VE_Binary_3rd_ByteChange() {
    BinaryChange(2);
}

void CalcBin2DecPanel::VE_Binary_4th_ByteChange() {
    BinaryChange(3);
}

void CalcBin2DecPanel::VE_Decimal_1st_ByteChange() {
    DecimalChange(0);
}

void CalcBin2DecPanel::VE_Decimal_2nd_ByteChange() {
    DecimalChange(1);
}

void CalcBin2DecPanel::VE_Decimal_3rd_ByteChange() {
    DecimalChange(2);
}

void CalcBin2DecPanel::VE_Decimal_4th_ByteChange() {
    DecimalChange(3);
}

// Each edit whose text changes recomputes its octet; one that already shows "0" is left alone.
void CalcBin2DecPanel::Button_Clear_BinaryClick() {
    // An input emptied by hand counts as changed, so its old output is recomputed from "0" as
    // well. The joined line is rewritten once for each changed edit.
    ClearRow(BinaryInputs());
}

// Only the inputs are written here; outputs and joined line follow through the textChanged
// handlers.
void CalcBin2DecPanel::Button_Clear_DecimalClick() {
    ClearRow(DecimalInputs());
}

void CalcBin2DecPanel::ShowBin2DecIP(const QString& t1, const QString& t2, const QString& t3,
                                     const QString& t4) {
    LE_Bin2Dec_IP->setText(Bin2DecLine(t1, t2, t3, t4));
}

void CalcBin2DecPanel::ShowDec2BinIP(const QString& t1, const QString& t2, const QString& t3,
                                     const QString& t4) {
    LE_Dec2Bin_IP->setText(Dec2BinLine(t1, t2, t3, t4));
}

void CalcBin2DecPanel::EnterKeyDown() {
    // The test for empty text keeps StrToInt from being given a text without digits.
    if (!VE_Binary_1st_Byte->hasFocus() || VE_Binary_1st_Byte->text().isEmpty())
        return;
    // setText emits textChanged when the text differs, so the lower half follows by itself: "101"
    // puts "5" here, and the decimal handler then writes "00000101" and the second joined line.
    VE_Decimal_1st_Byte->setText(BinaryTextToDecimal(VE_Binary_1st_Byte->text()));
}
