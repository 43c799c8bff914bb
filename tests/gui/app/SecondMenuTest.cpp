#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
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

// 上書保存 is off for the new project and on once a project was opened through the dialog.
TEST(SecondMenu, OpeningAProjectEnablesOverwriteSave) {
    struct Restore {
        ProjectState saved = AppState();
        ~Restore() { AppState() = saved; }
    } restore;
    test::TempDir prog, root;
    root.Write("P/物件名.Txt", Utf8ToSjis("ビル") + "\r\n");
    root.Write("P/a.tes", "data");
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    ASSERT_FALSE(menu.mn_Smn_121->isEnabled());
    AppState().LastProjectFolder = root / "P";  // the open page starts there
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TFileForm*>(w); form && form->isVisible())
                form->findChild<QPushButton*>(QStringLiteral("bt_File11"))->click();
    });
    menu.mn_Smn_102->trigger();
    EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
    EXPECT_EQ(AppState().SaveFolder, root / "P");
    EXPECT_TRUE(menu.mn_Smn_121->isEnabled());
    EXPECT_TRUE(menu.mn_Smn_122->isEnabled());
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
}

}  // namespace
}  // namespace tesk
