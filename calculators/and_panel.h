#pragma once
// The AND calculator: the four octets of a host address and of its subnet mask give the
// network address octet by octet, and the three addresses are written out bit by bit in three
// lines. Every keystroke recomputes its octet. The bit texts of each octet are kept, so a
// line always shows all four octets of its kind, an octet not computed yet as an empty text.

#include <QWidget>
#include <array>

class LabeledEdit;
class QLabel;
class QPushButton;
class ValidatingEdit;

class AndPanel : public QWidget {
    Q_OBJECT

public:
    explicit AndPanel(QWidget* parent);

    void VE_IP_1st_ByteChange();
    void VE_IP_2nd_ByteChange();
    void VE_IP_3rd_ByteChange();
    void VE_IP_4th_ByteChange();
    // Each mask octet runs the IP handler of its octet.
    void VE_SM_1st_ByteChange();
    void VE_SM_2nd_ByteChange();
    void VE_SM_3rd_ByteChange();
    void VE_SM_4th_ByteChange();
    // Bound to the first IP octet's key-down; it does nothing.
    void VE_IP_1st_ByteKeyDown();
    void Button_Clear_IPClick();
    void Button_Clear_SMClick();
    void ShowIPBinary(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
    void ShowSMBinary(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
    void ShowNetIPBinary(const QString& t1, const QString& t2, const QString& t3,
                         const QString& t4);

    std::array<ValidatingEdit*, 4> IPEdits() const;
    std::array<ValidatingEdit*, 4> SMEdits() const;
    std::array<ValidatingEdit*, 4> NetIPEdits() const;

    QLabel* Label_IP;
    ValidatingEdit* VE_IP_1st_Byte;
    ValidatingEdit* VE_IP_2nd_Byte;
    ValidatingEdit* VE_IP_3rd_Byte;
    ValidatingEdit* VE_IP_4th_Byte;
    QPushButton* Button_Clear_IP;
    QLabel* Label_SM;
    ValidatingEdit* VE_SM_1st_Byte;
    ValidatingEdit* VE_SM_2nd_Byte;
    ValidatingEdit* VE_SM_3rd_Byte;
    ValidatingEdit* VE_SM_4th_Byte;
    QPushButton* Button_Clear_SM;
    QLabel* Label_NetIP;
    ValidatingEdit* VE_NetIP_1st_Byte;
    ValidatingEdit* VE_NetIP_2nd_Byte;
    ValidatingEdit* VE_NetIP_3rd_Byte;
    ValidatingEdit* VE_NetIP_4th_Byte;
    LabeledEdit* LE_IP_Binary;
    LabeledEdit* LE_SM_Binary;
    LabeledEdit* LE_NetIP_Binary;

    // The bit texts of the address, mask and network octets, first octet first; empty until
    // their octet is computed.
    QString IPBits1, IPBits2, IPBits3, IPBits4;
    QString SMBits1, SMBits2, SMBits3, SMBits4;
    QString NetIPBits1, NetIPBits2, NetIPBits3, NetIPBits4;

private:
    void AndOctet(int octet);
};
