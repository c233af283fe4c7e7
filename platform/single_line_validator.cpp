#include "platform/single_line_validator.h"

#include "platform/single_line.h"

#include <QLineEdit>

SingleLineValidator::SingleLineValidator(QLineEdit* edit) : QValidator(edit) {
    previous_ = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text; });
    edit->setValidator(this);
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    const SingleLineText kept = KeepSingleLine(previous_, input);
    if (kept.text != input) {
        input = kept.text;
        pos = kept.cursor;
    }
    return Acceptable;
}
