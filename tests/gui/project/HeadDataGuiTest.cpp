#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/base/EntryCheck.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "gui/project/HeadData1.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class HeadDataWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
    }

    // The project as project open leaves it.
    static void Project(int32_t below, int32_t above, int32_t penthouse) {
        Building().ProjectHeader.FloorsBelow = below;
        Building().ProjectHeader.FloorsAbove = above;
        Building().ProjectHeader.PenthouseFloors = penthouse;
        BuildFloorNames(below, above, penthouse);
    }

    static void Show(THeadData& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

    test::ScriptedMessages messages;
    test::TempDir work, prog;
};

template <class T>
T* Find(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
QLineEdit* Edit(QWidget& w, const char* name) { return Find<QLineEdit>(w, name); }
QTableWidget* Grid(QWidget& w, const char* name) { return Find<QTableWidget>(w, name); }
QPushButton* Button(QWidget& w, const char* name) { return Find<QPushButton>(w, name); }

std::string Cell(QTableWidget* g, int row, int column) {
    auto* item = g->item(row, column);
    return item ? item->text().toStdString() : std::string("<none>");
}

void Focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Types into a cell and presses Enter in the grid.
void EnterCell(QTableWidget* g, int row, int column, const char* text) {
    Focus(g);
    g->setCurrentCell(row, column);
    g->item(row, column)->setText(QString::fromUtf8(text));
    SendKeyClick(g, Qt::Key_Return);
}

TEST_F(HeadDataWindow, ShowsTheHeaderInItsFieldsAndGrids) {
    Project(1, 3, 1);
    Building().ProjectHeader.Name = "本社ビル";
    Building().ProjectHeader.BuildingArea = 1234.5f;
    Building().ProjectHeader.Year = 5;
    Building().ProjectHeader.Person = "山田";
    Building().ProjectHeader.FloorHeights[2] = 3.5f;
    Building().ProjectHeader.GroundLevels[1] = -1.2f;
    Building().FloorAreas[6] = 88;
    THeadData w;
    Show(w);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("物件概要"));
    const std::pair<const char*, const char*> texts[] = {
        {"edBuild", "本社ビル"}, {"edCode", ""},    {"edAreaK", "1234.50"}, {"edAreaN", "0.00"},
        {"edKaisu1", "1"},       {"edKaisu2", "3"}, {"edKaisu3", "1"},      {"edYear", "5"},
        {"edMonth", "0"},        {"edMan", "山田"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(Edit(w, name)->text().toStdString(), text) << name;

    auto* heights = Grid(w, "sgrKaiDaka");
    ASSERT_EQ(heights->rowCount(), 5);
    EXPECT_EQ(heights->horizontalHeaderItem(0)->text(), QStringLiteral("      階"));
    EXPECT_EQ(heights->horizontalHeaderItem(1)->text(), QStringLiteral("     階高"));
    EXPECT_EQ(Cell(heights, 0, 0), "B1F/1G");
    EXPECT_EQ(Cell(heights, 0, 1), "3.50");
    EXPECT_EQ(Cell(heights, 4, 0), "PH1F/PRG");
    auto* levels = Grid(w, "sgrGLine");
    ASSERT_EQ(levels->rowCount(), 2);
    EXPECT_EQ(Cell(levels, 0, 0), "B1SL-B1GL");
    EXPECT_EQ(Cell(levels, 0, 1), "-1.20");
    EXPECT_EQ(Cell(levels, 1, 0), "1SL-1GL");
    auto* area = Grid(w, "sgrArea");
    ASSERT_EQ(area->columnCount(), 7);
    EXPECT_EQ(Cell(area, 0, 0), "延面積");
    EXPECT_EQ(area->horizontalHeaderItem(1)->text(), QStringLiteral("基礎"));
    EXPECT_EQ(area->horizontalHeaderItem(6)->text(), QStringLiteral("PH1F/PRG"));
    EXPECT_EQ(Cell(area, 0, 6), "88.00");

    EXPECT_TRUE(heights->isVisible());
    EXPECT_FALSE(Grid(w, "sgrFloorName")->isVisible());
    EXPECT_EQ(Button(w, "Button2")->text(), QStringLiteral("階表示の変更"));
    EXPECT_FALSE(Button(w, "Button3")->isVisible());
    EXPECT_FALSE(Button(w, "btListCancel")->isVisible());
    EXPECT_FALSE(Button(w, "btListFloorChange")->isEnabled());
    EXPECT_FALSE(Edit(w, "Edit1")->isVisible());
    EXPECT_FALSE(Button(w, "Button1")->isVisible());
}

TEST_F(HeadDataWindow, EnterTakesAnEditOrBringsTheFocusBack) {
    struct Case {
        const char* edit;
        const char* text;
        const char* focusAfter;  // the edit Enter leads to, or the same one when refused
        std::string message;
    } const cases[] = {
        {"edBuild", " 新社屋 ", "edCode", ""},
        {"edAreaK", "250.5", "edAreaN", ""},
        {"edAreaK", "abc", "edAreaK", kReenterMessage},
        {"edKaisu1", "11", "edKaisu1", RangeMessage("0", "10")},
        {"edDay", "15", "edMan", ""},
        {"edMan", "担当😀", "edMan", kUnencodableTextMessage},
    };
    Project(0, 1, 0);
    for (const auto& c : cases) {
        THeadData w;
        Show(w);
        messages.shown.clear();
        QLineEdit* e = Edit(w, c.edit);
        Focus(e);
        e->setText(QString::fromUtf8(c.text));
        SendKeyClick(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Edit(w, c.focusAfter)) << c.edit << " " << c.text;
        EXPECT_EQ(messages.LastText(), c.message) << c.text;
    }
    EXPECT_EQ(Building().ProjectHeader.Name, "新社屋");
    EXPECT_EQ(Building().ProjectHeader.BuildingArea, 250.5f);
    EXPECT_EQ(Building().ProjectHeader.FloorsBelow, 0);
    EXPECT_EQ(Building().ProjectHeader.Day, 15);
    EXPECT_EQ(Building().ProjectHeader.Person, "");

    THeadData w;
    Show(w);
    // Enter in the last edit goes to the first height cell; Up and Down walk the edits.
    Focus(Edit(w, "edMan"));
    Edit(w, "edMan")->setText("田中");
    SendKeyClick(Edit(w, "edMan"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Grid(w, "sgrKaiDaka"));
    EXPECT_EQ(Grid(w, "sgrKaiDaka")->currentColumn(), 1);
    EXPECT_EQ(Building().ProjectHeader.Person, "田中");
    Focus(Edit(w, "edAreaN"));
    SendKeyClick(Edit(w, "edAreaN"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Edit(w, "edAreaS"));
    SendKeyClick(Edit(w, "edAreaS"), Qt::Key_Up);
    SendKeyClick(Edit(w, "edAreaN"), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Edit(w, "edAreaK"));
}

TEST_F(HeadDataWindow, NameAndSiteKeepToFortyBytesAsTyped) {
    Project(0, 1, 0);
    THeadData w;
    Show(w);
    auto type = [](QLineEdit* e, const QString& text) { SendKeyPress(e, 0, Qt::NoModifier, text); };
    for (const char* name : {"edBuild", "edCode"}) {
        QLineEdit* e = Edit(w, name);
        Focus(e);
        e->setText(QString(39, QLatin1Char('a')));
        e->end(false);
        type(e, QStringLiteral("表"));  // two bytes do not fit
        EXPECT_EQ(e->text(), QString(39, QLatin1Char('a'))) << name;
        type(e, QStringLiteral("b"));
        type(e, QStringLiteral("c"));
        EXPECT_EQ(e->text(), QString(39, QLatin1Char('a')) + QLatin1Char('b')) << name;
    }
    QLineEdit* man = Edit(w, "edMan");
    Focus(man);
    man->setText(QString(40, QLatin1Char('a')));
    man->end(false);
    type(man, QStringLiteral("b"));
    EXPECT_EQ(man->text().size(), 41);

    // The focused edit has the window colour, the others the button face.
    const QPalette standard = QApplication::palette(man);
    ASSERT_NE(standard.color(QPalette::Base), standard.color(QPalette::Button));
    EXPECT_EQ(man->palette().color(QPalette::Base), standard.color(QPalette::Base));
    EXPECT_EQ(Edit(w, "edCode")->palette().color(QPalette::Base), standard.color(QPalette::Button));
}

TEST_F(HeadDataWindow, CountChangesRefreshTheGridsAndTheListMoveButton) {
    Project(2, 5, 1);
    THeadData w;
    Show(w);
    auto count = [&w](const char* edit, const char* text) {
        Focus(Edit(w, edit));
        Edit(w, edit)->setText(QString::fromUtf8(text));
        Focus(Edit(w, "edYear"));
    };
    count("edKaisu1", "1");
    EXPECT_EQ(Grid(w, "sgrKaiDaka")->rowCount(), 7);
    EXPECT_EQ(Grid(w, "sgrGLine")->rowCount(), 2);
    EXPECT_EQ(Grid(w, "sgrArea")->columnCount(), 9);
    EXPECT_TRUE(Button(w, "btListFloorChange")->isEnabled());
    count("edKaisu2", "6");  // the total is back: 1/6/1 after 2/5/1
    EXPECT_FALSE(Button(w, "btListFloorChange")->isEnabled());
    EXPECT_EQ(Cell(Grid(w, "sgrKaiDaka"), 0, 0), "B1F/1G");

    messages.shown.clear();
    count("edKaisu2", "98");
    EXPECT_EQ(messages.LastText(), kFloorCountsRangeMessage);
    EXPECT_EQ(QApplication::focusWidget(), Edit(w, "edKaisu2"));
    EXPECT_EQ(Building().ProjectHeader.FloorsAbove, 6);
    EXPECT_EQ(Grid(w, "sgrKaiDaka")->rowCount(), 8);
}

TEST_F(HeadDataWindow, GridsStoreOnEnterAndOnLeaving) {
    Project(1, 2, 0);
    THeadData w;
    Show(w);
    auto* heights = Grid(w, "sgrKaiDaka");
    EnterCell(heights, 0, 1, "3.5");
    EXPECT_EQ(Building().ProjectHeader.FloorHeights[2], 3.5f);
    EXPECT_EQ(heights->currentRow(), 1);
    EnterCell(heights, 1, 1, "120");
    EXPECT_EQ(messages.LastText(), RangeMessage("-99.99", "99.99"));
    EXPECT_EQ(Cell(heights, 1, 1), "");
    EXPECT_EQ(Building().ProjectHeader.FloorHeights[3], 0);
    // A height typed without Enter is lost.
    heights->item(2, 1)->setText("4.2");
    Focus(Edit(w, "edYear"));
    EXPECT_EQ(Building().ProjectHeader.FloorHeights[4], 0);
    // Enter on the last row goes on to the next control.
    EnterCell(heights, 2, 1, "4.2");
    EXPECT_EQ(Building().ProjectHeader.FloorHeights[4], 4.2f);
    EXPECT_NE(QApplication::focusWidget(), heights);

    // Through the cell editor, as typing does.
    Focus(heights);
    heights->setCurrentCell(0, 1);
    heights->editItem(heights->item(0, 1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("2.75");
    SendKeyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Building().ProjectHeader.FloorHeights[2], 2.75f);
    EXPECT_EQ(heights->currentRow(), 1);

    // A ground level is stored by Enter and also by leaving the grid.
    auto* levels = Grid(w, "sgrGLine");
    EnterCell(levels, 0, 1, "-1.5");
    EXPECT_EQ(Building().ProjectHeader.GroundLevels[1], -1.5f);
    EXPECT_EQ(levels->currentRow(), 1);
    levels->item(1, 1)->setText("0.3");
    Focus(Edit(w, "edYear"));
    EXPECT_EQ(Building().ProjectHeader.GroundLevels[2], 0.3f);

    // Areas: an empty cell is 0, leaving stores every column.
    auto* area = Grid(w, "sgrArea");
    Building().FloorAreas[2] = 9;
    EnterCell(area, 0, 2, "");
    EXPECT_EQ(Building().FloorAreas[2], 0);
    EXPECT_EQ(area->currentColumn(), 3);
    area->item(0, 1)->setText("10");
    area->item(0, 4)->setText("40.5");
    Focus(Edit(w, "edYear"));
    EXPECT_EQ(Building().FloorAreas[1], 10);
    EXPECT_EQ(Building().FloorAreas[4], 40.5f);
}

TEST_F(HeadDataWindow, RenamingViewStoresNamesAndRestoresTheStandardOnes) {
    Project(0, 2, 1);
    THeadData w;
    Show(w);
    auto* rename = Grid(w, "sgrFloorName");
    Button(w, "Button2")->click();
    ASSERT_TRUE(rename->isVisible());
    EXPECT_FALSE(Grid(w, "sgrKaiDaka")->isVisible());
    EXPECT_EQ(Button(w, "Button2")->text(), QStringLiteral("変更終了"));
    EXPECT_TRUE(Button(w, "Button3")->isVisible());
    EXPECT_EQ(rename->horizontalHeaderItem(0)->text(), QStringLiteral("　旧"));
    EXPECT_EQ(rename->horizontalHeaderItem(1)->text(), QStringLiteral("　新"));
    ASSERT_EQ(rename->rowCount(), 3);
    EXPECT_EQ(Cell(rename, 0, 0), "1F/2G");
    EXPECT_EQ(Cell(rename, 0, 1), "1F/2G");

    EnterCell(rename, 0, 1, "一階一階一階");  // 12 bytes
    EXPECT_EQ(Building().FloorNames[2], "一階一階一");
    EXPECT_EQ(rename->currentRow(), 1);
    rename->item(2, 1)->setText("塔屋");
    Button(w, "Button2")->click();  // leaves the grid: every row is stored
    EXPECT_EQ(Building().FloorNames[4], "塔屋");
    EXPECT_TRUE(Grid(w, "sgrKaiDaka")->isVisible());
    EXPECT_FALSE(rename->isVisible());
    EXPECT_EQ(Cell(Grid(w, "sgrKaiDaka"), 2, 0), "塔屋");
    EXPECT_EQ(Grid(w, "sgrArea")->horizontalHeaderItem(2)->text(), QStringLiteral("一階一階一"));
    EXPECT_EQ(Building().FloorNames[1], "基礎");

    Button(w, "Button2")->click();
    Button(w, "Button3")->click();
    EXPECT_EQ(Cell(rename, 0, 1), "1F/2G");
    EXPECT_EQ(Cell(rename, 2, 0), "PH1F/PRG");
    EXPECT_EQ(Building().FloorNames[4], "PH1F/PRG");
}

TEST_F(HeadDataWindow, HiddenKeyShowsTheWallTypeSwitch) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool shown;
    } const cases[] = {
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
        {Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier, true},
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_D, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false},
    };
    Project(0, 1, 0);
    for (const auto& c : cases) {
        THeadData w;
        Show(w);
        Focus(Grid(w, "sgrKaiDaka"));
        SendKeyClick(Grid(w, "sgrKaiDaka"), c.key, c.mods);
        EXPECT_EQ(Edit(w, "Edit1")->isVisible(), c.shown) << c.key;
        EXPECT_EQ(Button(w, "Button1")->isVisible(), c.shown) << c.key;
    }

    THeadData w;
    Show(w);
    Focus(Grid(w, "sgrKaiDaka"));
    SendKeyClick(Grid(w, "sgrKaiDaka"), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Edit(w, "Edit1")->width(), 100);
    EXPECT_EQ(Button(w, "Button1")->width(), 150);
    Edit(w, "Edit1")->setText("7391");
    AppState().WallTypeMode = 0;
    Button(w, "Button1")->click();
    EXPECT_FALSE(Edit(w, "Edit1")->isVisible());
    EXPECT_EQ(AppState().WallTypeMode, 7391);
    EXPECT_EQ(work.Read("Kabe7391.tes"), std::string("\xDF\x1C\0\0", 4));
    EXPECT_EQ(messages.LastText(), kWallTypeDoneMessage);
}

TEST_F(HeadDataWindow, ClosingChecksThenSaves) {
    THeadData w;
    Project(0, 0, 0);
    Show(w);
    // Escape is no way out.
    SendKeyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());

    Button(w, "btClose")->click();
    EXPECT_EQ(messages.LastText(), kNoFloorsMessage);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fs::exists(work / "Bukken.tes"));

    // The value of the focused edit counts although it was never left.
    Focus(Edit(w, "edKaisu2"));
    Edit(w, "edKaisu2")->setText("2");
    Focus(Edit(w, "edBuild"));
    Edit(w, "edBuild")->setText("A|B");
    Button(w, "btClose")->click();
    EXPECT_EQ(messages.LastText(), kNameCharMessage);
    EXPECT_EQ(QApplication::focusWidget(), Edit(w, "edBuild"));
    EXPECT_TRUE(w.isVisible());

    Edit(w, "edBuild")->setText("本社");
    messages.shown.clear();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messages.shown.empty());  // a new project closes without the question
    EXPECT_EQ(work.Read("Bukken.tes").size(), ProjectHeaderRecord::Size);
    EXPECT_EQ(Building().ProjectHeader.Name, "本社");
    EXPECT_EQ(Building().FloorCount, 3);
    EXPECT_TRUE(fs::exists(work / "物件概要.csv"));
    EXPECT_EQ(work.Read("CBequal.tes"), std::string("\x01", 1));
}

