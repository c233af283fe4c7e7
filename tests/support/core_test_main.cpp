// Entry of the logic tests: a QCoreApplication only, so nothing here can need a window, and the
// settings kept away from the user's own.
#include "tests/support/isolated_home.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseHomeOfOwn();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
