#pragma once
// Window tests: the three windows created as the main block creates them, without running the
// message loop, on the offscreen platform; the recorder stands in for the desktop. The program's
// folder is a temporary one of each test, so no test reads or writes next to the test binary.

#include "app/form1.h"
#include "app/preview_form.h"
#include "app/program_main.h"
#include "devices/access_point/access_point_device.h"
#include "devices/router/router_device.h"
#include "devices/switch/switch_device.h"
#include "tests/support/recording_desktop.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The menu item of that name, and its view command run as the item runs it.
QAction* MenuItem(TForm1* form, const char* itemName);
void RunView(TForm1* form, const char* itemName);

// Makes every view panel (the devices and the calculators make theirs when first shown) and
// comes back to the router's first section, as at start-up.
void MakeEveryPanel(TForm1* form);

// The devices of the main window (their panels made).
RouterDevice* RouterOf(TForm1* form);
AccessPointDevice* AccessPointOf(TForm1* form);
SwitchDevice* SwitchOf(TForm1* form);

// The panel of the calculator whose menu item has that name (the calculators make theirs when
// one is first shown; a test may reach them before that).
template <class P> P* CalculatorOf(TForm1* form, const char* itemName) {
    form->EnsureCalculators();
    CalculatorDescription* calculator = form->FindCalculator(QLatin1String(itemName));
    EXPECT_NE(calculator, nullptr) << itemName;
    return calculator ? qobject_cast<P*>(calculator->panel) : nullptr;
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses a key in the main window as the keyboard does: at the control that has the
    // focus, or at the window while none has it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Closes the windows and creates them again, as a new run of the program in the same folder.
    void Restart();
    // Asks the window to close and lets the close timer tick once.
    void CloseByTimer();
    // A file in the program's folder.
    QString FolderFile(const QString& name) const;

    // Clicks a widget in its middle through Qt's input events.
    static void Click(QWidget* widget);
    // Picks the item of a drop-down list that reads text as the user does: opens the list and
    // clicks the item. The combo must be on the screen and enabled.
    static void Pick(class QComboBox* combo, const QString& text);
    // Types text into the focused part of a widget.
    static void Type(QWidget* widget, const QString& text);
    // Selects all text of a line edit and types text over it.
    static void Retype(class QLineEdit* edit, const QString& text);
    // Checks or unchecks a list row by clicking its check box.
    static void ClickCheckBox(class CheckedListView* list, int row);
    // The rectangle a list row takes in the list's viewport, across all its columns; the row
    // is scrolled into view first.
    static QRect RowRect(class CheckedListView* list, int row);

    RouterDevice* Router() const { return RouterOf(form); }
    AccessPointDevice* AccessPoint() const { return AccessPointOf(form); }
    SwitchDevice* Switch() const { return SwitchOf(form); }

    QTemporaryDir folder;
    TForm1* form = nullptr;
    RecordingDesktop& desktop = Recorder();
};
