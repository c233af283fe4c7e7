#pragma once
// Keeps a one-line edit one line: whatever is typed, pasted or set into it loses its control
// characters and everything from its first line break on, so no line break reaches a script
// line. It also holds the edit's limit of typed characters, which, unlike QLineEdit's maximum
// length, never cuts a text the edit already holds.

#include <QValidator>

class QLineEdit;

class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    // Gives the edit a validator of its own; maxTyped < 0 sets no limit.
    static SingleLineValidator* Install(QLineEdit* edit, int maxTyped = -1);

    void SetMaxTyped(int maxTyped) { maxTyped_ = maxTyped; }
    int MaxTyped() const { return maxTyped_; }

    State validate(QString& input, int& pos) const override;

private:
    SingleLineValidator(QLineEdit* edit, int maxTyped);

    QString accepted_; // the edit's text after its last change
    int maxTyped_;
};
