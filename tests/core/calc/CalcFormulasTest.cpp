#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/calc/CalcFormulas.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

void Line(AddPartLine& l, const char* formula, const char* times, int32_t kind, const char* memo) {
    l.Formula.text = formula;
    l.Multiplier.text = times;
    l.Kind = kind;
    l.Memo.text = memo;
}

// A footing 2 x 3 with a base height of 0.5, two pieces.
class CalcAddAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w_.CalcType = kMemberFooting;
        w_.Member.FootingA = 2;
        w_.Member.FootingB = 3;
        w_.Member.FootingBaseHeight = 0.5f;
        w_.Member.MemberPieces = 2;
    }
    std::unique_ptr<CalcWork> work_ = std::make_unique<CalcWork>();
    CalcWork& w_ = *work_;
    std::unique_ptr<MemoBlock> memo_ = std::make_unique<MemoBlock>();
};

TEST_F(CalcAddAreaTest, ConcreteAndFormworkRows) {
    Line(w_.Setup.AddPart.Concrete[0], "A*B*C", "2", 3, "追加");
    Line(w_.Setup.AddPart.Concrete[1], "A", "1.5", 0, "");
    Line(w_.Setup.AddPart.Concrete[2], "", "2", 4, "空");
    Line(w_.Setup.AddPart.Concrete[3], "A/0", "1", 0, "");
    Line(w_.Setup.AddPart.Formwork[9], "2A+(B-1)", "1", 5, "型");
    CalcAddConFormulas(w_, *memo_);
    CalcAddKataFormulas(w_, *memo_);

    struct Row {
        const MemoPart& part;
        std::size_t k;
        const char *formula, *count, *value;
        int32_t type;
        const char* name;
    };
    const Row rows[] = {
        {memo_->Concrete, 0, "(2.00*3.00*0.50)*2", "=6.00*2", "12.00", 3, "追加"},
        {memo_->Concrete, 1, "(2.00)*1.500", "=3.00*2", "6.00", 0, ""},
        {memo_->Concrete, 2, "", "", "", 0, ""},  // no formula, no row
        {memo_->Concrete, 3, "(2.00/0)*1", "=0.00*2", "0.00", 0, ""},
        {memo_->Formwork, 9, "(2*2.00+(3.00-1))*1", "=6.00*2", "12.00", 5, "型"},
        {memo_->Formwork, 0, "", "", "", 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.formula);
        EXPECT_EQ(r.part.RowFormulas[r.k].Text(), r.formula);
        EXPECT_EQ(r.part.RowCounts[r.k].Text(), r.count);
        EXPECT_EQ(r.part.RowValues[r.k].Text(), r.value);
        EXPECT_EQ(r.part.RowTypes[r.k], r.type);
        EXPECT_EQ(r.part.RowNames[r.k].Text(), r.name);
    }
}

// A column 3 m high, one piece; bars D22 (row 5, grade SD345, longest stock 3.5 m). The rule's
// grade column 1 is SD345 with the lap 40d.
class CalcAddIronTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        Defaults().BarGradeNames[5] = "SD345";
        w_.CalcType = kMemberColumn;
        w_.Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::Column);
        w_.Setup.SpecGrade[1] = "SD345";
        w_.Member.ColumnHeight = 3;
        w_.Member.MemberPieces = 1;
        w_.Setup.GasFromRow[1] = 7;
        w_.Setup.LapText[1] = "40d";
    }
    void Flag(std::size_t byte) { Defaults().MxRangeData.JointFlags[byte] = 1; }

    std::unique_ptr<CalcWork> work_ = std::make_unique<CalcWork>();
    CalcWork& w_ = *work_;
    std::unique_ptr<MemoBlock> memo_ = std::make_unique<MemoBlock>();
    test::ScriptedMessages msgs_;
};

struct IronRow {
    const char *formula, *count, *value, *weld;
};

void ExpectIron(const MemoBlock& m, std::size_t k, const IronRow& r) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.AddedFormulas[k].Text(), r.formula);
    EXPECT_EQ(m.AddedCounts[k].Text(), r.count);
    EXPECT_EQ(m.AddedValues[k].Text(), r.value);
    EXPECT_EQ(m.AddedWelds[k].Text(), r.weld);
}

