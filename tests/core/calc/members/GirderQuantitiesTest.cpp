#include <gtest/gtest.h>

#include <string>

#include "core/calc/CalcFrame.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/GirderQuantities.h"
#include "support/GirderFloorFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr float kTol = 1e-4f;

// A girder G1 of 0.40 x 0.80 with a clear length of 6.00 m between columns, one piece, every
// list flag on; its start end can be put on a footing F1 with a stretch of 0.50 m over it.
class GirderQuantitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.CalcFloor = 1;
        w.CalcType = kMemberGirder;
        m.MemberName = "G1";
        m.MemberPieces = 1;
        m.SpanL = 6;
        m.GirderA = m.WidthStart = m.WidthEnd = 0.4f;
        m.GirderB = m.DepthStart = m.DepthEnd = 0.8f;
        m.ListFlags = {1, 1, 1};
        m.StartNodeKind = m.EndNodeKind = 2;
        m.StartNodeName = m.EndNodeName = "C1";
        for (FootingJointRule& r : menu.Shiyo.Joints) r.Limit3 = 1.0f;
        menu.Cond.PanelMinus = 1;
        menu.Plans->Floors[1].PlanSpans.resize(1);
    }
    // The start on F1: girder bottom b, top b + 0.80, the footing's vertical top f and slope s.
    void StartOnFooting(float b, float f, float s, float over = 0.5f) {
        m.StartNodeKind = 1;
        m.StartNodeName = "F1";
        m.StartOverFootingLength = over;
        m.BottomLevelStart = b;
        m.TopLevelStart = b + 0.8f;
        m.StartNodeTopLevel = f;
        m.StartFootingUpper = s;
        m.StartFootingCode = 3;
    }
    void Compute() {
        InitMemoWork(w);
        CalcGirderConcrete(menu);
        CalcGirderFormwork(menu);
    }
    // The formula, parts and value texts of the concrete and of the formwork row.
    struct Rows {
        std::string concrete, concreteParts, concreteValue, formwork, formworkParts, formworkValue;
    };
    void ExpectRows(const Rows& r) const {
        const MemoBlock& memo = w.MemoWork;
        EXPECT_EQ(memo.Concrete.Main.Formula.Text(), r.concrete);
        EXPECT_EQ(w.SubWork.ConcreteParts.Text(), r.concreteParts);
        EXPECT_EQ(memo.Concrete.Main.Value.Text(), r.concreteValue);
        EXPECT_EQ(memo.Formwork.Main.Formula.Text(), r.formwork);
        EXPECT_EQ(w.SubWork.FormworkParts.Text(), r.formworkParts);
        EXPECT_EQ(memo.Formwork.Main.Value.Text(), r.formworkValue);
    }

    test::ScriptedMessages messages;
    CalcMenuLifetime window{0};
    TCalcMenu& menu = CalcMenu();
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
};

TEST_F(GirderQuantitiesTest, PlainMemberIsBodySidesAndSoffit) {
    Compute();
    ExpectRows({"0.40*0.80*6.00", "0.40*0.80*6.00ABCD", "1.92", "0.80*2*6.00+6.00*0.40",
                "0.80*2*6.00ABC+6.00*0.40DEFG", "12.00"});
    EXPECT_EQ(w.MemoWork.Concrete.Main.Count.Text(), "=1.92*1");
    EXPECT_EQ(w.MemoWork.Formwork.Main.Count.Text(), "=12.00*1");
    EXPECT_NEAR(m.GirderConcreteVolume, 1.92f, kTol);
    EXPECT_EQ(m.StartFootingCase, 1);
    EXPECT_EQ(m.EndFootingCase, 1);
}

