#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/calc/CalcLength.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Bar rows D10 .. D29 (rows 1..7), rows 1..7 of grade SD345 but row 7 of SD490; shiyo 2 (set
// 1) knows the symbol L1: 40d for 規格なし, 35d for SD345, nothing for SD390.
class CalcLengthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        for (std::size_t r = 1; r <= 7; ++r) Defaults().BarGradeNames[r] = "SD345";
        Defaults().BarGradeNames[7] = "SD490";
        shiyo_ = std::make_unique<ShiyoData>();
        ShiyoSymbolTable& t = shiyo_->Symbols[1];
        t.Symbols[3] = "L1";
        t.GradeRows[0] = kNoGradeName;
        t.GradeRows[1] = "SD345";
        t.Values[3][0] = "40d";
        t.Values[3][1] = "35d";
        w_.Shiyo = shiyo_.get();
        w_.Setup.ShiyoSet = 1;
        w_.Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::Column);
        w_.Setup.SpecGrade[1] = "SD345";
        w_.Setup.SpecGrade[2] = "SD390";
        w_.Setup.GroundBeamGrade[3] = "SD490";
    }

    std::unique_ptr<ShiyoData> shiyo_;
    std::unique_ptr<CalcWork> work_ = std::make_unique<CalcWork>();
    CalcWork& w_ = *work_;
    test::ScriptedMessages msgs_;
};

TEST_F(CalcLengthTest, LengthTextsOfEveryForm) {
    struct Case {
        const char* text;
        int32_t calcType;
        int32_t kikaku;
        float metres;
    };
    // Bar of 22 mm; footing h = 0.5, girder l = 6, column g = 0.6 (top side).
    const Case cases[] = {
        {"40d", kMemberFooting, 0, 0.88f},
        {"10D", kMemberFooting, 0, 0.22f},
        {"40d&0.5", kMemberFooting, 0, 0.88f},
        {"40d#0.5", kMemberFooting, 0, 0.5f},
        {"1.5m+40d", kMemberFooting, 0, 2.38f},
        {"L1", kMemberFooting, 0, 0.88f},  // 規格なし: 40d
        {"L1", kMemberFooting, 1, 0.77f},  // SD345: 35d
        {"L1+0.1", kMemberFooting, 1, 0.87f},
        {"2*h", kMemberFooting, 0, 1.0f},
        {"2h", kMemberFooting, 0, 1.0f},  // 2 times h, not 20.50
        {"H3", kMemberFooting, 0, 1.5f},
        {"L/2", kMemberGirder, 0, 3.0f},
        {"l/2+1", kMemberGirder, 0, 4.0f},
        {"g+40d", kMemberColumn, 0, 1.48f},
        // Split at "#" first, then at "&" inside each part.
        {"0.3&0.5#0.4", kMemberFooting, 0, 0.4f},
        {"0.6#0.2&0.5", kMemberFooting, 0, 0.5f},
        {"#0.5", kMemberFooting, 0, 0.0f},
        {"40d+(", kMemberFooting, 0, 0.0f},
        {"1/0", kMemberFooting, 0, 0.0f},
        {"", kMemberFooting, 0, 0.0f},
    };
    w_.Member.FootingBaseHeight = 0.5f;
    w_.Member.SpanL = 6;
    w_.Member.GirderDepthAbove = 0.6f;
    w_.Setup.BarSide = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w_.CalcType = c.calcType;
        w_.Setup.KikakuNo = c.kikaku;
        EXPECT_FLOAT_EQ(EvalLengthText(w_, c.text, 22), c.metres);
    }
    EXPECT_TRUE(msgs_.shown.empty());
}

TEST_F(CalcLengthTest, MarkersAreReplacedOnceAndCollected) {
    w_.CalcType = kMemberFooting;
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "N5+40d+N1", 22), 0.88f);
    EXPECT_EQ(w_.Member.HonsuMarkers, "N1N5");
    // A second N1 is left and spoils the text.
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "N1+N1", 22), 0.0f);
    EXPECT_EQ(w_.Member.HonsuMarkers, "N1");
    AppState().PlaceholderNoteOff = 555;
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "N2+1", 22), 1.0f);
    EXPECT_EQ(w_.Member.HonsuMarkers, "");
}

