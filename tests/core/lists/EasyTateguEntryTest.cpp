#include <gtest/gtest.h>

#include <algorithm>

#include "core/lists/EasyTateguEntry.h"
#include "core/lists/LstFiles.h"
#include "support/ListFixtures.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

using Cells = std::vector<std::string>;

class EasyTateguEntry : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::WriteOpeningWall(wallDir.Path())); }

    // Bar cells 5..10 of a grid row.
    Cells Bars(int row) const {
        Cells c;
        for (int col = kEasyDiaCol; col <= kEasyCountCol + 4; ++col) c.push_back(sheet.Cell(row, col));
        return c;
    }

    void Type(int row, int col, const std::string& text) {
        sheet.SetCursor(row, col);
        sheet.SetCell(row, col, text);
        sheet.Key(EasyTateguKey::Enter, lists);
    }

    // Row 1 entered from the wall W18, at the position, for two places.
    void EnterW18Row(int panel) {
        sheet.PickName("W12", lists);
        sheet.PickWall("W18", lists);
        sheet.PickPosition(panel, lists);
        sheet.PickPlaces(2, lists);
    }

    test::TempDir wallDir;  // the bar names and the wall W18
    test::TempDir dir;
    test::ScriptedMessages messages;
    EasyTateguLists lists;
    EasyTateguSheet sheet;
};

