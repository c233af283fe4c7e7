#pragma once
// An IP address edit: four octet fields, each 0 to 255. Its text is the dotted address (an empty
// field counts as 0), its value the 32-bit address. Every change of an octet, typed or set from
// code, raises Changed. A click into an octet selects its digits, so typing replaces them, as
// it does after Tab. A dotted address pasted into any octet (Ctrl+V or the field's menu)
// fills all four, each cut to 255; pasted text without an address is left to the field, whose
// check takes only an octet's digits.

#include <QWidget>
#include <array>

class QLineEdit;

class IPAddressEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY Changed)

public:
    explicit IPAddressEdit(QWidget* parent = nullptr);

    QString text() const;
    // Takes a dotted address; missing or unreadable octets become 0, values above 255 are cut.
    void setText(const QString& dotted);
    quint32 value() const;
    int octet(int index) const;
    void setOctet(int index, int value);
    void setOctets(const std::array<int, 4>& octets);
    QLineEdit* field(int index) const { return fields_[index]; }

Q_SIGNALS:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Fills the octets from a dotted address on the clipboard; false when it holds none.
    bool PasteAddress();
    void ShowFieldMenu(int index, const QPoint& at);

    std::array<QLineEdit*, 4> fields_{};
    bool justAdvanced_ = false;
};
