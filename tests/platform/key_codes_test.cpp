/*
 * Checks the key code that KeyCode gives for a key press, using a table of presses as different
 * platforms report them. Each row becomes a QKeyEvent with its own scan code and virtual key. The
 * platform name is passed as an argument, so the X, Wayland and Windows rows can all run on one
 * machine.
 */
#include "platform/key_codes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(KeyCode, MainRowDigitsAreDigitsWhateverShiftMakesThem) {
    struct Case {
        const char* what;
        const char* platform;
        Qt::Key key; // what the layout makes of the press
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        quint32 virtualKey;
        int expected;
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    // On xcb and wayland the scan codes 10 to 19 stand for the digits 1 to 0, so 12 gives Key_3
    // although the layout made NumberSign of it. On the keypad the layout's key stands, so code 87
    // gives 1 or End. Without native codes, or on a platform not handled, the key comes back
    // unchanged.
    const Case cases[] = {
        {"Ctrl+Shift+1 on X", "xcb", Qt::Key_Exclam, ctrlShift, 10, 0x21, Qt::Key_1},
        {"Ctrl+Shift+3 on X", "xcb", Qt::Key_NumberSign, ctrlShift, 12, 0x23, Qt::Key_3},
        {"Ctrl+Shift+0 on X", "xcb", Qt::Key_ParenRight, ctrlShift, 19, 0x29, Qt::Key_0},
        {"Ctrl+2 on X", "xcb", Qt::Key_2, Qt::ControlModifier, 11, 0x32, Qt::Key_2},
        {"unshifted 1 of a French layout", "xcb", Qt::Key_Ampersand, Qt::ControlModifier, 10, 0x26,
         Qt::Key_1},
        {"Ctrl+1 on the keypad", "xcb", Qt::Key_1, ctrlKeypad, 87, 0xffb1, Qt::Key_1},
        {"Ctrl+End on the keypad", "xcb", Qt::Key_End, ctrlKeypad, 87, 0xff9c, Qt::Key_End},
        {"Q on X", "xcb", Qt::Key_Q, Qt::ControlModifier, 24, 0x71, Qt::Key_Q},
        {"Ctrl+Shift+1 on Wayland", "wayland", Qt::Key_Exclam, ctrlShift, 10, 0x21, Qt::Key_1},
        {"Ctrl+Shift+1 on Windows", "windows", Qt::Key_Exclam, ctrlShift, 2, 0x31, Qt::Key_1},
        {"Ctrl+1 on the Windows keypad", "windows", Qt::Key_1, ctrlKeypad, 79, 0x61, Qt::Key_1},
        {"no native codes", "xcb", Qt::Key_Exclam, ctrlShift, 0, 0, Qt::Key_Exclam},
        {"another platform", "offscreen", Qt::Key_Exclam, ctrlShift, 10, 0x31, Qt::Key_Exclam},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, c.virtualKey, 0);
        EXPECT_EQ(KeyCode(event, QLatin1String(c.platform)), c.expected) << c.what;
    }
}
