#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/lists/EasyTateguEntry.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/lists/EasyTategu1.h"
#include "support/ListFixtures.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

class EasyTateguGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorCount = 3;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        Building().ProjectHeader.Name = "試験物件";
        AppState().CurrentFloor = 2;
        TateguRows types = EmptyTateguRows();
        types[0].Type.Name = "W12";
        types[0].Type.Shape = "01";
        types[0].Type.Sizes[0] = "0.900";
        ASSERT_TRUE(Tategu_Write(work.Path(), types, false));

        ASSERT_TRUE(test::WriteOpeningWall(work.Path()));
    }

    template <class W>
    static W* Child(const QWidget& form, const char* name) {
        auto* w = form.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void ClickItem(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        SendMouse(list->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(list->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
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

    std::string FileOf(int floor) { return work.Read("EasyTategu" + std::to_string(floor) + ".tes"); }

    test::TempDir work;
    test::ScriptedMessages messages;
};

// Typed into the open cell editor as a keyboard does: Enter acts once, on the typed name.
TEST_F(EasyTateguGui, ANameTypedIntoTheSecondRowIsKeptByEnter) {
    test::QtLog log;
    TEasyTategu form;
    ASSERT_TRUE(ShowActive(&form));
    auto* grid = Child<QTableWidget>(form, "sgrEasyTategu");
    ClickItem(Child<QListWidget>(form, "lbTateguName"), 0);
    ClickItem(Child<QListWidget>(form, "lbNum"), 2);
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(grid->currentRow(), 1);
    ASSERT_EQ(grid->currentColumn(), 1);

    TypeText("SD1");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Cell(grid, 1, 1), "SD1");
    EXPECT_EQ(Cell(grid, 0, 1), "W12");
    EXPECT_EQ(Cell(grid, 1, 4), "");  // not a copy of the row above
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(FocusTarget(), grid);

    // Tab leaves the cell as the grid does, with the typed text kept.
    TypeText("W99");
    TypeKey(Qt::Key_Tab);
    EXPECT_EQ(Cell(grid, 1, 2), "W99");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 3);
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();

    TypeKey(Qt::Key_Left);
    TypeKey(Qt::Key_Left);
    TypeKey(Qt::Key_Return);  // Enter on the name again, closed cell: the name stays
    EXPECT_EQ(Cell(grid, 1, 1), "SD1");
    EXPECT_EQ(grid->currentColumn(), 2);
}

TEST_F(EasyTateguGui, RowsEnteredFromThePickListsAndThePadAreSavedAtClose) {
    TEasyTategu form;
    form.show();
    auto* grid = Child<QTableWidget>(form, "sgrEasyTategu");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text().toStdString(), "建具名称");
    EXPECT_EQ(Cell(grid, 0, 0), "1");
    EXPECT_EQ(Cell(grid, 0, 5), "D");
    EXPECT_EQ(Child<QComboBox>(form, "cbTateguKai")->currentText().toStdString(), "1F");
    EXPECT_EQ(Child<QPlainTextEdit>(form, "Memo1")->toPlainText().count('\n'), 2);
    auto* kei = Child<QListWidget>(form, "lbKei");
    ASSERT_EQ(kei->count(), 22);
    EXPECT_EQ(kei->item(21)->text().toStdString(), "W18/D13.本2.0/D13.D10本2.1/D10.本1.0/");

    ClickItem(Child<QListWidget>(form, "lbTateguName"), 0);
    ClickItem(Child<QListWidget>(form, "lbTateguWall"), 0);
    EXPECT_EQ(Cell(grid, 0, 6), "本2");
    auto* pn5 = Child<QPushButton>(form, "pn5");
    pn5->click();
    EXPECT_TRUE(pn5->styleSheet().contains("aqua"));
    EXPECT_TRUE(Child<QPushButton>(form, "pn6")->styleSheet().contains("silver"));
    pn5->click();  // a second time changes nothing
    EXPECT_EQ(Cell(grid, 0, 6), "本4");
    EXPECT_EQ(Cell(grid, 0, 8), "本4.2");
    EXPECT_EQ(Cell(grid, 0, 10), "本4");
    ClickItem(Child<QListWidget>(form, "lbNum"), 2);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(Cell(grid, 0, 4), "2");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);

    // The second row by keys; the value 3 of column 11 shows the third length item.
    Enter(grid, 1, 1, "W12");
    Enter(grid, 1, 2, "W99");
    Enter(grid, 1, 3, "b");
    EXPECT_EQ(Cell(grid, 1, 3), "B");
    EXPECT_TRUE(Child<QPushButton>(form, "pn11")->styleSheet().contains("aqua"));
    grid->setCurrentCell(1, 11);
    grid->item(1, 11)->setText("3");
    SendKeyClick(grid, Qt::Key_Right);
    const auto lengths = Child<QWidget>(form, "rgTateType")->findChildren<QRadioButton*>();
    ASSERT_EQ(lengths.size(), 3);
    EXPECT_TRUE(lengths[2]->isChecked());
    EXPECT_EQ(lengths[2]->text().toStdString(), "３．階高");
    Enter(grid, 1, 4, "");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 2);

    form.reject();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.LastText(), kEasyTateguCloseQuestion);
    const auto rows = EasyTategu_Read(work.Path(), 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].TateguName, "W12");
    EXPECT_EQ(rows[0].WallName, "W18");
    EXPECT_EQ(rows[0].Position, "5");
    EXPECT_EQ(rows[0].Places, 2);
    EXPECT_EQ(rows[0].Bars[kEasyVertical].Count1, 4);
    EXPECT_EQ(rows[0].Bars[kEasyDiagonal].Dia1, 1);
    EXPECT_EQ(rows[0].Bars[kEasyDiagonal].Count1, 4);
    EXPECT_EQ(rows[1].Position, "B");
    EXPECT_EQ(rows[1].Places, 2);  // the empty cell took the places above
    EXPECT_EQ(rows[1].LengthMode, "3");
}

