#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMarks.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

ComplexObjectRecord Member(int32_t kind, const std::string& name, int32_t line, float level1, float level2) {
    ComplexObjectRecord o = test::ComplexBeam(name, line, 0);
    o.Kind = kind;
    o.Place.Level1 = level1;
    o.Place.Level2 = level2;
    return o;
}

FixRecord Opening(int32_t wall, int32_t selected = 0) {
    FixRecord f;
    f.WallObject = wall;
    f.Reserved0 = selected;
    return f;
}

// Floor 1 of the fixture with: 0 G1 on line 0 at 3.0, 1 G1 on line 1 at 2.8/3.2 (mean 3.0),
// 2 G2 on line 0 at 3.0, 3 W1 (a wall named G1) on line 0 at 3.0, 4 G3 on line 2 at 2.5.
struct MarkedFloor : ComplexProject {
    MarkedFloor() : w(Open()) {
        w.Store().ObjectLists[1] = {Member(2, "G1", 0, 3, 3), Member(2, "G1", 1, 2.8f, 3.2f),
                                    Member(2, "G2", 0, 3, 3), Member(5, "G1", 0, 3, 3),
                                    Member(2, "G3", 2, 2.5f, 2.5f)};
    }
    void Check(ComplexPopupCheck c) { w.State().PopupChecks[static_cast<std::size_t>(c)] = true; }
    int32_t ColourOf(std::size_t i) const { return w.Store().ObjectLists[1][i].Place.Colour; }
    ComplexMain& w;
};

std::vector<std::pair<int32_t, int32_t>> Labels(const ComplexWindowState& s) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const MemberLabel& l : s.LabelledObjects) out.emplace_back(l.Code, l.Object);
    return out;
}

TEST(ComplexMarks, EachCheckedDisplayAddsItsDigitToTheMatchCode) {
    MarkedFloor p;
    p.w.State().ComplexMode = kModeThickening;
    // Nothing checked: nothing labelled.
    MarkLabelledObjects(p.w, 2, 0, "G1", 3.0f);
    EXPECT_TRUE(p.w.State().LabelledObjects.empty());

    p.Check(ComplexPopupCheck::MemberNames);
    p.Check(ComplexPopupCheck::HeightLabels);
    p.Check(ComplexPopupCheck::SameLine);
    MarkLabelledObjects(p.w, 2, 0, "G1", 3.0f);
    // Beams from the last: G3 names differ (0), other level and line: 0. G2: 0 + 20 + 300.
    // G1 on line 1: 1 + 20. G1 on line 0: 1 + 20 + 300. The wall is of another kind and, in
    // the thickening mode, not on the same line for the red line either.
    EXPECT_EQ(Labels(p.w.State()),
              (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {320, 2}, {21, 1}, {321, 0}}));

    // Walls in ascending order; in the opening mode the wall counts for the red line.
    p.w.State().ComplexMode = kModeOpenings;
    MarkLabelledObjects(p.w, 5, 0, "G1", 3.0f);
    EXPECT_EQ(Labels(p.w.State()), (std::vector<std::pair<int32_t, int32_t>>{{321, 3}}));

    // Only the red line: the same line's beams in the thickening mode, 300 each.
    MarkedFloor q;
    q.w.State().ComplexMode = kModeThickening;
    q.Check(ComplexPopupCheck::SameLine);
    MarkLabelledObjects(q.w, 2, 0, "G1", 9.0f);
    EXPECT_EQ(Labels(q.w.State()), (std::vector<std::pair<int32_t, int32_t>>{{300, 2}, {300, 0}}));
}

