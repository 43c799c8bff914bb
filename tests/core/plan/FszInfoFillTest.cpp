#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/plan/FszInfoFill.h"
#include "support/PlanFixture.h"

namespace tesk {
namespace {

using test::kFixtureStreetY1;

FszInfoTarget AtPoint(int32_t point) {
    FszInfoTarget t;
    t.Point = point;
    return t;
}

FszInfoTarget AtRun(int32_t street, int32_t segment, int32_t first, int32_t last) {
    FszInfoTarget t;
    t.Street = street;
    t.Segment = segment;
    t.RunFirst = first;
    t.RunLast = last;
    return t;
}

FszInfoTarget AtSlab(int32_t slab) {
    FszInfoTarget t;
    t.Slab = slab;
    return t;
}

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
