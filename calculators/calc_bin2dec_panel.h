#pragma once
// The binary/decimal converter: four binary octets turned into their decimal values in the
// upper half, four decimal octets into their bit texts in the lower half, each result also
// shown as one joined line. Every keystroke recomputes its octet; there is no button to
// compute. Enter in the first binary octet (the main window's key preview hands it here)
// writes that octet's value into the first decimal octet.

#include <QWidget>
#include <array>

class LabeledEdit;
class QLabel;
class QPushButton;
class ValidatingEdit;

class CalcBin2DecPanel : public QWidget {
    Q_OBJECT

public:
    explicit CalcBin2DecPanel(QWidget* parent);

    void VE_Binary_1st_ByteChange();
    void VE_Binary_2nd_ByteChange();
    void VE_Binary_3rd_ByteChange();
    void VE_Binary_4th_ByteChange();
    void VE_Decimal_1st_ByteChange();
    void VE_Decimal_2nd_ByteChange();
    void VE_Decimal_3rd_ByteChange();
    void VE_Decimal_4th_ByteChange();
    void Button_Clear_BinaryClick();
    void Button_Clear_DecimalClick();
    void ShowBin2DecIP(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
    void ShowDec2BinIP(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
    // Enter while VE_Binary_1st_Byte has the focus and holds text; otherwise nothing.
    void EnterKeyDown();

    // The octet edits of a row, first octet first.
    std::array<ValidatingEdit*, 4> BinaryInputs() const;
    std::array<ValidatingEdit*, 4> DecimalOutputs() const;
    std::array<ValidatingEdit*, 4> DecimalInputs() const;
    std::array<ValidatingEdit*, 4> BinaryOutputs() const;

    QLabel* Label_Binary;
    ValidatingEdit* VE_Binary_1st_Byte;
    ValidatingEdit* VE_Binary_2nd_Byte;
    ValidatingEdit* VE_Binary_3rd_Byte;
    ValidatingEdit* VE_Binary_4th_Byte;
    QPushButton* Button_Clear_Binary;
    QLabel* Label_2Decimal;
    ValidatingEdit* VE_2Decimal_1st_Byte;
    ValidatingEdit* VE_2Decimal_2nd_Byte;
    ValidatingEdit* VE_2Decimal_3rd_Byte;
    ValidatingEdit* VE_2Decimal_4th_Byte;
    LabeledEdit* LE_Bin2Dec_IP;
    QLabel* Label_Splitter;
    QLabel* Label_Decimal;
    ValidatingEdit* VE_Decimal_1st_Byte;
    ValidatingEdit* VE_Decimal_2nd_Byte;
    ValidatingEdit* VE_Decimal_3rd_Byte;
    ValidatingEdit* VE_Decimal_4th_Byte;
    QPushButton* Button_Clear_Decimal;
    QLabel* Label_2Binary;
    ValidatingEdit* VE_2Binary_1st_Byte;
    ValidatingEdit* VE_2Binary_2nd_Byte;
    ValidatingEdit* VE_2Binary_3rd_Byte;
    ValidatingEdit* VE_2Binary_4th_Byte;
    LabeledEdit* LE_Dec2Bin_IP;

private:
    void BinaryChange(int octet);
    void DecimalChange(int octet);
};
