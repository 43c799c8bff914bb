#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/shiyo/ShiyoData.h"
#include "core/state/ProjectState.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/GirderFloorFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// One floor of the store: `first` over 6 m and `second` over 8 m between 0.6 m columns on one
// line, both 0.4 wide and 0.8 deep.
void TwoSpanFloor(TCalcMenu& menu, const char* first, const char* second) {
    test::AddGirderLine(menu, {0.0f, 6.0f, 14.0f}, {first, second}, false);
}

// A calculation store of one floor over a fresh work folder; the project state comes back
// afterwards.
class GirderBelowFloorTest : public ::testing::Test {
  protected:
    GirderBelowFloorTest() {
        AppState().WorkDir = dir.Path();
        window = std::make_unique<CalcMenuLifetime>(0);
        CalcMenu().FloorCount = 1;
        RegisterGirderEngine(CalcMenu());
    }
    ~GirderBelowFloorTest() override {
        window.reset();
        AppState() = saved;
    }
    void Run() {
        TCalcMenu& menu = CalcMenu();
        menu.Work->CalcFloor = 1;
        menu.Work->CalcType = kMemberGirder;
        menu.EngineOf(kMemberGirder)();
    }

    const ProjectState saved = AppState();
    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcMenuLifetime> window;
};

// FG1 (6 m, a thickening of 0.10 along its whole length) and FG2 (8 m) on levelling concrete
// 0.05 and ground work 0.10 of location 1.
TEST_F(GirderBelowFloorTest, FoundationGirdersCarryTheirBelowMemberItemsIntoTheTotals) {
    InputDefaultsState& d = Defaults();
    d.BelowItemNames[1] = "捨コン";
    d.BelowItemNames[2] = "地業";
    d.BelowLayers[1].Items = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    d.BelowLayers[1].Thickness = {0.05f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};
    {
        TCalcMenu& menu = CalcMenu();
        TwoSpanFloor(menu, "FG1", "FG2");
        for (GirderLstRecord& g : menu.Lists.Lists.Girders[1]) g.BelowLocation = 1;
        MashiconRecord& t = menu.Composite->Thickenings[1].emplace_back();
        t.LengthText.text = "L";
        t.AddWidth = 0.1f;
        t.ThickeningType = 3;
        Run();

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 2u);
        EXPECT_EQ(w.MemoList[0].Stecon.Formula.Text(), "5.40*0.50*0.050");
        EXPECT_EQ(w.MemoList[0].GroundWork.Formula.Text(), "5.40*0.50*0.100");
        EXPECT_EQ(w.MemoList[1].Stecon.Formula.Text(), "7.40*0.40*0.050");
        ASSERT_EQ(w.TotalList.size(), 2u);
        EXPECT_FLOAT_EQ(QuantityValue(w.TotalList[0].Q.Earthwork[0].Text()), 0.14f);
        EXPECT_FLOAT_EQ(QuantityValue(w.TotalList[0].Q.Earthwork[2].Text()), 0.27f);
        EXPECT_FLOAT_EQ(QuantityValue(w.TotalList[1].Q.Earthwork[0].Text()), 0.15f);
        EXPECT_FLOAT_EQ(QuantityValue(w.TotalList[1].Q.Earthwork[2].Text()), 0.30f);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// FG1 stands on the continuous footing N1 (0.4 wide, 0.3 high), FG2 on none; the ground at
// -0.2 and the girder tops at 0.
TEST_F(GirderBelowFloorTest, AGirderOnAStripFootingHandsItsSegmentToTheFootingEngine) {
    {
        TCalcMenu& menu = CalcMenu();
        TwoSpanFloor(menu, "FG1", "FG2");
        for (FszPointRecord& p : menu.Plans->Floors[1].PlanPoints) p.GroundLevel = -0.2f;
        for (GirderLstRecord& g : menu.Lists.Lists.Girders[1]) g.CalcEarthwork = 1;
        menu.Lists.Lists.Nunos[1].resize(2);
        menu.Lists.Lists.Nunos[1][0].Name.text = "N1";
        FootingLstRecord& n = menu.Lists.Lists.Footings.emplace_back();
        n.Name.text = "N1";
        n.Size3 = {0.4f, 0, 0};
        n.H1 = 0.3f;
        Run();
        EXPECT_TRUE(menu.Work->MemoList.at(0).Excavation.Value.Empty());
        EXPECT_TRUE(messages.shown.empty());
    }
    const std::string bytes = test::ReadFile(dir.Path() / kStripFootingFile);
    const std::vector<StripFootingRecord> segments = ReadCountedRecords<StripFootingRecord>(bytes);
    ASSERT_EQ(segments.size(), 1u);
    const StripFootingRecord& r = segments[0];
    EXPECT_EQ(r.Name.Text(), "N1");
    EXPECT_EQ(r.Label.Text(), "Y1:～..[#1.1]");
    EXPECT_NEAR(r.Length, 5.4f, 1e-5f);
    EXPECT_NEAR(r.GrossLength, 5.4f, 1e-5f);
    EXPECT_NEAR(r.GirderDepth, 0.5f, 1e-6f);
    EXPECT_NEAR(r.MeanLevel, -0.2f, 1e-6f);
    EXPECT_NEAR(r.LevelDiff, -0.3f, 1e-6f);
    EXPECT_NEAR(r.ClearLength, 5.4f, 1e-5f);  // no footings at its ends
}

// FG1 and FG2 both on N1 (0.3 high), only FG1 listed for concrete: FG1's segment takes its
// concrete 0.40*(0.80-0.30)*5.40 = 1.08 m3, FG2's none, not FG1's left over.
TEST_F(GirderBelowFloorTest, EachSegmentTakesTheConcreteOfItsOwnGirder) {
    {
        TCalcMenu& menu = CalcMenu();
        TwoSpanFloor(menu, "FG1", "FG2");
        menu.Lists.Lists.Girders[1][0].CalcConcrete = 1;
        menu.Lists.Lists.Nunos[1].resize(2);
        for (auto& n : menu.Lists.Lists.Nunos[1]) n.Name.text = "N1";
        FootingLstRecord& n = menu.Lists.Lists.Footings.emplace_back();
        n.Name.text = "N1";
        n.Size3 = {0.4f, 0, 0};
        n.H1 = 0.3f;
        Run();
        EXPECT_EQ(menu.Work->MemoList.at(0).Concrete.Main.Formula.Text(), "0.40*0.50*5.40");
        EXPECT_TRUE(messages.shown.empty());
    }
    const std::vector<StripFootingRecord> segments =
        ReadCountedRecords<StripFootingRecord>(test::ReadFile(dir.Path() / kStripFootingFile));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0].GirderConcrete, 1.08f, 1e-5f);
    EXPECT_EQ(segments[1].GirderConcrete, 0.0f);
    EXPECT_NEAR(segments[1].Length, 7.4f, 1e-5f);
}

