#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/composite/PlacedOpenings.h"
#include "core/composite/Slits.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::SectionFloors;

class RecordingView : public SectionEditView {
  public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void ShowInfo(const std::string& text) override { Infos.push_back(text); }
    void DrawThickSectionLine(int32_t, float x1, float y1, float x2, float y2) override {
        Lines.push_back({x1, y1, x2, y2});
    }
    std::vector<std::string> Messages, Infos;
    std::vector<GeoSegment> Lines;
};

// Floor 2 (L 3.0, T 6.5) of an unnamed line 1 through x 0, 6, 12, 18, with full-height walls W1,
// W2, W3 on its spans (plan faces at y +-0.075). In the section each wall part runs between the
// markers of its span: W1 from x 0 to 6, 3.0 .. 6.5.
struct WallFloor {
    SectionFloors f;
    SectionModel model;
    SectionWallPick pick;
    RecordingView view;

    WallFloor() {
        f.AddLine(2, 1, "", {{0, 0}, {6, 0}, {12, 0}, {18, 0}});
        for (int32_t k = 0; k < 3; ++k)
            f.AddAlong(2, 5, "W" + std::to_string(k + 1), 1, k, 1, 6.0f * static_cast<float>(k),
                       6.0f * static_cast<float>(k + 1), 9999, 9999, 0.075f);
        const SectionSource source = f.Source(2, 1);
        BuildSectionMembers(source, model.Line, model.SectionMemberLists);
        EXPECT_TRUE(BuildSectionParts(f.Store, source, model, 2, 3));
        // The window draws the wall parts in the opening mode as pickable.
        for (SectionPartRecord& part : model.SectionPartLists[2])
            if (part.Kind == kPartWall) part.Color = kUnpickedPartColour;
    }

    SectionClick Click(float x, float y, int32_t mode = kComplexModeOpenings, int32_t setting = 1) const {
        return {mode, setting, x, y, f.FloorCount, 2};
    }

    int32_t WallPart(int32_t k) const {
        int32_t seen = 0;
        const auto& parts = model.SectionPartLists[2];
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].Kind == kPartWall && seen++ == k) return static_cast<int32_t>(i);
        return -1;
    }

    // An opening size of 1.0 x 0.8 named AW1.
    void AddOpeningSize() {
        FixSizeRecord s;
        s.Name.Set("AW1");
        s.PointCount = 4;
        s.X = {-0.5f, 0.5f, 0.5f, -0.5f};
        s.Y = {0.4f, 0.4f, -0.4f, -0.4f};
        s.MinX = -0.5f;
        s.MaxX = 0.5f;
        s.MinY = -0.4f;
        s.MaxY = 0.4f;
        f.Store.FixSizeList.push_back(s);
    }
};

TEST(WallOpeningsTest, PickMarksThePartAndSelectsItsWall) {
    WallFloor w;
    PickSectionWall(w.f.Store, w.model, w.Click(3, 4.5f), w.pick, w.view);
    EXPECT_EQ(w.pick.SectionPickFloor, 2);
    EXPECT_EQ(w.pick.SectionPickIndex, w.WallPart(0));
    EXPECT_EQ(w.pick.WorkX1, 0.0f);
    EXPECT_EQ(w.pick.WorkY1, 3.0f);
    EXPECT_EQ(w.pick.WorkX2, 6.0f);
    EXPECT_EQ(w.pick.WorkY2, 6.5f);
    EXPECT_EQ(w.model.SectionPartLists[2][static_cast<std::size_t>(w.WallPart(0))].Color, kPickedPartColour);
    EXPECT_EQ(w.pick.SelectedObjectIndex, 0);
    EXPECT_EQ(w.f.Store.ObjectLists[2][0].Place.Colour, kSelectedColour);
    EXPECT_EQ(w.pick.SectionPrevPickIndex, w.WallPart(0));

    // The next wall takes the pick; the first loses it in section and plan.
    PickSectionWall(w.f.Store, w.model, w.Click(8, 4.5f), w.pick, w.view);
    EXPECT_EQ(w.pick.SectionPickIndex, w.WallPart(1));
    EXPECT_EQ(w.model.SectionPartLists[2][static_cast<std::size_t>(w.WallPart(0))].Color,
              kUnpickedPartColour);
    EXPECT_EQ(w.f.Store.ObjectLists[2][0].Place.Colour, 0);
    EXPECT_EQ(w.pick.SelectedObjectIndex, 1);

    // Outside every wall: nothing changes.
    PickSectionWall(w.f.Store, w.model, w.Click(8, 9.0f), w.pick, w.view);
    EXPECT_EQ(w.pick.SectionPickIndex, w.WallPart(1));
    EXPECT_EQ(w.pick.SelectedObjectIndex, 1);
    // The tool bar's box took the index of each picked wall, W1 then W2, and nothing for the miss.
    EXPECT_EQ(w.view.Infos, (std::vector<std::string>{"0", "1"}));
    // Without marking (one wall at a time) the pick still names its own wall.
    PickSectionWall(w.f.Store, w.model, w.Click(15, 4.5f, kComplexModeOpenings, 0), w.pick, w.view);
    EXPECT_EQ(w.view.Infos.back(), "2");
}