TEST_F(HeadDataWindow, ChangedTotalInAProjectWithListsAsksBeforeClosing) {
    work.Write("SecNumLstNew2.tes", std::string(824, '\0'));
    Project(2, 5, 1);
    THeadData w;
    Show(w);
    Focus(Edit(w, "edKaisu2"));
    Edit(w, "edKaisu2")->setText("6");
    Focus(Edit(w, "edYear"));
    EXPECT_TRUE(Button(w, "btListFloorChange")->isEnabled());

    messages.Answer({MsgResult::No});
    Button(w, "btClose")->click();
    EXPECT_EQ(messages.LastText(), kFloorTotalChangedQuestion);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fs::exists(work / "Bukken.tes"));

    messages.Answer({MsgResult::Yes});
    Button(w, "btClose")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Building().FloorCount, 10);
    EXPECT_TRUE(fs::exists(work / "Bukken.tes"));
}

TEST_F(HeadDataWindow, AFailedSaveIsReportedAndTheWindowCloses) {
    AppState().WorkDir = work / "missing";
    Project(0, 1, 0);
    THeadData w;
    Show(w);
    Button(w, "btClose")->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().kind, MsgKind::Error);
    const std::string head = "ファイルの書き込みに失敗しました。\r\n" + (work / "missing").string() + "/";
    EXPECT_EQ(messages.LastText().rfind(head, 0), 0u) << messages.LastText();
}

}  // namespace
}  // namespace tesk
