#include "gui/app/SecondMenu1.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

TEST(SecondMenu, OpensWithTheBaseTitleAndFixedSize) {
    TSecondMenu menu;
    menu.show();
    EXPECT_EQ(menu.windowTitle().toStdString(), "実寸・定尺積算（TeskQD7W）・メインメニュー");
    EXPECT_EQ(menu.size(), QSize(648, 516));
}

}  // namespace
}  // namespace tesk
