#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/plan/FszApplyLine.h"
#include "core/state/Global.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::FixturePlan;
using test::kFixtureStreetY1;
using test::kFixtureStreetY2;

struct Pos {
    float x, y;
};

// A floor of one street through the points. Every segment is a beam run and a wall run of its
// own except at the points listed in `joins`, where the runs go on. Arcs are counter-clockwise
// round (0, 0) with radius 1.
std::unique_ptr<FszPlan> StreetPlan(std::vector<Pos> points, std::set<int> joins, bool arc = false) {
    auto plan = std::make_unique<FszPlan>();
    FszPlan& p = *plan;
    for (std::size_t i = 0; i < points.size(); ++i) {
        p.Points[i].X = points[i].x;
        p.Points[i].Y = points[i].y;
        p.Points[i].NodeState = -1;
        p.Nodes[i].BaseX = points[i].x;
        p.Nodes[i].BaseY = points[i].y;
    }
    p.PointCount = p.NodeCount = static_cast<int32_t>(points.size());
    p.StreetCount = p.SpanLineCount = 1;
    const int segments = static_cast<int>(points.size()) - 1;
    p.SegmentCounts[0] = p.SpanCounts[0] = segments;
    for (int k = 0; k < segments; ++k) {
        StreetSegmentRecord& seg = p.Segments[0][k];
        seg.Type = arc ? kSegArc : kSegStraight;
        seg.From = seg.ArcStart = k;
        seg.To = seg.ArcEnd = k + 1;
        if (arc) seg.Radius = 1;
        FszSpanRecord& span = p.Spans[0][k];
        span.SetSegment(seg);
        const int32_t start = joins.count(k) ? k - kRunContinues : k;
        const int32_t end = joins.count(k + 1) ? k + 1 - kRunContinues : k + 1;
        if (arc) {
            span.BeamArcStart = span.WallArcStart = start;
            span.BeamArcEnd = span.WallArcEnd = end;
            span.WallStart = k;
            span.WallEnd = k + 1;
        } else {
            span.BeamStart = span.WallStart = start;
            span.BeamEnd = span.WallEnd = end;
        }
        span.BeamName.Set("G0");
        span.WallName.Set("W0");
    }
    return plan;
}

const std::vector<Pos> kThreeEqual = {{0, 0}, {3, 0}, {6, 0}, {9, 0}};
const std::vector<Pos> kQuarterArcs = {{1, 0}, {0, 1}, {-1, 0}};

class FszApplyLineTest : public ::testing::Test {
  protected:
    void SetUp() override { AppState().CurrentFloor = 2; }

    static void Apply(FszPlan& p, FszKind kind, FszFunc func, std::vector<int> markedSpans) {
        p.MemberKind = kind;
        p.FuncNo = func;
        for (int k : markedSpans)
            (kind == kFszWall ? p.Spans[0][k].WallState : p.Spans[0][k].BeamState) = kMarkMarked;
        ApplyInputValues(p);
    }

    test::ScriptedMessages messages;
};

