#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "core/plan/FszSection.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/RecordBytes.h"

namespace tesk {
namespace {

GirderLstRecord Girder(const char* name, float w, float d) {
    GirderLstRecord g;
    g.Name.text = name;
    for (int i = 0; i < 3; ++i) {
        g.Sections[i].Width = w + 0.01f * i;
        g.Sections[i].Depth = d + 0.01f * i;
    }
    return g;
}

NunoLstName Strip(const char* name) {
    NunoLstName n;
    n.Name.text = name;
    return n;
}

class FszSectionTest : public ::testing::Test {
  protected:
    FszSectionTest() : plan(test::FixturePlan()) {
        FootingLstRecord f;
        f.Name.text = "FF1";
        f.Size3 = {0.6f, 1.5f, 0.4f};
        f.H1 = 0.05f;
        f.H2 = 0.3f;
        FootingLstRecord f2 = f;
        f2.Size3[0] = 9;  // a later entry of the same name: the first counts for strip footings
        plan->FootingEntries = {f, f2};
        plan->GirderEntries[1] = {Girder("FG1", 0.4f, 1.0f), Girder("FG2", 0.45f, 1.1f),
                                  Girder("FG3", 0.5f, 1.2f)};
        plan->StripFootingNames[1] = {Strip("FF1"), Strip("なし"), Strip("FF9")};
        plan->GirderEntries[2] = {Girder("G1", 0.3f, 0.7f), Girder("G1", 0.35f, 0.75f),
                                  Girder("fg1", 0.2f, 0.2f)};
        plan->StripFootingNames[2] = {Strip("FF1"), Strip("FF1"), Strip("FF1")};
    }

    test::ListGlobals globals{3, 0, 2};
    std::unique_ptr<FszPlan> plan;
};

TEST_F(FszSectionTest, GirderSections) {
    struct Case {
        const char* name;
        bool strip;
        float width, depth;  // A; B and C add 0.01 and 0.02 for list entries
        bool noStrip;
        float stripValue;
        bool fromList;
    } cases[] = {
        {"G1", false, 0.35f, 0.75f, false, -1, true},  // the last entry of the name wins
        {"FG2", false, 0.45f, 1.1f, false, -1, true},  // F names: the foundation floor's list
        {"fg1", false, 0.3f, 0.6f, true, -1, false},   // looked up on floor 1: not there
        {"G9", false, 0.3f, 0.6f, true, -1, false},
        {"FG1", true, 0.6f, 1.0f, false, 0.35f, true},  // strip footing width, first footing entry
        {"FG2", true, 0, 1.1f, true, -1, true},         // "なし"
        {"FG3", true, 0, 1.2f, true, -1, true},         // a footing name not in the list
        {"G9", true, 0.3f, 0.6f, true, -1, false},
    };
    for (const auto& c : cases) {
        plan->StripFootingMode = c.strip;
        plan->StripFootingValue = -1;
        LoadGirderSection(*plan, c.name);
        const float step = c.fromList ? 0.01f : 0;
        const float widthStep = c.fromList && !c.strip ? 0.01f : 0;
        EXPECT_FLOAT_EQ(plan->GirderWidthA, c.width) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->GirderWidthB, c.width + widthStep) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->GirderWidthC, c.width + 2 * widthStep) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->GirderDepthA, c.depth) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->GirderDepthB, c.depth + step) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->GirderDepthC, c.depth + 2 * step) << c.name << c.strip;
        EXPECT_EQ(plan->NoStripFooting, c.noStrip) << c.name << c.strip;
        EXPECT_FLOAT_EQ(plan->StripFootingValue, c.stripValue) << c.name << c.strip;
    }
}

