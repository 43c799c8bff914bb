#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(SecondMenu, StartsIntoANewUnnamedProject) {
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    EXPECT_EQ(menu.windowTitle().toStdString(), "実寸・定尺積算（TeskQD7W）・メインメニュー");
    EXPECT_EQ(menu.size(), QSize(648, 516));
    EXPECT_TRUE(menu.MainPanel()->isHidden());
    QApplication::processEvents();  // the deferred New
    EXPECT_EQ(menu.windowTitle().toStdString(), "実寸・定尺積算（TeskQD7W）・メインメニュー  （  ）");
    EXPECT_FALSE(menu.MainPanel()->isHidden());
    EXPECT_FALSE(menu.mn_Smn_121->isEnabled());
    EXPECT_TRUE(menu.mn_Smn_122->isEnabled());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(AppState().WorkDir, prog.Path() / "Tmp");
    EXPECT_EQ(menu.Button(WorkButton::Button6)->text().toStdString(), "実寸定尺換算");
}

TEST(SecondMenu, GuardedButtonAsksForTheHeaderFirst) {
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();
    menu.Button(WorkButton::Button9)->click();
    EXPECT_EQ(msgs.LastText(), "物件概要から入力してください");
}

}  // namespace
}  // namespace tesk