TEST_F(EasyTateguEntry, PickListsComeFromTheWallList) {
    struct Case {
        const char* what;
        bool secNum, walls;
        std::size_t kei;
        std::vector<std::string> wallNames;
    } cases[] = {
        {"no member lists", false, false, 20, {}},
        {"no wall list", true, false, 21, {}},
        {"one wall", true, true, 22, {"W18"}},
    };
    for (const auto& c : cases) {
        test::TempDir work;
        if (c.walls)
            ASSERT_TRUE(test::WriteOpeningWall(work.Path()));
        else if (c.secNum)
            work.Write(kSecNumFile, std::string(SecNumTable::Size, '\0'));
        const EasyTateguLists l = EasyTategu_Lists(work.Path());
        ASSERT_EQ(l.Kei.size(), c.kei) << c.what;
        EXPECT_EQ(l.Kei[0], "D10");
        EXPECT_EQ(l.Kei[2], "D16");
        EXPECT_EQ(l.Kei[19], "");
        if (c.secNum) {
            EXPECT_EQ(l.Kei[20], kEasyTateguReferenceItem) << c.what;
        }
        if (c.walls) {
            EXPECT_EQ(l.Kei[21], "W18/D13.本2.0/D13.D10本2.1/D10.本1.0/");
        }
        EXPECT_EQ(l.Walls, c.wallNames) << c.what;
        EXPECT_TRUE(l.Names.empty());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EasyTateguEntry, ANewRowTakesTheWallBarsTimesThePositionAndMovesOnAfterThePlaces) {
    lists = EasyTategu_Lists(wallDir.Path());
    ASSERT_EQ(sheet.Count(), 0);
    EXPECT_EQ(sheet.Row(1).Cells,
              (EasyTateguCells{"1", "", "", "", "", "D", "本", "D", "本", "D", "本", "1", "1", "1", "1"}));

    sheet.PickName("W12", lists);
    EXPECT_EQ(sheet.CurCol(), kEasyWallCol);
    sheet.PickWall("W18", lists);
    EXPECT_EQ(Bars(1), (Cells{"D13", "本2", "D13.D10", "本2.1", "D10", "本1"}));
    sheet.PickPosition(5, lists);  // x2 vertical, x2 horizontal, x4 diagonal
    EXPECT_EQ(sheet.LitPanel(), 5);
    EXPECT_EQ(Bars(1), (Cells{"D13", "本4", "D13.D10", "本4.2", "D10", "本4"}));
    EXPECT_EQ(sheet.CurCol(), kEasyPlacesCol);
    EXPECT_EQ(sheet.Count(), 0);
    sheet.PickPlaces(2, lists);
    EXPECT_EQ(sheet.Count(), 1);
    EXPECT_EQ(sheet.CurRow(), 2);
    EXPECT_EQ(sheet.CurCol(), kEasyNameCol);
    EXPECT_EQ(sheet.GridRows(), 3);
    EXPECT_EQ(sheet.Cell(2, 0), "2");
    EXPECT_EQ(sheet.Cell(2, kEasyDiaCol), "D");

    const auto records = sheet.Records();
    ASSERT_EQ(records.size(), 1u);
    const EasyTateguRecord& r = records[0];
    EXPECT_EQ(r.TateguName, "W12");
    EXPECT_EQ(r.WallName, "W18");
    EXPECT_EQ(r.Position, "5");
    EXPECT_EQ(r.Places, 2);
    const std::array<int32_t, 4> v{r.Bars[0].Dia1, r.Bars[0].Dia2, r.Bars[0].Count1, r.Bars[0].Count2};
    const std::array<int32_t, 4> h{r.Bars[1].Dia1, r.Bars[1].Dia2, r.Bars[1].Count1, r.Bars[1].Count2};
    const std::array<int32_t, 4> d{r.Bars[2].Dia1, r.Bars[2].Dia2, r.Bars[2].Count1, r.Bars[2].Count2};
    EXPECT_EQ(v, (std::array<int32_t, 4>{2, 0, 4, 0}));
    EXPECT_EQ(h, (std::array<int32_t, 4>{2, 1, 4, 2}));
    EXPECT_EQ(d, (std::array<int32_t, 4>{1, 0, 4, 0}));
    EXPECT_EQ(r.LengthMode, "1");
    EXPECT_EQ(r.DeductConcrete + r.DeductFormwork + r.DeductRebar, 3);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EasyTateguEntry, EachPositionMultipliesTheBarsAsEnteredOnce) {
    lists = EasyTategu_Lists(wallDir.Path());
    EnterW18Row(5);
    struct Step {
        const char* position;  // typed into the position cell
        const char* shown;     // what the cell then holds
        int lit;
        Cells bars;
    } steps[] = {
        {"5", "5", 5, {"D13", "本4", "D13.D10", "本4.2", "D10", "本4"}},  // again: not x4 and x16
        {"A", "A", 10, {"D", "本", "D13.D10", "本2.1", "D", "本"}},
        {"5", "5", 5, {"D13", "本4", "D13.D10", "本4.2", "D10", "本4"}},  // the bars of the 0s are back
        {"e", "E", 14, {"D13", "本4", "D", "本", "D", "本"}},
        {"G", "", 0, {"D13", "本4", "D", "本", "D", "本"}},  // no position: E still in force
        {" 1 ", "1", 1, {"D13", "本2", "D13.D10", "本2.1", "D10", "本1"}},
        {"55", "", 0, {"D13", "本2", "D13.D10", "本2.1", "D10", "本1"}},
    };
    for (const auto& s : steps) {
        Type(1, kEasyPositionCol, s.position);
        EXPECT_EQ(sheet.Cell(1, kEasyPositionCol), s.shown) << s.position;
        EXPECT_EQ(sheet.LitPanel(), s.lit) << s.position;
        EXPECT_EQ(Bars(1), s.bars) << s.position;
    }
    EXPECT_EQ(sheet.Count(), 1);
}

TEST_F(EasyTateguEntry, TypedBarsAreTheTotalsUnderThePositionInForce) {
    EnterW18Row(2);  // x2 vertical, x1 horizontal, x2 diagonal; the wall list is not there
    EXPECT_EQ(Bars(1), (Cells{"D", "本", "D", "本", "D", "本"}));
    Type(1, kEasyDiaCol, "D13 ");
    Type(1, kEasyCountCol, "本6");  // three before the position
    EXPECT_EQ(Bars(1), (Cells{"D13", "本6", "D", "本", "D", "本"}));
    sheet.PickPosition(1, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyCountCol), "本3");
    sheet.PickPosition(9, lists);  // after the pad, the keypad
    EXPECT_EQ(sheet.Cell(1, kEasyCountCol), "本3");

    // A total the multiplier does not divide is taken as it stands.
    sheet.PickPosition(8, lists);
    Type(1, kEasyCountCol, "本5");
    sheet.PickPosition(8, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyCountCol), "本10");

    // Counts typed under a 0 keep the diameter entered before.
    sheet.PickPosition(10, lists);  // A: no vertical bars
    EXPECT_EQ(Bars(1)[0], "D");
    Type(1, kEasyCountCol, "本2");
    EXPECT_EQ(Bars(1)[0], "D13");
    EXPECT_EQ(Bars(1)[1], "本2");

    // Two diameters split a single count, the larger half first; a dotted count is kept.
    sheet.PickPosition(1, lists);
    Type(1, kEasyDiaCol + 2, "D13.D10");
    Type(1, kEasyCountCol + 2, "本5");
    Type(1, kEasyDiaCol + 4, "D16");
    Type(1, kEasyCountCol + 4, "本3.2");
    EXPECT_EQ(Bars(1), (Cells{"D13", "本2", "D13.D10", "本3.2", "D16", "本3.2"}));
    const auto r = sheet.Records().at(0);
    EXPECT_EQ(r.Bars[1].Count1, 3);
    EXPECT_EQ(r.Bars[1].Count2, 2);
    EXPECT_EQ(r.Bars[2].Count1, 3);
    EXPECT_EQ(r.Bars[2].Count2, 2);
}