// A start haunch 1.00 long from 0.60 x 1.00 down to the centre; the end zone of 1.50 has the
// centre section and is no haunch. Sides of the haunch: sqrt(1 + 0.1^2) = 1.005 -> 1.01,
// soffit: sqrt(1 + 0.2^2) = 1.0198 -> 1.02 times the mean width 0.50.
TEST_F(GirderQuantitiesTest, HaunchZonesWithTheMeanSectionAndTheirSlopedFaces) {
    m.WidthStart = 0.6f;
    m.DepthStart = 1.0f;
    m.HaunchLengthStart = 1.0f;
    m.HaunchLengthEnd = 1.5f;
    Compute();
    ExpectRows({"0.40*0.80*5.00+0.50*0.90*1.00", "0.40*0.80*5.00A+0.50*0.90*1.00BCD", "2.05",
                "0.80*2*5.00+0.90*2*1.01+5.00*0.40+0.51", "0.80*2*5.00A+0.90*2*1.01BC+5.00*0.40D+0.51EFG",
                "12.33"});
    EXPECT_FLOAT_EQ(m.HaunchLengthStart, 1.0f);
    EXPECT_FLOAT_EQ(m.HaunchLengthEnd, 1.5f);
}

// W = 0.40, X = 0.50 at the start; the end at a column. Values worked out by the rule of each
// case, e.g. case 2: r = 0.30, S = 0.20: 0.4*0.3*0.5 + 0.4*0.2*0.5/2 = 0.08 added, formwork
// (0.3*0.5 + 0.2*0.5/2)*2 + 0.5*0.4 = 0.60 added, covered slope 0.4*sqrt(0.5^2 + 0.2^2).
TEST_F(GirderQuantitiesTest, FootingEndCases) {
    struct Case {
        const char* label;
        float b, f, s, limit;
        bool wall;
        int32_t footingCase;
        const char *concrete, *concreteDetail, *concreteValue;
        const char *formwork, *formworkDetail, *formworkValue, *twoPieces;
        float covered;
    };
    const Case cases[] = {
        {"2: bottom above the footing", 0, -0.5f, 0.2f, 1, false, 2, "0.40*0.80*6.00+0.08",
         "0.40*0.30*0.50c+0.40*0.20*0.50/2", "2.00", "0.80*2*6.00+6.00*0.40+0.60",
         "(0.30*0.50+0.20*0.50/2)*2c+(0.30+0.20)*0.40", "12.60", "25.20", 0.215407f},
        {"1: a wall on the end span", 0, -0.5f, 0.2f, 1, true, 1, "0.40*0.80*6.00", "", "1.92",
         "0.80*2*6.00+6.00*0.40", "", "12.00", "24.00", 0},
        {"3: gap deeper than the rule", 0, -0.5f, 0.2f, 0.4f, false, 3, "0.40*0.80*6.00", "", "1.92",
         "0.80*2*6.00+6.00*0.40", "", "12.00", "24.00", 0},
        {"4: footing top under the girder top", 0, 0.2f, 0.3f, 1, false, 4, "0.40*0.80*6.00-0.07",
         "-(0.40*0.50*0.50c-0.40*0.30*0.50/2)", "1.85", "0.80*2*6.00+6.00*0.40-0.35",
         "-((0.50*0.50-0.30*0.50/2)*2)", "11.65", "23.30", 0.08f + 0.233238f},
        {"5: flat footing above the girder top", 0, 1.0f, 0, 1, false, 5, "0.40*0.80*6.00-0.16",
         "-(0.40*0.80*0.50)", "1.76", "0.80*2*6.00+6.00*0.40-0.80", "-(0.80*0.50*2)", "11.20", "22.40", 0.4f},
        // A footing top 1.30 above the girder's: the covered face is W x (F - B) = 0.4 x 2.1, more
        // than the girder's end of 0.4 x 0.8, as the rule stands.
        {"5: flat footing far above the girder top", 0, 2.1f, 0, 1, false, 5, "0.40*0.80*6.00-0.16",
         "-(0.40*0.80*0.50)", "1.76", "0.80*2*6.00+6.00*0.40-0.80", "-(0.80*0.50*2)", "11.20", "22.40",
         0.84f},
        {"6: girder top on the slope", 0, 0.6f, 0.4f, 1, false, 6, "0.40*0.80*6.00-0.19",
         "-(0.40*1.00*0.50c-0.40*0.20*0.250/2)", "1.73", "0.80*2*6.00+6.00*0.40-0.95",
         "-((1.00*0.50-0.20*0.250/2)*2)", "11.05", "22.10", 0.24f + 0.256125f},
        {"7: bottom on the slope", 0.1f, 0, 0.4f, 1, false, 7, "0.40*0.80*6.00-0.02",
         "-(0.40*0.30*0.375/2c-0.40*0.10*0.125/2)", "1.90", "0.80*2*6.00+6.00*0.40-0.06",
         "-(0.30*0.375c-0.10*0.125-0.40*0.10)", "11.94", "23.88", 0.256125f},
        {"7 with a negative overlap", 0.3f, 0, 0.4f, 1, false, 7, "0.40*0.80*6.00+0.02",
         "-(0.40*0.10*0.125/2c-0.40*0.30*0.375/2)", "1.94", "0.80*2*6.00+6.00*0.40+0.22",
         "-(0.10*0.125c-0.30*0.375-0.40*0.30)", "12.22", "24.44", 0.256125f},
        // 0.003 above a flat top: r rounds to 0 and the end counts as an overlap of nothing.
        {"7 on a flat top", 0.003f, 0, 0, 1, false, 4, "0.40*0.80*6.00-0.00",
         "-(0.40*0.00*0.50c-0.40*0.00*0.50/2)", "1.92", "0.80*2*6.00+6.00*0.40-0.00", "-(0.00*0.50*2)",
         "12.00", "24.00", 0},
    };
    for (const Case& k : cases)
        for (const int32_t pieces : {1, 2}) {
            SCOPED_TRACE(std::string(k.label) + ", pieces " + std::to_string(pieces));
            SetUp();
            m.MemberPieces = pieces;
            for (FootingJointRule& r : menu.Shiyo.Joints) r.Limit3 = k.limit;
            menu.Plans->Floors[1].PlanSpans[0].Span.WallName.Set(k.wall ? "W1" : "");
            w.GirderFootingDeduction = {};
            StartOnFooting(k.b, k.f, k.s);
            Compute();
            EXPECT_EQ(m.StartFootingCase, k.footingCase);
            EXPECT_EQ(m.EndFootingCase, 1);
            // The concrete value is that of one piece, the formwork that of all.
            ExpectRows({k.concrete, std::string("0.40*0.80*6.00ABC") + k.concreteDetail + "D",
                        k.concreteValue, k.formwork,
                        std::string("0.80*2*6.00ABC+6.00*0.40DEF") + k.formworkDetail + "G",
                        pieces == 1 ? k.formworkValue : k.twoPieces});
            EXPECT_EQ(w.MemoWork.Concrete.Main.Count.Text(),
                      "=" + std::string(k.concreteValue) + "*" + std::to_string(pieces));
            EXPECT_NEAR(w.GirderFootingDeduction[3], k.covered, kTol);
        }
}