TEST_F(FszSectionTest, WallAndColumnSections) {
    WallLstRecord w1, w2;
    w1.Name.text = "W15";
    w1.TopThickness = 0.15f;
    w2 = w1;
    w2.TopThickness = 0.18f;
    plan->WallEntries = {w1, w2};
    struct WallCase {
        const char* name;
        float thickness;
    } walls[] = {{"W15", 0.18f}, {"W20", 0.15f}, {"", 0.15f}};
    for (const auto& c : walls) {
        plan->GirderWidthB = -1;
        LoadWallSection(*plan, c.name);
        EXPECT_FLOAT_EQ(plan->GirderWidthB, c.thickness) << c.name;
    }

    ColumnLstRecord round, rect;
    round.Name.text = "C1";
    round.ShapeType = 2;
    round.Size3 = {0.4f, 0, 0};
    rect.Name.text = "C2";
    rect.ShapeType = 3;
    rect.Size3 = {0.6f, 0.7f, 0.1f};
    plan->ColumnEntries[2] = {round, rect};
    ColumnLstRecord upper = rect;
    upper.Name.text = "C3";
    upper.ShapeType = 1;
    plan->ColumnEntries[3] = {upper};
    // The base column under C3 has sizes of its own; under C1 there is none.
    BaseColumnLstRecord base;
    static_cast<ColumnBody&>(base) = upper;
    base.Size3 = {0.65f, 0.75f, 0.05f};
    plan->BaseColumnEntries[3] = {base};
    struct Case {
        int floor;
        bool upperMode;
        bool column;
        const char* name;
        int32_t shape;
        float width, depth, extra;
    } cases[] = {
        {2, false, true, "C1", 2, 0.4f, 0, 0},         {2, false, true, "C2", 3, 0.6f, 0.7f, 0.1f},
        {2, false, true, "C3", 1, 0.5f, 0.5f, 0},       // only on the floor above
        {2, true, true, "C3", 1, 0.65f, 0.75f, 0.05f},  // the base column under the floor above's
        {1, true, true, "C1", 1, 0.5f, 0.5f, 0},        // no base column of the name
        {1, false, true, "C1", 1, 0.5f, 0.5f, 0},       // no columns on the foundation floor
        {3, true, true, "C3", 1, 0.5f, 0.5f, 0},        // no floor above the top floor
    };
    for (const auto& c : cases) {
        AppState().CurrentFloor = c.floor;
        plan->UpperFloorMode = c.upperMode;
        plan->ColumnShape = 99;
        plan->ColumnExtraDepth = 99;
        LoadFCSection(*plan, c.column, c.name);
        EXPECT_EQ(plan->ColumnShape, c.shape) << c.name << c.floor;
        EXPECT_FLOAT_EQ(plan->ColumnWidth, c.width) << c.name << c.floor;
        EXPECT_FLOAT_EQ(plan->ColumnDepth, c.depth) << c.name << c.floor;
        EXPECT_FLOAT_EQ(plan->ColumnExtraDepth, c.extra) << c.name << c.floor;
    }
}

