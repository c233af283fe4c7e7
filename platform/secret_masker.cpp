/*
 * Switches the edit's echo mode on its focus events, starting from the focus it has at
 * construction.
 */
#include "platform/secret_masker.h"

#include <QEvent>
#include <QLineEdit>

SecretMasker::SecretMasker(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit_->setEchoMode(edit_->hasFocus() ? QLineEdit::Normal : QLineEdit::Password);
    edit_->installEventFilter(this);
}

bool SecretMasker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusIn)
        edit_->setEchoMode(QLineEdit::Normal);
    else if (watched == edit_ && event->type() == QEvent::FocusOut)
        edit_->setEchoMode(QLineEdit::Password);
    // Returning false lets the edit handle the focus event as well.
    return false;
}
