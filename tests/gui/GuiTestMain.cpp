// GUI tests run real widgets on Qt's offscreen platform, so no display is needed.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/StateGuard.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tesk::test::GuardProjectState();
    return RUN_ALL_TESTS();
}