TEST_F(FszSectionTest, Eccentricities) {
    struct Case {
        int32_t mode;
        float value;
        float x, y;  // offsets for sizes 0.6 x 0.8
    } cases[] = {
        {1, 0.1f, 0.1f - 0.3f, 0.4f - 0.1f},
        {2, 0.1f, 0.3f - 0.1f, 0.1f - 0.4f},
        {3, 0.1f, 0.1f, 0.1f},
        {3, -0.2f, -0.2f, -0.2f},
    };
    for (const auto& c : cases) {
        for (bool upper : {false, true}) {
            FszPointRecord& p = upper ? plan->UpperPoints[7] : plan->Points[4];
            p.EccModeX = p.EccModeY = c.mode;
            p.EccX = p.EccY = c.value;
            plan->UpperFloorMode = upper;
            plan->UpperIndex = 7;
            CalcFCEccentricity(*plan, 4, 0.6f, 0.8f);
            EXPECT_FLOAT_EQ(plan->EccOffsetX, c.x) << c.mode << upper;
            EXPECT_FLOAT_EQ(plan->EccOffsetY, c.y) << c.mode << upper;
            if (upper) plan->UpperPoints[7] = FszPointRecord{};
        }
    }

    FszSpanRecord& s = plan->Spans[1][0];
    s.BeamEccMode = 1;
    s.BeamEccValue = 0.05f;
    s.WallEccMode = 2;
    s.WallEccValue = 0.05f;
    plan->GirderWidthB = 0.5f;
    struct LineCase {
        FszKind kind;
        bool strip;
        float offset;  // width 0.3 given
    } lines[] = {
        {kFszBeam, false, 0.05f - 0.15f},
        {kFszWall, false, 0.15f - 0.05f},
        {kFszBeam, true, 0.05f - 0.18f},  // the beam's own centre width 0.36, not the footing's
    };
    s.BeamName.Set("G1");
    AppState().CurrentFloor = 2;
    for (const auto& c : lines) {
        plan->MemberKind = c.kind;
        plan->StripFootingMode = c.strip;
        CalcLineEccentricity(*plan, 1, 0, 0.3f);
        EXPECT_FLOAT_EQ(plan->EccOffsetX, c.offset) << c.kind << c.strip;
    }
    // The strip footing's values are current again afterwards.
    EXPECT_FLOAT_EQ(plan->GirderWidthB, 0.6f);
    EXPECT_FALSE(plan->NoStripFooting);
    EXPECT_EQ(plan->StripFootingMode, 1);
}

TEST_F(FszSectionTest, FootingSections) {
    FootingLstRecord narrow, wide;
    narrow.Name.text = "FS5";
    narrow.ShapeType = kFootingShape5;
    narrow.Size3 = {2.0f, 1.2f, 2.5f};
    narrow.CutOut = {{{0.11f, 0.12f}, {0.21f, 0.22f}, {0.31f, 0.32f}, {0.41f, 0.42f}}};
    narrow.H3 = 0.35f;
    wide = narrow;
    wide.Name.text = "FW5";
    wide.Size3[0] = 3.0f;
    FootingLstRecord plain = narrow;
    plain.Name.text = "FP";
    plain.ShapeType = 2;
    plan->FootingEntries.insert(plan->FootingEntries.end(), {narrow, wide, plain});
    struct Case {
        const char* name;
        int32_t shape;
        std::array<float, 11> sizes;
        float height;
    } cases[] = {
        {"FP", 2, {2.0f, 1.2f, 2.5f, 0.11f, 0.12f, 0.21f, 0.22f, 0.31f, 0.32f, 0.41f, 0.42f}, 0.35f},
        // Shape 5 narrower than its third size: the first size becomes the third, the tenth
        // the difference.
        {"FS5", 5, {2.5f, 1.2f, 2.5f, 0.11f, 0.12f, 0.21f, 0.22f, 0.31f, 0.32f, 0.5f, 0.42f}, 0.35f},
        // Wider: the sixth is the difference, the seventh the second size.
        {"FW5", 5, {3.0f, 1.2f, 2.5f, 0.11f, 0.12f, 0.5f, 1.2f, 0.31f, 0.32f, 0.41f, 0.42f}, 0.35f},
        {"FF1", 0, {9, 1.5f, 0.4f}, 0},  // the last entry of the name
        {"FX", 1, {1, 1}, -1},           // not found: 1 x 1, the height kept
    };
    for (const auto& c : cases) {
        plan->SectionHeight = -1;
        plan->ColumnShape = 99;
        plan->ColumnWidth = plan->ColumnDepth = plan->ColumnExtraDepth = 7;
        LoadFCSection(*plan, false, c.name);
        EXPECT_EQ(plan->FootingShape, c.shape) << c.name;
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            EXPECT_NEAR(plan->FootingSizes[i], c.sizes[i], 1e-6) << c.name << " size " << i;
        EXPECT_FLOAT_EQ(plan->SectionHeight, c.height) << c.name;
        EXPECT_EQ(plan->ColumnShape, 99) << c.name;  // a footing leaves the column shape alone
        EXPECT_EQ(plan->ColumnWidth + plan->ColumnDepth + plan->ColumnExtraDepth, 0) << c.name;
    }
    EXPECT_EQ(plan->FootingEntry.Name.text, "FF1");  // the last entry found

    struct SizeCase {
        bool column;
        int32_t shape;
        float turn;
        float x, y;
    } sizes[] = {
        {false, 1, 0, 9, 1.5f},       {false, 1, 0.25f, 1.5f, 9}, {false, 1, 0.5f, 9, 1.5f},
        {true, 1, 0, 0.6f, 0.7f},     {true, 3, 0, 0.6f, 0.8f},   {true, 3, 0.75f, 0.8f, 0.6f},
        {true, 2, 0.25f, 1.2f, 1.2f},
    };
    LoadFCSection(*plan, false, "FF1");
    plan->ColumnWidth = 0.6f;
    plan->ColumnDepth = 0.7f;
    plan->ColumnExtraDepth = 0.1f;
    for (const auto& c : sizes) {
        plan->ColumnShape = c.shape;
        const FszPlanSize s = FCPlanSize(*plan, c.column, c.turn);
        EXPECT_FLOAT_EQ(s.x, c.x) << c.column << c.shape << c.turn;
        EXPECT_FLOAT_EQ(s.y, c.y) << c.column << c.shape << c.turn;
    }
}