TEST_F(FszApplyLineTest, FindLineRun) {
    auto plan = StreetPlan({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {1, 2});
    struct Case {
        int segment;
        bool wall;
        int first, last;
    };
    plan->Spans[0][3].WallStart = 3 - kRunContinues;  // a wall end without its start
    for (const Case c : {Case{0, false, 0, 2}, Case{1, false, 0, 2}, Case{2, false, 0, 2},
                         Case{3, false, 3, 3}, Case{1, true, 0, 2}}) {
        const auto run = FindLineRun(*plan, 0, c.segment, c.wall);
        ASSERT_TRUE(run.has_value()) << c.segment;
        EXPECT_EQ(run->First, c.first);
        EXPECT_EQ(run->Last, c.last);
    }
    plan->Spans[0][0].WallStart = -kRunContinues;
    EXPECT_FALSE(FindLineRun(*plan, 0, 1, true).has_value());
    plan->Spans[0][2].BeamEnd = 3 - kRunContinues;
    plan->Spans[0][3].BeamEnd = 4 - kRunContinues;
    EXPECT_FALSE(FindLineRun(*plan, 0, 1, false).has_value());
    EXPECT_FALSE(FindLineRun(*plan, 0, 4, false).has_value());
    EXPECT_FALSE(FindLineRun(*plan, 1, 0, false).has_value());
}

TEST_F(FszApplyLineTest, BeamNameNamesTheWholeRunFromItsFirstSegment) {
    struct Case {
        bool arc;
        std::set<int> joins;
        std::vector<int> marked;
        const char* name;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {false, {1, 2}, {0}, "G2", {"G2", "G2", "G2"}}, {false, {1, 2}, {1}, "G2", {"G0", "G0", "G0"}},
        {false, {1, 2}, {2}, "G2", {"G0", "G0", "G0"}}, {false, {1}, {0}, "G2", {"G2", "G2", "G0"}},
        {false, {}, {0, 2}, "G2", {"G2", "G0", "G2"}},  {false, {1, 2}, {0}, "初期化", {"", "", ""}},
        {true, {1}, {0}, "G3", {"G3", "G3"}},
    };
    for (const Case& c : cases) {
        auto plan = c.arc ? StreetPlan(kQuarterArcs, c.joins, true) : StreetPlan(kThreeEqual, c.joins);
        plan->Panel.cbxGName = c.name;
        plan->LineInputPending = 1;
        Apply(*plan, kFszBeam, kFszFuncName, c.marked);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plan->LineInputPending, 0);
        EXPECT_EQ(plan->LastBeamName, c.name);
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(plan->Spans[0][k].BeamName.Text(), c.names[k]) << k;
            EXPECT_EQ(plan->Spans[0][k].BeamState, 0) << k;
            EXPECT_EQ(plan->Points[k].Name.Text(), "");
        }
    }
}

TEST_F(FszApplyLineTest, BeamWithContinuousFootingPlacesNodes) {
    struct Case {
        const char* name;
        std::set<int> joins;
        std::vector<int> nodes;  // points that became strip-footing nodes
    };
    const Case cases[] = {
        {"FG1", {}, {0, 1}}, {"FG1", {1}, {0}},
        {"FG2", {}, {}},  // its footing name is missing from the footing list
        {"G9", {}, {}},   // not in the girder list
        {"初期化", {}, {}},
    };
    for (const Case& c : cases) {
        auto plan = StreetPlan(kThreeEqual, c.joins);
        for (const char* n : {"FG1", "FG2"}) {
            GirderLstRecord g;
            g.Name.text = n;
            plan->GirderEntries[1].push_back(g);
            NunoLstName strip;
            strip.Name.text = std::string(n) == "FG1" ? "FN1" : "FN9";
            plan->StripFootingNames[1].push_back(strip);
        }
        FootingLstRecord footing;
        footing.Name.text = "FN1";
        plan->FootingEntries.push_back(footing);
        plan->Points[0].State = kMarkMarked;
        plan->Panel.cbxGName = c.name;
        Apply(*plan, kFszBeam, kFszFuncName, {0});
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.joins.size()));
        EXPECT_EQ(plan->StripFootingMode, 0);
        for (int i = 0; i < 4; ++i) {
            const bool node = std::find(c.nodes.begin(), c.nodes.end(), i) != c.nodes.end();
            EXPECT_EQ(plan->Points[i].Name.Text(), node ? kDummyNodeName : "") << i;
            EXPECT_EQ(plan->Points[i].NodeState, node ? 0 : -1) << i;
        }
        EXPECT_EQ(plan->Points[0].State, c.nodes.empty() ? kMarkMarked : 0);
    }
}

// Start and end level of every segment of the street.
using Levels = std::vector<std::pair<float, float>>;

