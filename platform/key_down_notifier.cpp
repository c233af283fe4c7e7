/*
 * Hangs an event filter on a widget as its direct child and turns the key presses it sees into a
 * signal.
 */
#include "platform/key_down_notifier.h"

#include <QKeyEvent>

KeyDownNotifier* KeyDownNotifier::Of(QObject* widget) {
    // Direct children only, so a nested control's notifier is not taken for this one's.
    if (auto* notifier = widget->findChild<KeyDownNotifier*>(QString(), Qt::FindDirectChildrenOnly))
        return notifier;
    return new KeyDownNotifier(widget);
}

KeyDownNotifier::KeyDownNotifier(QObject* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool KeyDownNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::KeyPress)
        Q_EMIT KeyDown(static_cast<QKeyEvent*>(event)->key());
    return false;
}
