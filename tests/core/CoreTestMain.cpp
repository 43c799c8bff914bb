// The core tests need no display.

#include <gtest/gtest.h>

#include "support/StateGuard.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tesk::test::GuardProjectState();
    return RUN_ALL_TESTS();
}
