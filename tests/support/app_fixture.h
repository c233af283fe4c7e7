#pragma once
// Window tests: the three windows created as the main block creates them, without running the
// message loop, on the offscreen platform; the recorder stands in for the desktop.

#include "app/form1.h"
#include "app/preview_form.h"
#include "app/program_main.h"
#include "tests/support/recording_desktop.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks a widget in its middle through Qt's input events.
    static void Click(QWidget* widget);
    // Picks the item of a drop-down list that reads text, as the user does (activated).
    static void Pick(class QComboBox* combo, const QString& text);
    // Types text into the focused part of a widget.
    static void Type(QWidget* widget, const QString& text);
    // Selects all text of a line edit and types text over it.
    static void Retype(class QLineEdit* edit, const QString& text);
    // Checks or unchecks a list row by clicking its check box.
    static void ClickCheckBox(class CheckedListView* list, int row);

    TForm1* form = nullptr;
    RecordingDesktop& desktop = Recorder();
};