TEST_F(FszApplyLineTest, LevelsRunAlongTheRun) {
    struct Case {
        const char* what;
        std::vector<Pos> points;
        bool arc;
        std::set<int> joins;
        std::vector<int> marked;
        const char* start;
        const char* end;
        Levels levels;
    };
    const float u = kPlanUnset;
    const Case cases[] = {
        {"two equal", {{0, 0}, {3, 0}, {6, 0}}, false, {1}, {0}, "0", "1", {{0, 0.5f}, {0.5f, 1}}},
        {"marked in the middle",
         kThreeEqual,
         false,
         {1, 2},
         {1},
         "0",
         "0.9",
         {{0, 0.3f}, {0.3f, 0.6f}, {0.6f, 0.9f}}},
        {"end unset", {{0, 0}, {3, 0}, {6, 0}}, false, {1}, {0}, "0.5", "*", {{0.5f, 0.25f}, {0.25f, 0}}},
        {"start reset",
         {{0, 0}, {3, 0}, {6, 0}},
         false,
         {1},
         {1},
         "初期化",
         "0.3",
         {{0, 0.15f}, {0.15f, 0.3f}}},
        {"both unset", {{0, 0}, {3, 0}, {6, 0}}, false, {1}, {0}, "*", "初期化", {{u, u}, {u, u}}},
        {"bent", {{0, 0}, {3, 0}, {3, 4}}, false, {1}, {1}, "0", "7", {{0, 3}, {3, 7}}},
        {"arc", kQuarterArcs, true, {1}, {0}, "0", "1", {{0, 0.5f}, {0.5f, 1}}},
        {"other runs stay", kThreeEqual, false, {1}, {1}, "1", "1", {{1, 1}, {1, 1}, {u, u}}},
        {"zero length", {{2, 2}, {2, 2}}, false, {}, {0}, "0.2", "0.4", {{0.2f, 0.2f}}},
    };
    for (const Case& c : cases) {
        for (bool wall : {false, true}) {
            auto plan = StreetPlan(c.points, c.joins, c.arc);
            FszPanel& panel = plan->Panel;
            (wall ? panel.cbxWallHeightSt : panel.cbxSLSt) = c.start;
            (wall ? panel.cbxWallHeightEd : panel.cbxSLEd) = c.end;
            Apply(*plan, wall ? kFszWall : kFszBeam, kFszFuncLineLevels, c.marked);
            SCOPED_TRACE(std::string(c.what) + (wall ? " wall" : " beam"));
            ASSERT_TRUE(messages.shown.empty());
            for (std::size_t k = 0; k < c.levels.size(); ++k) {
                const FszSpanRecord& s = plan->Spans[0][k];
                EXPECT_NEAR(wall ? s.WallHeightStart : s.BeamLevelStart, c.levels[k].first, 1e-5) << k;
                EXPECT_NEAR(wall ? s.WallHeightEnd : s.BeamLevelEnd, c.levels[k].second, 1e-5) << k;
                EXPECT_EQ(wall ? s.WallState : s.BeamState, 0);
                // The other member of the span is left alone.
                EXPECT_FLOAT_EQ(wall ? s.BeamLevelStart : s.WallHeightStart, u);
            }
        }
    }
}

TEST_F(FszApplyLineTest, LevelsEndExactlyAtTheEnteredValueOnALongBentRun) {
    auto plan = StreetPlan({{0, 0}, {0.7f, 0.1f}, {1.3f, 0.9f}, {1.1f, 2.3f}, {2.9f, 2.2f}}, {1, 2, 3});
    plan->Panel.cbxSLSt = "-0.37";
    plan->Panel.cbxSLEd = "0.83";
    Apply(*plan, kFszBeam, kFszFuncLineLevels, {2});
    const auto& spans = plan->Spans[0];
    EXPECT_FLOAT_EQ(spans[0].BeamLevelStart, -0.37f);
    EXPECT_FLOAT_EQ(spans[3].BeamLevelEnd, 0.83f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(spans[k].BeamLevelEnd, spans[k + 1].BeamLevelStart);
        EXPECT_LT(spans[k].BeamLevelStart, spans[k].BeamLevelEnd);
    }
}

TEST_F(FszApplyLineTest, LevelTextsAreChecked) {
    for (bool wall : {false, true})
        for (auto [start, end] : {std::pair{"x", "1"}, std::pair{"1", "1,5"}, std::pair{"**", "1"}}) {
            messages.shown.clear();
            auto plan = StreetPlan(kThreeEqual, {1});
            FszPanel& panel = plan->Panel;
            (wall ? panel.cbxWallHeightSt : panel.cbxSLSt) = start;
            (wall ? panel.cbxWallHeightEd : panel.cbxSLEd) = end;
            Apply(*plan, wall ? kFszWall : kFszBeam, kFszFuncLineLevels, {0});
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{kReenterMessage});
            const FszSpanRecord& s = plan->Spans[0][0];
            EXPECT_FLOAT_EQ(wall ? s.WallHeightStart : s.BeamLevelStart, kPlanUnset);
            EXPECT_EQ(wall ? s.WallState : s.BeamState, kMarkMarked);
        }
}

