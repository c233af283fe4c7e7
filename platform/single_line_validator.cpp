#include "platform/single_line_validator.h"

#include "platform/single_line_text.h"

#include <QLineEdit>

SingleLineValidator::SingleLineValidator(const QValidator* inner, QObject* parent)
    : QValidator(parent), inner_(inner) {}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    if (!IsSingleLineText(input)) {
        // The cursor stays behind what came before it.
        pos = int(SingleLineText(input.left(pos)).size());
        input = SingleLineText(input);
    }
    return inner_ ? inner_->validate(input, pos) : Acceptable;
}

void SingleLineValidator::fixup(QString& input) const {
    input = SingleLineText(input);
    if (inner_)
        inner_->fixup(input);
}

void KeepSingleLine(QLineEdit* edit) {
    if (qobject_cast<const SingleLineValidator*>(edit->validator()))
        return;
    edit->setValidator(new SingleLineValidator(edit->validator(), edit));
}