TEST_F(FszSectionTest, GirderHeightAndStripFootingNames) {
    GirderLstRecord g = Girder("G2", 0.3f, 0.7f);
    g.Top = 0.12f;
    plan->GirderEntries[2].push_back(g);
    plan->StripFootingNames[2].push_back(Strip("FF1"));
    plan->StripFootingMode = 0;
    LoadGirderSection(*plan, "G2");
    EXPECT_FLOAT_EQ(plan->SectionHeight, 0.12f);
    EXPECT_EQ(plan->GirderEntry.Name.text, "G2");
    LoadGirderSection(*plan, "G9");  // not found: the height and the copy stay
    EXPECT_FLOAT_EQ(plan->SectionHeight, 0.12f);
    EXPECT_EQ(plan->GirderEntry.Name.text, "G2");

    struct Case {
        int floor;
        const char* name;
        const char* strip;
    } cases[] = {
        {2, "FG1", "FF1"}, {3, "FG3", "FF9"}, {2, "FG2", ""},  // "なし"
        {2, "G2", ""},                                         // only floor 1's girders have one
        {2, "fg1", ""},                                        // not in floor 1's list
        {1, "FG9", ""},
    };
    for (const auto& c : cases) {
        AppState().CurrentFloor = c.floor;
        EXPECT_EQ(GirderStripFootingName(*plan, c.name), c.strip) << c.name << c.floor;
    }
}