TEST_F(CalcAddIronTest, AFormulaWithLGetsLapsOnlyWithTheLSwitch) {
    Line(w_.Setup.AddPart.Rebar[0], "40d+L", "4", 5, "差筋");
    Flag(0);  // cbColumnJotL
    CalcAddIronFormulas(w_, *memo_);
    // 3.88 m over 3.5 m stock: one lap of 40d.
    ExpectIron(*memo_, 0, {"0.88+3.00+0.88*1", "=4.76*4*1", "19.04", ""});
    EXPECT_EQ(memo_->AddedDias[0].Text(), "D22");
    EXPECT_EQ(memo_->AddedNames[0].Text(), "差筋");
    EXPECT_EQ(w_.Setup.KikakuNo, 1);

    Defaults().MxRangeData.JointFlags.fill(0);
    Flag(9);  // cbColumnJot: plain formulas only
    CalcAddIronFormulas(w_, *memo_);
    ExpectIron(*memo_, 0, {"0.88+3.00", "=3.88*4*1", "15.52", ""});
    EXPECT_TRUE(msgs_.shown.empty());
}

TEST_F(CalcAddIronTest, AWeldedBarCountsWeldsInsteadOfLaps) {
    Line(w_.Setup.AddPart.Rebar[2], "4", "3", 5, "");
    w_.Setup.GasFromRow[1] = 5;  // D22 and up are welded
    w_.Member.MemberPieces = 2;
    Flag(9);
    CalcAddIronFormulas(w_, *memo_);
    ExpectIron(*memo_, 2, {"4", "=4.00*3*2", "24.00", "6.00"});
}

TEST_F(CalcAddIronTest, CountsFromSizesAreWholeBars) {
    w_.Member.SizeX = 0.6f;
    Line(w_.Setup.AddPart.Rebar[0], "1", "10/3", 5, "");
    Line(w_.Setup.AddPart.Rebar[1], "1", "3.5", 5, "");
    Line(w_.Setup.AddPart.Rebar[2], "1", "A/0.25", 5, "");  // 2.4 bars: 3
    Line(w_.Setup.AddPart.Rebar[3], "1", "4", 0, "");       // no diameter, no row
    Line(w_.Setup.AddPart.Rebar[4], "", "4", 5, "");
    CalcAddIronFormulas(w_, *memo_);
    ExpectIron(*memo_, 0, {"1", "=1.00*4*1", "4.00", ""});
    ExpectIron(*memo_, 1, {"1", "=1.00*3.500*1", "3.50", ""});
    ExpectIron(*memo_, 2, {"1", "=1.00*3*1", "3.00", ""});
    ExpectIron(*memo_, 3, {"", "", "", ""});
    ExpectIron(*memo_, 4, {"", "", "", ""});
}

TEST_F(CalcAddIronTest, TokensWithLargerOrSmaller) {
    w_.CalcType = kMemberFooting;
    w_.Member.FootingBaseHeight = 0.5f;
    struct Case {
        const char *token, *expanded;
    };
    const Case cases[] = {{"h&0.2", "0.50"},        {"h#0.2", "0.20"}, {"2h&0.2", "1.00"},
                          {"0.1&0.2#0.15", "0.15"}, {"1.5m", "1.5"},   {"40d", "0.88"}};
    for (const Case& c : cases) EXPECT_EQ(ExpandMinMaxToken(w_, c.token, 22), c.expanded) << c.token;
    EXPECT_EQ(ExpandIronFormula(w_, "h&0.2+2*A", 22), "0.50+2*0.00");
}

TEST_F(CalcAddIronTest, AnUnknownSymbolIsAskedAbout) {
    Line(w_.Setup.AddPart.Rebar[0], "L2+1", "1", 5, "");
    msgs_.Answer({MsgResult::Cancel});
    CalcAddIronFormulas(w_, *memo_);
    ASSERT_EQ(msgs_.shown.size(), 1u);
    EXPECT_EQ(msgs_.LastText(),
              "柱リスト部追加式(鉄筋)でL2が使用されていますが、\r指定された仕様の係数に登録されていません"
              "\rこのまま計算を続けますか？");
    EXPECT_EQ(AppState().CalcCancel, 1);
    // Going on, the unknown L2 is read as L times 2.
    EXPECT_EQ(memo_->AddedFormulas[0].Text(), "3.00*2+1");
    EXPECT_EQ(memo_->AddedValues[0].Text(), "7.00");

    CheckUnresolvedLetters(w_, "l2");  // cancelled: no more questions
    AppState().CalcCancel = 0;
    CheckUnresolvedLetters(w_, "L");
    CheckUnresolvedLetters(w_, "0.88");
    EXPECT_EQ(msgs_.shown.size(), 1u);
}

}  // namespace
}  // namespace tesk