TEST(WallOpeningsTest, SlitModeOverAllFloorsTakesTheHighestHit) {
    // A named line with a wall on floors 2 (3.5 .. 7.0, the range starting at floor 1) and 3
    // (7.0 .. 11.0).
    SectionFloors f;
    for (int32_t floor : {2, 3}) {
        f.AddLine(floor, 1, "X1", {{0, 0}, {6, 0}});
        f.AddAlong(floor, 5, "W1", 1, 0, 1, 0, 6, 9999, 9999, 0.075f);
    }
    SectionModel model;
    const SectionSource source = f.Source(2, 1);
    BuildSectionMembers(source, model.Line, model.SectionMemberLists);
    ASSERT_TRUE(BuildSectionParts(f.Store, source, model, 1, 3));
    for (int32_t floor : {2, 3})
        for (SectionPartRecord& part : model.SectionPartLists[static_cast<std::size_t>(floor)])
            if (part.Kind == kPartWall) part.Color = kUnpickedPartColour;
    SectionWallPick pick;
    RecordingView view;
    const SectionClick upper{kComplexModeSlits, 1, 3, 8, f.FloorCount, 2};
    PickSectionWall(f.Store, model, upper, pick, view);
    EXPECT_EQ(pick.SectionPickFloor, 3);
    EXPECT_EQ(pick.WorkY2, 11.0f);
    // On floor 3 the plan selection is not coloured: it is not the current floor.
    EXPECT_EQ(pick.SelectedObjectIndex, 0);
    EXPECT_EQ(f.Store.ObjectLists[2][0].Place.Colour, 0);

    // The same part again: only the previous pick is stored.
    const int32_t index = pick.SectionPickIndex;
    PickSectionWall(f.Store, model, upper, pick, view);
    EXPECT_EQ(pick.SectionPickIndex, index);
    EXPECT_EQ(pick.SectionPrevPickFloor, 3);
    EXPECT_EQ(model.SectionPartLists[3][static_cast<std::size_t>(index)].Color, kPickedPartColour);

    // Per floor: only the current floor is searched.
    PickSectionWall(f.Store, model, {kComplexModeSlits, 0, 3, 4, f.FloorCount, 2}, pick, view);
    EXPECT_EQ(pick.SectionPickFloor, 2);
    EXPECT_EQ(model.SectionPartLists[3][static_cast<std::size_t>(index)].Color, kUnpickedPartColour);
    EXPECT_EQ(f.Store.ObjectLists[2][0].Place.Colour, kSelectedColour);
}

TEST(WallOpeningsTest, StalePreviousPickCountsAsNone) {
    WallFloor w;
    w.pick.SectionPrevPickFloor = 2;
    w.pick.SectionPrevPickIndex = 57;
    PickSectionWall(w.f.Store, w.model, w.Click(3, 4.5f), w.pick, w.view);
    EXPECT_EQ(w.pick.SectionPickIndex, w.WallPart(0));
    EXPECT_EQ(w.pick.SectionPrevPickIndex, w.WallPart(0));
}