TEST_F(EasyTateguEntry, EnterChecksAndCompletesTheCell) {
    struct Case {
        const char* what;
        const char* name;  // of the row
        int col;
        const char* typed;
        const char* above;  // nullptr: the cell is in row 1; else row 1's text, row 2 is typed in
        const char* expected;
        const char* message;  // nullptr: none
        int nextRow, nextCol;
    } cases[] = {
        {"places without a name", "", kEasyPlacesCol, "", nullptr, "", kEasyTateguNameFirstMessage, 1, 4},
        {"empty places commit the row", "W12", kEasyPlacesCol, "", nullptr, "1", nullptr, 2, 1},
        {"places on an entered row", "W12", kEasyPlacesCol, "3", "2", "3", nullptr, 1, 5},
        {"empty length", "", kEasyLengthCol, "", nullptr, "1", nullptr, 1, 12},
        {"length 3", "", kEasyLengthCol, "3", nullptr, "3", nullptr, 1, 12},
        {"length 4", "", kEasyLengthCol, "4", nullptr, "1", kEasyTateguLengthMessage, 1, 12},
        {"deduction 0", "", 13, "0", nullptr, "0", nullptr, 1, 14},
        {"deduction x", "", 12, "x", nullptr, "1", kEasyTateguDeductMessage, 1, 13},
        {"empty takes the cell above", "W12", kEasyLengthCol, "", "2", "2", nullptr, 2, 12},
        {"empty name takes the one above", "", kEasyNameCol, "", "W12", "W12", nullptr, 2, kEasyWallCol},
        {"wall without a reference line", "", kEasyWallCol, "W99", nullptr, "W99", nullptr, 1, 3},
    };
    for (const auto& c : cases) {
        EasyTateguSheet s;
        int row = 1;
        if (c.above) {
            s.SetCell(1, kEasyNameCol, "W12");
            s.SetCell(1, c.col, c.above);
            s.SetCursor(1, kEasyPlacesCol);
            s.Key(EasyTateguKey::Enter, lists);  // commits row 1
            row = 2;
        }
        test::ScriptedMessages msgs;
        s.SetCell(row, kEasyNameCol, c.name);
        s.SetCursor(c.col == kEasyPlacesCol && c.above ? 1 : row, c.col);
        row = s.CurRow();
        s.SetCell(row, c.col, c.typed);
        s.Key(EasyTateguKey::Enter, lists);
        EXPECT_EQ(s.Cell(row, c.col), c.expected) << c.what;
        EXPECT_EQ(msgs.Texts(), c.message ? Cells{c.message} : Cells{}) << c.what;
        EXPECT_EQ(s.CurRow(), c.nextRow) << c.what;
        EXPECT_EQ(s.CurCol(), c.nextCol) << c.what;
    }
}