TEST_F(EasyTateguGui, ACopiedFloorIsSavedWhenTheFloorChangesAndReadWhenReopened) {
    EasyTateguRecord r;
    r.TateguName = "W12";
    r.WallName = "W18";
    r.Position = "1";
    r.Places = 3;
    EasyTategu_Write(work.Path(), 3, {r});
    {
        TEasyTategu form;
        form.show();
        auto* grid = Child<QTableWidget>(form, "sgrEasyTategu");
        auto* copy = Child<QComboBox>(form, "cbTateguCopy");
        ASSERT_EQ(copy->count(), 3);
        EXPECT_EQ(copy->itemText(0).toStdString(), "2F");
        Q_EMIT copy->activated(1);
        EXPECT_EQ(messages.LastText(), kEasyTateguSameFloorMessage);
        messages.Answer({MsgResult::Ok});
        Q_EMIT copy->activated(0);
        EXPECT_EQ(messages.LastText(), "1Fに2Fのデータをコピーしていいですか？");
        EXPECT_EQ(copy->currentIndex(), -1);
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(Cell(grid, 0, 1), "W12");

        // Shift+Delete on the new-entry row does nothing.
        grid->setCurrentCell(1, 1);
        SendKeyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_FALSE(std::filesystem::exists(work / "EasyTategu2.tes"));

        auto* floor = Child<QComboBox>(form, "cbTateguKai");
        floor->setCurrentIndex(2);
        Q_EMIT floor->activated(2);  // to 基礎
        EXPECT_EQ(FileOf(2), FileOf(3));
        EXPECT_EQ(AppState().CurrentFloor, 1);
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(Cell(grid, 0, 1), "");
        form.reject();
    }
    EXPECT_EQ(FileOf(1), std::string(4, '\0'));

    AppState().CurrentFloor = 2;
    TEasyTategu again;
    again.show();
    auto* grid = Child<QTableWidget>(again, "sgrEasyTategu");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(Cell(grid, 0, 2), "W18");
    EXPECT_EQ(Cell(grid, 0, 4), "3");
    grid->setCurrentCell(0, 3);
    SendKeyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Cell(grid, 0, 1), "");
    again.reject();
    EXPECT_EQ(FileOf(2), std::string(4, '\0'));
}

TEST_F(EasyTateguGui, CloseListsTheProblemsAndCancelKeepsTheWindowOpen) {
    TEasyTategu form;
    form.show();
    auto* grid = Child<QTableWidget>(form, "sgrEasyTategu");
    Enter(grid, 0, 1, "W12");
    Enter(grid, 0, 3, "G");
    Enter(grid, 0, 4, "");
    messages.Answer({MsgResult::Cancel});
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Child<QPlainTextEdit>(form, "Memo1")->toPlainText().toStdString(),
              "No1の壁名称が空になっています。\nNo1の建具位置の指定が適当でありません。");
    EXPECT_FALSE(std::filesystem::exists(work / "EasyTategu2.tes"));
    form.reject();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(EasyTategu_Read(work.Path(), 2).size(), 1u);
}

TEST_F(EasyTateguGui, ADamagedFloorOpensEmptyAndIsWrittenOverOnlyWhenConfirmed) {
    const std::string damaged("\x05\x00\x00\x00", 4);
    work.Write("EasyTategu2.tes", damaged);
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        TEasyTategu form;
        form.show();
        EXPECT_EQ(messages.LastText(), kEasyTateguBrokenMessage);
        EXPECT_EQ(Child<QTableWidget>(form, "sgrEasyTategu")->rowCount(), 1);
        messages.Answer({MsgResult::Ok, answer});
        form.reject();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(messages.LastText(), kEasyTateguOverwriteQuestion);
        EXPECT_EQ(FileOf(2), answer == MsgResult::Yes ? std::string(4, '\0') : damaged);
    }
}

TEST_F(EasyTateguGui, WithoutAPrinterThePagesGoIntoAPdfInTheDocumentsFolder) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    TEasyTategu form;
    form.show();
    auto* grid = Child<QTableWidget>(form, "sgrEasyTategu");
    Enter(grid, 0, 1, "W12");
    Enter(grid, 0, 2, "W18");
    Enter(grid, 0, 3, "5");
    Enter(grid, 0, 4, "2");
    messages.Answer({MsgResult::No});
    Child<QPushButton>(form, "Button1")->click();
    EXPECT_FALSE(std::filesystem::exists(work / "EasyTategu2.tes"));
    messages.Answer({MsgResult::Yes});
    Child<QPushButton>(form, "Button1")->click();
    EXPECT_EQ(EasyTategu_Read(work.Path(), 2).size(), 1u);  // saved first
    const auto pdf = PrintFolder() / "建具一括入力.pdf";
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
    const std::string text = test::PdfText(pdf);
    for (const char* expected : {"建具一括入力", "試験物件", "コンクリ控除", "W12", "W18", "本4"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    form.reject();
}

TEST(EasyTateguMenu, BatchOpeningsButtonOpensTheWindow) {
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    std::filesystem::create_directories(AppState().WorkDir);
    std::ofstream(AppState().WorkDir / "Bukken.tes") << "x";
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<TEasyTategu*>(QApplication::activeModalWidget())) {
            opened = form->isMaximized();
            form->reject();
        }
    });
    menu.Button(WorkButton::btEasyTategu)->click();
    EXPECT_TRUE(opened) << msgs.LastText();
}

}  // namespace
}  // namespace tesk
