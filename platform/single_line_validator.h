#pragma once
// Keeps a one-line edit to one line, whatever reaches it: typed, pasted, dropped or set from
// code. It applies SingleLineText to the edit's text before any validator the edit already had,
// so the edit's change handler sees only the single-line text.
//
//   KeepSingleLine(edit);   // after any setValidator of the edit's own

#include <QPointer>
#include <QValidator>

class QLineEdit;

class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    // inner: the edit's own validator, asked after the text is made one line; may be null.
    explicit SingleLineValidator(const QValidator* inner, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    QPointer<const QValidator> inner_;
};

// Puts a SingleLineValidator on edit, in front of the validator it has.
void KeepSingleLine(QLineEdit* edit);
