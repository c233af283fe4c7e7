#include "platform/single_line_validator.h"

#include "platform/desktop_services.h"
#include "platform/single_line_text.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>

SingleLineValidator::SingleLineValidator(const QValidator* inner, QObject* parent)
    : QValidator(parent), inner_(inner) {}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    if (!IsSingleLineText(input)) {
        // The cursor stays behind what came before it.
        pos = int(SingleLineText(input.left(pos)).size());
        input = SingleLineText(input);
    }
    // The edit's own validator first: a limit of its own may take less anyway.
    const State state = inner_ ? inner_->validate(input, pos) : Acceptable;
    if (state != Invalid && input.size() > kLineMaxChars) {
        // What was brought in ends at the cursor: its end goes.
        const int excess = int(input.size()) - kLineMaxChars;
        const int from = std::clamp(pos - excess, 0, kLineMaxChars);
        input.remove(from, excess);
        pos = from;
        Tell();
    }
    return state;
}

void SingleLineValidator::Tell() const {
    auto* edit = qobject_cast<QLineEdit*>(parent());
    if (told_ || !edit)
        return;
    told_ = true;
    QString name = edit->objectName();
    if (name.isEmpty() && edit->parentWidget())
        name = edit->parentWidget()->objectName();
    // Told once the edit is done, not in the middle of it.
    QTimer::singleShot(0, edit, [edit, name] {
        const QString edited = name.isEmpty() ? QStringLiteral("a one-line edit")
                                              : QStringLiteral("the edit \"%1\"").arg(name);
        Desktop().ShowError(edit->window(),
                            QStringLiteral("The text of %1 is held to %2 characters; what was "
                                           "brought in beyond that was cut.")
                                .arg(edited)
                                .arg(kLineMaxChars));
    });
}

void SingleLineValidator::fixup(QString& input) const {
    input = SingleLineText(input);
    if (inner_)
        inner_->fixup(input);
}

void KeepSingleLine(QLineEdit* edit) {
    if (qobject_cast<const SingleLineValidator*>(edit->validator()))
        return;
    if (edit->maxLength() == 32767)
        edit->setMaxLength(kLineMaxChars + 1);
    edit->setValidator(new SingleLineValidator(edit->validator(), edit));
}
