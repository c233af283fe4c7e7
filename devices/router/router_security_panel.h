#pragma once
// The router's Security section: the enable secret, service password-encryption and the two
// memos of console and VTY lines, written into the script as they stand.

#include <QStringList>
#include <QWidget>

class LabeledEdit;
class QCheckBox;
class QPlainTextEdit;

class RouterSecurityPanel : public QWidget {
    Q_OBJECT

public:
    explicit RouterSecurityPanel(QWidget* parent);

    QString EnableSecret() const;
    QStringList ConsoleLines() const;
    QStringList VTYLines() const;

    void CB_ServicePasswordEncryptionClick();

    LabeledEdit* LE_EnableSecret;
    QCheckBox* CB_ServicePasswordEncryption;
    QPlainTextEdit* Memo_Secu_1;
    QPlainTextEdit* Memo_Secu_2;

    bool ServicePasswordEncryption = false;
};