TEST_F(EasyTateguEntry, TheLastColumnCommitsTheNewRowAndMovesToTheNextRow) {
    sheet.PickName("W1", lists);
    sheet.PickRadio(3, 0, lists);  // 鉄筋控除 しない: column 14, then Enter
    EXPECT_EQ(sheet.Cell(1, 14), "0");
    EXPECT_EQ(sheet.Count(), 1);
    EXPECT_EQ(sheet.CurRow(), 2);
    EXPECT_EQ(sheet.CurCol(), kEasyNameCol);
    // On an entered row column 14 moves on without committing anything.
    sheet.SetCursor(1, 14);
    sheet.Key(EasyTateguKey::Enter, lists);
    EXPECT_EQ(sheet.Count(), 1);
    EXPECT_EQ(sheet.CurRow(), 2);
    // The length group sets its cell and stays there.
    sheet.SetCursor(1, 1);
    sheet.PickRadio(0, 2, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyLengthCol), "3");
    EXPECT_EQ(sheet.CurRow(), 1);
    EXPECT_EQ(sheet.CurCol(), kEasyLengthCol);
}

TEST_F(EasyTateguEntry, NoMoreRowsAreEnteredThanTheFileCanBeReadWith) {
    EasyTateguRecord r;
    r.TateguName = "W1";
    sheet.Load(std::vector<EasyTateguRecord>(kEasyTateguMaxRows - 1, r));
    for (int expected : {int(kEasyTateguMaxRows), int(kEasyTateguMaxRows)}) {
        Type(sheet.Count() + 1, kEasyNameCol, "W2");
        Type(sheet.CurRow(), kEasyPlacesCol, "1");
        EXPECT_EQ(sheet.Count(), expected);
    }
    EasyTategu_Write(dir.Path(), 1, sheet.Records());
    EXPECT_EQ(EasyTategu_Read(dir.Path(), 1).size(), kEasyTateguMaxRows);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EasyTateguEntry, RadioGroupsShowTheValueOfTheCellLeft) {
    struct Case {
        int col;
        const char* value;
        std::array<int, 4> radios;
    } cases[] = {
        {kEasyLengthCol, "3", {2, -1, -1, -1}},
        {kEasyLengthCol, "0", {-1, -1, -1, -1}},
        {kEasyLengthCol, "x", {-1, -1, -1, -1}},
        {12, "1", {-1, 1, -1, -1}},
        {13, "0", {-1, -1, 0, -1}},
        {14, "2", {-1, -1, -1, -1}},
        {kEasyPlacesCol, "1", {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        EasyTateguSheet s;
        s.SetCell(1, c.col, c.value);
        s.SetCursor(1, c.col);
        s.Key(EasyTateguKey::Other, lists);
        EXPECT_EQ(s.Radios(), c.radios) << c.col << " " << c.value;
    }
}

TEST_F(EasyTateguEntry, ShiftDeleteRemovesAnEnteredRow) {
    for (const char* name : {"A", "B", "C"}) {
        sheet.SetCell(sheet.Count() + 1, kEasyNameCol, name);
        Type(sheet.Count() + 1, kEasyPlacesCol, "");
    }
    ASSERT_EQ(sheet.Count(), 3);
    sheet.SetCell(4, kEasyNameCol, "typed");
    sheet.SetCursor(4, 1);
    sheet.Key(EasyTateguKey::ShiftDelete, lists);  // the new-entry row stays
    EXPECT_EQ(sheet.Count(), 3);
    EXPECT_EQ(sheet.Cell(4, kEasyNameCol), "typed");

    sheet.SetCursor(1, 2);
    sheet.Key(EasyTateguKey::ShiftDelete, lists);
    EXPECT_EQ(sheet.Count(), 2);
    EXPECT_EQ(sheet.Cell(1, 0), "1");
    EXPECT_EQ(sheet.Cell(1, kEasyNameCol), "B");
    EXPECT_EQ(sheet.Cell(2, 0), "2");
    EXPECT_EQ(sheet.Cell(2, kEasyNameCol), "C");
    EXPECT_EQ(sheet.Row(3).Cells,
              (EasyTateguCells{"3", "", "", "", "", "D", "本", "D", "本", "D", "本", "1", "1", "1", "1"}));
    EXPECT_EQ(sheet.Row(4).Cells, EasyTateguCells{});
    EXPECT_EQ(sheet.CurRow(), 3);
    EXPECT_EQ(sheet.CurCol(), 2);

    // Below the new-entry row the pick lists do nothing.
    sheet.SetCursor(4, 1);
    sheet.PickName("X", lists);
    EXPECT_EQ(sheet.Cell(4, kEasyNameCol), "");
}

TEST_F(EasyTateguEntry, PickListsActOnlyInTheirColumns) {
    lists = EasyTategu_Lists(wallDir.Path());
    sheet.SetCursor(1, kEasyCountCol);
    sheet.PickDia(1, lists);  // not a diameter column
    sheet.SetCursor(1, kEasyDiaCol);
    sheet.PickDia(21, lists);  // a reference line
    sheet.PickCount(3, lists);
    EXPECT_EQ(Bars(1), (Cells{"D", "本", "D", "本", "D", "本"}));
    sheet.PickDia(1, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyDiaCol), "D13");
    EXPECT_EQ(sheet.CurCol(), kEasyCountCol);
    sheet.PickCount(0, lists);  // the list's title
    EXPECT_EQ(sheet.Cell(1, kEasyCountCol), "本");
    sheet.PickCount(4, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyCountCol), "本3");
    sheet.PickPlaces(0, lists);
    EXPECT_EQ(sheet.Cell(1, kEasyPlacesCol), "");
}

