#include "platform/typed_limit_validator.h"

#include "platform/single_line_validator.h"
#include "platform/typed_line.h"

#include <QLineEdit>

TypedLimitValidator* TypedLimitValidator::Install(QLineEdit* edit, int maxTyped) {
    auto* validator = new TypedLimitValidator(edit, maxTyped);
    edit->setValidator(validator);
    KeepSingleLine(edit);
    return validator;
}

TypedLimitValidator::TypedLimitValidator(QLineEdit* edit, int maxTyped)
    : QValidator(edit), accepted_(edit->text()), maxTyped_(maxTyped) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

QValidator::State TypedLimitValidator::validate(QString& input, int& pos) const {
    if (const auto kept = KeptTypedLine(accepted_, input, maxTyped_)) {
        input = kept->text;
        pos = kept->cursor;
    }
    return Acceptable;
}
