// Test entry: a QApplication on the offscreen platform (unless a display was asked for), the
// settings kept away from the user's own, the program's look, and the recording desktop
// installed.
#include "app/program_main.h"
#include "platform/program_look.h"
#include "tests/support/isolated_home.h"
#include "tests/support/recording_desktop.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseHomeOfOwn();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    UseProgramLook();
    ::testing::InitGoogleTest(&argc, argv);
    InstallDesktop(std::make_unique<RecordingDesktop>());
    return RUN_ALL_TESTS();
}