// The same footing at the end end is corrected with the end's fields.
TEST_F(GirderQuantitiesTest, FootingAtTheEndEnd) {
    m.EndNodeKind = 1;
    m.EndNodeName = "F2";
    m.EndOverFootingLength = 0.5f;
    m.BottomLevelEnd = 0;
    m.TopLevelEnd = 0.8f;
    m.EndNodeTopLevel = 1.0f;
    m.EndFootingCode = 5;
    Compute();
    EXPECT_EQ(m.StartFootingCase, 1);
    EXPECT_EQ(m.EndFootingCase, 5);
    EXPECT_EQ(w.MemoWork.Concrete.Main.Formula.Text(), "0.40*0.80*6.00-0.16");
    EXPECT_EQ(w.SubWork.ConcreteParts.Text(), "0.40*0.80*6.00ABCD-(0.40*0.80*0.50)");
    EXPECT_NEAR(w.GirderFootingDeduction[5], 0.4f, kTol);
}

// A flat footing (case 5) at the start and a steep one under a gap (case 2) at the end, both
// of code 3: 0.4*1.0 at the start, 0.4*sqrt(0.3^2 + 0.2^2) = 0.144222 at the end.
TEST_F(GirderQuantitiesTest, SteepCaseTwoAtTheEndEndAddsItsSlopedFace) {
    StartOnFooting(0, 1.0f, 0);
    m.EndNodeKind = 1;
    m.EndNodeName = "F2";
    m.EndOverFootingLength = 0.3f;
    m.BottomLevelEnd = 0;
    m.TopLevelEnd = 0.8f;
    m.EndNodeTopLevel = -0.3f;
    m.EndFootingUpper = 0.2f;
    m.EndFootingCode = 3;
    Compute();
    EXPECT_EQ(m.StartFootingCase, 5);
    EXPECT_EQ(m.EndFootingCase, 2);
    // End: r = 0.10, q = (0.1*0.3 + 0.2*0.3/2)*2 + 0.3*0.4 = 0.24.
    EXPECT_EQ(w.MemoWork.Formwork.Main.Formula.Text(), "0.80*2*6.00+6.00*0.40-0.80+0.24");
    EXPECT_NEAR(w.GirderFootingDeduction[3], 0.4f + 0.144222f, kTol);
}