TEST_F(EasyTateguEntry, ProblemsOfTheEnteredRows) {
    std::vector<EasyTateguRecord> records(3);
    records[0].TateguName = "W1";
    records[0].Position = "G";
    records[0].Places = 1;
    records[1] = records[0];
    records[1].WallName = "W18";
    records[1].Position = "F";
    records[2].Position = "a";
    sheet.Load(records);
    EXPECT_EQ(sheet.Problems(),
              (Cells{"No1の壁名称が空になっています。", "No1の建具位置の指定が適当でありません。",
                     "No3の建具名称が空になっています。", "No3の壁名称が空になっています。",
                     "No3の建具位置の指定が適当でありません。", "No3の箇所数がゼロになっています。"}));
}

TEST_F(EasyTateguEntry, RowsReadBackShowTheFileAndKeepTheirBase) {
    EasyTateguRecord r;
    r.TateguName = "W12";
    r.WallName = "W18";
    r.Position = "5";
    r.Places = 2;
    r.Bars[kEasyVertical] = {2, 0, 4, 0};
    r.Bars[kEasyHorizontal] = {2, 1, 3, 2};  // not halves
    r.Bars[kEasyDiagonal] = {1, 0, 4, 0};
    r.LengthMode = "2";
    r.DeductFormwork = 7;
    EasyTategu_Write(dir.Path(), 1, {r});
    sheet.Load(EasyTategu_Read(dir.Path(), 1));
    EXPECT_EQ(sheet.Row(1).Cells, (EasyTateguCells{"1", "W12", "W18", "5", "2", "D13", "本4", "D13.D10",
                                                   "本3.2", "D10", "本4", "2", "0", "1", "0"}));
    Type(1, kEasyPositionCol, "5");
    EXPECT_EQ(Bars(1), (Cells{"D13", "本4", "D13.D10", "本6.4", "D10", "本4"}));
    Type(1, kEasyPositionCol, "1");
    EXPECT_EQ(Bars(1), (Cells{"D13", "本2", "D13.D10", "本3.2", "D10", "本1"}));
}

class EasyTateguFloors : public EasyTateguEntry {
  protected:
    void SetUp() override {
        EasyTateguEntry::SetUp();
        Building().FloorCount = 3;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        AppState().CurrentFloor = 2;
        EasyTateguRecord r;
        r.TateguName = "W1";
        EasyTategu_Write(dir.Path(), 3, {r, r});
    }
    std::string FileOf(int floor) { return dir.Read("EasyTategu" + std::to_string(floor) + ".tes"); }
};

