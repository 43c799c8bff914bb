#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstAddFormula.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstCellEdit.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {

// Defined with the fill tests.
void PrintTo(const FilledCell& c, std::ostream* os);

namespace {

using Cells = std::vector<FilledCell>;
constexpr int32_t kD13 = 2;

class LstCellEditTest : public ::testing::Test {
  protected:
    LstCellEditTest() {
        const char* names[] = {"", "D10", "D13", "D16", "D19"};
        for (std::size_t i = 0; i < std::size(names); ++i) Defaults().MxRangeData.DiaNames[i] = names[i];
    }
    ListMenu& Page(int32_t kind) {
        m.LstKind = kind;
        ClearLstEntry(m);
        return m;
    }

    test::ListGlobals globals_{3, 0, 1};
    test::ScriptedMessages shown_;
    ListMenu m;
};

TEST_F(LstCellEditTest, EditorLookPerGridAndColumn) {
    struct Case {
        int32_t grid, col;
        std::optional<CellEditorLook> look;
    };
    const std::optional<int32_t> none;
    const std::optional<bool> left;
    const Case cases[] = {
        {kEditSizeGrid, 1, CellEditorLook{-2, none, left}},
        {kEditIronGrid, 3, CellEditorLook{1, none, left}},
        {kEditCutOutGrid, 2, CellEditorLook{0, none, left}},
        {kEditExtraGrid, 1, CellEditorLook{0, none, left}},
        {kEditAddConcrete, 1, CellEditorLook{1, 3, false}},
        {kEditAddFormwork, 1, CellEditorLook{1, 3, false}},
        {kEditAddRebar, 1, CellEditorLook{1, 4, false}},
        {kEditAddRebar, 2, CellEditorLook{1, 25, false}},
        {kEditAddRebar, 5, CellEditorLook{1, 12, true}},
        {kEditAddConcrete, 3, CellEditorLook{1, 15, false}},
        {kEditAddFormwork, 4, CellEditorLook{1, none, false}},  // the result keeps the last length
        {7, 1, std::nullopt},
        {-1, 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CellEditorFor(c.grid, c.col), c.look) << c.grid << "," << c.col;
}

TEST_F(LstCellEditTest, HaunchAndTaperCharacters) {
    struct Case {
        int32_t kind, col;
        const char* text;
        bool taken;
        const char* stored;
    };
    const Case cases[] = {
        {kLstGirder, 1, "1.5+L", true, "1.5+L"},
        {kLstGirder, 3, "(L-d)/2*l", true, "(L-d)/2*l"},
        {kLstGirder, 1, "1.5+H", false, "old"},
        {kLstGirder, 3, "a", false, "old"},
        {kLstWall, 1, "H*0.5", true, "H*0.5"},
        {kLstWall, 1, "h/2-0.1", true, "h/2-0.1"},
        {kLstWall, 1, "L*2", false, "old"},
        {kLstWall, 1, "H*0.5+0.25+1", true, "H*0.5+0.25"},  // cut to its 10 characters
    };
    for (const Case& c : cases) {
        Page(c.kind);
        std::string& field = c.kind == kLstWall ? m.Work.Wall.TaperHeight.text
                             : c.col == 1       ? m.Work.Girder.HaunchA.text
                                                : m.Work.Girder.HaunchC.text;
        field = "old";
        shown_.shown.clear();
        const CellKeyResult r = SizeEditKey(m, EditKey::Enter, c.col, 3, c.text);
        EXPECT_TRUE(r.Acted);
        EXPECT_EQ(field, c.stored) << c.text;
        if (c.taken) {
            EXPECT_TRUE(shown_.shown.empty()) << c.text;
            EXPECT_EQ(r.Cells, (Cells{{kEditSizeGrid, c.col, 3, c.stored}})) << c.text;
            EXPECT_TRUE(r.Next.has_value()) << c.text;
        } else {
            EXPECT_EQ(shown_.Texts(), std::vector<std::string>{kBadNotation}) << c.text;
            EXPECT_EQ(r.EditorText, "") << c.text;
            EXPECT_TRUE(r.Cells.empty()) << c.text;
            EXPECT_FALSE(r.Next.has_value()) << c.text;
        }
    }
}

TEST_F(LstCellEditTest, SizeNumbersAreCheckedAndStored) {
    struct Case {
        const char* text;
        bool taken;
        float value;
        const char* cell;
    };
    const Case cases[] = {
        {"1.2", true, 1.2f, "     1.200"}, {"-99.99", true, -99.99f, "   -99.990"},
        {"abc", false, 0.5f, nullptr},     {"-100", false, 0.5f, nullptr},
        {"", false, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        Page(kLstFooting).Work.Footing.Size3[0] = 0.5f;
        shown_.shown.clear();
        const CellKeyResult r = SizeEditKey(m, EditKey::Enter, 1, 1, c.text);
        EXPECT_EQ(m.Work.Footing.Size3[0], c.value) << c.text;
        if (c.taken) {
            ASSERT_FALSE(r.Cells.empty()) << c.text;
            EXPECT_EQ(r.Cells[0], (FilledCell{kEditSizeGrid, 1, 1, c.cell})) << c.text;
            EXPECT_TRUE(r.Redraw);
            EXPECT_TRUE(r.Next.has_value());
        } else {
            EXPECT_EQ(r.EditorText, "0") << c.text;
            EXPECT_FALSE(r.Next.has_value()) << c.text;
            EXPECT_EQ(shown_.shown.size(), 1u) << c.text;
        }
    }
    EXPECT_EQ(shown_.shown.size(), 1u);
}

TEST_F(LstCellEditTest, SizeRefusalMessages) {
    Page(kLstFooting);
    SizeEditKey(m, EditKey::Enter, 1, 1, "1..2");
    SizeEditKey(m, EditKey::Enter, 1, 1, "100");
    ASSERT_EQ(shown_.shown.size(), 2u);
    EXPECT_EQ(shown_.shown[0].text, kReenterMessage);
    EXPECT_EQ(shown_.shown[1].text.rfind("値が入力範囲外です。入力範囲は\r\n", 0), 0u)
        << shown_.shown[1].text;
}

TEST_F(LstCellEditTest, GirderWidthSpreadsToTheEmptyCells) {
    Page(kLstGirder).Work.Girder.Sections[2].Width = 0.5f;
    const CellKeyResult r = SizeEditKey(m, EditKey::Enter, 1, 1, "0.3");
    const Cells expected{{kEditSizeGrid, 1, 1, "     0.300"},
                         {kEditSizeGrid, 2, 1, "     0.300"},
                         {kEditSizeGrid, 1, 5, "     0.300"},
                         {kEditSizeGrid, 2, 5, "     0.300"},
                         {kEditSizeGrid, 3, 5, "     0.300"}};
    EXPECT_EQ(r.Cells, expected);
    EXPECT_EQ(m.Work.Girder.Sections[1].Width, 0.3f);
    EXPECT_EQ(m.Work.Girder.Sections[2].Width, 0.5f);
    EXPECT_TRUE(r.SizeGridChanged);
}

TEST_F(LstCellEditTest, ArrowsMoveWithoutStoring) {
    Page(kLstFooting);
    const CellKeyResult r = SizeEditKey(m, EditKey::Down, 1, 1, "3");
    EXPECT_TRUE(r.Acted);
    EXPECT_EQ(m.Work.Footing.Size3[0], 0.0f);
    EXPECT_TRUE(r.Cells.empty());
    ASSERT_TRUE(r.Next.has_value());
    EXPECT_EQ(r.Next->Focus, NavFocus::SizeGrid);
    EXPECT_FALSE(SizeEditKey(m, EditKey::Other, 1, 1, "3").Acted);
    EXPECT_FALSE(SizeEditKey(m, EditKey::Space, 1, 1, "3").Acted);
}

// Girder grid: row 1 holds the diameters of bar rows 1, 2, 3, row 2 their numbers.
TEST_F(LstCellEditTest, EmptyDiameterTakesTheDefaultButTypedZeroStaysEmpty) {
    Page(kLstGirder);
    ParseIronDiaText(m, "D13", 1);

    CellKeyResult r = IronEditKey(m, EditKey::Enter, 2, 1, "");
    EXPECT_EQ(r.Cells, (Cells{{kEditIronGrid, 2, 1, "D"}, {kEditIronGrid, 2, 1, "D13"}}));
    EXPECT_EQ(IronRowOf(m, 2)->Dia1, kD13);
    EXPECT_EQ(r.Next, (NavTarget{NavFocus::IronGrid, 2, 2}));
    EXPECT_TRUE(r.Redraw);

    Page(kLstGirder);
    ParseIronDiaText(m, "D13", 1);
    r = IronEditKey(m, EditKey::Enter, 2, 1, "D0");
    EXPECT_EQ(r.Cells, (Cells{{kEditIronGrid, 2, 1, "D"}}));
    EXPECT_EQ(IronRowOf(m, 2)->Dia1, 0);
    EXPECT_EQ(r.Next, (NavTarget{NavFocus::IronGrid, 3, 1}));  // the next bar's diameter
}

TEST_F(LstCellEditTest, EmptyNumberTakesTheDefaultButTypedZeroIsZero) {
    Page(kLstGirder);
    ParseIronDiaText(m, "D13", 1);
    ParseIronNumberText(m, "4", 1);
    ParseIronDiaText(m, "D13", 2);

    CellKeyResult r = IronEditKey(m, EditKey::Enter, 2, 2, "");
    ASSERT_EQ(r.Cells.size(), 2u);
    EXPECT_EQ(r.Cells[1], (FilledCell{kEditIronGrid, 2, 2, "本4"}));
    EXPECT_EQ(IronRowOf(m, 2)->Number1, 4);

    IronRowOf(m, 2)->Number1 = 0;
    r = IronEditKey(m, EditKey::Enter, 2, 2, "0");
    ASSERT_EQ(r.Cells.size(), 1u);
    EXPECT_EQ(IronRowOf(m, 2)->Number1, 0);
    EXPECT_EQ(r.Next, (NavTarget{NavFocus::IronGrid, 3, 1}));
}

// A column's tie rows 10 and 11 take the multiplier 1 when left empty.
TEST_F(LstCellEditTest, EmptyMultiplierTakesTheDefaultButTypedZeroIsZero) {
    Page(kLstColumn);
    const IronGridCell at = IronCellAt(kLstColumn, 10, kIronTimesCell);
    ASSERT_NE(at.column, 0);
    CellKeyResult r = IronEditKey(m, EditKey::Enter, at.column, at.row, "");
    EXPECT_EQ(r.Cells,
              (Cells{{kEditIronGrid, at.column, at.row, "×"}, {kEditIronGrid, at.column, at.row, "×1"}}));
    EXPECT_EQ(GetIronMultiplier(m, 10), 1);

    Page(kLstColumn);
    r = IronEditKey(m, EditKey::Enter, at.column, at.row, "×0");
    EXPECT_EQ(r.Cells, (Cells{{kEditIronGrid, at.column, at.row, "×"}}));
    EXPECT_EQ(GetIronMultiplier(m, 10), 0);
    EXPECT_TRUE(r.Next.has_value());
}

TEST_F(LstCellEditTest, SpaceTogglesThePitchAndClearsTheCounts) {
    Page(kLstGirder);
    ParseIronDiaText(m, "D10", 7);
    SetIronPitchMode(m, 7, 1);
    ParseIronNumberText(m, "@200", 7);
    ASSERT_EQ(IronRowOf(m, 7)->Number1, 200);

    // Grid row 6, column 1: the number of bar row 7, a pitch row.
    CellKeyResult r = IronEditKey(m, EditKey::Space, 1, 6, "@200");
    EXPECT_EQ(r.EditorText, "本");
    EXPECT_EQ(IronRowOf(m, 7)->Number1, 0);
    EXPECT_EQ(GetIronPitchMode(m, 7), 0);
    r = IronEditKey(m, EditKey::Space, 1, 6, "本");
    EXPECT_EQ(r.EditorText, "@");

    // A diameter cell keeps its text.
    r = IronEditKey(m, EditKey::Space, 1, 5, "D10");
    EXPECT_TRUE(r.Acted);
    EXPECT_EQ(r.EditorText, "D10");
    EXPECT_EQ(IronRowOf(m, 7)->Dia1, 1);
}

TEST_F(LstCellEditTest, CutOutMoves) {
    struct Case {
        int32_t col, row, code;
        NavTarget next;
    };
    const Case cases[] = {
        {1, 1, kNavEnter, {NavFocus::CutOutGrid, 2, 1}}, {2, 1, kNavEnter, {NavFocus::CutOutGrid, 1, 2}},
        {2, 4, kNavEnter, {NavFocus::IronGrid, 1, 1}},   {1, 1, kNavUp, {NavFocus::CutOutGrid, 1, 4}},
        {1, 4, kNavDown, {NavFocus::CutOutGrid, 1, 1}},  {1, 2, kNavLeft, {NavFocus::CutOutGrid, 2, 2}},
        {2, 3, kNavRight, {NavFocus::CutOutGrid, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveCutOutEditor(kLstFooting, c.col, c.row, c.code), c.next) << c.col << "," << c.row;
}

TEST_F(LstCellEditTest, CutOutAndExtraValues) {
    Page(kLstFooting);
    CellKeyResult r = CutOutEditKey(m, EditKey::Enter, 2, 3, "12.5");
    EXPECT_EQ(m.Work.Footing.CutOut[2][1], 12.5f);
    EXPECT_EQ(r.Cells, (Cells{{kEditCutOutGrid, 2, 3, "    12.500"}}));
    EXPECT_EQ(r.Next, (NavTarget{NavFocus::CutOutGrid, 1, 4}));

    r = CutOutEditKey(m, EditKey::Enter, 1, 1, "100000");
    EXPECT_EQ(r.EditorText, "0");
    EXPECT_FALSE(r.Next.has_value());
    EXPECT_EQ(m.Work.Footing.CutOut[0][0], 0.0f);

    r = ExtraEditKey(m, EditKey::Enter, 1, 3, "0.1");
    EXPECT_EQ(m.Work.Footing.Rubble, 0.1f);
    EXPECT_EQ(r.Cells, (Cells{{kEditExtraGrid, 1, 3, "     0.100"}}));
    EXPECT_EQ(r.Next, (NavTarget{NavFocus::RegisterButton, 0, 0}));
    EXPECT_EQ(ExtraEditKey(m, EditKey::Up, 1, 3, "").Next, (NavTarget{NavFocus::RegisterButton, 0, 0}));

    Page(kLstSlab);
    r = ExtraEditKey(m, EditKey::Enter, 1, 2, "0.05");
    EXPECT_EQ(m.Work.Slab.SubBase, 0.05f);
    EXPECT_EQ(r.Cells, (Cells{{kEditExtraGrid, 1, 2, "0.050"}}));

    Page(kLstColumn);
    r = ExtraEditKey(m, EditKey::Enter, 1, 1, "1");
    EXPECT_EQ(r.EditorText, "0");
    EXPECT_TRUE(r.Cells.empty());
}

TEST_F(LstCellEditTest, MemoSwitchTwiceGivesTheResultBack) {
    bool memo = false;
    memo = !memo;
    EXPECT_EQ(AddMemoLookOf(memo), (AddMemoLook{"Rt", 0, 50}));
    memo = !memo;
    EXPECT_EQ(AddMemoLookOf(memo), (AddMemoLook{"ﾒﾓ", 50, 0}));
}

TEST_F(LstCellEditTest, KindHelpCountsTheBoxItems) {
    EXPECT_EQ(ConcreteKindHelp(4),
              "コンクリートの種類を１から3までの数値で入力してください。\r\n"
              "０か＊を入力するとメイン部と同じ種類になります。");
    EXPECT_EQ(FormworkKindHelp(5),
              "型枠の種類を１から5までの数値で入力してください。\r\n"
              "０か＊を入力するとメイン部と同じ種類になります。");
}

TEST_F(LstCellEditTest, TypeBoxItems) {
    auto& kata = Defaults().MxRangeData.KataNames;
    kata.fill("");
    kata[0] = "普通";
    kata[1] = "打放";
    kata[3] = "後";  // after the first empty name
    EXPECT_EQ(FormworkBoxItems(), (std::vector<std::string>{"1.普通", "2.打放"}));
    EXPECT_EQ(ConcreteBoxItems({"Fc21", "Fc24", "", "Fc30"}),
              (std::vector<std::string>{"0(*).仕様書", "1.Fc21", "2.Fc24"}));
    EXPECT_EQ(NunoBoxItems({"F1", "F2"}), (std::vector<std::string>{"なし", "F1", "F2"}));
}

TEST_F(LstCellEditTest, BelowLocationOnlyWhereThePageHasOne) {
    struct Case {
        int32_t kind, index;
        bool stored;
    };
    const Case cases[] = {
        {kLstFooting, 1, true},     {kLstGirder, 0, true},    {kLstWall, 14, true},
        {kLstSlab, 3, true},        {kLstRPlate, 2, true},    {kLstColumn, 1, false},
        {kLstBaseColumn, 1, false}, {kLstFooting, 15, false}, {kLstFooting, -1, false},
    };
    for (const Case& c : cases) {
        Page(c.kind);
        EXPECT_EQ(StoreBelowLocation(m, c.index), c.stored) << c.kind << "," << c.index;
        const EditControlsShown s = ShownEditControls(m);
        EXPECT_EQ(s.BelowItem, c.stored ? c.index : -1) << c.kind << "," << c.index;
    }
    EXPECT_EQ(BelowBoxItems().size(), 15u);
    EXPECT_EQ(BelowBoxItems()[1], "梁下");
    EXPECT_EQ(BelowBoxItems()[14], "他10");
}

TEST_F(LstCellEditTest, BelowSummaryListsTheLayers) {
    Defaults().BelowItemNames[1] = "捨コン";
    Defaults().BelowItemNames[2] = "地業";
    for (auto& l : Defaults().BelowLayers) l = BelowLayerRecord{};
    Defaults().BelowLayers[1].Items = {1, 2};
    Defaults().BelowLayers[1].Thickness = {0.05f, 0.1f};
    Defaults().BelowLayers[6].Items = {0, 2, 11};  // no item and a code past the names
    Defaults().BelowLayers[6].Thickness = {0.3f, 0.15f, 0.2f};
    const std::string expected =
        "「入力初期値設定」で作成されたものから選びます\r\n\r\n"
        "基礎下・・・・捨コン0.050m;地業0.100m;\r\n"
        "梁下・・・・・\r\n"
        "耐圧版下・・・\r\n"
        "スラブ下・・・\r\n"
        "壁下・・・・・\r\n"
        "他１・・・・地業0.150m;\r\n"
        "他２・・・・\r\n他３・・・・\r\n他４・・・・\r\n他５・・・・\r\n"
        "他６・・・・\r\n他７・・・・\r\n他８・・・・\r\n他９・・・・\r\n"
        "他10・・・・\r\n"
        "\r\n\r\n名称に関係なく他の部位のものも選択できます。";
    EXPECT_EQ(BelowSummaryText(), expected);
}

TEST_F(LstCellEditTest, ShownControls) {
    Page(kLstGirder);
    m.Work.Girder.Name.text = "FG1";
    m.Work.Girder.CalcConcrete = 1;
    m.Work.Girder.CalcEarthwork = 1;
    StoreFormworkType(m, 2);
    StoreConcreteType(m, 1);
    StoreStrItem(m, 4);
    StoreNunoName(m, "F1");
    m.Work.Girder.BelowLocation = 2;
    EditControlsShown s = ShownEditControls(m);
    EXPECT_EQ(s.Calc, (std::array<uint8_t, 3>{1, 0, 1}));
    EXPECT_EQ(s.FormworkItem, 2);
    EXPECT_EQ(s.ConcreteItem, 1);
    EXPECT_EQ(s.StrItem, 4);
    EXPECT_EQ(s.BelowItem, 1);
    EXPECT_EQ(s.NunoName, "F1");
    EXPECT_TRUE(s.NunoEnabled);
    AppState().CurrentFloor = 2;
    EXPECT_FALSE(ShownEditControls(m).NunoEnabled);

    Page(kLstWall);
    StoreWallItem(m, 1);
    EXPECT_EQ(m.Work.Wall.SingleDouble, 2);
    EXPECT_EQ(ShownEditControls(m).WallItem, 1);
    StoreStrItem(m, 3);  // not a girder: nothing
    EXPECT_EQ(m.Work.Girder.StrShape, 4);

    Page(kLstFooting);
    StoreFootingShape(m, 3);
    EXPECT_EQ(ShownEditControls(m).FootingShape, 3);
}

TEST_F(LstCellEditTest, WallDoubleQuestion) {
    struct Case {
        const char* name;
        float top;
        bool asks;
    };
    const Case cases[] = {{"W12", 0, true}, {"W", 0, false}, {"", 0, false}, {"W12", 0.15f, false}};
    for (const Case& c : cases) {
        Page(kLstWall);
        m.Work.Wall.Name.text = c.name;
        m.Work.Wall.TopThickness = c.top;
        EXPECT_EQ(AsksWallDouble(m), c.asks) << c.name;
    }
    Page(kLstGirder);
    m.Work.Wall.Name.text = "W12";
    EXPECT_FALSE(AsksWallDouble(m));
}

TEST_F(LstCellEditTest, AddContextReadsDiametersAndKnowsTheSymbols) {
    Page(kLstFooting);
    SpecSymbolNames symbols{};
    symbols[12] = "KB";
    const AddEditContext ctx = MakeAddEditContext(symbols, 3, 2, {false, false, false});
    AddKeyResult r = AddEditKey(m, ctx, AddKey::Enter, kAddRebar, 1, 2, "D13", true, true);
    EXPECT_EQ(ShowAddLine(m, kAddRebar, 1).Kind, "D13");
    EXPECT_TRUE(r.Next.has_value());

    r = AddEditKey(m, ctx, AddKey::Enter, kAddConcrete, 2, 1, "KB*2", true, true);
    EXPECT_TRUE(shown_.shown.empty()) << shown_.LastText();
    EXPECT_EQ(ShowAddLine(m, kAddConcrete, 0).Formula, "KB*2");

    r = AddEditKey(m, ctx, AddKey::Enter, kAddConcrete, 2, 1, "KC*2", true, true);
    EXPECT_EQ(shown_.LastText(), kAddBadCharacter);
    EXPECT_FALSE(r.Next.has_value());
    EXPECT_EQ(ShowAddLine(m, kAddConcrete, 0).Formula, "KB*2");
}

}  // namespace
}  // namespace tesk
