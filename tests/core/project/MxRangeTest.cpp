#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/project/InputDefaults.h"
#include "core/project/MxRange.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr const char* kReenter = "値を再入力してください!";
constexpr const char* kBadChar = "使用できない文字が含まれています。";
constexpr const char* kShared = "この入力初期値データを共有データとして保存しますか？";

// The tables of a new project without shared files.
class MxRangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMxRangeDefaults();
        ResetBelowItemNames();
        Defaults().BelowItemUnits = {0, 3, 3, 3};
    }

    test::ScriptedMessages messages;
};

TEST_F(MxRangeTest, NewProjectPagesShowTheBuiltInTables) {
    MxRangePage p1 = FillMxRangePage(1, 1);
    EXPECT_EQ(p1.grid.headers, (std::vector<std::string>{"入力記号", "タイプ名"}));
    ASSERT_EQ(p1.grid.rows.size(), 100u);
    EXPECT_EQ(p1.grid.rows[0], (std::vector<std::string>{"1", "普通型枠"}));
    EXPECT_EQ(p1.grid.rows[4], (std::vector<std::string>{"5", "型枠Ｂ＊"}));
    EXPECT_EQ(p1.grid.rows[99], (std::vector<std::string>{"100", ""}));

    MxRangePage p2 = FillMxRangePage(2, 1);
    EXPECT_EQ(p2.grid.headers, (std::vector<std::string>{"No", "　径", "単位重量", "　規格"}));
    ASSERT_EQ(p2.grid.rows.size(), 100u);
    EXPECT_EQ(p2.grid.rows[0], (std::vector<std::string>{"1", "D10", "   0.560", ""}));
    EXPECT_EQ(p2.grid.rows[8], (std::vector<std::string>{"9", "D35", "   7.510", ""}));
    EXPECT_EQ(p2.grid.rows[9], (std::vector<std::string>{"10", "", "   0.000", ""}));

    MxRangePage p3 = FillMxRangePage(3, 1);
    EXPECT_EQ(p3.grid.headers, (std::vector<std::string>{"No", "名称", "単位"}));
    ASSERT_EQ(p3.grid.rows.size(), 10u);
    EXPECT_EQ(p3.grid.rows[0], (std::vector<std::string>{"1", "捨コン", "m3"}));
    EXPECT_EQ(p3.grid.rows[2], (std::vector<std::string>{"3", "ﾗｯﾌﾟﾙ", "m3"}));
    EXPECT_EQ(p3.grid.rows[3], (std::vector<std::string>{"4", "", ""}));
    EXPECT_EQ(p3.below.headers, (std::vector<std::string>{"名称 【基礎下】", "厚m"}));
    EXPECT_EQ(p3.below.rows.size(), 10u);

    MxRangePage p4 = FillMxRangePage(4, 1);
    EXPECT_EQ(p4.edits[static_cast<int>(GirderEdit::Mm1)], "0.00");
    EXPECT_EQ(p4.edits[static_cast<int>(GirderEdit::KeiH1)], "D");
    EXPECT_EQ(p4.edits[static_cast<int>(GirderEdit::HabaH)], "0");
}

