#pragma once
// A secret in a line edit is shown in the clear only while the edit has the focus, that is
// while it is being edited; otherwise it is masked.

#include <QObject>

class QLineEdit;

class SecretMasker final : public QObject {
    Q_OBJECT

public:
    // Masks edit from now on; lives as the edit's child.
    explicit SecretMasker(QLineEdit* edit);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
};