TEST(ComplexMarks, GroupingKeepsTheEntriesWithTheDigitOfEveryCheckedDisplay) {
    MarkedFloor p;
    ComplexWindowState& s = p.w.State();
    p.Check(ComplexPopupCheck::MemberNames);
    p.Check(ComplexPopupCheck::SameLine);
    s.LabelledObjects = {{301, 0}, {300, 2}, {1, 1}, {321, 99}};  // 99: no object, skipped
    s.PopupCommand = kPopupGroup;
    s.ComplexSubMode = 1;
    RunPopupCommand(p.w);
    EXPECT_EQ(p.ColourOf(0), kGroupedColour);
    EXPECT_EQ(p.w.Store().ObjectLists[1][0].Tail.GroupMark, kGroupMark);
    EXPECT_EQ(p.ColourOf(2), 0);
    EXPECT_EQ(p.ColourOf(1), 0);
    EXPECT_EQ(s.ComplexSubMode, 0);

    // With nothing checked every entry passes.
    MarkedFloor q;
    q.w.State().LabelledObjects = {{0, 4}, {20, 1}};
    q.w.State().PopupCommand = kPopupGroup;
    RunPopupCommand(q.w);
    EXPECT_EQ(q.ColourOf(4), kGroupedColour);
    EXPECT_EQ(q.ColourOf(1), kGroupedColour);
}

TEST(ComplexMarks, UngroupingAndTheRepresentativesReturnKeepTheYellowAndTheGroup) {
    MarkedFloor p;
    auto& objects = p.w.Store().ObjectLists[1];
    objects[0].Place.Colour = kPickedPartColour;
    objects[1].Place.Colour = kGroupedColour;
    objects[1].Tail.GroupMark = kGroupMark;
    p.w.State().PopupCommand = kPopupUngroup;
    RunPopupCommand(p.w);
    EXPECT_EQ(p.ColourOf(0), kPickedPartColour);
    EXPECT_EQ(p.ColourOf(1), 0);
    EXPECT_EQ(objects[1].Tail.GroupMark, 0);

    // A yellow member in the group turns lime, one outside it loses its colour.
    objects[0].Tail.GroupMark = kGroupMark;
    objects[2].Place.Colour = kPickedPartColour;
    RestoreRepresentativeColours(p.w);
    EXPECT_EQ(p.ColourOf(0), kGroupedColour);
    EXPECT_EQ(p.ColourOf(2), 0);

    // Ungrouping single openings clears their selection.
    p.w.Store().FixLists[1] = {Opening(3, 1), Opening(3, 0)};
    p.w.State().ComplexSubMode = 1;
    RunPopupCommand(p.w);
    EXPECT_EQ(p.w.Store().FixLists[1][0].Reserved0, 0);
}

TEST(ComplexMarks, CutDeletesTheOpeningsOfTheGroupedWallsOrTheSelectedOnes) {
    MarkedFloor p;
    ComplexWindowState& s = p.w.State();
    s.ComplexMode = kModeOpenings;
    s.PopupCommand = kPopupCut;
    auto& fixes = p.w.Store().FixLists[1];
    fixes = {Opening(3), Opening(1), Opening(3, 1), Opening(kNoObject)};
    // No wall grouped: every opening stays.
    RunPopupCommand(p.w);
    EXPECT_EQ(fixes.size(), 4u);
    // Wall 3 grouped: its openings go, the clipboard keeps the rest.
    p.w.Store().ObjectLists[1][3].Place.Colour = kGroupedColour;
    RunPopupCommand(p.w);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(fixes[0].WallObject, 1);
    EXPECT_EQ(fixes[1].WallObject, kNoObject);
    EXPECT_EQ(s.OpeningClipboard[1].size(), 2u);
    // Single openings: those selected go.
    fixes = {Opening(3), Opening(1, 1)};
    s.ComplexSubMode = 1;
    RunPopupCommand(p.w);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].WallObject, 3);

    // The slit mode cuts the slits the same way.
    SlitRecord grouped, other;
    grouped.WallObject = 3;
    other.WallObject = 1;
    p.w.Store().SlitLists[1] = {grouped, other};
    s.ComplexMode = kModeSlits;
    RunPopupCommand(p.w);
    ASSERT_EQ(p.w.Store().SlitLists[1].size(), 1u);
    EXPECT_EQ(p.w.Store().SlitLists[1][0].WallObject, 1);
}

