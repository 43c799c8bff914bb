// GUI tests run real widgets on Qt's offscreen platform, so no display is needed.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/StateGuard.h"
#include "support/gui/DocumentsFolder.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tesk::test::GuardProjectState();
    tesk::test::GuardDocumentsFolder();
    return RUN_ALL_TESTS();
}
