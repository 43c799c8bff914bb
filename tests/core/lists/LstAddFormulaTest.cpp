#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/lists/LstAddFormula.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class LstAddFormulaTest : public ::testing::Test {
  protected:
    LstAddFormulaTest() {
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        Defaults().MxRangeData.DiaNames[3] = "D16";
        ctx.Symbols[24] = "Kx";  // symbol 5 of the third shiyo set
        ctx.ConcreteItems = 3;   // "0(*).仕様書" and two concrete types
        ctx.FormworkItems = 3;
        ctx.ReadDiameter = [](ListMenu& menu, std::string_view text, int32_t line) {
            StoreAddDiameter(menu, text == "16" ? 3 : 0, line);
        };
    }

    AddPartLine& Line(int32_t grid, int32_t line) {
        auto& part = m.Work.Footing.AddPart;
        auto& group = grid == kAddConcrete   ? part.Concrete
                      : grid == kAddFormwork ? part.Formwork
                                             : part.Rebar;
        return group[static_cast<std::size_t>(line)];
    }
    AddKeyResult Key(AddKey key, int32_t grid, int32_t col, int32_t row, std::string_view text) {
        return AddEditKey(m, ctx, key, grid, col, row, text, true, true);
    }

    test::ListGlobals globals{5, 1, 2};
    test::ScriptedMessages messages;
    ListMenu m;
    AddEditContext ctx;
};

TEST_F(LstAddFormulaTest, CheckAcceptsAndRefusesByTheGrammar) {
    struct Case {
        int32_t kind, grid;
        const char* text;
        const char* message;  // nullptr: accepted
    } const cases[] = {
        {kLstFooting, kAddConcrete, "A*B*0.1", nullptr},
        {kLstFooting, kAddConcrete, "2*A", nullptr},
        {kLstFooting, kAddConcrete, "(a+b)/2-c", nullptr},
        {kLstFooting, kAddConcrete, "AB", kAddBadCharacter},  // a letter followed by a letter
        {kLstFooting, kAddConcrete, "A2", kAddBadCharacter},
        {kLstFooting, kAddConcrete, "E*2", kAddBadCharacter},  // not a footing letter
        {kLstColumn, kAddConcrete, "E*2", nullptr},
        {kLstGirder, kAddFormwork, "S", kAddBadCharacter},
        {kLstSlab, kAddFormwork, "S/4*l", nullptr},
        {kLstWall, kAddConcrete, "H*W*0.2", nullptr},
        {kLstFooting, kAddConcrete, "35d", kAddBadCharacter},  // d only in the rebar grid
        {kLstFooting, kAddFormwork, "35d", kAddBadCharacter},
        {kLstFooting, kAddRebar, "35d+0.15", nullptr},
        {kLstFooting, kAddRebar, "d2", kAddBadCharacter},
        {kLstFooting, kAddConcrete, "Kx*2", nullptr},  // a shiyo symbol counts as 1
        {kLstFooting, kAddConcrete, "(Kx)", nullptr},
        {kLstFooting, kAddConcrete, "Kxy*2", kAddBadCharacter},  // only a whole token is a symbol
        {kLstFooting, kAddConcrete, "{A}", kAddBadCharacter},    // braces: no separators, no characters
        {kLstFooting, kAddConcrete, "Kx{", kAddBadCharacter},
        {kLstFooting, kAddConcrete, "1 + 2", kAddBadCharacter},
        {kLstFooting, kAddConcrete, "Ａ", kAddBadCharacter},
        {kLstFooting, kAddConcrete, "1/0", kAddDivideByZero},
        {kLstFooting, kAddConcrete, "A/(B-1)", kAddDivideByZero},  // the letters are tried as 1
        {kLstFooting, kAddConcrete, "(A+1", kAddBadFormula},
        {kLstFooting, kAddConcrete, "2*", kAddBadFormula},
        {kLstFooting, kAddConcrete, "1.2.3", kAddBadFormula},
        {kLstFooting, kAddConcrete, "", kAddBadFormula},
    };
    m.Work.Footing.AddPart.Rebar[0].Kind = 2;
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        messages.shown.clear();
        const std::string got = CheckAddFormula(m, ctx.Symbols, c.grid, 0, c.text);
        if (c.message) {
            EXPECT_EQ(got, "") << c.text;
            EXPECT_EQ(messages.LastText(), c.message) << c.text;
        } else {
            EXPECT_EQ(got, c.text);
            EXPECT_TRUE(messages.shown.empty()) << c.text << ": " << messages.LastText();
        }
    }
}