TEST_F(CalcLengthTest, SlabGIsSpentByItsFirstUse) {
    w_.CalcType = kMemberSlab;
    w_.Member.SlabA = 0.15f;
    w_.Setup.SlabLetterG = 0.2f;
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "g+g+h", 10), 0.35f);
    EXPECT_EQ(w_.Setup.SlabLetterG, 0.0f);
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "g+1", 10), 1.0f);
}

TEST_F(CalcLengthTest, ColumnAndWallGFollowTheBarSide) {
    struct Case {
        int32_t calcType, side;
        float metres;
    };
    const Case cases[] = {{kMemberColumn, 1, 0.6f}, {kMemberColumn, 2, 0.8f}, {kMemberBaseColumn, 2, 0.8f},
                          {kMemberWall, 1, 0.3f},   {kMemberWall, 2, 0.4f},   {kMemberWall, 0, 0.0f}};
    w_.Member.GirderDepthAbove = 0.6f;
    w_.Member.GirderDepthBelow = 0.8f;
    w_.Member.WallG1 = 0.3f;
    w_.Setup.WallG2 = 0.4f;
    for (const Case& c : cases) {
        w_.CalcType = c.calcType;
        w_.Setup.BarSide = c.side;
        EXPECT_FLOAT_EQ(EvalLengthText(w_, "g", 10), c.metres) << c.calcType << " " << c.side;
    }
}

TEST_F(CalcLengthTest, AMissingCoefficientIsAskedAboutUntilCancelled) {
    w_.CalcType = kMemberFooting;
    w_.Setup.KikakuNo = 2;  // SD390: no coefficient of L1
    msgs_.Answer({MsgResult::Yes});
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "L1+1", 22), 1.0f);
    ASSERT_EQ(msgs_.shown.size(), 1u);
    EXPECT_EQ(msgs_.LastText(),
              "L1がSD390の鉄筋に設定されていますが、\r仕様の係数登録がされていません。\r仕様2の係数登録を確認"
              "してください。"
              "\rこのまま計算を続けますか？");
    EXPECT_EQ(msgs_.shown[0].buttons, MsgButtons::YesCancel);
    EXPECT_EQ(AppState().CalcCancel, 0);

    msgs_.Answer({MsgResult::Cancel});
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "L1+1", 22), 1.0f);
    EXPECT_EQ(AppState().CalcCancel, 1);
    // Once cancelled, nothing more is asked and the symbol stays as it is.
    EXPECT_EQ(ExpandBarToken(w_, "L1", 22), "L1");
    EXPECT_EQ(msgs_.shown.size(), 2u);
}

TEST_F(CalcLengthTest, ASymbolThatNamesItselfStopsAfterAHundredPasses) {
    shiyo_->Symbols[1].Symbols[4] = "LL";
    shiyo_->Symbols[1].Values[4][0] = "LL+1";
    w_.CalcType = kMemberFooting;
    // "LL" and a hundred "+1"; the name left counts 0.
    EXPECT_FLOAT_EQ(EvalLengthText(w_, "LL", 22), 100.0f);
}

TEST_F(CalcLengthTest, TokensExpand) {
    w_.Setup.KikakuNo = 1;
    EXPECT_EQ(ExpandBarToken(w_, "L1", 22), "35d");  // expanded further by the next pass
    EXPECT_EQ(ExpandBarToken(w_, "40d", 22), "0.88");
    EXPECT_EQ(ExpandBarToken(w_, "d", 25), "0.03");  // one diameter, raised
    EXPECT_EQ(ExpandBarToken(w_, "0.5m", 22), "0.5");
    EXPECT_EQ(ExpandBarToken(w_, "h", 22), "h");
    EXPECT_EQ(ExpandBarToken(w_, "", 22), "");
    w_.Shiyo = nullptr;
    EXPECT_EQ(ExpandBarToken(w_, "L1", 22), "L1");
}

