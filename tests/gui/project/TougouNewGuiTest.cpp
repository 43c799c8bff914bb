#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "core/base/Files.h"
#include "core/lists/LstFiles.h"
#include "core/project/HeadData.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/project/TougouNew.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

template <class Done>
bool WaitFor(Done done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void Header(const test::TempDir& dir, std::string_view folder) {
    ProjectHeaderRecord h;
    h.FloorsAbove = 1;  // two floors with the foundation floor
    dir.Write(std::string(folder) + "/" + kHeaderFile, RecordImage(h));
}

// Ticks a list item as the user does: a click on it, then the space bar.
void TickItem(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ClickAt(list->viewport(), list->visualItemRect(item).center());
    TypeKey(Qt::Key_Space);
}

// From the main menu: the source picked in the tree under the program folder, footings and
// floor 1 of the plan ticked, the merge started and the window closed.
TEST(TougouNewGui, MergesTheTickedDataFromTheMainMenu) {
    struct Restore {
        ProjectState saved = AppState();
        BuildingState building = Building();
        ~Restore() {
            AppState() = saved;
            Building() = building;
        }
    } restore;
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    Header(prog, "Tmp");
    Building().FloorCount = 2;
    Building().FloorNames[1] = "1F";
    Building().FloorNames[2] = "2F";
    Header(prog, "Src");
    prog.Write("Src/" + std::string(kSecNumFile), test::CountTable({{0, 1}}));
    const std::string footing = RecordImage(test::PatternRecord<FootingLstRecord>(1, "F9"));
    prog.Write("Src/" + std::string(kFootingLstFile), footing);
    prog.Write("Src/Fsz1.tes", "plan of floor 1");
    msgs.Answer({MsgResult::Yes});

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TTougouform*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ShowActive(form));
        EXPECT_EQ(form->windowTitle().toStdString(), "データ統合");
        auto* tree = form->findChild<QTreeView*>("DirectoryListBox1");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QModelIndex src = model->index(QString::fromStdString((prog / "Src").string()));
        ASSERT_TRUE(WaitFor([&] { return !tree->visualRect(src).isEmpty(); }));
        ClickAt(tree->viewport(), tree->visualRect(src).center());
        EXPECT_EQ(form->MergeSourceDir(), prog / "Src");
        TickItem(form->List(MergeList::List), 1);  // 基礎
        TickItem(form->List(MergeList::Fsz), 1);   // 1F
        EXPECT_EQ(form->List(MergeList::List)->item(1)->checkState(), Qt::Checked);
        auto* start = form->findChild<QPushButton*>("Button1");
        ClickAt(start, start->rect().center());
        EXPECT_EQ(msgs.LastText(), "作業を終了しました。");
        TypeKey(Qt::Key_Escape);
        checked = true;
    });
    menu.mn_Smn_211->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(prog.Read("Tmp/" + std::string(kFootingLstFile)), footing);
    EXPECT_EQ(prog.Read("Tmp/Fsz1.tes"), "plan of floor 1");
    EXPECT_EQ(msgs.Texts().front(), "実行してよろしいですか？");
}

}  // namespace
}  // namespace tesk