TEST_F(LstAddFormulaTest, SymbolNamesAreWholeTokens) {
    EXPECT_EQ(SpecSymbolToOne("Kx", ctx.Symbols), "1");
    EXPECT_EQ(SpecSymbolToOne("K", ctx.Symbols), "K");
    EXPECT_EQ(SpecSymbolToOne("", ctx.Symbols), "");  // the empty slots name nothing
}

TEST_F(LstAddFormulaTest, LineResults) {
    struct Case {
        int32_t grid, dia;
        const char *formula, *times, *shown;
        float stored;
    } const cases[] = {
        {kAddConcrete, 0, "A*B*0.1", "2", "##.##", 0},  {kAddFormwork, 0, "1.5", "2*s", "##.##", 0},
        {kAddConcrete, 0, "0.5*3", "2", "3.000", 3},    {kAddFormwork, 0, "1/8", "3", "0.375", 0.375f},
        {kAddConcrete, 0, "1.25", "", "0.000", 0},       // an empty multiplier evaluates to 0
        {kAddConcrete, 0, "Kx*2", "1", "0.000", 0},      // the evaluator knows no symbol values
        {kAddRebar, 2, "35d+0.15", "4", "2.42", 2.42f},  // (35 x 0.013 + 0.15) x 4
        {kAddRebar, 3, "10d", "3", "0.48", 0.48f},       // 10 x 0.016 x 3
        {kAddRebar, 1, "2.5", "2", "5.00", 5},
    };
    m.LstKind = kLstFooting;
    for (const auto& c : cases) {
        AddPartLine& l = Line(c.grid, 4);
        l.Kind = c.dia;
        l.Formula.text = c.formula;
        l.Multiplier.text = c.times;
        l.Result = 99;
        EXPECT_EQ(EvalAddLine(m, c.grid, 4), c.shown) << c.formula << " x " << c.times;
        EXPECT_FLOAT_EQ(l.Result, c.stored) << c.formula << " x " << c.times;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LstAddFormulaTest, ResultsAboveTheLimitAreKeptAfterTheMessage) {
    m.LstKind = kLstWall;
    auto& l = m.Work.Wall.AddPart.Concrete[9];
    l.Formula.text = "10000";
    l.Multiplier.text = "1000";
    EXPECT_EQ(EvalAddLine(m, kAddConcrete, 9), "10000000.000");
    EXPECT_EQ(l.Result, 1e7f);
    EXPECT_EQ(messages.LastText(), kAddTooLarge);
    l.Multiplier.text = "999";
    messages.shown.clear();
    EvalAddLine(m, kAddConcrete, 9);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LstAddFormulaTest, ADivisionByZeroReadFromAFileDoesNotThrow) {
    m.LstKind = kLstFooting;
    Line(kAddRebar, 0).Formula.text = "1/(1d)";  // a bar name without digits: d is 0
    Line(kAddRebar, 0).Multiplier.text = "1";
    Defaults().MxRangeData.DiaNames[4] = "X";
    Line(kAddRebar, 0).Kind = 4;
    EXPECT_EQ(AddLineDiameter(m, 0), 0);
    EXPECT_NO_THROW(EXPECT_EQ(EvalAddLine(m, kAddRebar, 0), "0.00"));
}

TEST_F(LstAddFormulaTest, LineDiameterFromTheBarName) {
    m.LstKind = kLstGirder;
    Defaults().MxRangeData.DiaNames[5] = "SD29";
    const std::pair<int32_t, int32_t> cases[] = {{2, 13}, {3, 16}, {5, 29}, {0, 0}, {101, 0}};
    for (const auto& [index, mm] : cases) {
        m.Work.Girder.AddPart.Rebar[7].Kind = index;
        EXPECT_EQ(AddLineDiameter(m, 7), mm) << index;
    }
}

TEST_F(LstAddFormulaTest, ShowsTheLines) {
    m.LstKind = kLstFooting;
    Line(kAddConcrete, 0).Kind = 0;
    Line(kAddFormwork, 0).Kind = 2;
    Line(kAddRebar, 0).Kind = 2;
    Line(kAddRebar, 0).Formula.text = "35d+0.15";
    Line(kAddRebar, 0).Multiplier.text = "4";
    Line(kAddRebar, 0).Memo.text = "定着";
    const auto grids = ShowAddPart(m);
    EXPECT_EQ(grids[0][0].Kind, "*");
    EXPECT_EQ(grids[1][0].Kind, "2");
    EXPECT_EQ(grids[2][0], (AddLineCells{"D13", "35d+0.15", "4", "2.42", "定着"}));
    EXPECT_EQ(grids[2][1].Kind, "D");
    EXPECT_FLOAT_EQ(Line(kAddRebar, 0).Result, 2.42f);
    m.LstKind = kLstVoidSlab;  // no additional part of its own here
    EXPECT_EQ(ShowAddLine(m, kAddConcrete, 0), AddLineCells{});
}

TEST(LstAddFormulaLook, EditMode) {
    const AddEditModeLook on = ShowAddEditMode(1), off = ShowAddEditMode(0);
    EXPECT_STREQ(on.Caption, "追加部編集モード");
    EXPECT_TRUE(on.Red && on.YellowFixedCells);
    EXPECT_EQ(on.NoteWidth, 104);
    EXPECT_STREQ(off.Caption, "通常モード[ESC]切替");
    EXPECT_FALSE(off.Red || off.YellowFixedCells);
    EXPECT_EQ(off.NoteWidth, 0);
}

TEST(LstAddFormulaMove, NextCells) {
    constexpr auto kCell = AddFocus::Cell;
    struct Case {
        int32_t col, row, dir, grid;
        bool memo;
        AddTarget want;
    } const cases[] = {
        {1, 1, kNavEnter, 1, false, {kCell, 1, 2, 1}},
        {3, 1, kNavEnter, 1, false, {kCell, 1, 1, 2}},
        {3, 10, kNavEnter, 1, false, {AddFocus::Grid, 2, 0, 0}},
        {3, 10, kNavEnter, 2, false, {AddFocus::Grid, 3, 0, 0}},
        {3, 10, kNavEnter, 3, false, {AddFocus::RegisterButton, 0, 0, 0}},
        {3, 1, kNavEnter, 1, true, {kCell, 1, 5, 1}},  // the result column is passed
        {3, 10, kNavEnter, 1, true, {kCell, 1, 5, 10}},
        {5, 10, kNavEnter, 1, true, {AddFocus::Grid, 2, 0, 0}},
        {2, 1, kNavUp, 1, false, {kCell, 1, 2, 1}},
        {2, 10, kNavDown, 3, false, {kCell, 3, 2, 10}},
        {2, 4, kNavDown, 3, false, {kCell, 3, 2, 5}},
        {1, 4, kNavLeft, 2, true, {kCell, 2, 5, 4}},
        {5, 4, kNavLeft, 2, true, {kCell, 2, 3, 4}},
        {3, 4, kNavRight, 2, true, {kCell, 2, 5, 4}},
        {3, 4, kNavRight, 2, false, {kCell, 2, 1, 4}},
        {1, 4, kNavLeft, 2, false, {kCell, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveAddEditor(c.col, c.row, c.dir, c.grid, c.memo), c.want)
            << c.col << "," << c.row << " dir " << c.dir << " grid " << c.grid << (c.memo ? " memo" : "");
}

TEST(LstAddFormulaMove, EditorSelection) {
    EXPECT_EQ(OpenAddEditor("D13", 1, kAddRebar), (TextSelection{1, 2}));
    EXPECT_EQ(OpenAddEditor("D", 1, kAddRebar), (TextSelection{1, 0}));
    EXPECT_EQ(OpenAddEditor("35d", 2, kAddRebar), (TextSelection{3, 0}));
    EXPECT_EQ(OpenAddEditor("定着", 5, kAddConcrete), (TextSelection{2, 0}));
}

TEST_F(LstAddFormulaTest, EnterOnTheKindCells) {
    struct Case {
        int32_t grid;
        const char* text;
        int32_t kind;
    } const cases[] = {
        {kAddConcrete, "2", 2}, {kAddConcrete, "3", 0},  // as many as the box has items: "*"
        {kAddConcrete, "0", 0}, {kAddConcrete, "-1", 0}, {kAddConcrete, "", 0},  {kAddConcrete, "*", 0},
        {kAddFormwork, "3", 3}, {kAddFormwork, "4", 0},  {kAddFormwork, "1", 1},
    };
    m.LstKind = kLstFooting;
    for (const auto& c : cases) {
        Line(c.grid, 1).Kind = 7;
        EXPECT_EQ(Key(AddKey::Enter, c.grid, 1, 2, c.text),
                  (AddKeyResult{AddTarget{AddFocus::Cell, c.grid, 2, 2}, false}));
        EXPECT_EQ(Line(c.grid, 1).Kind, c.kind) << c.grid << " " << c.text;
    }
    EXPECT_TRUE(messages.shown.empty());
    Line(kAddConcrete, 1).Kind = 2;
    EXPECT_EQ(Key(AddKey::Enter, kAddConcrete, 1, 2, "x"), AddKeyResult{});  // no number: stays
    EXPECT_EQ(messages.LastText(), kReenterMessage);
    EXPECT_EQ(Line(kAddConcrete, 1).Kind, 2);
}

TEST_F(LstAddFormulaTest, EnterOnTheFormulaCells) {
    m.LstKind = kLstFooting;
    // Refused: the message, nothing stored, the editor stays.
    EXPECT_EQ(Key(AddKey::Enter, kAddConcrete, 2, 1, "35d"), AddKeyResult{});
    EXPECT_EQ(messages.LastText(), kAddBadCharacter);
    EXPECT_EQ(Line(kAddConcrete, 0).Formula.text, "");
    EXPECT_EQ(Key(AddKey::Enter, kAddRebar, 2, 1, "35d+0.15"), AddKeyResult{});
    EXPECT_EQ(messages.LastText(), kAddNoDiameter);
    EXPECT_EQ(Line(kAddRebar, 0).Formula.text, "");

    // The diameter is read by the bar reader; then the formula and the count are taken.
    EXPECT_EQ(Key(AddKey::Enter, kAddRebar, 1, 1, "16"),
              (AddKeyResult{AddTarget{AddFocus::Cell, 3, 2, 1}, false}));
    EXPECT_EQ(Line(kAddRebar, 0).Kind, 3);
    EXPECT_EQ(Key(AddKey::Enter, kAddRebar, 2, 1, "10d"),
              (AddKeyResult{AddTarget{AddFocus::Cell, 3, 3, 1}, false}));
    EXPECT_EQ(Key(AddKey::Enter, kAddRebar, 3, 1, "3"),
              (AddKeyResult{AddTarget{AddFocus::Cell, 3, 1, 2}, false}));
    EXPECT_EQ(Line(kAddRebar, 0).Formula.text, "10d");
    EXPECT_EQ(Line(kAddRebar, 0).Multiplier.text, "3");
    EXPECT_FLOAT_EQ(Line(kAddRebar, 0).Result, 0.48f);

    // Texts are cut to their fields; the last cell goes on to the next grid.
    ctx.MemoShown[0] = true;
    EXPECT_EQ(Key(AddKey::Enter, kAddConcrete, 3, 10, "1234567890123456"),
              (AddKeyResult{AddTarget{AddFocus::Cell, 1, 5, 10}, false}));
    EXPECT_EQ(Line(kAddConcrete, 9).Multiplier.text, "123456789012345");
    EXPECT_EQ(Key(AddKey::Enter, kAddConcrete, 5, 10, "あいうえおかきくけ"),
              (AddKeyResult{AddTarget{AddFocus::Grid, 2, 0, 0}, false}));
    EXPECT_EQ(Line(kAddConcrete, 9).Memo.text, "あいうえおか");
}

TEST_F(LstAddFormulaTest, ShiftDeleteEmptiesOneLine) {
    m.LstKind = kLstFooting;
    for (int32_t i : {2, 3}) {
        Line(kAddConcrete, i).Kind = 1;
        Line(kAddConcrete, i).Formula.text = "0.5";
        Line(kAddConcrete, i).Multiplier.text = "2";
        Line(kAddConcrete, i).Memo.text = "m";
        Line(kAddConcrete, i).Result = 1;
    }
    EXPECT_EQ(Key(AddKey::ShiftDelete, kAddConcrete, 2, 3, "0.5"), (AddKeyResult{std::nullopt, true}));
    EXPECT_EQ(ShowAddLine(m, kAddConcrete, 2), (AddLineCells{"*", "", "", "0.000", ""}));
    EXPECT_EQ(Line(kAddConcrete, 2).Result, 0);
    EXPECT_EQ(ShowAddLine(m, kAddConcrete, 3), (AddLineCells{"1", "0.5", "2", "1.000", "m"}));
}

TEST_F(LstAddFormulaTest, ArrowsMoveWithoutStoring) {
    m.LstKind = kLstFooting;
    EXPECT_EQ(AddEditKey(m, ctx, AddKey::Left, kAddConcrete, 2, 3, "12", false, true), AddKeyResult{});
    EXPECT_EQ(AddEditKey(m, ctx, AddKey::Left, kAddConcrete, 2, 3, "12", true, false),
              (AddKeyResult{AddTarget{AddFocus::Cell, 1, 1, 3}, false}));
    EXPECT_EQ(AddEditKey(m, ctx, AddKey::Right, kAddConcrete, 2, 3, "12", true, false), AddKeyResult{});
    EXPECT_EQ(AddEditKey(m, ctx, AddKey::Up, kAddConcrete, 2, 3, "12", false, false),
              (AddKeyResult{AddTarget{AddFocus::Cell, 1, 2, 2}, false}));
    EXPECT_EQ(Key(AddKey::Other, kAddConcrete, 2, 3, "12"), AddKeyResult{});
    EXPECT_EQ(Line(kAddConcrete, 2).Formula.text, "");
}

}  // namespace
}  // namespace tesk
