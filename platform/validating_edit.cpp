#include "platform/validating_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>
#include <utility>

namespace {

class CharacterValidator final : public QValidator {
public:
    explicit CharacterValidator(const ValidatingEdit* edit) : QValidator(nullptr), edit_(edit) {}
    State validate(QString& input, int&) const override {
        return edit_->Accepts(input) ? Acceptable : Invalid;
    }

private:
    const ValidatingEdit* edit_;
};

// The standard menu's paste item: named so by newer Qt versions, otherwise known by the keys
// written after its caption.
bool IsPasteAction(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return !keys.isEmpty() && action->text().endsWith(QLatin1Char('\t') + keys);
}

bool IsSign(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

} // namespace

ValidatingEdit::ValidatingEdit(Format format, const QString& allowedCharacters, QWidget* parent)
    : QLineEdit(parent), format_(format), allowed_(allowedCharacters) {
    auto* validator = new CharacterValidator(this);
    validator->setParent(this);
    setValidator(validator);
    // A drop would bypass the paste rule; the edits take typing and pasting only.
    setAcceptDrops(false);
}

void ValidatingEdit::SetRange(int minimum, int maximum) {
    range_ = std::make_pair(minimum, maximum);
}

bool ValidatingEdit::Accepts(const QString& text) const {
    if (text.size() > maxLength())
        return false;
    int plus = 0;
    int minus = 0;
    for (QChar c : text) {
        if (format_ == Format::Integer && c == QLatin1Char('+') && !allowed_.contains(c)) {
            if (++plus > 1)
                return false;
            continue;
        }
        if (format_ == Format::Integer && c == QLatin1Char('-') && !allowed_.contains(c)) {
            if (++minus > 1)
                return false;
            continue;
        }
        if (c.category() == QChar::Other_Control || !allowed_.contains(c))
            return false;
    }
    return true;
}

QString ValidatingEdit::Takeable(const QString& text, const QString& kept) const {
    QString taken;
    for (QChar c : text) {
        if (kept.size() + taken.size() >= maxLength())
            break;
        if (format_ == Format::Integer && IsSign(c) && !allowed_.contains(c)) {
            if (!kept.contains(c) && !taken.contains(c))
                taken += c;
            continue;
        }
        if (c.category() != QChar::Other_Control && allowed_.contains(c))
            taken += c;
    }
    return taken;
}

void ValidatingEdit::PasteText(const QString& text) {
    if (isReadOnly())
        return;
    const QString current = this->text();
    int start = cursorPosition();
    int length = 0;
    if (hasSelectedText()) {
        start = selectionStart();
        length = int(selectedText().size());
    }
    QString kept = current;
    kept.remove(start, length);
    const QString taken = Takeable(text, kept);
    kept.insert(start, taken);
    setText(kept);
    setCursorPosition(start + int(taken.size()));
    ApplyRange();
}

void ValidatingEdit::ApplyRange() {
    if (!range_)
        return;
    bool ok = false;
    const QString current = text();
    // A number as the integer format writes it: an optional sign, then digits only.
    QString digits = current;
    if (!digits.isEmpty() && IsSign(digits.at(0)))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return;
    const long long value = current.toLongLong(&ok);
    if (!ok)
        return;
    const long long held = qBound(static_cast<long long>(range_->first), value,
                                  static_cast<long long>(range_->second));
    const QString shown = QString::number(held);
    if (shown != current)
        setText(shown);
}

void ValidatingEdit::keyPressEvent(QKeyEvent* event) {
    Q_EMIT KeyDown(event->key());
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ValidatingEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void ValidatingEdit::focusOutEvent(QFocusEvent* event) {
    ApplyRange();
    QLineEdit::focusOutEvent(event);
}

void ValidatingEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own paste would refuse a text with one character the edit does not take.
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(action))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { PasteText(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void ValidatingEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The selection paste of X11 desktops goes through the same rule.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            PasteText(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // Unless the click was a drag that selected part of the digits.
    if (std::exchange(selectOnRelease_, false) && event->button() == Qt::LeftButton &&
        !hasSelectedText())
        selectAll();
}