// A segment file that cannot be replaced (a folder of that name stands there) ends the run with
// the file's error.
TEST_F(GirderBelowFloorTest, ASegmentFileThatCannotBeWrittenEndsTheRun) {
    TwoSpanFloor(CalcMenu(), "G1", "B1");
    std::filesystem::create_directories(dir.Path() / kStripFootingFile / "x");
    EXPECT_THROW(Run(), FileError);
}

// A wall under the first span, from node 0 to node 1, with the openings `names` (the girder's
// name in their last two bytes); the opening type AW1 is 1.80 wide and carries G1.
void WallWithOpenings(TCalcMenu& menu, std::initializer_list<const char*> names) {
    FszSpanRecord& wall = menu.Plans->Floors[1].PlanSpans[0].Span;
    wall.WallName.Set("W1");
    wall.WallStart = 0;
    wall.WallEnd = 1;
    for (const char* name : names) {
        FixRecord& f = menu.Composite->FixAllLists[1].emplace_back();
        f.Name.Set(name);
        f.Position = 200;
    }
    OpeningCalcRecord& type = menu.Lists.Openings.emplace_back();
    type.Name.Set("AW1");
    type.WallBeamName.Set("G1");
    type.Sizes[0].Set("1.8");
}

// A wall under G1 with two openings AW1 carrying G1 and one whose girder is not listed.
TEST_F(GirderBelowFloorTest, WallGirdersOverTheOpeningsCloseAfterTheGirders) {
    {
        TCalcMenu& menu = CalcMenu();
        TwoSpanFloor(menu, "G1", "B1");
        WallWithOpenings(menu, {"AW1G1", "AW1G1", "AW1X9"});
        Run();

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 3u);
        EXPECT_EQ(w.MemoList[2].Name.Text(), "G1");
        EXPECT_EQ(w.MemoList[2].Header.Text(), "(壁梁) AW1");
        ASSERT_EQ(w.TotalList.size(), 2u);
        EXPECT_EQ(w.TotalList[0].Q.Pieces, 3);  // the girder and the two openings' girder
        EXPECT_FLOAT_EQ(w.Member.SpanL, 1.8f);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("X9"), std::string::npos);
    }
}

float SumOf(const auto& texts) {
    float sum = 0;
    for (const auto& t : texts) sum += QuantityValue(t.Text());
    return sum;
}