TEST(WallOpeningsTest, OpeningGoesOnEveryMarkedWall) {
    struct Case {
        const char* what;
        float centre;  // section x of the opening; the wall part's left end at 2.0
        std::vector<GeoPoint> want;
        int messages;
    };
    const std::vector<Case> cases{
        // 1.5 from each wall's start, midway between its faces.
        {"forwards", 3.5f, {{1.5f, 0}, {7.5f, 0}, {13.5f, 0}}, 0},
        {"backwards", 0.5f, {{1.5f, 0}, {7.5f, 0}, {13.5f, 0}}, 0},
        // 7 m does not lie on a 6 m wall: no opening and the message, for each wall.
        {"past the end", 9.0f, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WallFloor w;
        auto& objects = w.f.Store.ObjectLists[2];
        objects[0].Place.Colour = kGroupedColour;
        objects[1].Place.Colour = kSelectedColour;
        objects[2].Place.Colour = kGroupedColour;
        w.pick.SectionPickFloor = 2;
        FixRecord fix;
        fix.Name.Set("AW1");
        fix.CompositeA = c.centre;
        PlaceOpeningInPlan(w.f.Store, w.f.Source(2, 1), w.pick, fix, 2.0f, w.view);
        const auto& fixes = w.f.Store.FixLists[2];
        ASSERT_EQ(fixes.size(), c.want.size());
        for (std::size_t k = 0; k < fixes.size(); ++k) {
            EXPECT_EQ(fixes[k].WallObject, static_cast<int32_t>(k));
            EXPECT_EQ(fixes[k].Segment, static_cast<int32_t>(k));
            EXPECT_EQ(fixes[k].Street, 1);
            EXPECT_NEAR(fixes[k].X, c.want[k].x, 2e-3);
            EXPECT_NEAR(fixes[k].Y, c.want[k].y, 1e-4);
            EXPECT_EQ(fixes[k].X2, fixes[k].X);
        }
        ASSERT_EQ(static_cast<int>(w.view.Messages.size()), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(w.view.Messages[0], "開口の位置を壁の上に求められませんでした。(W1)");
        }
    }
}

TEST(WallOpeningsTest, GroupedArcWallsUseTheirOwnOutline) {
    // Two wall spans of a quarter circle of radius 10 round (0, 0), 0.15 thick: outer face at
    // 10.075. 1.5 m along from each wall's start: 1.5 / 10.075 = 0.148883 rad further round.
    SectionFloors f;
    const float h = static_cast<float>(10 / std::numbers::sqrt2);
    const int32_t a = f.AddPoint(2, 10, 0), m = f.AddPoint(2, h, h), e = f.AddPoint(2, 0, 10);
    f.AddSpan(2, 1, "", a, m, 10, 0, 0);
    f.AddSpan(2, 1, "", m, e, 10, 0, 0);
    const auto polar = [](float r, double t) {
        return std::pair<float, float>(static_cast<float>(r * std::cos(t)),
                                       static_cast<float>(r * std::sin(t)));
    };
    const double quarter = std::numbers::pi / 4;
    for (int32_t k = 0; k < 2; ++k) {
        const double t0 = quarter * k, t1 = quarter * (k + 1);
        ComplexObjectRecord& wall = f.AddObject(
            2, 5, "W" + std::to_string(k + 1), 1,
            {polar(10.075f, t0), polar(10.075f, t1), polar(9.925f, t1), polar(9.925f, t0)}, 9999, 9999);
        wall.State = 2;
        wall.Place.FirstSpan = k;
        wall.Place.SpanCount = 1;
        wall.Place.Colour = k == 0 ? kSelectedColour : kGroupedColour;
        auto& v = f.Store.VertexLists[2];
        v[v.size() - 4].ArcRadius = 10.075f;
        v[v.size() - 2].ArcRadius = -9.925f;
    }
    SectionWallPick pick;
    pick.SectionPickFloor = 2;
    pick.SelectedObjectIndex = 0;
    FixRecord fix;
    fix.CompositeA = 1.5f;
    RecordingView view;
    PlaceOpeningInPlan(f.Store, f.Source(2, 1), pick, fix, 0, view);
    const auto& fixes = f.Store.FixLists[2];
    ASSERT_EQ(fixes.size(), 2u);
    for (int32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto want = polar(10.075f, quarter * k + 1.5 / 10.075);
        EXPECT_NEAR(fixes[static_cast<std::size_t>(k)].X, want.first, 2e-3);
        EXPECT_NEAR(fixes[static_cast<std::size_t>(k)].Y, want.second, 2e-3);
        EXPECT_EQ(fixes[static_cast<std::size_t>(k)].Segment, k);
    }
}

TEST(WallOpeningsTest, SectionCentreFollowsThePlacementCode) {
    struct Case {
        int32_t code;
        const char* name;
        float planX, storedY;
        float wantX, wantY;
    };
    // Wall part x 0 .. 6, y 3.0 .. 6.5; opening 1.0 x 0.8; before: (9, 9).
    const std::vector<Case> cases{
        {1, "AW1", 0, 0, 0.5f, 3.4f},
        {101, "AW1X", 0, 0, 0.5f, 3.4f},
        {9, "AW1", 0, 0, 5.5f, 6.1f},
        {11, "AW1", 0, 9999, 3.0f, 4.75f},
        {2, "AW1", 2.0f, 0, 2.0f, 3.4f},
        // 0.2 from the right end: back to 6 - 0.5 - 0.1.
        {2, "AW1", 5.8f, 0, 5.4f, 3.4f},
        // 0.2 from the left end: to 0 + 0.5 + 0.05.
        {8, "AW1", 0.2f, 0, 0.55f, 6.1f},
        // Stored level 4.0 lies in floor 2 (3.0 .. 6.5): 4.0 - 3.0 above the part's bottom.
        {5, "AW1", 3.0f, 4.0f, 3.0f, 4.0f},
        {16, "AW1", 3.0f, 4.0f, 9.0f, 4.0f},
        {0, "AW1", 3.0f, 4.0f, 9.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        WallFloor w;
        w.AddOpeningSize();
        FixRecord fix;
        fix.Name.Set(c.name);
        fix.Position = c.code;
        fix.X = c.planX;
        fix.CompositeA = 9;
        fix.CompositeB = c.storedY == 0 ? 9 : c.storedY;
        PlaceOpeningInSection(w.f.Store, w.f.Source(2, 1), w.model, 2, w.WallPart(0), fix);
        EXPECT_NEAR(fix.CompositeA, c.wantX, 1e-5);
        EXPECT_NEAR(fix.CompositeB, c.wantY, 1e-5);
    }
}

// A type no longer registered (or only its stand-in) gives no size: the opening keeps its
// place instead of taking the first registered type's.
TEST(WallOpeningsTest, AnOpeningOfAMissingTypeIsNotPlacedInTheSection) {
    for (const bool standIn : {false, true}) {
        SCOPED_TRACE(standIn);
        WallFloor w;
        w.AddOpeningSize();
        w.f.Store.FixSizeList[0].Placeholder = standIn;
        FixRecord fix;
        fix.Name.Set(standIn ? "AW1" : "ZZ9");
        fix.Position = 1;
        fix.CompositeA = 9;
        fix.CompositeB = 9;
        PlaceOpeningInSection(w.f.Store, w.f.Source(2, 1), w.model, 2, w.WallPart(0), fix);
        EXPECT_EQ(fix.CompositeA, 9);
        EXPECT_EQ(fix.CompositeB, 9);
    }
}

struct SlitCase {
    const char* what;
    int32_t code;
    GeoSegment edge;
    std::vector<GeoSegment> pieces;
    std::vector<const char*> texts;
};

void ExpectSlits(const std::vector<SlitRecord>& slits, const SlitCase& c) {
    ASSERT_EQ(slits.size(), c.pieces.size());
    for (std::size_t k = 0; k < slits.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(slits[k].X1, c.pieces[k].x1, 1e-5);
        EXPECT_NEAR(slits[k].Y1, c.pieces[k].y1, 1e-5);
        EXPECT_NEAR(slits[k].X2, c.pieces[k].x2, 1e-5);
        EXPECT_NEAR(slits[k].Y2, c.pieces[k].y2, 1e-5);
        EXPECT_EQ(slits[k].LengthText.Text(), c.texts[k]);
        EXPECT_EQ(slits[k].Position, c.code);
    }
}

// W1 picked and selected, one opening AW1 centred at (3, 3.4) on it: corners 2.5 .. 3.5 and
// 3.0 .. 3.8, standing on the wall's bottom.
struct SlitWall : WallFloor {
    SlitWall() {
        AddOpeningSize();
        pick.SectionPickFloor = 2;
        pick.SectionPickIndex = WallPart(0);
        pick.SelectedObjectIndex = 0;
        FixRecord fix;
        fix.Name.Set("AW1");
        fix.WallObject = 0;
        fix.CompositeA = 3;
        fix.CompositeB = 3.4f;
        f.Store.FixLists[2].push_back(fix);
    }
    void Register(int32_t code, GeoSegment e, int32_t pattern = 0, const char* type = "") {
        RegisterSlit(f.Store, f.Source(2, 1), model, pick, {e.x1, e.y1, e.x2, e.y2, code, pattern, type},
                     true, view);
    }
};

TEST(SlitsTest, PiecesAroundOpenings) {
    const std::vector<SlitCase> cases{
        {"wall's left end", 0, {0, 3.0f, 0, 6.5f}, {{0, 3.0f, 0, 6.5f}}, {"H"}},
        {"wall's bottom under the opening",
         1,
         {0, 3.0f, 6, 3.0f},
         {{0, 3.0f, 2.5f, 3.0f}, {3.5f, 3.0f, 6, 3.0f}},
         {"2.500", "2.500"}},
        // The opening's left edge runs across the wall, cut at its two left corners; the piece
        // of length 0 below the opening goes.
        {"opening's left edge", 4, {2.5f, 3.2f, 2.5f, 3.6f}, {{2.5f, 3.8f, 2.5f, 6.5f}}, {"2.700"}},
        // An opening edge whose line meets the wall part nowhere registers nothing.
        {"edge off the wall", 4, {20, 3.2f, 20, 3.6f}, {}, {}},
    };
    for (const SlitCase& c : cases) {
        SCOPED_TRACE(c.what);
        SlitWall w;
        w.Register(c.code, c.edge, 1, "部分スリット");
        ExpectSlits(w.f.Store.SlitLists[2], c);
        EXPECT_EQ(w.view.Lines.size(), c.pieces.size() + (c.code == 4 && !c.pieces.empty() ? 1 : 0));
        for (const SlitRecord& s : w.f.Store.SlitLists[2]) {
            EXPECT_EQ(s.Pattern, 1);
            EXPECT_EQ(s.TypeName.Text(), "部分スリット");
            EXPECT_EQ(s.WallName.Text(), "W1");
            EXPECT_EQ(s.WallObject, 0);
            EXPECT_EQ(s.Line, 1);
            EXPECT_EQ(s.Floor, 2);
            EXPECT_EQ(s.Reserved64, 0);
        }
    }
}

// The wall's opening is of a type no longer registered: the slit along the wall's bottom runs
// whole ("W", the wall's width) instead of round the first registered type's outline.
TEST(SlitsTest, AnOpeningOfAMissingTypeDoesNotCutTheSlit) {
    SlitWall w;
    w.f.Store.FixLists[2][0].Name.Set("ZZ9");
    w.Register(1, {0, 3.0f, 6, 3.0f});
    ExpectSlits(w.f.Store.SlitLists[2], {"whole bottom", 1, {}, {{0, 3.0f, 6, 3.0f}}, {"W"}});
}

TEST(SlitsTest, PlanPointsAtEachPieceMiddle) {
    SlitWall w;
    w.Register(1, {0, 3.0f, 6, 3.0f});
    const auto& slits = w.f.Store.SlitLists[2];
    ASSERT_EQ(slits.size(), 2u);
    // The wall's first corner at (0, 0.075); pieces 0 .. 2.5 and 3.5 .. 6: middles 1.25 and 4.75.
    EXPECT_NEAR(slits[0].PlanX, 1.25f, 1e-5);
    EXPECT_NEAR(slits[1].PlanX, 4.75f, 1e-5);
    EXPECT_NEAR(slits[1].PlanY, 0.075f, 1e-5);
    w.Register(0, {0, 3.0f, 0, 6.5f});
    EXPECT_NEAR(slits.back().PlanX, 0, 1e-5);
}

TEST(SlitsTest, RepeatsAddNothingAndSlitsCutSlits) {
    SlitWall w;
    w.Register(0, {2, 3.0f, 2, 6.5f});
    w.Register(0, {2, 3.0f, 2, 6.5f}, 1, "部分スリット");
    ASSERT_EQ(w.f.Store.SlitLists[2].size(), 1u);
    // The wall's top is cut by that slit.
    w.Register(3, {0, 6.5f, 6, 6.5f});
    const auto& slits = w.f.Store.SlitLists[2];
    ASSERT_EQ(slits.size(), 3u);
    EXPECT_NEAR(slits[1].X2, 2, 1e-5);
    EXPECT_NEAR(slits[2].X1, 2, 1e-5);
    EXPECT_EQ(slits[2].LengthText.Text(), "4.000");
}

}  // namespace
}  // namespace tesk