TEST_F(FszSectionTest, ResetInputStateClearsMarksAndPicks) {
    plan->Points[2].State = kMarkMarked;
    plan->Nodes[3].Mark = kNodeMarkSelected;
    plan->Segments[4][0].Mark = kSegMarkSelected;
    plan->Spans[0][1].BeamState = kMarkOutline;
    plan->Spans[0][1].WallState = kMarkMarked;
    plan->Slabs[1].State = kMarkSlabHighlight;
    plan->RPlates[0].State = kMarkMarked;
    plan->SlabCount -= kStaleSlabOffset;  // stale records are cleared too
    plan->PickFirst = 1;
    plan->PickSecond = 2;
    plan->ArcPick1 = 3;
    plan->HoverStreet = 1;
    plan->HoverSegment = 0;
    plan->CursorPoint = 4;
    plan->InputPending = plan->LineInputPending = plan->AnglePreview = 1;
    plan->AngleBaseEnd = 1;
    plan->OpeningMultiplier = 4;
    plan->OpeningPosition = 9;
    plan->InputStep = 2;
    plan->Panel.lbxListNameTag = 1;
    plan->Panel.FunctionPanelShown = plan->Panel.InfoPanelShown = true;
    ResetInputState(*plan);
    EXPECT_EQ(plan->Points[2].State, 0);
    EXPECT_EQ(plan->Nodes[3].Mark, 0);
    EXPECT_EQ(plan->Segments[4][0].Mark, 0);
    EXPECT_EQ(plan->Spans[0][1].BeamState, 0);
    EXPECT_EQ(plan->Spans[0][1].WallState, 0);
    EXPECT_EQ(plan->Slabs[1].State, 0);
    EXPECT_EQ(plan->RPlates[0].State, 0);
    EXPECT_EQ(plan->PickFirst, kNoPoint);
    EXPECT_EQ(plan->PickSecond, kNoPoint);
    EXPECT_EQ(plan->ArcPick1, kNoPoint);
    EXPECT_EQ(plan->HoverStreet, kNoPoint);
    EXPECT_EQ(plan->HoverSegment, kNoPoint);
    EXPECT_EQ(plan->CursorPoint, kNoPoint);
    EXPECT_EQ(plan->InputPending + plan->LineInputPending + plan->AnglePreview + plan->AngleBaseEnd, 0);
    EXPECT_EQ(plan->OpeningMultiplier, 1);
    EXPECT_EQ(plan->OpeningPosition, 9);  // kept for the next opening
    EXPECT_EQ(plan->InputStep, 0);
    EXPECT_EQ(plan->Panel.lbxListNameTag, 0);
    EXPECT_FALSE(plan->Panel.FunctionPanelShown);
    EXPECT_FALSE(plan->Panel.InfoPanelShown);
}

TEST_F(FszSectionTest, ResetInputStateRepaints) {
    struct Case {
        int32_t fullRepaint;
        uint8_t redrawEachInput;
        int repaints;
    } cases[] = {{1, 0, 1}, {1, 1, 1}, {0, 0, 0}, {0, 1, 1}};
    for (const auto& c : cases) {
        Settings().InpCondData.RedrawEachInput = c.redrawEachInput;
        plan->FullRepaint = c.fullRepaint;
        plan->Panel.RepaintRequests = 0;
        ResetInputState(*plan);
        EXPECT_EQ(plan->Panel.RepaintRequests, c.repaints) << c.fullRepaint << int(c.redrawEachInput);
        EXPECT_EQ(plan->FullRepaint, 1);
    }
}

TEST_F(FszSectionTest, ClearFloorPlan) {
    plan->SlabCount -= kStaleSlabOffset;
    plan->Nodes[2].State = -1;
    ClearFloorPlan(*plan);
    EXPECT_EQ(plan->PointCount, 0);
    EXPECT_EQ(plan->NodeCount, 0);
    EXPECT_EQ(plan->SpanLineCount, 0);
    EXPECT_EQ(plan->StreetCount, 0);
    EXPECT_EQ(plan->SpanCounts[0], 0);
    EXPECT_EQ(plan->SegmentCounts[0], 0);
    EXPECT_EQ(plan->SlabCount, 0);
    EXPECT_EQ(plan->RPlateCount, 0);
    EXPECT_TRUE(plan->Fixes.empty());
    for (int i = 0; i < 6; ++i) {
        const FszPointRecord& p = plan->Points[i];
        EXPECT_TRUE(p.Name.Empty());
        EXPECT_EQ(p.X, 0);
        EXPECT_EQ(p.EccModeX, kEccCentre);
        EXPECT_EQ(p.Level, kPlanUnset);
        EXPECT_EQ(plan->RaValues[i], kPlanUnset);
        EXPECT_EQ(plan->FszIronData[i].Dia1, 0);
        EXPECT_EQ(plan->Nodes[i].State, 0);
    }
    const FszSpanRecord& s = plan->Spans[test::kFixtureStreetY1][1];
    EXPECT_TRUE(s.WallName.Empty());
    EXPECT_TRUE(s.BeamName.Empty());
    EXPECT_EQ(s.WallStart, 0);
    EXPECT_EQ(s.BeamLevelStart, kPlanUnset);
    EXPECT_EQ(s.BeamEndCodeEnd.Text(), "A");  // end codes stay
    EXPECT_EQ(plan->Segments[test::kFixtureStreetY1][1].To, 0);
    EXPECT_EQ(plan->SlabSR[test::kFixtureStreetX2][0].Excluded, 0);
    EXPECT_FALSE(plan->Slabs[1].Name.Empty());  // a stale count resets no slab
    EXPECT_EQ(plan->RPlates[0].BelowCode, kBelowRPlateDefault);
    EXPECT_EQ(plan->RPlates[0].Vertices[0], 0);
}