TEST_F(GirderQuantitiesTest, EndsWithoutAFootingAreNotCorrected) {
    struct Case {
        const char* label;
        int32_t kind;
        const char* name;
        float over;
    };
    const Case cases[] = {{"column", 2, "F1", 0.5f},
                          {"strip node", 1, "DummyN", 0.5f},
                          {"unnamed", 1, "", 0.5f},
                          {"no stretch", 1, "F1", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        SetUp();
        w.GirderFootingDeduction = {};
        StartOnFooting(0, 1.0f, 0, k.over);
        m.StartNodeKind = k.kind;
        m.StartNodeName = k.name;
        Compute();
        EXPECT_EQ(m.StartFootingCase, 1);
        EXPECT_EQ(w.MemoWork.Concrete.Main.Value.Text(), "1.92");
        EXPECT_EQ(w.MemoWork.Formwork.Main.Value.Text(), "12.00");
        EXPECT_FLOAT_EQ(w.GirderFootingDeduction[3], 0);
    }
}

// Concrete flag off: no value and no volume (not the last member's), yet the case is set and
// the rounded width, stretch and slope height stay.
TEST_F(GirderQuantitiesTest, ConcreteFlagOffKeepsTheCaseAndTheRoundedEnd) {
    m.GirderConcreteVolume = 5;
    StartOnFooting(0, -0.5f, 0.203f, 0.503f);
    m.WidthStart = 0.404f;
    m.ListFlags[0] = 0;
    InitMemoWork(w);
    CalcGirderConcrete(menu);
    EXPECT_TRUE(w.MemoWork.Concrete.Main.Value.Empty());
    EXPECT_TRUE(w.SubWork.ConcreteParts.Empty());
    EXPECT_FLOAT_EQ(m.GirderConcreteVolume, 0);
    EXPECT_EQ(m.StartFootingCase, 2);
    EXPECT_NEAR(m.WidthStart, 0.40f, kTol);
    EXPECT_NEAR(m.StartOverFootingLength, 0.50f, kTol);
    EXPECT_NEAR(m.StartFootingUpper, 0.20f, kTol);
}

TEST_F(GirderQuantitiesTest, FormworkFlagOffAddsNoValueAndNoCoveredFace) {
    StartOnFooting(0, 1.0f, 0);
    m.ListFlags[1] = 0;
    Compute();
    EXPECT_TRUE(w.MemoWork.Formwork.Main.Value.Empty());
    EXPECT_FLOAT_EQ(w.GirderFootingDeduction[3], 0);
}

// Concrete counts one piece, formwork all of them; a wall girder's concrete all of them too,
// while its volume stays that of one piece.
TEST_F(GirderQuantitiesTest, TwoPieces) {
    for (const uint8_t wallGirder : {0, 1}) {
        SCOPED_TRACE(wallGirder);
        m.MemberPieces = 2;
        m.WallGirderPass = wallGirder;
        Compute();
        EXPECT_EQ(w.MemoWork.Concrete.Main.Count.Text(), "=1.92*2");
        EXPECT_EQ(w.MemoWork.Concrete.Main.Value.Text(), wallGirder ? "3.84" : "1.92");
        EXPECT_NEAR(m.GirderConcreteVolume, 1.92f, kTol);
        EXPECT_EQ(w.MemoWork.Formwork.Main.Count.Text(), "=12.00*2");
        EXPECT_EQ(w.MemoWork.Formwork.Main.Value.Text(), "24.00");
    }
}

// A start haunch widening to 0.60 over 1.00 m: sides 0.80*2*sqrt(1 + 0.1^2) -> 1.01, soffit
// 1.00 times the mean width 0.50 = 0.50; foundation girders have no soffit at all.
TEST_F(GirderQuantitiesTest, SoffitBySteepTopAndFoundationGirder) {
    struct Case {
        const char* name;
        float steep;
        uint8_t upKata;
        const char* formula;
        const char* value;
    };
    const Case cases[] = {
        {"G1", 6.5f, 1, "0.80*2*5.00+0.80*2*1.01+5.00*0.40+0.40*6.50+0.50", "14.72"},
        {"G1", 6.5f, 0, "0.80*2*5.00+0.80*2*1.01+5.00*0.40+0.50", "12.12"},
        {"FG1", 6.5f, 1, "0.80*2*5.00+0.80*2*1.01", "9.62"},
        {"fg1", 0, 0, "0.80*2*5.00+0.80*2*1.01", "9.62"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(k.upKata));
        SetUp();
        m.MemberName = k.name;
        m.SteepLength = k.steep;
        menu.Cond.UpKata = k.upKata;
        m.WidthStart = 0.6f;
        m.HaunchLengthStart = 1.0f;
        Compute();
        EXPECT_EQ(w.MemoWork.Formwork.Main.Formula.Text(), k.formula);
        EXPECT_EQ(w.MemoWork.Formwork.Main.Value.Text(), k.value);
    }
}

// Covered faces of W = 0.50 down F - B = 1.60, 2.00 and 2.40 m: 0.80, exactly 1.00 and 1.20 m2.
TEST_F(GirderQuantitiesTest, CoveredFacesByDeductionMode) {
    struct Case {
        int32_t mode;
        float depth;
        int32_t code;
        float added;
    };
    const Case cases[] = {{2, 1.6f, 3, 0},    {2, 2.0f, 3, 0},    {2, 2.4f, 3, 1.2f},
                          {1, 1.6f, 3, 0.8f}, {1, 2.0f, 3, 1.0f}, {1, 2.4f, 100, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.mode) + " " + std::to_string(k.depth));
        SetUp();
        w.GirderFootingDeduction = {};
        menu.Cond.PanelMinus = k.mode;
        StartOnFooting(0, k.depth, 0);
        m.WidthStart = 0.5f;
        m.StartFootingCode = k.code;
        Compute();
        float sum = 0;
        for (float v : w.GirderFootingDeduction) sum += v;
        EXPECT_NEAR(w.GirderFootingDeduction[3], k.added, kTol);
        EXPECT_NEAR(sum, k.added, kTol);
    }
}

