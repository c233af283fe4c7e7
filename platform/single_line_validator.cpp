#include "platform/single_line_validator.h"

#include "platform/typed_line.h"

#include <QLineEdit>

SingleLineValidator* SingleLineValidator::Install(QLineEdit* edit, int maxTyped) {
    auto* validator = new SingleLineValidator(edit, maxTyped);
    edit->setValidator(validator);
    return validator;
}

SingleLineValidator::SingleLineValidator(QLineEdit* edit, int maxTyped)
    : QValidator(edit), accepted_(edit->text()), maxTyped_(maxTyped) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    if (const auto kept = KeptTypedLine(accepted_, input, maxTyped_)) {
        input = kept->text;
        pos = kept->cursor;
    }
    return Acceptable;
}
