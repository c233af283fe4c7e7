#pragma once
// Shows a line edit's text masked except while the edit has the focus, so a secret is seen
// only while it is being edited. The text itself is untouched.

#include <QObject>

class QLineEdit;

class SecretMasker final : public QObject {
    Q_OBJECT

public:
    explicit SecretMasker(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
};
