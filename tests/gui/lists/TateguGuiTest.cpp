#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/lists/Tategu.h"
#include "core/lists/TateguEntry.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/lists/Tategu1.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class TateguGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().WallTypeMode = 0;
    }

    static QTableWidget* Grid(const Tfm_Tategu& form) {
        auto* grid = form.findChild<QTableWidget*>("sgrTategu");
        EXPECT_NE(grid, nullptr);
        return grid;
    }

    // Types the text into the cell and presses Enter there.
    static void Enter(QTableWidget* grid, int row, int column, const char* text) {
        grid->setCurrentCell(row, column);
        grid->item(row, column)->setText(QString::fromUtf8(text));
        SendKeyClick(grid, Qt::Key_Return);
    }

    static std::string Cell(const QTableWidget* grid, int row, int column) {
        return grid->item(row, column)->text().toStdString();
    }

    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(TateguGui, EnteredTypesAreSavedAtClose) {
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    ASSERT_EQ(grid->rowCount(), 1000);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text().toStdString(), "建具名称");
    EXPECT_EQ(Cell(grid, 0, 0), "001");
    EXPECT_EQ(Cell(grid, 999, 0), "000");

    Enter(grid, 0, 2, "D12");
    EXPECT_EQ(Cell(grid, 0, 1), "01");
    EXPECT_EQ(grid->currentColumn(), 4);
    Enter(grid, 0, 4, "0.9");
    Enter(grid, 0, 5, "2.1");
    EXPECT_EQ(Cell(grid, 0, 4), "0.900");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(Cell(grid, 1, 2), "D");  // ready for the next number

    Enter(grid, 1, 2, "FX1");
    EXPECT_EQ(messages.LastText(), kTateguReservedMessage);
    EXPECT_EQ(Cell(grid, 1, 2), "");
    Enter(grid, 1, 4, "100");
    EXPECT_EQ(messages.LastText(), kTateguSizeMessage);
    EXPECT_EQ(grid->currentColumn(), 4);

    // Enter in the cell editor works the same.
    grid->setCurrentCell(1, 2);
    grid->editItem(grid->item(1, 2));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("1A");
    SendKeyClick(editor, Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), kTateguLetterMessage);
    EXPECT_EQ(Cell(grid, 1, 2), "1A");
    EXPECT_EQ(grid->currentColumn(), 2);

    form.reject();
    EXPECT_FALSE(form.isVisible());
    const std::vector<TategRecord> types = ReadTategFile(work.Path());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Name, "D12");
    EXPECT_EQ(types[0].Shape, "01");
    EXPECT_EQ(types[0].Sizes[0], "0.900");
    EXPECT_EQ(types[0].Sizes[1], "2.100");
}

TEST_F(TateguGui, DuplicatedNamesKeepTheWindowOpenAndRowKeysMoveRows) {
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    for (int row : {0, 1}) {
        grid->item(row, 2)->setText("W1");
        grid->item(row, 1)->setText("01");
        grid->item(row, 4)->setText("1");
    }
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.LastText(), std::string(kTateguCloseDuplicateMessage) + "\r\nW1");

    grid->setCurrentCell(0, 2);
    SendKeyClick(grid, Qt::Key_F1);
    EXPECT_EQ(Cell(grid, 0, 2), "");
    EXPECT_EQ(Cell(grid, 1, 2), "W1");
    EXPECT_EQ(grid->currentRow(), 999);
    grid->setCurrentCell(1, 2);
    SendKeyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Cell(grid, 1, 2), "W1");
    EXPECT_EQ(Cell(grid, 2, 2), "");

    form.reject();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(ReadTategFile(work.Path()).size(), 1u);
}

TEST_F(TateguGui, ADamagedListIsOverwrittenOnlyWhenConfirmed) {
    const std::string damaged("\x05\x00\x00\x00", 4);  // five types, none there
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        work.Write(kTategFile, damaged);
        messages.Answer({answer});
        Tfm_Tategu form;
        form.show();
        EXPECT_EQ(messages.LastText(), kTateguBrokenMessage);
        EXPECT_EQ(Cell(Grid(form), 0, 2), "");
        form.reject();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(messages.LastText(), kTateguOverwriteQuestion);
        if (answer == MsgResult::No)
            EXPECT_EQ(work.Read(kTategFile), damaged);
        else
            EXPECT_EQ(work.Read(kTategFile), std::string(4, '\0'));  // the empty list
    }
}

TEST(TateguMenu, OpeningsButtonOpensTheWindow) {
    struct Restore {
        ProjectState saved = AppState();
        ~Restore() { AppState() = saved; }
    } restore;
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    std::filesystem::create_directories(AppState().WorkDir);
    std::ofstream(AppState().WorkDir / "Bukken.tes") << "x";
    bool opened = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Tfm_Tategu*>(w); form && form->isVisible()) {
                opened = true;
                form->reject();
            }
    });
    menu.Button(WorkButton::Button7)->click();
    EXPECT_TRUE(opened) << msgs.LastText();
}

}  // namespace
}  // namespace tesk
