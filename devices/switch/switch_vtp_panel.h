#pragma once
// The switch's VTP Domain section: the domain and the password as the edits last held them, each
// with a "<< Default" button (the default VTP domain, the default password), and the mode. The
// password shows masked except while it is being edited.

#include <QWidget>

class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;

class SwitchVTPDomainPanel : public QWidget {
    Q_OBJECT

public:
    explicit SwitchVTPDomainPanel(QWidget* parent);

    void Button_Default_DomainClick();
    void Button_Default_PasswordClick();
    void LE_VTP_DomainChange();
    void LE_VTP_PasswordChange();

    LabeledEdit* LE_VTP_Domain;
    QPushButton* Button_Default_Domain;
    LabeledEdit* LE_VTP_Password;
    QPushButton* Button_Default_Password;
    QLabel* Label_VTP_Type;
    QComboBox* CB_VTP_Type;

    // Read by the switch script; no VTP block while the domain is empty.
    QString VTPDomain;
    QString VTPPassword;
};
