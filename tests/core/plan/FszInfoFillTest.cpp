#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/plan/FszInfoFill.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"

namespace tesk {
namespace {

using test::kFixtureStreetY1;

FszInfoTarget AtPoint(int32_t point) { return FszInfoTarget::OfPoint(point); }
FszInfoTarget AtRun(int32_t street, int32_t segment, int32_t first, int32_t last) {
    return FszInfoTarget::OfRun(street, segment, first, last);
}
FszInfoTarget AtSlab(int32_t slab) { return FszInfoTarget::OfSlab(slab); }

TEST(FszInfoFillTest, ValuesOfTheMemberByKindAndFunction) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        FszInfoTarget target;
        std::function<void(FszPlan&)> setup;
        std::function<std::string(const FszPlan&)> shown;
        std::string expected;
    } cases[] = {
        {"name",
         kFszFootingColumn,
         1,
         AtPoint(3),
         {},
         [](const FszPlan& p) { return p.Panel.cbxFCName; },
         "C1"},
        {"no name: the last applied", kFszFootingColumn, 1, AtPoint(3),
         [](FszPlan& p) {
             p.Points[3].Name.Set("");
             p.LastFCName = "C9";
         },
         [](const FszPlan& p) { return p.Panel.cbxFCName; }, "C9"},
        {"base column only", kFszFootingColumn, 4, AtPoint(0),
         [](FszPlan& p) { p.Points[0].Level = -5555.0f; },
         [](const FszPlan& p) { return p.Panel.cbxFCHeight; }, "基礎柱のみ"},
        {"below it unset", kFszFootingColumn, 4, AtPoint(0), [](FszPlan& p) { p.Points[0].Level = -6000.0f; },
         [](const FszPlan& p) { return p.Panel.cbxFCHeight; }, "*"},
        {"a height", kFszFootingColumn, 4, AtPoint(3), [](FszPlan& p) { p.Points[3].Level = 12.5f; },
         [](const FszPlan& p) { return p.Panel.cbxFCHeight + p.Panel.lbFCHeight; }, "12.500SL+柱高"},
        {"a footing's label",
         kFszFootingColumn,
         4,
         AtPoint(0),
         {},
         [](const FszPlan& p) { return p.Panel.cbxFCHeight + p.Panel.lbFCHeight; },
         "-1.200SL±F底"},
        {"ground level unset",
         kFszFootingColumn,
         6,
         AtPoint(0),
         {},
         [](const FszPlan& p) { return p.Panel.cbxGL; },
         "*"},
        {"rubble height",
         kFszFootingColumn,
         11,
         AtPoint(0),
         {},
         [](const FszPlan& p) { return p.Panel.cbxGL; },
         "0.050"},
        {"point out of range",
         kFszFootingColumn,
         1,
         AtPoint(6),
         {},
         [](const FszPlan& p) { return p.Panel.cbxFCName; },
         ""},
        {"beam name",
         kFszBeam,
         1,
         AtRun(kFixtureStreetY1, 1, 1, 1),
         {},
         [](const FszPlan& p) { return p.Panel.cbxGName; },
         "G1"},
        {"beam levels of the run", kFszBeam, 3, AtRun(kFixtureStreetY1, 0, 0, 1),
         [](FszPlan& p) { p.Spans[kFixtureStreetY1][1].BeamLevelEnd = 9000.0f; },
         [](const FszPlan& p) { return p.Panel.cbxSLSt + "|" + p.Panel.cbxSLEd; }, "-0.050|*"},
        {"beam ends",
         kFszBeam,
         4,
         AtRun(kFixtureStreetY1, 0, 0, 0),
         {},
         [](const FszPlan& p) {
             return p.Panel.lbExtSt + std::to_string(p.ExtStMode) + p.Panel.lbExtEd +
                    std::to_string(p.ExtEdMode);
         },
         "外端(A)-1内端(C)1"},
        {"street name",
         kFszWall,
         6,
         AtRun(kFixtureStreetY1, 0, 0, 0),
         {},
         [](const FszPlan& p) { return p.Panel.lbSpanStName; },
         "Y1"},
        {"wall heights",
         kFszWall,
         3,
         AtRun(kFixtureStreetY1, 1, 0, 1),
         {},
         [](const FszPlan& p) { return p.Panel.cbxWallHeightSt + "|" + p.Panel.cbxWallHeightEd; },
         "2.800|2.800"},
        {"end bar counts", kFszWall, 11, AtPoint(1), [](FszPlan& p) { p.FszIronData[1].Count2 = 4; },
         [](const FszPlan& p) { return p.Panel.cbxWCBN; }, "2.4"},
        {"no end bars",
         kFszWall,
         11,
         AtPoint(2),
         {},
         [](const FszPlan& p) { return p.Panel.cbxWCBD + p.Panel.cbxWCBN; },
         ""},
        {"slab level",
         kFszSlab,
         2,
         AtSlab(0),
         {},
         [](const FszPlan& p) { return p.Panel.cbxSLevel; },
         "-0.050"},
        {"slab level unset",
         kFszSlab,
         2,
         AtSlab(1),
         {},
         [](const FszPlan& p) { return p.Panel.cbxSLevel; },
         "*"},
        {"slabs whose outlines are to be rebuilt", kFszSlab, 2, AtSlab(0),
         [](FszPlan& p) { p.SlabCount -= kStaleSlabOffset; },
         [](const FszPlan& p) { return p.Panel.cbxSLevel; }, "-0.050"},
        {"pressure slab name",
         kFszRPlate,
         1,
         AtSlab(0),
         {},
         [](const FszPlan& p) { return p.Panel.cbxSName; },
         "FS1"},
        {"bottom",
         kFszSlab,
         5,
         AtSlab(1),
         {},
         [](const FszPlan& p) {
             return std::to_string(p.BelowIndex) + "/" + std::to_string(p.Panel.cbBelowIndex);
         },
         "17/17"},
        {"slab out of range",
         kFszRPlate,
         1,
         AtSlab(1),
         {},
         [](const FszPlan& p) { return p.Panel.cbxSName; },
         ""},
        {"slope height",
         kFszPointsLines,
         22,
         AtPoint(3),
         {},
         [](const FszPlan& p) { return p.Panel.cbxSlantHigh; },
         "3.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = test::FixturePlan();
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        if (c.setup) c.setup(*plan);
        FillInfoPanel(*plan, c.target, nullptr);
        EXPECT_EQ(c.shown(*plan), c.expected);
    }
}

TEST(FszInfoFillTest, OpeningAndStepLines) {
    auto plan = test::FixturePlan();
    FszSlabRecord& s = plan->Slabs[0];
    s.OpeningCount = 2;
    s.OpeningPositions[1] = 10;
    s.OpeningTexts[1].Set("φ100");
    s.OpeningCounts[1] = 3;
    s.StepCount = 1;
    s.StepPositions[0] = 15;
    s.StepTexts[0].Set("0.15");
    plan->OpeningPosition = 12;
    plan->OpeningMultiplier = 4;
    plan->Panel.lbxSPOPen = {"0.2*0.2", "0.3*0.3"};
    plan->Panel.lbxSPOPenIndex = 1;
    plan->MemberKind = kFszSlab;
    plan->FuncNo = 3;
    FillInfoPanel(*plan, AtSlab(0), nullptr);
    // Names of 7 and of 5 bytes ("φ" is two in Shift-JIS) padded to 13.
    EXPECT_EQ(plan->Panel.lbxSPW, (std::vector<std::string>{"[5]0.6*0.6      1", "[A]φ100        3"}));
    EXPECT_EQ(plan->Panel.pnSPWLocateEntry, "C");
    EXPECT_EQ(plan->Panel.edSPWFormulaEntry, "0.3*0.3");
    EXPECT_EQ(plan->OpeningMultiplier, 1);
    EXPECT_EQ(plan->Panel.pnSPWMultiEntry, "1");

    plan->FuncNo = 4;
    FillInfoPanel(*plan, AtSlab(0), nullptr);
    EXPECT_EQ(plan->Panel.lbxSPW, std::vector<std::string>{"[F] 0.15"});
    EXPECT_EQ(plan->Panel.edSPWFormulaEntry, "");

    // Wall openings carry their index in Fixes; one on another span is left out.
    FixRecord other = plan->Fixes[0];
    other.Segment = 1;
    plan->Fixes.insert(plan->Fixes.begin(), other);
    plan->Fixes[1].Position = 112;
    plan->MemberKind = kFszWall;
    FillInfoPanel(*plan, AtRun(kFixtureStreetY1, 0, 0, 1), nullptr);
    EXPECT_EQ(plan->Panel.lbxSPW, std::vector<std::string>{"[C] AD1          1          /*-1"});
    EXPECT_EQ(plan->Panel.lbxSPWData, std::vector<int32_t>{1});
}

TEST(FszInfoFillTest, SameMembersAreMarked) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        bool comrade;
        FszInfoTarget target;
        std::function<void(FszPlan&)> setup;
        std::string caption;
        std::function<std::vector<int32_t>(const FszPlan&)> states;
        std::vector<int32_t> expected;
    } cases[] = {
        {"unnamed points",
         kFszFootingColumn,
         1,
         true,
         AtPoint(0),
         [](FszPlan& p) {
             p.Points[0].Name.Set("");
             p.Points[4].Name.Set("");
         },
         "同　* 2",
         [](const FszPlan& p) {
             return std::vector<int32_t>{p.Points[0].State, p.Points[4].State, p.Points[3].State};
         },
         {0, 7, 0}},
        {"not ticked",
         kFszFootingColumn,
         1,
         false,
         AtPoint(0),
         {},
         "",
         [](const FszPlan& p) { return std::vector<int32_t>{p.Points[1].State}; },
         {0}},
        {"footing levels",
         kFszFootingColumn,
         4,
         true,
         AtPoint(0),
         {},
         "同　* 3",
         [](const FszPlan& p) {
             return std::vector<int32_t>{p.Points[1].State, p.Points[2].State, p.Points[3].State};
         },
         {7, 7, 0}},
        {"beam runs by their first levels",
         kFszBeam,
         3,
         true,
         AtRun(kFixtureStreetY1, 0, 0, 0),
         [](FszPlan& p) {
             p.Spans[kFixtureStreetY1][0].BeamState = kMarkHover;
             p.Spans[test::kFixtureStreetX1][0].BeamLevelEnd = 1.0f;
         },
         "同　* 6",
         [](const FszPlan& p) {
             return std::vector<int32_t>{p.Spans[kFixtureStreetY1][0].BeamState,
                                         p.Spans[kFixtureStreetY1][1].BeamState,
                                         p.Spans[test::kFixtureStreetX1][0].BeamState};
         },
         {kMarkHover, 7, 0}},
        {"named slabs of a level",
         kFszSlab,
         2,
         true,
         AtSlab(1),
         {},
         "同　* 1",
         [](const FszPlan& p) { return std::vector<int32_t>{p.Slabs[0].State}; },
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = test::FixturePlan();
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        plan->Panel.cbComrade = c.comrade;
        if (c.setup) c.setup(*plan);
        FillInfoPanel(*plan, c.target, nullptr);
        EXPECT_EQ(plan->Panel.InfoCaption, c.caption);
        EXPECT_EQ(c.states(*plan), c.expected);
    }
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

template <class R>
R Entry(const char* name) {
    R r;
    r.Name.text = name;
    return r;
}

class FszNameListTest : public ::testing::Test {
  protected:
    FszNameListTest() {
        Building().FloorCount = 3;
        Building().ProjectHeader.FloorsBelow = 1;  // floor 2 is a basement
        FootingLstRecord f = Entry<FootingLstRecord>("F1");
        f.Size3 = {1.2f, 1.5f, 0.6f};
        f.H1 = 0.05f;
        f.H2 = 0.3f;
        plan->FootingEntries = {f};
        ColumnLstRecord c = Entry<ColumnLstRecord>("C1");
        c.ShapeType = 2;
        c.Size3 = {0.8f, 0, 0};
        plan->ColumnEntries[2] = {c};
        plan->ColumnEntries[3] = {Entry<ColumnLstRecord>("C3")};
        plan->GirderEntries[1] = {Entry<GirderLstRecord>("FG1")};
        plan->GirderEntries[2] = {Entry<GirderLstRecord>("G1")};
        plan->GirderEntries[3] = {Entry<GirderLstRecord>("G3")};
        SlabLstRecord r = Entry<SlabLstRecord>("FS1");
        r.Thickness = 0.5f;
        plan->RPlateEntries = {r};
        plan->SlabEntries = {Entry<SlabLstRecord>("S1")};
        plan->VoidSlabEntries = {Entry<VoidSlabLstRecord>("V1")};
        WallLstRecord w = Entry<WallLstRecord>("W15");
        w.TopThickness = 0.15f;
        plan->WallEntries = {w};
    }
    std::unique_ptr<FszPlan> plan = std::make_unique<FszPlan>();
};

using Lines = std::vector<std::string>;

TEST_F(FszNameListTest, NameListsByFloorClass) {
    struct Case {
        int32_t floor;
        Lines slabs, fc, girders, height;
    } cases[] = {
        {1, {"FS1", "S1", "V1", "初期化"}, {"F1", "初期化"}, {"FG1", "初期化"}, {"初期化"}},
        {2,
         {"FS1", "S1", "V1", "初期化"},
         {"F1", "C1", "初期化"},
         {"G1", "FG1", "初期化"},
         {"初期化", "基礎柱のみ"}},
        {3, {"S1", "V1", "初期化"}, {"C3", "初期化"}, {"G3", "初期化"}, {"初期化", "基礎柱のみ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        AppState().CurrentFloor = c.floor;
        FillNameLists(*plan);
        auto& items = plan->Panel.ComboItems;
        EXPECT_EQ(items["cbxSName"], c.slabs);
        EXPECT_EQ(items["cbxFCName"], c.fc);
        EXPECT_EQ(items["cbxGName"], c.girders);
        EXPECT_EQ(items["cbxFCHeight"], c.height);
        EXPECT_EQ(items["cbxWName"], (Lines{"W15", "初期化"}));
        EXPECT_EQ(items["cbxFCRefFace1"], (Lines{"0.075", "柱芯", "無効"}));
        EXPECT_EQ(items["cbxGRefFace"], (Lines{"0.075", "初期化"}));
        EXPECT_EQ(items["cbxWCBN"].size(), 10u);
        EXPECT_EQ(items["cbxWCBN"].back(), "10");
        // Each name box shows the first name of its new list, the wall bar boxes their first item.
        EXPECT_EQ(plan->Panel.cbxSName, c.slabs.front());
        EXPECT_EQ(plan->Panel.cbxFCName, c.fc.front());
        EXPECT_EQ(plan->Panel.cbxGName, c.girders.front());
        EXPECT_EQ(plan->Panel.cbxWName, "W15");
        EXPECT_EQ(plan->Panel.cbxWCBN, "1");
    }
}

// A name typed on the floor left is not offered where the lists have no name: the box is empty,
// so that the name input starts from the floor's own letter.
TEST_F(FszNameListTest, NameBoxesWithoutNamesStartEmpty) {
    plan->FootingEntries.clear();
    plan->ColumnEntries = {};
    plan->GirderEntries = {};
    plan->RPlateEntries.clear();
    plan->SlabEntries.clear();
    plan->VoidSlabEntries.clear();
    plan->WallEntries.clear();
    plan->Panel.cbxFCName = "F1";
    plan->Panel.cbxGName = "FG1";
    plan->Panel.cbxSName = "S1";
    plan->Panel.cbxWName = "W15";
    AppState().CurrentFloor = 2;
    FillNameLists(*plan);
    for (const std::string* text :
         {&plan->Panel.cbxFCName, &plan->Panel.cbxGName, &plan->Panel.cbxSName, &plan->Panel.cbxWName})
        EXPECT_EQ(*text, "");
}

TEST_F(FszNameListTest, ListNameBoxWithSizes) {
    struct Case {
        FszKind kind;
        int32_t floor;
        Lines lines;
    } cases[] = {
        {kFszFootingColumn, 2, {"初期化", "F1    <1.20*1.50/H=0.05+0.30/D=0.60>", "C1    <R=0.80>"}},
        {kFszFootingColumn, 3, {"初期化", "C3    "}},  // shape 0 shows no sizes
        {kFszBeam, 1, {"初期化", "FG1   <0.00*0.00>"}},
        {kFszWall, 3, {"初期化", "W15   <t=0.15>"}},
        {kFszRPlate, 3, {"初期化", "FS1   <t=0.50>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        AppState().CurrentFloor = c.floor;
        plan->MemberKind = c.kind;
        plan->Panel.lbxListNameIndex = 3;
        FillListNameBox(*plan);
        EXPECT_EQ(plan->Panel.lbxListName, c.lines);
        EXPECT_EQ(plan->Panel.Label3, "リスト名称");
        EXPECT_EQ(plan->Panel.lbxListNameIndex, 0);
    }
    // Pressure slabs refill the slab names with their own.
    EXPECT_EQ(plan->Panel.ComboItems["cbxSName"], (Lines{"FS1", "初期化"}));
}

TEST_F(FszNameListTest, BelowLayers) {
    Defaults().BelowItemNames[1] = "砕石";
    Defaults().BelowItemNames[2] = "捨てコン";
    BelowLayerRecord& first = Defaults().BelowLayers[1];
    first.Items = {1, 2, 11, 3};  // 11 is no item; item 3 has no name
    first.Thickness = {0.06f, 0.05f, 0.1f, 0.2f};
    plan->MemberKind = kFszSlab;
    FillBelowLayerList(*plan);
    const Lines& lines = plan->Panel.lbxListName;
    ASSERT_EQ(lines.size(), 4u + 4u + 14u * 2u + 7u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines{"", "", "*　確認用　*", "", "", "【基礎下】", "砕石0.060", "捨てコン0.050"}));
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "【梁下】");
    EXPECT_EQ(lines[lines.size() - 8], "【他10】");
    EXPECT_EQ(lines.back(), "入力初期設定で変更可");
    EXPECT_EQ(first.Items[2], 0);
    EXPECT_EQ(first.Items[3], 3);

    plan->MemberKind = kFszWall;
    FillBelowLayerList(*plan);
    EXPECT_TRUE(plan->Panel.lbxListName.empty());
}

}  // namespace
}  // namespace tesk
