#pragma once
// A control's key-down event as a signal: every key press that reaches the control is reported
// with its key code before the control handles it; none is consumed.

#include <QObject>

class KeyDownNotifier final : public QObject {
    Q_OBJECT

public:
    // The notifier of widget, made on first use and owned by it.
    static KeyDownNotifier* Of(QObject* widget);

    // Enter, as the main keyboard or the keypad gives it.
    static bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

Q_SIGNALS:
    void KeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyDownNotifier(QObject* widget);
};
