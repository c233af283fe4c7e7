#pragma once
// A limit of typed characters for a one-line edit which, unlike QLineEdit's maximum length,
// never cuts a text the edit already holds: of what is typed or pasted, only as much as the limit
// leaves room for is taken. The edit stays one line (KeepSingleLine) in front of it.

#include <QValidator>

class QLineEdit;

class TypedLimitValidator : public QValidator {
    Q_OBJECT

public:
    // Gives the edit the limit; maxTyped < 0 sets none.
    static TypedLimitValidator* Install(QLineEdit* edit, int maxTyped = -1);

    void SetMaxTyped(int maxTyped) { maxTyped_ = maxTyped; }
    int MaxTyped() const { return maxTyped_; }

    State validate(QString& input, int& pos) const override;

private:
    TypedLimitValidator(QLineEdit* edit, int maxTyped);

    QString accepted_; // the edit's text after its last change
    int maxTyped_;
};
