#include "platform/key_codes.h"

#include <QKeyEvent>

namespace {

// X keycodes of the main-row keys 1 to 9 and 0 (the kernel's codes plus 8).
constexpr quint32 kXKeycodeOne = 10;
constexpr quint32 kXKeycodeZero = 19;
// Windows virtual-key codes of the main-row digits; the keypad has codes of its own.
constexpr quint32 kVirtualKeyZero = 0x30;
constexpr quint32 kVirtualKeyNine = 0x39;

} // namespace

int KeyCode(const QKeyEvent& event, const QString& platform) {
    if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) {
        const quint32 code = event.nativeScanCode();
        if (code >= kXKeycodeOne && code < kXKeycodeZero)
            return Qt::Key_1 + int(code - kXKeycodeOne);
        if (code == kXKeycodeZero)
            return Qt::Key_0;
    } else if (platform == QLatin1String("windows")) {
        const quint32 code = event.nativeVirtualKey();
        if (code >= kVirtualKeyZero && code <= kVirtualKeyNine &&
            !(event.modifiers() & Qt::KeypadModifier))
            return Qt::Key_0 + int(code - kVirtualKeyZero);
    }
    return event.key();
}