TEST_F(MxRangeTest, PagesShowStoredValues) {
    Defaults().BelowItemNames[4] = "砕石";
    Defaults().BelowItemUnits[4] = 2;
    Defaults().BelowItemNames[5] = "防湿ｼｰﾄ";
    Defaults().BelowItemUnits[5] = 7;  // no unit text for an unknown unit
    Defaults().BelowLayers[15].Items = {4, 0, 11, -1, 2};
    Defaults().BelowLayers[15].Thickness = {0.1f, 0.5f, 0.2f, 0.3f, 0.05f};
    MxRangePage p3 = FillMxRangePage(3, 15);
    EXPECT_EQ(p3.grid.rows[3], (std::vector<std::string>{"4", "砕石", "m2"}));
    EXPECT_EQ(p3.grid.rows[4], (std::vector<std::string>{"5", "防湿ｼｰﾄ", ""}));
    EXPECT_EQ(p3.below.headers[0], "名称 【他10】");
    EXPECT_EQ(p3.below.rows[0], (std::vector<std::string>{"砕石", "0.100"}));
    EXPECT_EQ(p3.below.rows[1], (std::vector<std::string>{"", ""}));  // item 0 hides its thickness
    EXPECT_EQ(p3.below.rows[2], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(p3.below.rows[4], (std::vector<std::string>{"地業", "0.050"}));
    // Item numbers outside the table are cleared on the way.
    EXPECT_EQ(Defaults().BelowLayers[15].Items[2], 0);
    EXPECT_EQ(Defaults().BelowLayers[15].Items[3], 0);
    EXPECT_EQ(Defaults().BelowLayers[15].Items[0], 4);

    struct {
        int location;
        const char* header;
        const char* tab;
    } const locations[] = {{2, "名称 【梁下】", "梁下"},
                           {5, "名称 【壁下】", "壁下"},
                           {6, "名称 【他１】", "他１"},
                           {14, "名称 【他９】", "他９"},
                           {15, "名称 【他10】", "他１０"}};
    for (const auto& c : locations) {
        EXPECT_EQ(FillMxRangePage(3, c.location).below.headers[0], c.header);
        EXPECT_EQ(BelowLocationTab(c.location), c.tab);
    }

    Defaults().MxRangeData.WebBarFrom = {0.6f, 0.9f, 1.2f};
    Defaults().MxRangeData.WebBarTo = {0.9f, 1.2f};
    Defaults().MxRangeData.WebBarDia = {2, 3, 4, 0};
    Defaults().MxRangeData.WebBarCount = {2, 4, 6, 9999};
    Defaults().MxRangeData.TieBarDia = 1;
    Defaults().MxRangeData.TieBarPitch = 1000;
    MxRangePage p4 = FillMxRangePage(4, 1);
    const std::pair<GirderEdit, const char*> edits[] = {
        {GirderEdit::Mm1, "0.60"},  {GirderEdit::Mm3, "1.20"},   {GirderEdit::Mx1, "0.90"},
        {GirderEdit::KeiH1, "D13"}, {GirderEdit::KeiH3, "D19"},  {GirderEdit::KeiH4, "D"},
        {GirderEdit::HabaD, "D10"}, {GirderEdit::HonH4, "9999"}, {GirderEdit::HabaH, "1000"}};
    for (const auto& [e, text] : edits) EXPECT_EQ(p4.edits[static_cast<int>(e)], text);
}

TEST_F(MxRangeTest, FormworkNameEntry) {
    Defaults().MxRangeData.KataNames[6] = "";
    struct Case {
        int row;
        const char* text;
        const char* stored;
        int nextRow;
        const char* message;
    } const cases[] = {
        {6, "型枠Ｃ", "型枠Ｃ", 7, nullptr},
        {7, "曲面型枠", "", 7, "同じ名称がすでに登録されています"},
        // Longer than the 8-byte field: refused, never cut (cut, it would also be a duplicate).
        {8, "普通型枠ＸＹ", "", 8, "8バイト以内で入力してください"},
        {8, "ABCDEFGHI", "", 8, "8バイト以内で入力してください"},
        {8, "ABCDEFGH", "ABCDEFGH", 9, nullptr},
        {9, "", "", 9, nullptr},                  // empty rows above are no duplicates
        {2, "曲面型枠", "曲面型枠", 3, nullptr},  // the same name in its own row
        {100, "最後", "最後", 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        GridEntry e = EnterKataName(c.row, c.text);
        EXPECT_EQ(Defaults().MxRangeData.KataNames[c.row - 1], c.stored);
        ASSERT_EQ(e.cells.size(), 1u);
        EXPECT_EQ(e.cells[0].row, c.row);
        EXPECT_EQ(e.cells[0].column, 1);
        EXPECT_EQ(e.cells[0].text, c.stored);
        EXPECT_EQ(e.row, c.nextRow);
        EXPECT_EQ(e.column, 1);
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

TEST_F(MxRangeTest, TextsShiftJisCannotHoldAreRefusedWhereverNamesAreTyped) {
    const std::string bad = "型枠\xF0\x9F\x98\x80";  // an emoji
    struct Case {
        const char* what;
        std::function<GridEntry()> enter;
        std::function<std::string()> stored;
        std::string before;
    } const cases[] = {
        {"formwork", [&] { return EnterKataName(2, bad); },
         [] { return Defaults().MxRangeData.KataNames[1]; }, "曲面型枠"},
        {"diameter", [&] { return EnterBarCell(3, 1, bad); },
         [] { return Defaults().MxRangeData.DiaNames[3]; }, "D16"},
        {"grade", [&] { return EnterBarCell(3, 3, bad); }, [] { return Defaults().BarGradeNames[3]; }, ""},
        {"item", [&] { return EnterBelowItem(4, 1, bad); }, [] { return Defaults().BelowItemNames[4]; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        GridEntry e = c.enter();
        EXPECT_EQ(c.stored(), c.before);
        ASSERT_EQ(e.cells.size(), 1u);
        EXPECT_EQ(e.cells[0].text, c.before);
        ASSERT_EQ(messages.Texts(), (std::vector<std::string>{kBadChar}));
    }
}

TEST_F(MxRangeTest, CompactingMovesNamesUpAndEmptiesTheRest) {
    Defaults().MxRangeData.KataNames[1] = "";  // symbol 2 of the five emptied
    Defaults().MxRangeData.KataNames[100] = "隠れ";
    CompactKataNames();
    const std::vector<std::string> want = {"普通型枠", "打放型枠", "型枠Ａ＊", "型枠Ｂ＊", "隠れ", ""};
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(Defaults().MxRangeData.KataNames[i], want[i]) << i;
    EXPECT_EQ(Defaults().MxRangeData.KataNames[100], "");
    EXPECT_EQ(FillMxRangePage(1, 1).grid.rows[1][1], "打放型枠");
}

TEST_F(MxRangeTest, BarTableEntry) {
    Defaults().BarGradeNames[4] = "SD345";
    struct Case {
        int row, column;
        const char* text;
        const char* cell;  // shown afterwards
        int nextRow, nextColumn;
        const char* message;
    } const cases[] = {
        {12, 1, "D13", "", 12, 2, "同じ名称がすでに登録されています。"},
        {10, 1, "D38", "D38", 10, 2, nullptr},
        {11, 1, "D41xx", "", 11, 1, "4バイト以内で入力してください"},  // refused, never cut
        {11, 1, "ＳＤ", "ＳＤ", 11, 2, nullptr},  // two full-width letters fill the 4 bytes
        {11, 1, "SD295A", "ＳＤ", 11, 1, "4バイト以内で入力してください"},
        {13, 1, "", "", 13, 2, nullptr},  // empty rows above are no duplicates
        {10, 2, "8.00", "   8.000", 10, 3, nullptr},
        {11, 2, "-99.99", " -99.990", 11, 3, nullptr},
        {11, 2, "99.999", " -99.990", 11, 2,
         "値が入力範囲外です。入力範囲は\r\n-99.99 から 99.99 までです。"},
        {11, 2, "abc", " -99.990", 11, 2, kReenter},
        {11, 2, "", " -99.990", 11, 2, kReenter},
        {5, 3, "", "SD345", 6, 1, nullptr},  // copies the grade of the row above
        {1, 3, "", "", 2, 1, nullptr},       // row 1 has none above
        {6, 3, "SD295A-LONG", "", 6, 3, "10バイト以内で入力してください"},
        {6, 3, "SD295A-LON", "SD295A-LON", 7, 1, nullptr},
        {100, 3, "SD390", "SD390", 100, 3, nullptr},  // Enter at the last cell goes nowhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column) + " " + c.text);
        messages.shown.clear();
        GridEntry e = EnterBarCell(c.row, c.column, c.text);
        ASSERT_EQ(e.cells.size(), 1u);
        EXPECT_EQ(e.cells[0].row, c.row);
        EXPECT_EQ(e.cells[0].column, c.column);
        EXPECT_EQ(e.cells[0].text, c.cell);
        EXPECT_EQ(FillMxRangePage(2, 1).grid.rows[c.row - 1][c.column], c.cell);
        EXPECT_EQ(e.row, c.nextRow);
        EXPECT_EQ(e.column, c.nextColumn);
        if (c.message) {
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.UnitWeights[11], -99.99f);
    DeleteBarGrade(5);
    EXPECT_EQ(Defaults().BarGradeNames[5], "");
    EXPECT_EQ(Defaults().BarGradeNames[4], "SD345");
}

TEST_F(MxRangeTest, BarEditorMoves) {
    struct Case {
        int row, column;
        EditorKey key;
        int wantRow, wantColumn;
    } const cases[] = {
        {5, 1, EditorKey::Enter, 5, 2},     {5, 2, EditorKey::Enter, 5, 3},
        {5, 3, EditorKey::Enter, 6, 1},     {100, 3, EditorKey::Enter, 100, 3},
        {100, 2, EditorKey::Enter, 100, 3}, {1, 2, EditorKey::Up, 1, 2},
        {2, 2, EditorKey::Up, 1, 2},        {100, 1, EditorKey::Down, 100, 1},
        {99, 3, EditorKey::Down, 100, 3},   {7, 1, EditorKey::Left, 7, 3},
        {7, 2, EditorKey::Left, 7, 1},      {7, 3, EditorKey::Right, 7, 1},
        {7, 1, EditorKey::Right, 7, 2},
    };
    for (const auto& c : cases) {
        CellPos p = MoveCellEditor(c.row, c.column, c.key);
        EXPECT_EQ(p.row, c.wantRow) << c.row << "/" << c.column << " key " << static_cast<int>(c.key);
        EXPECT_EQ(p.column, c.wantColumn) << c.row << "/" << c.column << " key " << static_cast<int>(c.key);
    }
}

TEST_F(MxRangeTest, BelowItemEntry) {
    EXPECT_EQ(FirstFreeBelowItemRow(), 4);
    struct Case {
        int row, column;
        const char* text;
        const char* cell;
        int unit;  // stored unit of the row afterwards
        int nextRow, nextColumn;
    } const cases[] = {
        {4, 1, "砕石", "砕石", 0, 4, 2},
        {4, 2, "2", "m2", 2, 5, 1},
        {5, 1, "防湿シート敷き", "", 0, 5, 1},  // longer than 10 bytes: refused
        {5, 1, "防湿シート", "防湿シート", 0, 5, 2},
        {5, 2, "２", "m2", 2, 6, 1},
        {6, 2, "3", "m3", 3, 7, 1},
        {7, 2, "３", "m3", 3, 8, 1},
        {8, 2, "m2", "m3", 3, 9, 1},
        {10, 2, "", "m3", 3, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column) + " " + c.text);
        GridEntry e = EnterBelowItem(c.row, c.column, c.text);
        ASSERT_FALSE(e.cells.empty());
        EXPECT_EQ(e.cells[0].row, c.row);
        EXPECT_EQ(e.cells[0].column, c.column);
        EXPECT_EQ(e.cells[0].text, c.cell);
        EXPECT_EQ(Defaults().BelowItemUnits[c.row], c.unit);
        EXPECT_EQ(e.row, c.nextRow);
        EXPECT_EQ(e.column, c.nextColumn);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"10バイト以内で入力してください"});
    EXPECT_EQ(Defaults().BelowItemNames[5], "防湿シート");
    EXPECT_EQ(FirstFreeBelowItemRow(), 6);
    for (int r = 6; r <= 10; ++r) Defaults().BelowItemNames[r] = "x";
    EXPECT_EQ(FirstFreeBelowItemRow(), std::nullopt);
}

TEST_F(MxRangeTest, FixedBelowItemsCannotChange) {
    Defaults().BelowItemNames[4] = "砕石";
    for (int row = 1; row <= 3; ++row) {
        Defaults().BelowItemNames[1] = "変更";
        Defaults().BelowItemNames[3] = "";
        messages.shown.clear();
        GridEntry e = EnterBelowItem(row, 1, "新しい名前");
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"捨コン、地業、ラップルは固定です。変更できません。"}));
        EXPECT_EQ(Defaults().BelowItemNames[1], "捨コン");
        EXPECT_EQ(Defaults().BelowItemNames[2], "地業");
        EXPECT_EQ(Defaults().BelowItemNames[3], "ﾗｯﾌﾟﾙ");
        EXPECT_EQ(Defaults().BelowItemNames[4], "砕石");
        ASSERT_EQ(e.cells.size(), 6u);
        EXPECT_EQ(e.cells[4].row, 3);
        EXPECT_EQ(e.cells[4].column, 1);
        EXPECT_EQ(e.cells[4].text, "ラップル");
        EXPECT_EQ(e.cells[5].text, "m3");
        EXPECT_EQ(e.row, row);
        EXPECT_EQ(e.column, 1);
    }
}

TEST_F(MxRangeTest, BelowLayerEntry) {
    Defaults().BelowItemNames[4] = "砕石";
    Defaults().BelowLayers[2].Items[1] = 4;
    Defaults().BelowLayers[2].Thickness[1] = 0.2f;
    const char* kNotInTable = "上の表の番号で入力してください。";
    struct Case {
        int layer, column;
        const char* text;
        const char* cell;  // nullptr: no cell shown anew
        int item;          // layer's item afterwards
        float thickness;   // layer's thickness afterwards
        int nextLayer, nextColumn;
        const char* message;
    } const cases[] = {
        {1, 0, "2", "地業", 2, 0, 1, 1, nullptr},
        {1, 1, "0.15", "0.150", 2, 0.15f, 2, 0, nullptr},
        {2, 0, "砕石", "砕石", 4, 0.2f, 2, 1, nullptr},  // the name of the layer's present item
        {3, 0, "砕石", "", 0, 0, 3, 0, kNotInTable},     // not the present item: a name is no number
        {3, 0, "10", "", 10, 0, 3, 1, nullptr},          // an empty item name is shown empty
        {3, 0, "11", "", 10, 0, 3, 0, kNotInTable},
        {3, 0, "0", "", 10, 0, 3, 0, kNotInTable},
        {3, 0, "1a", "", 10, 0, 3, 0, kReenter},  // shows the layer as stored
        {3, 0, "99999999999", "", 10, 0, 3, 0, kReenter},
        {4, 0, "", nullptr, 0, 0, 4, 0, nullptr},
        {4, 1, "", nullptr, 0, 0, 4, 1, nullptr},
        {2, 1, "厚い", "0.200", 4, 0.2f, 2, 1, kReenter},
        {2, 1, "1e39", "0.200", 4, 0.2f, 2, 1, kReenter},   // beyond single precision
        {2, 1, "-0.5", "-0.500", 4, -0.5f, 3, 0, nullptr},  // no range check on thickness
        {10, 1, "1", "1.000", 0, 1.0f, 10, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + "/" + std::to_string(c.column) + " " + c.text);
        messages.shown.clear();
        GridEntry e = EnterBelowLayer(2, c.layer, c.column, c.text);
        if (c.cell) {
            ASSERT_EQ(e.cells.size(), 1u);
            EXPECT_EQ(e.cells[0].row, c.layer);
            EXPECT_EQ(e.cells[0].column, c.column);
            EXPECT_EQ(e.cells[0].text, c.cell);
        } else {
            EXPECT_TRUE(e.cells.empty());
        }
        EXPECT_EQ(Defaults().BelowLayers[2].Items[c.layer - 1], c.item);
        EXPECT_FLOAT_EQ(Defaults().BelowLayers[2].Thickness[c.layer - 1], c.thickness);
        EXPECT_EQ(e.row, c.nextLayer);
        EXPECT_EQ(e.column, c.nextColumn);
        if (c.message) {
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
    // Other locations stay untouched.
    EXPECT_EQ(Defaults().BelowLayers[1].Items[0], 0);
    EXPECT_EQ(Defaults().BelowLayers[3].Items[0], 0);
}

TEST_F(MxRangeTest, RemovingALayerMovesTheOthersUp) {
    for (int i = 0; i < 10; ++i) {
        Defaults().BelowLayers[3].Items[i] = i + 1;
        Defaults().BelowLayers[3].Thickness[i] = 0.1f * static_cast<float>(i + 1);
    }
    Defaults().BelowLayers[4].Items = {1, 2};
    struct Case {
        int layer;
        std::array<int32_t, 10> items;
    } const cases[] = {
        {2, {1, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
        {1, {3, 4, 5, 6, 7, 8, 9, 10, 0, 0}},
        {8, {3, 4, 5, 6, 7, 8, 9, 0, 0, 0}},
        {10, {3, 4, 5, 6, 7, 8, 9, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        RemoveBelowLayer(3, c.layer);
        EXPECT_EQ(Defaults().BelowLayers[3].Items, c.items) << "layer " << c.layer;
        for (int i = 0; i < 10; ++i)
            EXPECT_FLOAT_EQ(Defaults().BelowLayers[3].Thickness[i],
                            c.items[i] == 0 ? 0.0f : 0.1f * static_cast<float>(c.items[i]));
    }
    EXPECT_EQ(Defaults().BelowLayers[4].Items[1], 2);
}

TEST_F(MxRangeTest, GirderDepthsAreLinkedInPairs) {
    const char* kRange = "値が入力範囲外です。入力範囲は\r\n0.00 から 99.99 までです。";
    struct Case {
        GirderEdit edit;
        const char* text;
        std::vector<std::pair<GirderEdit, std::string>> shown;
        GirderEdit focus;
        std::array<float, 3> from;
        std::array<float, 2> to;
        const char* message;
    } const cases[] = {
        {GirderEdit::Mx1,
         "1.5",
         {{GirderEdit::Mx1, "1.50"}, {GirderEdit::Mm2, "1.50"}},
         GirderEdit::KeiH1,
         {0.6f, 1.5f, 2.0f},
         {1.5f, 2.0f},
         nullptr},
        {GirderEdit::Mm2,
         "1.2",
         {{GirderEdit::Mm2, "1.20"}, {GirderEdit::Mx1, "1.20"}},
         GirderEdit::Mx2,
         {0.6f, 1.2f, 2.0f},
         {1.2f, 2.0f},
         nullptr},
        {GirderEdit::Mm3,
         "1.8",
         {{GirderEdit::Mm3, "1.80"}, {GirderEdit::Mx2, "1.80"}},
         GirderEdit::KeiH3,
         {0.6f, 1.2f, 1.8f},
         {1.2f, 1.8f},
         nullptr},
        {GirderEdit::Mx2,
         "99.99",
         {{GirderEdit::Mx2, "99.99"}, {GirderEdit::Mm3, "99.99"}},
         GirderEdit::KeiH2,
         {0.6f, 1.2f, 99.99f},
         {1.2f, 99.99f},
         nullptr},
        {GirderEdit::Mm1,
         "0",
         {{GirderEdit::Mm1, "0.00"}},
         GirderEdit::Mx1,
         {0, 1.2f, 99.99f},
         {1.2f, 99.99f},
         nullptr},
        {GirderEdit::Mx1,
         "120",
         {{GirderEdit::Mx1, "0"}},
         GirderEdit::Mx1,
         {0, 1.2f, 99.99f},
         {1.2f, 99.99f},
         kRange},
        {GirderEdit::Mm1,
         "-0.1",
         {{GirderEdit::Mm1, "0"}},
         GirderEdit::Mm1,
         {0, 1.2f, 99.99f},
         {1.2f, 99.99f},
         kRange},
        {GirderEdit::Mm3,
         "深い",
         {{GirderEdit::Mm3, "0"}},
         GirderEdit::Mm3,
         {0, 1.2f, 99.99f},
         {1.2f, 99.99f},
         kReenter},
    };
    Defaults().MxRangeData.WebBarFrom = {0.6f, 0.9f, 2.0f};
    Defaults().MxRangeData.WebBarTo = {0.9f, 2.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        GirderEntry e = EnterGirderEdit(c.edit, c.text);
        EXPECT_EQ(e.texts, c.shown);
        EXPECT_EQ(e.focus, c.focus);
        EXPECT_EQ(Defaults().MxRangeData.WebBarFrom, c.from);
        EXPECT_EQ(Defaults().MxRangeData.WebBarTo, c.to);
        if (c.message) {
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

TEST_F(MxRangeTest, GirderDiametersAreLookedUpInTheBarTable) {
    Defaults().MxRangeData.DiaNames[20] = "D13";  // of two equal rows the last one wins
    struct Case {
        GirderEdit edit;
        const char* text;
        int32_t MxRangeRecord::*single;  // TieBarDia, else the WebBarDia row below
        int index;
        int32_t stored;
        const char* shown;  // nullptr: the text stays
        GirderEdit focus;
    } const cases[] = {
        {GirderEdit::KeiH1, "D10", nullptr, 0, 1, "D10", GirderEdit::HonH1},
        {GirderEdit::KeiH2, "D13", nullptr, 1, 20, "D13", GirderEdit::HonH2},
        {GirderEdit::KeiH3, "D99", nullptr, 2, 7, nullptr, GirderEdit::HonH3},
        {GirderEdit::KeiH4, "d16", nullptr, 3, 7, nullptr, GirderEdit::HonH4},  // exact comparison
        {GirderEdit::KeiH4, "", nullptr, 3, 7, nullptr, GirderEdit::HonH4},     // an empty row is no bar
        {GirderEdit::HabaD, "D35", &MxRangeRecord::TieBarDia, 0, 9, "D35", GirderEdit::HabaH},
        {GirderEdit::HabaD, "D", &MxRangeRecord::TieBarDia, 0, 9, nullptr, GirderEdit::HabaH},
    };
    Defaults().MxRangeData.WebBarDia = {7, 7, 7, 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GirderEntry e = EnterGirderEdit(c.edit, c.text);
        int32_t stored =
            c.single ? Defaults().MxRangeData.*c.single : Defaults().MxRangeData.WebBarDia[c.index];
        EXPECT_EQ(stored, c.stored);
        if (c.shown) {
            EXPECT_EQ(e.texts, (std::vector<std::pair<GirderEdit, std::string>>{{c.edit, c.shown}}));
        } else {
            EXPECT_TRUE(e.texts.empty());
        }
        EXPECT_EQ(e.focus, c.focus);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MxRangeTest, GirderCountsAreWholeNumbersUpTo9999) {
    const char* kRange = "値が入力範囲外です。入力範囲は\r\n0 から 9999 までです。";
    struct Case {
        GirderEdit edit;
        const char* text;
        bool accepted;
        GirderEdit focus;
        const char* message;
    } const cases[] = {
        {GirderEdit::HonH1, "2", true, GirderEdit::Mm2, nullptr},
        {GirderEdit::HonH2, "9999", true, GirderEdit::Mm3, nullptr},
        {GirderEdit::HonH3, "0", true, GirderEdit::KeiH4, nullptr},
        {GirderEdit::HonH4, "4", true, GirderEdit::HabaD, nullptr},
        {GirderEdit::HabaH, "1000", true, GirderEdit::Mm1, nullptr},
        {GirderEdit::HonH1, "10000", false, GirderEdit::HonH1, kRange},
        {GirderEdit::HonH2, "-1", false, GirderEdit::HonH2, kRange},
        {GirderEdit::HonH3, "2.5", false, GirderEdit::HonH3, kReenter},
        {GirderEdit::HabaH, "", false, GirderEdit::HabaH, kReenter},
    };
    Defaults().MxRangeData.WebBarCount = {5, 5, 5, 5};
    Defaults().MxRangeData.TieBarPitch = 5;
    auto stored = [](GirderEdit e) {
        if (e == GirderEdit::HabaH) return Defaults().MxRangeData.TieBarPitch;
        return Defaults().MxRangeData.WebBarCount[static_cast<int>(e) - static_cast<int>(GirderEdit::HonH1)];
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        auto before = Defaults().MxRangeData.WebBarCount;
        auto pitchBefore = Defaults().MxRangeData.TieBarPitch;
        GirderEntry e = EnterGirderEdit(c.edit, c.text);
        EXPECT_EQ(e.focus, c.focus);
        if (c.accepted) {
            EXPECT_EQ(e.texts, (std::vector<std::pair<GirderEdit, std::string>>{{c.edit, c.text}}));
            EXPECT_EQ(std::to_string(stored(c.edit)), c.text);
        } else {
            EXPECT_TRUE(e.texts.empty());
            EXPECT_EQ(Defaults().MxRangeData.WebBarCount, before);
            EXPECT_EQ(Defaults().MxRangeData.TieBarPitch, pitchBefore);
        }
        if (c.message) {
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

TEST_F(MxRangeTest, ClosingWritesTheTablesAndAsksAboutSharing) {
    struct Case {
        MsgResult answer;
        bool shared;
    } const cases[] = {{MsgResult::No, false}, {MsgResult::Yes, true}};
    for (const auto& c : cases) {
        test::TempDir work, prog;
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        Defaults().MxRangeData.KataNames[5] = "型枠Ｃ";
        Defaults().BarGradeNames[1] = "SD295A";
        Defaults().BelowItemNames[4] = "砕石";
        std::array<bool, kJointFlagCount> checks{};
        checks[0] = checks[7] = checks[13] = true;
        messages.shown.clear();
        messages.Answer({c.answer});
        CloseMxRange(checks);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kShared);
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
        const std::array<uint8_t, 14> flags = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        EXPECT_EQ(Defaults().MxRangeData.JointFlags, flags);
        EXPECT_EQ(JointChecks(), checks);

        const std::pair<const char*, std::size_t> files[] = {
            {"RangeMaxNew2.tes", 1944}, {"ReinBarTypeNew2.tes", 1100}, {"RangeBelowItem.tes", 1350}};
        for (const auto& [name, size] : files) {
            std::string bytes = work.Read(name);
            EXPECT_EQ(bytes.size(), size) << name;
            if (c.shared) {
                EXPECT_EQ(prog.Read(name), bytes) << name;
            }
        }
        EXPECT_EQ(std::filesystem::is_empty(prog.Path()), !c.shared);
        EXPECT_EQ(static_cast<unsigned char>(work.Read("RangeMaxNew2.tes")[1928]), 1u);

        // What was written comes back on the next opening of the window.
        Defaults().MxRangeData = MxRangeRecord{};
        Defaults().BarGradeNames[1].clear();
        Defaults().BelowItemNames[4].clear();
        LoadMxRangeTables();
        EXPECT_EQ(Defaults().MxRangeData.KataNames[5], "型枠Ｃ");
        EXPECT_EQ(Defaults().BarGradeNames[1], "SD295A");
        EXPECT_EQ(Defaults().BelowItemNames[4], "砕石");
    }
}

TEST_F(MxRangeTest, AFailedWriteIsReportedAndAsksNothing) {
    test::TempDir prog;
    AppState().WorkDir = prog / "no such folder";
    AppState().ProgDir = prog.Path();
    CloseMxRange({});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    const std::string head =
        "ファイルの書き込みに失敗しました。\r\n" + (prog / "no such folder").string() + "/";
    EXPECT_EQ(messages.shown[0].text.rfind(head, 0), 0u) << messages.shown[0].text;
    EXPECT_TRUE(std::filesystem::is_empty(prog.Path()));
}

TEST_F(MxRangeTest, LoadingKeepsTablesWhoseFilesAreMissing) {
    test::TempDir work;
    AppState().WorkDir = work.Path();
    RecordWriter grades;
    for (int i = 1; i <= 100; ++i) grades.WriteShortString("SD" + std::to_string(i), 10);
    work.Write("ReinBarTypeNew2.tes", grades.Bytes());
    Defaults().BelowItemNames[4] = "残る";
    LoadMxRangeTables();
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[9], "D35");
    EXPECT_EQ(Defaults().BarGradeNames[100], "SD100");
    EXPECT_EQ(Defaults().BelowItemNames[4], "残る");
}

}  // namespace
}  // namespace tesk