template <class R>
void Load(R& r, unsigned seed) {
    r = *test::HeapFromBytes<R>(test::PatternBytes(R::Size, seed));
}

template <class R>
std::string Bytes(unsigned seed) {
    return test::PatternBytes(R::Size, seed);
}

void Put(std::string& b, std::size_t at, const void* v, std::size_t n) { std::memcpy(b.data() + at, v, n); }
void PutInt(std::string& b, std::size_t at, int32_t v) { Put(b, at, &v, 4); }
void PutFloat(std::string& b, std::size_t at, float v) { Put(b, at, &v, 4); }
void Zero(std::string& b, std::size_t from, std::size_t to) { b.replace(from, to - from, to - from, '\0'); }

// The cleared images, written out field by field from the table of the floor reset.
std::string ClearedPoint(std::string b) {
    Zero(b, 0, 44);
    b[44] = 0;
    PutInt(b, 52, 3);
    PutInt(b, 56, 3);
    Zero(b, 60, 76);
    PutFloat(b, 76, 9999.0f);
    PutFloat(b, 80, 9999.0f);
    return b;
}

std::string ClearedSpan(std::string b) {
    Zero(b, 0, 48);
    b[48] = 0;
    PutFloat(b, 56, 9999.0f);
    PutFloat(b, 60, 9999.0f);
    PutInt(b, 68, 3);
    Zero(b, 72, 88);
    b[88] = 0;
    PutFloat(b, 96, 9999.0f);
    PutFloat(b, 100, 9999.0f);
    PutInt(b, 104, 3);
    Zero(b, 108, 120);
    return b;
}

std::string ClearedSlab(std::string b, int32_t below) {
    Zero(b, 0, 256);
    b[256] = 0;
    PutFloat(b, 264, 6666.0f);
    Zero(b, 268, 292);
    Zero(b, 360, 404);
    for (std::size_t j = 0; j < 5; ++j) b[292 + 13 * j] = b[404 + 13 * j] = 0;
    Zero(b, 472, 492);
    PutInt(b, 492, below);
    return b;
}

