#pragma once
// Keeps a line edit's text on one line (platform/single_line.h): whatever a change, typed,
// pasted or set from code, would bring into it is cut at its first line break and loses its
// control characters before the edit reports the change.

#include <QValidator>

class QLineEdit;

class SingleLineValidator final : public QValidator {
    Q_OBJECT

public:
    // Installs itself on edit, as the edit's child.
    explicit SingleLineValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    // The text the edit held after its last change.
    QString previous_;
};