TEST(ComplexMarks, PasteCopiesTheRepresentativeWallsOpeningsOntoEveryGroupedWall) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexStore& store = w.Store();
    // Lines 0 X1 (0, 0)-(0, 6), 1 Y1 (0, 0)-(8, 0), 2 Y2 (0, 6)-(8, 6). Walls: 0 on X1 (the
    // representative), 1 on Y2 and 2 on Y1 grouped, 3 on Y1 not grouped. Each outline's first
    // two corners run along its wall from its start.
    store.GridPointLists[1] = test::FloorGridPoints();
    const auto wall = [](const char* name, int32_t line, int32_t first) {
        ComplexObjectRecord o = Member(5, name, line, 3, 3);
        o.Place.SpanCount = 1;
        o.FirstVertex = first;
        o.EndVertex = first + 4;
        return o;
    };
    store.ObjectLists[1] = {wall("W1", 0, 0), wall("W2", 2, 4), wall("W3", 1, 8), wall("W4", 1, 8)};
    using test::CornerVertex;
    store.VertexLists[1] = {CornerVertex(-0.1f, 0), CornerVertex(-0.1f, 6), CornerVertex(0.1f, 6),
                            CornerVertex(0.1f, 0),  CornerVertex(0, 5.9f),  CornerVertex(8, 5.9f),
                            CornerVertex(8, 6.1f),  CornerVertex(0, 6.1f),  CornerVertex(0, -0.1f),
                            CornerVertex(8, -0.1f), CornerVertex(8, 0.1f),  CornerVertex(0, 0.1f)};
    store.ObjectLists[1][1].Place.Colour = store.ObjectLists[1][2].Place.Colour = kGroupedColour;
    store.ObjectLists[1][0].Place.Colour = kPickedPartColour;
    auto& fixes = store.FixLists[1];
    for (const float y : {1.0f, 2.0f, 3.0f}) {
        FixRecord f = Opening(0);
        f.Name.Set("AW1G1");
        f.Position = 203;  // "G1" appended, placement code 3
        f.X = f.X2 = -0.1f;
        f.Y = f.Y2 = y;
        fixes.push_back(f);
    }
    fixes.push_back(Opening(3));  // on a wall outside the group
    w.State().RepresentativeBeam = 0;
    w.State().ComplexMode = kModeOpenings;
    w.State().PopupCommand = kPopupPaste;
    RunPopupCommand(w);
    // Three openings times two grouped walls, each at 1, 2 or 3 m from its wall's start.
    ASSERT_EQ(fixes.size(), 10u);
    const struct {
        int32_t wall;
        float x, y;
    } expected[] = {{1, 1, 5.9f}, {2, 1, -0.1f}, {1, 2, 5.9f}, {2, 2, -0.1f}, {1, 3, 5.9f}, {2, 3, -0.1f}};
    for (std::size_t k = 0; k < 6; ++k) {
        const FixRecord& f = fixes[4 + k];
        EXPECT_EQ(f.WallObject, expected[k].wall) << k;
        EXPECT_NEAR(f.X2, expected[k].x, 1e-5) << k;
        EXPECT_NEAR(f.Y2, expected[k].y, 1e-5) << k;
        EXPECT_EQ(f.X, f.X2);
        EXPECT_EQ(f.Name.Text(), "AW1");
        EXPECT_EQ(f.Position, 3);
        EXPECT_EQ(f.CompositeA, 9999.0f);
        EXPECT_EQ(f.Street, store.ObjectLists[1][static_cast<std::size_t>(f.WallObject)].Place.PointOrLine);
        EXPECT_EQ(f.Count, 1);
    }
    // Single openings selected: no paste.
    w.State().ComplexSubMode = 1;
    RunPopupCommand(w);
    EXPECT_EQ(fixes.size(), 10u);
}

TEST(ComplexMarks, ClearingTheMarksEmptiesSelectionColourAndPointMarksOfEveryFloor) {
    MarkedFloor p;
    auto& objects = p.w.Store().ObjectLists[1];
    objects[0].First = 1;
    objects[0].Place.Colour = kGroupedColour;
    p.w.Store().ObjectLists[2][0].Place.Colour = kPickedPartColour;
    p.w.Store().GridPointLists[2].resize(1);
    p.w.Store().GridPointLists[2][0].State = 1;
    ClearAllMarks(p.w.Store());
    EXPECT_EQ(objects[0].First, 0);
    EXPECT_EQ(objects[0].Place.Colour, 0);
    EXPECT_EQ(p.w.Store().ObjectLists[2][0].Place.Colour, 0);
    EXPECT_EQ(p.w.Store().GridPointLists[2][0].State, 0);
}

}  // namespace
}  // namespace tesk