TEST_F(CalcLengthTest, MemberLettersOfAddedFormulas) {
    struct Case {
        int32_t calcType;
        const char* text;
        const char* expanded;
    };
    w_.Member.FootingA = 2;
    w_.Member.FootingB = 3;
    w_.Member.FootingBaseHeight = 0.5f;
    w_.Member.FootingSlopeHeight = 0.3f;
    w_.Member.SizeX = 0.6f;
    w_.Member.SizeY = 0.7f;
    w_.Member.ColumnHeight = 3;
    w_.Member.HoopSizeX = 0.5f;
    w_.Member.HoopSizeY = 0.55f;
    w_.Member.GirderDepthAbove = 0.6f;
    w_.Member.SpanL = 6;
    w_.Member.WallH = 2.8f;
    w_.Member.SlabA = 0.18f;
    w_.Member.SlabS = 4;
    w_.Member.SlabL = 5;
    const Case cases[] = {
        {kMemberFooting, "A*B*c", "2.00*3.00*0.50"},
        {kMemberFooting, "2A+b3", "2*2.00+3.00*3"},
        {kMemberFooting, "aA+(B)", "2.00*2.00+(3.00)"},
        {kMemberColumn, "A*b*L", "0.60*0.70*3.00"},
        {kMemberColumn, "C+G+E+f", "2.40+0.60+0.50+0.55"},
        {kMemberBaseColumn, "C+G", "3.00+3.80"},
        {kMemberGirder, "L*2", "6.00*2"},
        {kMemberSlab, "A*S*L", "0.18*4.00*5.00"},
        {kMemberWall, "W*H*a", "6.00*2.80*0.18"},
        {kMemberStair, "A*B", "A*B"},
    };
    for (const Case& c : cases) {
        w_.CalcType = c.calcType;
        EXPECT_EQ(SubstMemberLetters(w_, c.text), c.expanded) << c.text;
    }
}

TEST_F(CalcLengthTest, ParenthesesEvaluateInnermostFirst) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"(1+2)*(3-5)", -6.0f}, {"2-(3-5)", 4.0f}, {"-(0-2)", 2.0f}, {"((1+1)*3)/4", 1.5f},
        {"(1/0)+1", 1.0f},      {")1+(2", 0.0f},   {"1+", 0.0f},     {"", 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EvalParenFormula(w_, c.text), c.value) << c.text;
}

TEST_F(CalcLengthTest, DiametersOfRowsAndRowsOfNames) {
    Defaults().MxRangeData.DiaNames[8] = "SD";
    Defaults().MxRangeData.DiaNames[9] = " D13";
    EXPECT_EQ(DiameterOfRow(1), 10);
    EXPECT_EQ(DiameterOfRow(7), 29);
    EXPECT_EQ(DiameterOfRow(8), 0);
    EXPECT_EQ(DiameterOfRow(20), 0);
    EXPECT_EQ(DiameterOfRow(0), 0);
    EXPECT_EQ(DiameterOfRow(101), 0);
    EXPECT_EQ(DiameterOfRowOr100(20), 100);
    EXPECT_EQ(DiameterOfRowOr100(8), 100);
    EXPECT_EQ(DiameterOfRowOr100(2), 13);
    // A name with a point gives whole millimetres: D12.7 is 12, not 127.
    Defaults().MxRangeData.DiaNames[10] = "D12.7";
    EXPECT_EQ(DiameterOfRow(10), 12);
    EXPECT_EQ(DiameterOfRowOr100(10), 12);
    Defaults().MxRangeData.DiaNames[30] = "D22";
    EXPECT_EQ(DiameterRowOfName("D22"), 30);  // the last row of the name
    EXPECT_EQ(DiameterRowOfName("D13"), 2);
    EXPECT_EQ(DiameterRowOfName("D51"), 0);
}

TEST_F(CalcLengthTest, GradeColumnsAndTheQuestionForAnUnknownGrade) {
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 5), 1);
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::GroundBeam), 7), 3);
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 20), 0);  // no grade: no question
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 0), 0);
    EXPECT_TRUE(msgs_.shown.empty());

    msgs_.Answer({MsgResult::Yes});
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 7), 0);
    ASSERT_EQ(msgs_.shown.size(), 1u);
    EXPECT_EQ(msgs_.LastText(),
              "SD490がD29で入力されていますが,仕様にデータがありません。\r"
              "仕様に規格登録されていない鉄筋は、「規格なし]の仕様で計算してもよろしいですか？");
    EXPECT_EQ(AppState().NoKikakuAgreed, 1);
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 7), 0);
    EXPECT_EQ(msgs_.shown.size(), 1u);

    AppState().NoKikakuAgreed = 0;
    msgs_.Answer({MsgResult::Cancel});
    EXPECT_EQ(GetKikakuNo(w_, static_cast<int32_t>(ShiyoPage::Column), 7), 0);
    EXPECT_EQ(AppState().CalcCancel, 1);
    EXPECT_EQ(AppState().NoKikakuAgreed, 0);
}

}  // namespace
}  // namespace tesk