TEST_F(FszApplyLineTest, Eccentricity) {
    struct Case {
        const char* text;
        int32_t refFace;
        int32_t mode;
        float value;
        bool refused;
    };
    const Case cases[] = {{"0.05", 2, 2, 0.05f, false},
                          {"-0.1", 1, 1, -0.1f, false},
                          {"初期化", 1, kEccCentre, 0, false},
                          {"abc", 2, kEccFace1, 0.2f, true}};
    for (const Case& c : cases) {
        for (bool wall : {false, true}) {
            messages.shown.clear();
            auto plan = StreetPlan(kThreeEqual, {});
            for (int k = 0; k < 3; ++k) {
                FszSpanRecord& s = plan->Spans[0][k];
                (wall ? s.WallEccMode : s.BeamEccMode) = kEccFace1;
                (wall ? s.WallEccValue : s.BeamEccValue) = 0.2f;
            }
            plan->RefFacePos1 = c.refFace;
            (wall ? plan->Panel.cbxWRefFace : plan->Panel.cbxGRefFace) = c.text;
            Apply(*plan, wall ? kFszWall : kFszBeam, kFszFuncLineEccentricity, {0, 2});
            SCOPED_TRACE(std::string(c.text) + (wall ? " wall" : " beam"));
            EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u);
            for (int k : {0, 2}) {
                const FszSpanRecord& s = plan->Spans[0][k];
                EXPECT_EQ(wall ? s.WallEccMode : s.BeamEccMode, c.mode);
                EXPECT_FLOAT_EQ(wall ? s.WallEccValue : s.BeamEccValue, c.value);
                EXPECT_EQ(wall ? s.WallState : s.BeamState, c.refused ? kMarkMarked : 0);
                EXPECT_EQ(wall ? s.BeamEccMode : s.WallEccMode, kEccCentre);
            }
            EXPECT_EQ(plan->Spans[0][1].BeamEccMode + plan->Spans[0][1].WallEccMode, kEccFace1 + kEccCentre);
            EXPECT_EQ(plan->RefFacePos1, std::string(c.text) == "初期化" ? kEccCentre : c.refFace);
        }
    }
}

TEST_F(FszApplyLineTest, BeamEnds) {
    struct Case {
        int32_t st, ed;
        const char* codeSt;
        const char* codeEd;
    };
    for (const Case c :
         {Case{-1, 1, "A", "C"}, Case{1, -1, "C", "A"}, Case{1, 1, "C", "C"}, Case{-1, -1, "A", "A"}}) {
        auto plan = StreetPlan(kThreeEqual, {});
        for (int k = 0; k < 3; ++k) {
            plan->Spans[0][k].BeamEndCodeStart.Set("X");
            plan->Spans[0][k].BeamEndCodeEnd.Set("X");
        }
        plan->ExtStMode = c.st;
        plan->ExtEdMode = c.ed;
        Apply(*plan, kFszBeam, kFszFuncBeamEnds, {1});
        EXPECT_EQ(plan->Spans[0][1].BeamEndCodeStart.Text(), c.codeSt);
        EXPECT_EQ(plan->Spans[0][1].BeamEndCodeEnd.Text(), c.codeEd);
        EXPECT_EQ(plan->Spans[0][1].BeamState, 0);
        EXPECT_EQ(plan->Spans[0][0].BeamEndCodeStart.Text(), "X");
    }
}

