#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>

#include "core/app/ProjectState.h"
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

TEST(SecondMenu, TheClientAreaBelowTheMenuBarHoldsTheWholePanels) {
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    menu.show();
    QApplication::processEvents();
    QWidget* client = menu.MainPanel();
    EXPECT_EQ(client->size(), QSize(648, 516));
    EXPECT_EQ(client->y(), menu.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(menu.height(), client->geometry().bottom() + 1);
    const auto panels = client->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 3);
    int height = 0;
    for (QFrame* panel : panels) {
        EXPECT_TRUE(client->rect().contains(panel->geometry())) << panel->y() << "+" << panel->height();
        for (QPushButton* b : panel->findChildren<QPushButton*>())
            EXPECT_TRUE(panel->rect().contains(b->geometry())) << b->text().toStdString();
        height += panel->height();
    }
    EXPECT_EQ(height, 170 + 173 + 171);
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
