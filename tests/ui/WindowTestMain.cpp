// Runs the window tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "app/GerolanApplication.h"

int main(int argc, char** argv) {
    // The offscreen platform, with the screens of its configuration file where a run names one.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gerolan::GerolanApplication app(argc, argv);
    // The settings the tests write go to a folder of their own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