// The fixture's wall runs over both spans of Y1 (x 0..6..13); its door stands at x 3.
TEST_F(FszApplyLineTest, WallNameKeepsOpeningsWithTheSegmentTheyStandOn) {
    struct Case {
        std::vector<int> cleared;
        const char* name;
        std::vector<std::pair<const char*, int32_t>> left;  // opening name and linked segment
    };
    const Case cases[] = {
        {{0}, "", {{"WD9", 1}, {"OTHER", 0}}},
        {{1}, "", {{"AD1", 0}, {"OTHER", 0}}},
        {{0, 1}, "初期化", {{"OTHER", 0}}},
        {{1}, "W20", {{"AD1", 0}, {"WD9", 0}, {"OTHER", 0}}},
    };
    for (const Case& c : cases) {
        auto plan = FixturePlan();
        // A window on the second span, linked to the run's first segment as placed.
        FixRecord window = plan->Fixes[0];
        window.Name.Set("WD9");
        window.X = window.X2 = 9;
        plan->Fixes.push_back(window);
        FixRecord other = plan->Fixes[0];
        other.Name.Set("OTHER");
        other.Street = kFixtureStreetY2;
        plan->Fixes.push_back(other);
        plan->Panel.cbxWName = c.name;
        plan->LineInputPending = 1;
        Apply(*plan, kFszWall, kFszFuncName, c.cleared);
        SCOPED_TRACE(std::to_string(c.cleared.size()) + c.name);
        ASSERT_EQ(plan->Fixes.size(), c.left.size());
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(plan->Fixes[i].Name.Text(), c.left[i].first);
            EXPECT_EQ(plan->Fixes[i].Segment, c.left[i].second);
            // Every opening left on Y1 is linked to a segment that has its wall.
            if (plan->Fixes[i].Street == kFixtureStreetY1) {
                EXPECT_FALSE(plan->Spans[kFixtureStreetY1][plan->Fixes[i].Segment].WallName.Empty());
            }
        }
        for (int k : c.cleared) {
            EXPECT_EQ(plan->Spans[kFixtureStreetY1][k].WallName.Text(),
                      std::string(c.name) == "W20" ? "W20" : "");
            EXPECT_EQ(plan->Spans[kFixtureStreetY1][k].WallState, 0);
        }
        EXPECT_EQ(plan->LineInputPending, 0);
        EXPECT_EQ(plan->LastWallName, c.name);
    }
}

class RecordingPainter final : public FszApplyPainter {
  public:
    void DrawFCPoint(int32_t) override {}
    void DrawLineMember(int32_t street, int32_t first, int32_t last) override {
        drawn.push_back({street, first * 1000 + last});
    }
    void PrintLineMember(int32_t, int32_t, int32_t) override {}
    void PrintWallFixes(int32_t, int32_t, int32_t) override {}
    std::vector<std::pair<int32_t, int32_t>> drawn;
};

TEST_F(FszApplyLineTest, WallOpeningsOnAStraightWall) {
    struct Case {
        int32_t hovered;
        int32_t mouseX, mouseY;  // 10 pixels a metre, y up from pixel row 100
        const char* text;
        int32_t multiplier;
        const char* name;
        int32_t position;
        float x;
    };
    const Case cases[] = {
        {1, 90, 95, "  SD2  ", 1, "SD2", 7, 9},
        {0, 40, 104, "AD2...G1", 3, "AD2G1", 207, 4},
        {1, 125, 100, "WIN-1234567890", 0, "WIN-12345678", 7, 12.5f},
    };
    for (const Case& c : cases) {
        auto plan = FixturePlan();
        RecordingPainter painter;
        plan->ScreenScale = 0.01f;
        plan->OriginX = 0;
        plan->OriginY = 100;
        plan->HoverStreet = kFixtureStreetY1;
        plan->HoverSegment = c.hovered;
        plan->MouseX = c.mouseX;
        plan->MouseY = c.mouseY;
        plan->OpeningPosition = 7;
        plan->OpeningMultiplier = c.multiplier;
        plan->Panel.edSPWFormulaEntry = c.text;
        plan->MemberKind = kFszWall;
        plan->FuncNo = kFszFuncWallFixes;
        plan->Spans[kFixtureStreetY1][0].WallState = plan->Spans[kFixtureStreetY1][1].WallState = kMarkMarked;
        ApplyInputValues(*plan, &painter);
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(messages.shown.empty());
        const std::size_t made = static_cast<std::size_t>(std::max(c.multiplier, 1));
        ASSERT_EQ(plan->Fixes.size(), 1 + made);
        for (std::size_t i = 1; i <= made; ++i) {
            const FixRecord& f = plan->Fixes[i];
            EXPECT_EQ(f.Name.Text(), c.name);
            EXPECT_EQ(f.Position, c.position);
            EXPECT_NEAR(f.X, c.x, 1e-4);
            EXPECT_NEAR(f.Y, 0, 1e-4);
            EXPECT_FLOAT_EQ(f.X2, f.X);
            EXPECT_FLOAT_EQ(f.Y2, f.Y);
            EXPECT_EQ(f.Street, kFixtureStreetY1);
            EXPECT_EQ(f.Segment, 0);  // the run's first segment
            EXPECT_EQ(f.Count, 1);
            EXPECT_EQ(f.WallObject, kNoWallObject);
            EXPECT_FLOAT_EQ(f.CompositeA, kCompositeInitial);
            EXPECT_FLOAT_EQ(f.CompositeB, kCompositeInitial);
        }
        EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].WallState, 0);
        EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].WallState, 0);
        EXPECT_EQ(painter.drawn, (std::vector<std::pair<int32_t, int32_t>>{{kFixtureStreetY1, 1}}));
    }
}