TEST_F(EasyTateguFloors, CopyReplacesTheRowsShownAndTheFloorChangeSavesThem) {
    EasyTateguWindow w(dir.Path());
    w.Show();
    EXPECT_EQ(w.Floor(), 2);
    EXPECT_EQ(w.Sheet.Count(), 0);
    EXPECT_EQ(w.Memo.size(), 3u);
    EXPECT_EQ(EasyTateguWindow::ItemOfFloor(3), 0);

    w.CopyFloor(1);
    EXPECT_EQ(messages.LastText(), kEasyTateguSameFloorMessage);
    messages.Answer({MsgResult::Cancel, MsgResult::Ok});
    w.CopyFloor(0);
    EXPECT_EQ(w.Sheet.Count(), 0);
    w.CopyFloor(0);
    EXPECT_EQ(messages.LastText(), "1Fに2Fのデータをコピーしていいですか？");
    EXPECT_EQ(messages.shown.back().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(w.Sheet.Count(), 2);
    EXPECT_EQ(w.Sheet.Cell(2, kEasyNameCol), "W1");
    EXPECT_FALSE(std::filesystem::exists(dir / "EasyTategu2.tes"));  // not saved yet

    EXPECT_TRUE(w.ChangeFloor(2));  // to 基礎
    EXPECT_EQ(w.Floor(), 1);
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_EQ(FileOf(2), FileOf(3));
    EXPECT_FALSE(w.ChangeFloor(2));

    // A floor without a file copies as an empty list.
    w.Sheet.SetCell(1, kEasyNameCol, "X");
    w.Sheet.SetCursor(1, kEasyPlacesCol);
    w.Sheet.Key(EasyTateguKey::Enter, w.Lists);
    ASSERT_EQ(w.Sheet.Count(), 1);
    std::filesystem::remove(dir / "EasyTategu3.tes");
    messages.Answer({MsgResult::Ok});
    w.CopyFloor(0);
    EXPECT_EQ(w.Sheet.Count(), 0);
}

TEST_F(EasyTateguFloors, ADamagedFloorIsWrittenOverOnlyWhenConfirmed) {
    const std::string damaged("\x05\x00\x00\x00", 4);
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        dir.Write("EasyTategu2.tes", damaged);
        EasyTateguWindow w(dir.Path());
        w.Show();
        EXPECT_EQ(messages.LastText(), kEasyTateguBrokenMessage);
        EXPECT_EQ(w.Sheet.Count(), 0);
        messages.Answer({answer});
        EXPECT_TRUE(w.ChangeFloor(0));  // leaving the floor saves it
        EXPECT_EQ(messages.LastText(), kEasyTateguOverwriteQuestion);
        EXPECT_EQ(FileOf(2), answer == MsgResult::Yes ? std::string(4, '\0') : damaged);
        // Back on it, the question comes only while the file is still damaged.
        const std::size_t before = messages.shown.size();
        messages.Answer({MsgResult::Yes});
        w.ChangeFloor(1);
        if (answer == MsgResult::Yes) {
            EXPECT_EQ(messages.shown.size(), before);
        }
        EXPECT_EQ(w.Save(), EasyTateguWindow::SaveResult::Written);
        EXPECT_EQ(FileOf(2), std::string(4, '\0'));
        AppState().CurrentFloor = 2;
    }
}

TEST_F(EasyTateguFloors, AFailedWriteKeepsTheFloorOnShow) {
    EasyTateguWindow w(dir / "gone");
    w.Show();
    EXPECT_EQ(w.Save(), EasyTateguWindow::SaveResult::Failed);
    EXPECT_FALSE(messages.LastText().empty());
    EXPECT_FALSE(w.ChangeFloor(0));
    EXPECT_EQ(w.Floor(), 2);
}

TEST_F(EasyTateguFloors, CloseListsTheProblemsAndAsks) {
    EasyTateguWindow w(dir.Path());
    AppState().CurrentFloor = 3;
    w.Show();
    for (MsgResult answer : {MsgResult::Cancel, MsgResult::Ok}) {
        messages.Answer({answer});
        EXPECT_EQ(w.CanClose(), answer == MsgResult::Ok);
        EXPECT_EQ(messages.LastText(), kEasyTateguCloseQuestion);
        EXPECT_EQ(w.Memo.size(), 6u);  // no wall, position or places in either row
        EXPECT_EQ(w.Memo[3], "No2の壁名称が空になっています。");
    }
    messages.Answer({MsgResult::No});
    EXPECT_FALSE(w.AskPrint());
    messages.Answer({MsgResult::Yes});
    EXPECT_TRUE(w.AskPrint());
    ASSERT_EQ(w.PrintRows().size(), 2u);
    EXPECT_EQ(w.PrintRows()[1][0], "2");
}