// Two openings AW1 (1.80 wide) carrying G1 on a wall under G1; G1 and its wall girder computed
// for concrete and formwork. One piece of the wall girder: 0.40*0.80*1.80 = 0.576 -> 0.58 m3
// and sides 0.80*2*1.80 = 2.88 with soffit 1.80*0.40 = 0.72 m2; the girder itself over 5.40 m
// 0.40*0.80*5.40 = 1.73 m3 and 0.80*2*5.40 + 5.40*0.40 = 10.80 m2. G1's added formula A*B*L
// repeats the concrete of each.
TEST_F(GirderBelowFloorTest, AWallGirderClosesWithTheConcreteAndFormworkOfAllItsPieces) {
    {
        TCalcMenu& menu = CalcMenu();
        TwoSpanFloor(menu, "G1", "B1");
        for (GirderLstRecord& g : menu.Lists.Lists.Girders[1]) g.CalcConcrete = g.CalcFormwork = 1;
        AddPartLine& added = menu.Lists.Lists.Girders[1][0].AddPart.Concrete[0];
        added.Formula.text = "A*B*L";
        added.Multiplier.text = "1";
        WallWithOpenings(menu, {"AW1G1", "AW1G1"});
        Run();

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 3u);
        const MemoBlock& memo = w.MemoList[2];
        EXPECT_EQ(memo.Header.Text(), "(壁梁) AW1");
        EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "0.40*0.80*1.80");
        EXPECT_EQ(memo.Concrete.Main.Count.Text(), "=0.58*2");
        EXPECT_EQ(memo.Concrete.Main.Value.Text(), "1.16");
        EXPECT_EQ(memo.Formwork.Main.Formula.Text(), "0.80*2*1.80+1.80*0.40");
        EXPECT_EQ(memo.Formwork.Main.Count.Text(), "=3.60*2");
        EXPECT_EQ(memo.Formwork.Main.Value.Text(), "7.20");
        // The added formula with the opening's width for L, for both pieces.
        EXPECT_EQ(memo.Concrete.RowCounts[0].Text(), "=0.58*2");
        EXPECT_EQ(memo.Concrete.RowValues[0].Text(), "1.16");
        // The bar counts of the pass name the wall's span and nodes.
        EXPECT_EQ(w.Member.GirderSpanIndex, 0);
        EXPECT_EQ(w.Member.GirderStartNode, 0);
        EXPECT_EQ(w.Member.GirderEndNode, 1);
        ASSERT_EQ(w.TotalList.size(), 2u);
        const MemberTotalRecord& g1 = w.TotalList[0];
        EXPECT_EQ(g1.Q.Pieces, 3);
        EXPECT_NEAR(SumOf(g1.Q.Concrete), (1.73f + 1.16f) * 2, 1e-4f);  // with the added rows
        EXPECT_NEAR(SumOf(g1.Q.Formwork), 10.80f + 7.20f, 1e-4f);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// G1 (5.40 m clear) and its wall girder over the 1.80 m opening AW1, both with 3-D25 top bars
// anchored at both ends by 24d = 0.60, the start's anchorage marked AP (special length 0.50),
// lapped by 40d = 1.00. G1 splits its special-spec end rows on counter A 0 (L 2, S 1) and its
// right-anchored piece on counter A 3 (L 1, S 2); the wall girder runs on from the counts G1
// left: A 3 gives L 1, S 2, then A 6 gives L 2, S 1 of the piece 0.60 + 1.80 - 1.10 = 1.30.
TEST_F(GirderBelowFloorTest, AWallGirderRunsOnFromTheStaggerCountsOfTheWalk) {
    {
        TCalcMenu& menu = CalcMenu();
        test::SetBarTable();
        constexpr int32_t kD25 = 6;
        Defaults().TeiRange[1][kD25] = 17;  // 12 m
        TwoSpanFloor(menu, "G1", "B1");
        menu.Cond.IronCalc = 1;
        for (std::size_t i = 0; i < 3; ++i) menu.Lists.Lists.Girders[1][0].Rows[i] = test::Bars(kD25, 3);
        WallWithOpenings(menu, {"AW1G1"});
        ShiyoData& shiyo = menu.Shiyo.Shiyo;
        ShiyoRule& r = shiyo.Rules.At(ShiyoPage::Beam, 0, 0, 0);
        constexpr std::size_t kSlot = ShiyoRule::TextCapacity + 1;
        r.SetText(shiyo_field::Lap, "40d");
        r.SetText(kBeamFields.anchor, "24d+N1");              // column, outer end
        r.SetText(kBeamFields.anchor + kSlot, "24d");         // column, inner end
        r.SetText(kBeamFields.anchor + 2 * kSlot, "24d+N1");  // terminal end
        shiyo.BigColumn.Beam[0] = "1.0";
        shiyo.EG[0].Rows[0].Markers[1] = 1;
        shiyo.EG[0].Rows[0].Upper = "0.5";
        shiyo.Markers[1] = "AP";
        Run();

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 3u);
        const std::vector<test::BarRowText> girder{
            {"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*2*1", "", "3.70"},
            {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*1*1", "", "1.35"},
            {"上主筋/右アンカ筋L", "5.15+0.60+1.00*0.50", "=6.25*1*1", "", "6.25"},
            {"上主筋/右アンカ筋S", "4.65+0.60+1.00*0.50", "=5.75*2*1", "", "11.50"},
        };
        EXPECT_EQ(test::BarRowsOf(w.MemoList[0], 4), girder);
        const std::vector<test::BarRowText> wallGirder{
            {"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*1*1", "", "1.85"},
            {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*2*1", "", "2.70"},
            {"上主筋/右アンカ筋L", "1.55+0.60+1.00*0.50", "=2.65*2*1", "", "5.30"},
            {"上主筋/右アンカ筋S", "1.05+0.60+1.00*0.50", "=2.15*1*1", "", "2.15"},
        };
        EXPECT_EQ(test::BarRowsOf(w.MemoList[2], 4), wallGirder);
        EXPECT_TRUE(messages.shown.empty());
    }
}

}  // namespace
}  // namespace tesk
