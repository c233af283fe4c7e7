#pragma once
// Keeps a one-line edit to one line, whatever reaches it: typed, pasted, dropped or set from
// code. It applies SingleLineText to the edit's text before any validator the edit already had,
// so the edit's change handler sees only the single-line text. It also holds the text to
// kLineMaxChars: what is brought in beyond that is cut, and the first cut is told in the error
// box.
//
//   KeepSingleLine(edit);   // after any setValidator of the edit's own

#include <QPointer>
#include <QValidator>

class QLineEdit;

// The longest text of a one-line edit, as the longest line of the register.
constexpr int kLineMaxChars = 64 * 1024;

class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    // inner: the edit's own validator, asked after the text is made one line; may be null.
    explicit SingleLineValidator(const QValidator* inner, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    // Tells, once, that a text was cut.
    void Tell() const;

    QPointer<const QValidator> inner_;
    mutable bool told_ = false;
};

// Puts a SingleLineValidator on edit, in front of the validator it has. An edit of Qt's own
// maximum length (32767) is given room for kLineMaxChars and one more, so that a cut is seen.
void KeepSingleLine(QLineEdit* edit);