MashiconRecord Thickening(float depth, float width, int32_t type, const char* length, float marker = 0) {
    MashiconRecord r;
    r.AddDepth = depth;
    r.AddWidth = width;
    r.ThickeningType = type;
    r.LengthText.text = length;
    r.EndMarker = marker;
    r.ConcreteOn = r.FormworkOn = 1;
    return r;
}

// Over-footing stretches of 0.50 at the start and 0.30 at the end; a depth thickening of 0.10
// whose length depends on its type, its end marker and the cases of the two ends.
TEST_F(GirderQuantitiesTest, OverpourLengthByTypeAndFootingCase) {
    struct Case {
        const char* label;
        int32_t type;
        const char* length;
        float marker;
        int32_t startCase, endCase;
        float startStep;  // girder top over the footing's vertical top at the start
        const char* len;
    };
    const Case cases[] = {
        {"type 2 whole member, start overlapping", 2, "L", 0, 4, 1, 0, "5.50"},
        {"type 2 whole member, gap at the start", 2, "L", 0, 3, 2, 0, "5.70"},
        {"type 1 lower-case l, no level step", 1, "l", 0, 5, 1, 0.005f, "6.00"},
        {"type 1 with a level step", 1, "L", 0, 5, 1, 0.2f, "5.50"},
        {"type 3 marked whole, both ends case 5", 3, "2", 55555, 5, 5, 0, "5.20"},
        {"type 3, start not case 5", 3, "L", 0, 4, 1, 0, "6.00"},
        {"type 2 at the start end in case 1", 2, "1.5", 11111, 1, 1, 0, "1.50"},
        {"type 5 at the end end in case 7", 5, "1.5", 22222, 1, 7, 0, "1.20"},
        {"type 0 keeps its formula", 0, "L/2", 55555, 5, 5, 0.2f, "3.00"},
        {"type 6 adjusts nothing", 6, "1.5", 11111, 5, 5, 0.2f, "1.50"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        SetUp();
        InitMemoWork(w);
        m.StartOverFootingLength = 0.5f;
        m.EndOverFootingLength = 0.3f;
        m.StartFootingCase = k.startCase;
        m.EndFootingCase = k.endCase;
        m.StartNodeTopLevel = 1.0f;
        m.TopLevelStart = 1.0f + k.startStep;
        m.EndNodeTopLevel = m.TopLevelEnd = 1.0f;
        menu.Composite->Thickenings[1] = {Thickening(0.1f, 0, k.type, k.length, k.marker)};
        w.Setup.SpanAddOnIndexes.fill(kSpanAddOnEnd);
        w.Setup.SpanAddOnIndexes[0] = 0;
        CalcOverpourConcrete(menu);
        EXPECT_EQ(w.MemoWork.Concrete.RowFormulas[10].Text(), std::string("0.100*0.40*") + k.len);
    }
}

// Thickening 0 has no size and thickening 1 no concrete: rows 10 and 11 stay empty in the
// concrete and row 12 holds the third. On a foundation girder the width has no formwork face.
TEST_F(GirderQuantitiesTest, OverpourRowsFollowThePositionOfTheirThickening) {
    m.MemberName = "FG1";
    MashiconRecord none = Thickening(0, 0, 1, "L");
    MashiconRecord noConcrete = Thickening(0.1f, 0, 1, "L");
    noConcrete.ConcreteOn = 0;
    MashiconRecord both = Thickening(0.1f, 0.2f, 3, "L");
    both.ConcreteKind = 3;
    both.FormworkKind = 2;
    MashiconRecord widthOnly = Thickening(0, 0.2f, 3, "L");
    menu.Composite->Thickenings[1] = {none, noConcrete, both, widthOnly};
    w.Setup.SpanAddOnIndexes.fill(kSpanAddOnEnd);
    for (int32_t i = 0; i < 4; ++i) w.Setup.SpanAddOnIndexes[static_cast<std::size_t>(i)] = i;
    m.MemberPieces = 2;
    InitMemoWork(w);
    CalcOverpourConcrete(menu);
    CalcOverpourFormwork(menu);
    const MemoPart& con = w.MemoWork.Concrete;
    const MemoPart& kata = w.MemoWork.Formwork;
    EXPECT_TRUE(con.RowFormulas[10].Empty());
    EXPECT_TRUE(con.RowFormulas[11].Empty());
    EXPECT_TRUE(kata.RowFormulas[10].Empty());
    EXPECT_EQ(kata.RowFormulas[11].Text(), "0.100*2*6.00");
    // (0.1 * 0.6 + 0.2 * 0.8) * 6 = 1.32 per piece.
    EXPECT_EQ(con.RowFormulas[12].Text(), "(0.100*0.60+0.200*0.80)*6.00");
    EXPECT_EQ(con.RowCounts[12].Text(), "=1.32*2");
    EXPECT_EQ(con.RowValues[12].Text(), "1.32");
    EXPECT_EQ(con.RowTypes[12], 3);
    EXPECT_EQ(con.RowNames[12].Text(), "打増部ｺﾝｸﾘｰﾄ");
    EXPECT_EQ(kata.RowFormulas[12].Text(), "0.100*2*6.00");
    EXPECT_EQ(kata.RowValues[12].Text(), "1.20");
    EXPECT_EQ(kata.RowTypes[12], 2);
    EXPECT_EQ(kata.RowNames[12].Text(), "打増部型枠");
    EXPECT_EQ(con.RowFormulas[13].Text(), "0.200*0.80*6.00");
    EXPECT_TRUE(kata.RowFormulas[13].Empty());
    EXPECT_TRUE(kata.RowValues[13].Empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Kind 100 is the last type; 150 is reported and counts as the girder's own. A length that
// does not parse is reported and is 0.
TEST_F(GirderQuantitiesTest, OverpourFormworkOfAGirderCountsTheWidthAndBadEntriesAreReported) {
    MashiconRecord last = Thickening(0.1f, 0.2f, 3, "L");
    last.FormworkKind = 100;
    MashiconRecord badKind = last;
    badKind.FormworkKind = 150;
    const MashiconRecord badLength = Thickening(0.1f, 0, 3, "2*(");
    menu.Composite->Thickenings[1] = {last, badKind, badLength};
    w.Setup.SpanAddOnIndexes.fill(kSpanAddOnEnd);
    for (int32_t i = 0; i < 3; ++i) w.Setup.SpanAddOnIndexes[static_cast<std::size_t>(i)] = i;
    InitMemoWork(w);
    CalcOverpourFormwork(menu);
    const MemoPart& kata = w.MemoWork.Formwork;
    EXPECT_EQ(kata.RowFormulas[10].Text(), "(0.100*2+0.200)*6.00");
    EXPECT_EQ(kata.RowValues[10].Text(), "2.40");
    EXPECT_EQ(kata.RowTypes[10], 100);
    EXPECT_EQ(kata.RowFormulas[11].Text(), "(0.100*2+0.200)*6.00");
    EXPECT_EQ(kata.RowTypes[11], 0);
    EXPECT_EQ(kata.RowFormulas[12].Text(), "0.100*2*0.00");
    EXPECT_EQ(kata.RowValues[12].Text(), "0.00");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find(kOverpourKindMessage), std::string::npos);
    EXPECT_NE(messages.shown[1].text.find(kMemberFormulaMessage), std::string::npos);
}

// The engine on one floor: G1 over 6 m between 0.6 m columns (clear 5.40) with a thickening on
// its span. 0.4*0.8*5.4 = 1.728 -> 1.73; 0.8*2*5.4 + 5.4*0.4 = 10.80; the thickening
// 0.1*0.4*5.4 = 0.216 -> 0.22 in concrete type 2 (kind 3) beside the girder's type 0, and
// 0.1*2*5.4 = 1.08 of formwork in the girder's type 0.
TEST(GirderQuantitiesFloorTest, TheEngineClosesMembersWithTheirQuantities) {
    test::GirderEngineWindow run;
    test::AddGirderLine(run.menu, {0.0f, 6.0f}, {"G1"});
    MashiconRecord r = Thickening(0.1f, 0, 1, "L");
    r.ConcreteKind = 3;
    run.menu.Composite->Thickenings[1] = {r};
    // Left by the floor before: this floor covers no footing.
    run.menu.Work->GirderFootingDeduction[3] = 0.5f;
    run.Run();

    const CalcWork& w = *run.menu.Work;
    ASSERT_EQ(w.MemoList.size(), 1u);
    const MemoBlock& memo = w.MemoList[0];
    EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "0.40*0.80*5.40");
    EXPECT_EQ(memo.Concrete.Main.Value.Text(), "1.73");
    EXPECT_EQ(memo.Formwork.Main.Value.Text(), "10.80");
    EXPECT_EQ(memo.Concrete.RowFormulas[10].Text(), "0.100*0.40*5.40");
    EXPECT_EQ(memo.Concrete.RowTypes[10], 2);
    ASSERT_EQ(w.TotalList.size(), 1u);
    EXPECT_EQ(w.TotalList[0].Q.Concrete[0].Text(), "1.73");
    EXPECT_EQ(w.TotalList[0].Q.Concrete[2].Text(), "0.22");
    EXPECT_EQ(memo.Formwork.RowFormulas[10].Text(), "0.100*2*5.40");
    EXPECT_EQ(w.TotalList[0].Q.Formwork[0].Text(), "11.88");
    EXPECT_FLOAT_EQ(w.GirderFootingDeduction[3], 0);
    EXPECT_TRUE(run.messages.shown.empty());
}

// FG1 (0.40 x 0.80, top 0) from a 2.00 m footing F1 (base -1.00, upright height 0.50, flat) to
// a column C1 6 m away, with the 0.60 m base column C1 above both nodes: the clear length runs
// from the face of the column above F1 (0.30) to the far column (5.70), 5.40, and
// 1.00 - 0.30 = 0.70 lies over F1. Case 4 at the start: r = -0.8 - (-0.5) = -0.30,
// 0.3*0.4*0.7 = 0.084 off the concrete, 0.3*0.7*2 = 0.42 off the formwork (no soffit), and the
// covered face 0.4*0.3 = 0.12 in F1's formwork type 4.
TEST(GirderQuantitiesFloorTest, AFoundationGirderFromAFooting) {
    test::GirderEngineWindow run;
    test::AddGirderLine(run.menu, {0.0f, 6.0f}, {"FG1"});
    run.menu.FloorCount = 2;
    CalcFloorPlan& plan = run.menu.Plans->Floors[1];
    plan.PlanPoints[0].Name.Set("F1");
    run.menu.Plans->Floors[2].PlanPoints = plan.PlanPoints;
    run.menu.Plans->Floors[2].PlanPoints[0].Name.Set("C1");
    test::AddFootingUnderBaseColumn(run.menu);
    run.menu.Cond.PanelMinus = 1;
    run.Run();

    const CalcWork& w = *run.menu.Work;
    ASSERT_EQ(w.MemoList.size(), 1u);
    const MemoBlock& memo = w.MemoList[0];
    EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "0.40*0.80*5.40-0.08");
    EXPECT_EQ(memo.Concrete.Main.Value.Text(), "1.65");
    EXPECT_EQ(memo.Formwork.Main.Formula.Text(), "0.80*2*5.40-0.42");
    EXPECT_EQ(memo.Formwork.Main.Value.Text(), "8.22");
    EXPECT_EQ(w.SubList[0].ConcreteParts.Text(), "0.40*0.80*5.40ABC-(0.40*0.30*0.70c-0.40*0.00*0.70/2)D");
    EXPECT_NEAR(w.GirderFootingDeduction[4], 0.12f, kTol);
    EXPECT_TRUE(run.messages.shown.empty());
}

}  // namespace
}  // namespace tesk