TEST(EasyTateguPrint, PageLayout) {
    EXPECT_EQ(EasyTategu_PageCount(0), 0);
    EXPECT_EQ(EasyTategu_PageCount(30), 1);
    EXPECT_EQ(EasyTategu_PageCount(31), 2);

    std::vector<EasyTateguCells> rows(31);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = std::to_string(i + 1);
    rows[0][1] = "W12";
    rows[0][8] = "本4.2";
    // W 1000, H 800: top 100, columns 53 wide from 200, rows 21 high, bottom 779.
    test::RecordingCanvas page0;
    EasyTategu_PrintPage(page0, rows, 0, "物件A");
    const auto& c = page0.calls;
    ASSERT_EQ(c.size(), 1u + 14 + 30 + 3 + 15 + 30 * 15);
    EXPECT_EQ(c[0], "rect 200,100 999,778 pen 000000 brush FFFFFF");
    EXPECT_EQ(c[1], "line 253,100 253,778 pen 000000 w3");
    EXPECT_EQ(c[14], "line 942,100 942,778 pen 000000 w3");
    EXPECT_EQ(c[15], "line 200,121 999,121 pen 000000 w3");
    EXPECT_EQ(c[44], "line 200,730 999,730 pen 000000 w3");
    EXPECT_EQ(c[45], "text 210,84 \"建具一括入力　\" font 8 000000");
    EXPECT_EQ(c[46], "text 210,780 \"物件A\" font 8 000000");
    EXPECT_EQ(c[47], "text 800,780 \"建具一括入力\" font 8 000000");
    EXPECT_EQ(c[48], "text 210,103 \"No\" font 8 000000");
    EXPECT_EQ(c[62], "text 952,103 \"鉄筋控除\" font 7 000000");  // 8 bytes: 42 at 8 points, 37 at 7
    EXPECT_EQ(c[63], "text 205,122 \"       1\" font 8 000000");
    EXPECT_EQ(c[64], "text 258,122 \"     W12\" font 8 000000");
    EXPECT_EQ(c[71], "text 629,122 \"   本4.2\" font 8 000000");
    EXPECT_EQ(c[63 + 29 * 15], "text 205,731 \"      30\" font 8 000000");

    test::RecordingCanvas page1;
    EasyTategu_PrintPage(page1, rows, 1, "物件A");
    ASSERT_EQ(page1.calls.size(), 1u + 14 + 30 + 3 + 15 + 15);
    EXPECT_EQ(page1.calls[63], "text 205,122 \"      31\" font 8 000000");
}

// Columns 53 wide: a header from 10 right of its rule has 53 - 15 = 38, a cell from 5 has 43. A
// byte of n points is n x 96 / 144 wide: "コンクリ控除", 12 bytes, is 64 at 8 points and 32 at 4;
// a padded cell, 8 bytes, 42 at 8.
TEST(EasyTateguPrint, TextsStayInsideTheirCellsWithoutAGround) {
    std::vector<EasyTateguCells> rows(1);
    for (std::string& cell : rows[0]) cell = "本4.2";
    test::RecordingCanvas page;
    EasyTategu_PrintPage(page, rows, 0, "物件A");
    EXPECT_EQ(test::TextsOnVerticalRules(page, 5), std::vector<std::string>{});
    EXPECT_TRUE(std::none_of(page.textBoxes.begin(), page.textBoxes.end(),
                             [](const test::RecordedText& t) { return t.grounded; }));
    EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "text 846,103 \"コンクリ控除\" font 4 000000"),
              page.calls.end());
    EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "text 947,122 \"   本4.2\" font 8 000000"),
              page.calls.end());
    EXPECT_EQ(page.font.size, 8);
}

}  // namespace
}  // namespace tesk