TEST_F(FszApplyLineTest, WallOpeningClickedTooFarAway) {
    auto plan = FixturePlan();
    plan->ScreenScale = 0.01f;
    plan->OriginY = 100;
    plan->HoverStreet = kFixtureStreetY1;
    plan->HoverSegment = 0;
    plan->MouseX = 40;
    plan->MouseY = -50;  // 15 m off the wall
    plan->Panel.edSPWFormulaEntry = "AD1";
    plan->MemberKind = kFszWall;
    plan->FuncNo = kFszFuncWallFixes;
    plan->Spans[kFixtureStreetY1][0].WallState = kMarkMarked;
    ApplyInputValues(*plan);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kOpeningMissedMessage});
    EXPECT_EQ(plan->Fixes.size(), 1u);
}

TEST_F(FszApplyLineTest, WallOpeningOnAnArcWall) {
    auto plan = StreetPlan(kQuarterArcs, {1}, true);
    plan->ScreenScale = 0.1f;  // 100 pixels a metre
    plan->OriginX = plan->OriginY = 500;
    plan->HoverStreet = 0;
    plan->HoverSegment = 1;
    plan->MouseX = 550;
    plan->MouseY = 450;
    plan->Panel.edSPWFormulaEntry = "AW1";
    plan->MemberKind = kFszWall;
    plan->FuncNo = kFszFuncWallFixes;
    ApplyInputValues(*plan);
    ASSERT_TRUE(messages.shown.empty());
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_NEAR(plan->Fixes[0].X, 0.5f, 1e-3);
    EXPECT_NEAR(plan->Fixes[0].Y, 0.8660f, 1e-3);
    EXPECT_EQ(plan->Fixes[0].Segment, 0);
}

TEST_F(FszApplyLineTest, WallEndBars) {
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    struct Case {
        const char* dia;
        const char* count;
        const char* shown;  // what the diameter combo shows afterwards
        FszIronRecord bars;
        bool refused;
    };
    auto bars = [](int32_t d1, int32_t n1, int32_t d2, int32_t n2) {
        FszIronRecord r;
        r.Dia1 = d1;
        r.Count1 = n1;
        r.Dia2 = d2;
        r.Count2 = n2;
        return r;
    };
    const Case cases[] = {
        {"13", "4", "2/0", bars(2, 4, 0, 0), false},       {"D13.D10", "4.2", "2/1", bars(2, 4, 1, 2), false},
        {"D13.D10", "4", "2/1", bars(2, 4, 0, 0), false},  {"D13", "0", "2/0", bars(0, 0, 0, 0), false},
        {"D13", "初期化", "2/0", bars(0, 0, 0, 0), false}, {"D99", "3", "0/0", bars(0, 0, 0, 0), false},
        {"D13", "x", "2/0", bars(3, 2, 0, 0), true},       {"D13", "4.y", "2/0", bars(3, 2, 0, 0), true},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        auto plan = FixturePlan();
        plan->Panel.cbxWCBD = c.dia;
        plan->Panel.cbxWCBN = c.count;
        plan->Points[1].State = kMarkMarked;
        plan->MemberKind = kFszWall;
        plan->FuncNo = kFszFuncWallEndBars;
        ApplyInputValues(*plan);
        SCOPED_TRACE(std::string(c.dia) + " " + c.count);
        EXPECT_EQ(plan->Panel.cbxWCBD, c.shown);
        const FszIronRecord& r = plan->FszIronData[1];
        EXPECT_EQ(r.Dia1, c.bars.Dia1);
        EXPECT_EQ(r.Count1, c.bars.Count1);
        EXPECT_EQ(r.Dia2, c.bars.Dia2);
        EXPECT_EQ(r.Count2, c.bars.Count2);
        EXPECT_EQ(plan->Points[1].State, c.refused ? kMarkMarked : 0);
        EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(plan->FszIronData[0].Dia1, 0);  // not marked
    }
}

}  // namespace
}  // namespace tesk