TEST(FszClearFloorTest, EveryFieldAsTheResetTableSays) {
    auto plan = std::make_unique<FszPlan>();
    FszPlan& p = *plan;
    for (int i = 0; i < 4; ++i) {
        Load(p.Points[i], 10 + i);
        Load(p.Nodes[i], 20 + i);
        Load(p.FszIronData[i], 30 + i);
        p.RaValues[i] = 1.5f;
    }
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k) {
            Load(p.Spans[s][k], 40 + 3 * s + k);
            Load(p.Segments[s][k], 50 + 3 * s + k);
            Load(p.SlabSR[s][k], 60 + 3 * s + k);
            Load(p.RPlateSR[s][k], 70 + 3 * s + k);
        }
    for (int i = 0; i < 2; ++i) {
        Load(p.Slabs[i], 80 + i);
        Load(p.RPlates[i], 90 + i);
    }
    p.Fixes.resize(2);
    p.PointCount = 2;  // end bars follow the points ...
    p.NodeCount = 3;   // ... points, rubble heights and nodes the intersections
    p.StreetCount = 2;
    p.SegmentCounts = {};
    p.SegmentCounts[0] = 2;
    p.SegmentCounts[1] = 1;
    p.SpanLineCount = 1;
    p.SpanCounts = {};
    p.SpanCounts[0] = 1;
    p.RPlateCount = 1;
    p.SlabCount = 2 - kStaleSlabOffset;

    ClearFloorPlan(p);

    const std::string zero28(28, '\0'), zero40(40, '\0'), zero48(48, '\0'), zero8(8, '\0');
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const unsigned si = static_cast<unsigned>(i);
        EXPECT_EQ(RecordImage(p.FszIronData[i]), i < 2 ? zero28 : Bytes<FszIronRecord>(30 + si));
        const std::string point = Bytes<FszPointRecord>(10 + si);
        EXPECT_EQ(RecordImage(p.Points[i]), i < 3 ? ClearedPoint(point) : point);
        EXPECT_EQ(RecordImage(p.Nodes[i]), i < 3 ? zero40 : Bytes<GridNodeRecord>(20 + si));
        EXPECT_EQ(p.RaValues[i], i < 3 ? 9999.0f : 1.5f);
    }
    struct Cell {
        int s, k;
        bool span;  // inside SegmentCounts of StreetCount
        bool sr;    // inside SpanCounts of SpanLineCount
    } cells[] = {{0, 0, true, true},  {0, 1, true, false},  {0, 2, false, false},
                 {1, 0, true, false}, {1, 1, false, false}, {2, 0, false, false}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.s << "/" << c.k);
        const unsigned n = static_cast<unsigned>(3 * c.s + c.k);
        const std::string span = Bytes<FszSpanRecord>(40 + n);
        EXPECT_EQ(RecordImage(p.Spans[c.s][c.k]), c.span ? ClearedSpan(span) : span);
        EXPECT_EQ(RecordImage(p.Segments[c.s][c.k]), c.span ? zero48 : Bytes<StreetSegmentRecord>(50 + n));
        EXPECT_EQ(RecordImage(p.SlabSR[c.s][c.k]), c.sr ? zero8 : Bytes<FszSRRecord>(60 + n));
        EXPECT_EQ(RecordImage(p.RPlateSR[c.s][c.k]), c.sr ? zero8 : Bytes<FszSRRecord>(70 + n));
    }
    EXPECT_EQ(RecordImage(p.RPlates[0]), ClearedSlab(Bytes<FszSlabRecord>(90), 10));
    EXPECT_EQ(RecordImage(p.RPlates[1]), Bytes<FszSlabRecord>(91));
    EXPECT_EQ(RecordImage(p.Slabs[0]), Bytes<FszSlabRecord>(80));  // stale: no slab reset
    EXPECT_EQ(RecordImage(p.Slabs[1]), Bytes<FszSlabRecord>(81));
    EXPECT_TRUE(p.Fixes.empty());
    EXPECT_EQ(p.PointCount, 0);
    EXPECT_EQ(p.NodeCount, 0);
    EXPECT_EQ(p.StreetCount, 0);
    EXPECT_EQ(p.SpanLineCount, 0);
    EXPECT_EQ(p.SegmentCounts[0] + p.SegmentCounts[1] + p.SpanCounts[0], 0);
    EXPECT_EQ(p.SlabCount, 0);
    EXPECT_EQ(p.RPlateCount, 0);

    // A second call finds every count 0 and changes nothing.
    const std::string before = RecordImage(p.Points[0]) + RecordImage(p.RPlates[0]);
    ClearFloorPlan(p);
    EXPECT_EQ(RecordImage(p.Points[0]) + RecordImage(p.RPlates[0]), before);
}

TEST(FszClearFloorTest, SlabKindsKeepTheirBottomCodes) {
    auto plan = std::make_unique<FszPlan>();
    Load(plan->Slabs[0], 1);
    Load(plan->RPlates[0], 2);
    plan->SlabCount = plan->RPlateCount = 1;
    ClearFloorPlan(*plan);
    EXPECT_EQ(plan->Slabs[0].BelowCode, 0);
    EXPECT_EQ(plan->RPlates[0].BelowCode, 10);
    EXPECT_EQ(plan->Slabs[0].Level, 6666.0f);
}

}  // namespace
}  // namespace tesk
