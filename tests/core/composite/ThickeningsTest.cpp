#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/Thickenings.h"
#include "core/plan/FszFiles.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/SectionFloors.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr int32_t kL = 0, kB = 1, kR = 2, kT = 3;

struct Pt {
    float x, y;
};

void ExpectPolygon(const MashiconRecord& r, const std::vector<Pt>& points) {
    ASSERT_EQ(r.PolygonCounts[0], 4);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(r.PolygonX[0][i], points[i].x, 1e-4) << "point " << i;
        EXPECT_NEAR(r.PolygonY[0][i], points[i].y, 1e-4) << "point " << i;
    }
}

void SetFaces(MashiconRecord& r, std::vector<std::pair<int32_t, float>> faces) {
    r.FaceCount = static_cast<int32_t>(faces.size());
    r.FaceCodes = {MashiconRecord::kNoFace, MashiconRecord::kNoFace};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        r.FaceCodes[i] = faces[i].first;
        r.FaceThickness[i] = faces[i].second;
    }
}

// Floor 1 of SectionFloors::AddThickeningBeams: G1 on X1 between x 0.5 and 5.5, G2 on the
// second span of X2 between x 4.5 and 9.5, both 0.4 wide.
struct ThickeningFloor : ::testing::Test {
    test::SectionFloors f;
    ComplexStore& store = f.Store;
    ThickeningEntry e;

    ThickeningFloor() { f.AddThickeningBeams(); }

    ComplexObjectRecord& Object(std::size_t i) { return store.ObjectLists[1][i]; }

    // The work record on beam i of the floor with the range.
    MashiconRecord& Work(std::size_t i, float start, float end, float lineOffset, float beamStart,
                         float beamEnd) {
        MashiconRecord& r = store.WorkMashicon;
        const ComplexObjectRecord& o = Object(i);
        r.ObjectIndex = static_cast<int32_t>(i);
        r.Street = o.Place.PointOrLine;
        r.FirstSegment = o.Place.FirstSpan;
        r.SegmentCount = o.Place.SpanCount;
        e.RangeStartX = start;
        e.RangeEndX = end;
        e.LineOffsetX = lineOffset;
        e.BeamStartX = beamStart;
        e.BeamEndX = beamEnd;
        return r;
    }
};

TEST(ThickeningKindTest, FacesGiveKindAndSideInEitherOrder) {
    struct Case {
        std::vector<int32_t> faces;
        int32_t kind, side;
    };
    const std::vector<Case> cases = {
        {{kT}, 1, -1},     {{kB}, 2, -1},     {{kL}, 3, 0},     {{kR}, 3, 2},      {{kL, kT}, 4, 0},
        {{kT, kL}, 4, 0},  {{kR, kT}, 4, 2},  {{kT, kR}, 4, 2}, {{kL, kB}, 5, 0},  {{kB, kL}, 5, 0},
        {{kR, kB}, 5, 2},  {{kB, kR}, 5, 2},  {{}, 0, -1},      {{kL, kR}, 0, -1}, {{kT, kB}, 0, -1},
        {{kL, kL}, 0, -1}, {{kB, kB}, 0, -1},
    };
    for (const Case& c : cases) {
        MashiconRecord r;
        std::vector<std::pair<int32_t, float>> faces;
        for (int32_t code : c.faces) faces.push_back({code, 0.1f});
        SetFaces(r, faces);
        const ThickeningKind k = KindOfFaces(r);
        EXPECT_EQ(k.Kind, c.kind) << c.faces.size();
        EXPECT_EQ(k.Side, c.side) << c.faces.size();
    }
}

TEST(ThickeningDescriptionTest, PadsPositionToThirteenBytesAndNameToEight) {
    MashiconRecord r;
    r.FirstSegment = 1;
    r.Name.text = "G1";
    SetFaces(r, {{kB, 0.15f}, {kL, 0.1f}});
    // "[X1 2⇒ ]" is 9 Shift-JIS bytes ("⇒" 2), four blanks make 13; G1 and six blanks make 8.
    EXPECT_EQ(ThickeningDescription(r, "X1"), "[X1 2⇒ ]    G1      B150  + L100 ");
    r.FaceCount = 1;
    r.Name.text = "G12345678";
    EXPECT_EQ(ThickeningDescription(r, "**"), "[** 2⇒ ]    G12345678B150 ");
}

// Range 1.0 .. 3.0 of a beam on the line (0, 0) - (6, 0) from line offset 0: the cut lines lie
// at x 1 and 3 and cross the sides y = 0.2 (C0 C1) and y = -0.2 (C3 C2). A side adds w = 0.15
// outward: side 1 to y 0.35, side 2 to y -0.35; kind 3 keeps only the strip.
TEST_F(ThickeningFloor, StraightBeamPolygonFollowsFacesAndSide) {
    struct Case {
        std::vector<std::pair<int32_t, float>> faces;
        std::vector<Pt> polygon;
    };
    const std::vector<Case> cases = {
        {{{kB, 0.1f}}, {{1, 0.2f}, {3, 0.2f}, {3, -0.2f}, {1, -0.2f}}},
        {{{kL, 0.15f}}, {{1, 0.35f}, {3, 0.35f}, {3, 0.2f}, {1, 0.2f}}},
        {{{kL, 0.15f}, {kB, 0.1f}}, {{1, 0.35f}, {3, 0.35f}, {3, -0.2f}, {1, -0.2f}}},
        {{{kR, 0.15f}}, {{1, -0.2f}, {3, -0.2f}, {3, -0.35f}, {1, -0.35f}}},
        {{{kT, 0.1f}, {kR, 0.15f}}, {{1, 0.2f}, {3, 0.2f}, {3, -0.35f}, {1, -0.35f}}},
    };
    for (const Case& c : cases) {
        MashiconRecord& r = Work(0, 1, 3, 0, 0.5f, 5.5f);
        SetFaces(r, c.faces);
        BuildThickeningGeometry(store, 1, e, 0.15f);
        ExpectPolygon(r, c.polygon);
        EXPECT_EQ(r.Segment, (std::array<float, 4>{1, 0, 3, 0}));
        EXPECT_FLOAT_EQ(r.StartOffset, 1);
        EXPECT_FLOAT_EQ(r.Length, 2);
        EXPECT_EQ(r.LengthText.text, "2.000");
        EXPECT_FLOAT_EQ(r.RangeStartX, 1);
        EXPECT_FLOAT_EQ(r.RangeEndX, 3);
    }
}

TEST_F(ThickeningFloor, RangeFromTheStartNodeCutsJustBesideIt) {
    MashiconRecord& r = Work(0, 0, 5.5f, 0, 0, 5.5f);
    SetFaces(r, {{kB, 0.1f}});
    BuildThickeningGeometry(store, 1, e, 0);
    ExpectPolygon(r, {{0.01f, 0.2f}, {5.5f, 0.2f}, {5.5f, -0.2f}, {0.01f, -0.2f}});
    EXPECT_EQ(r.Segment, (std::array<float, 4>{0, 0, 5.5f, 0}));
    EXPECT_EQ(r.LengthText.text, "L");
}

TEST_F(ThickeningFloor, RefreshUsesTheStoredSideWidth) {
    MashiconRecord& r = Work(0, 1, 3, 0, 0.5f, 5.5f);
    SetFaces(r, {{kL, 0.15f}});
    r.AddWidth = 150;
    RebuildThickeningGeometry(store, 1, e);
    ExpectPolygon(r, {{1, 0.35f}, {3, 0.35f}, {3, 0.2f}, {1, 0.2f}});
}

// A line without a span on the floor puts both ends of the line at the origin; the polygon and
// the segment stay as they were instead of becoming the quotients of a zero length.
TEST_F(ThickeningFloor, RefreshWithoutLineKeepsPolygonAndSegment) {
    MashiconRecord& r = Work(0, 1, 3, 0, 0.5f, 5.5f);
    SetFaces(r, {{kB, 0.1f}});
    r.Street = 7;
    r.PolygonCounts[0] = 4;
    r.PolygonX[0] = {1, 3, 3, 1};
    r.PolygonY[0] = {0.2f, 0.2f, -0.2f, -0.2f};
    r.Segment = {1, 0, 3, 0};
    RebuildThickeningGeometry(store, 1, e);
    ExpectPolygon(r, {{1, 0.2f}, {3, 0.2f}, {3, -0.2f}, {1, -0.2f}});
    EXPECT_EQ(r.Segment, (std::array<float, 4>{1, 0, 3, 0}));
}

// Arc line of radius 5 round (0, 0) starting at (5, 0), beam between the radii 5.2 and 4.8.
// Range from 0 to pi/2 * 5 along the line: the quarter turn. Bottom: the outer points at
// turns 0 and 0.25 first, radii 5.2 and 4.8 on edges 0 and 2.
TEST(ThickeningArcTest, ArcBeamPolygonLiesOnItsEdgeRadii) {
    test::SectionFloors f;
    const int32_t p0 = f.AddPoint(1, 5, 0), p1 = f.AddPoint(1, 0, 5);
    f.AddSpan(1, 0, "C1", p0, p1, 5, 0, 0);
    ComplexObjectRecord& o = f.AddObject(1, 2, "G1", 0, {{5.2f, 0}, {0, 5.2f}, {0, 4.8f}, {4.8f, 0}});
    o.State = 2;
    o.Place.SpanCount = 1;
    auto& v = f.Store.VertexLists[1];
    v[0].ArcRadius = 5.2f;
    v[2].ArcRadius = 4.8f;
    MashiconRecord& r = f.Store.WorkMashicon;
    r.Shape = 2;
    r.SegmentCount = 1;
    SetFaces(r, {{kB, 0.1f}});
    ThickeningEntry e;
    const float quarter = static_cast<float>(std::numbers::pi) * 5 / 2;
    e.RangeStartX = 0;
    e.RangeEndX = quarter;
    e.BeamEndX = quarter;
    BuildThickeningGeometry(f.Store, 1, e, 0);
    // g = 0 is taken as 0.01 m: turn 0.01 / (2 pi 5).
    const float a = 0.01f / 5;
    ExpectPolygon(r, {{5.2f * std::cos(a), 5.2f * std::sin(a)},
                      {0, 5.2f},
                      {4.8f * std::cos(a), 4.8f * std::sin(a)},
                      {0, 4.8f}});
    EXPECT_FLOAT_EQ(r.EdgeRadii[0][0], 5.2f);
    EXPECT_FLOAT_EQ(r.EdgeRadii[0][2], 4.8f);
    EXPECT_EQ(r.Segment, (std::array<float, 4>{5, 0, 0, 5}));
    // A side on R wider than the inner radius leaves the inner radius.
    SetFaces(r, {{kR, 5.0f}, {kB, 0.1f}});
    BuildThickeningGeometry(f.Store, 1, e, 5.0f);
    EXPECT_FLOAT_EQ(r.EdgeRadii[0][2], 4.8f);
}

// An arc span without a radius gives no circle to place the points on.
TEST(ThickeningArcTest, ArcSpanWithoutRadiusKeepsThePolygon) {
    test::SectionFloors f;
    const int32_t p0 = f.AddPoint(1, 5, 0), p1 = f.AddPoint(1, 0, 5);
    f.AddSpan(1, 0, "C1", p0, p1).SpanType = 2;
    f.AddObject(1, 2, "G1", 0, {{5.2f, 0}, {0, 5.2f}, {0, 4.8f}, {4.8f, 0}}).State = 2;
    MashiconRecord& r = f.Store.WorkMashicon;
    r.Shape = 2;
    r.SegmentCount = 1;
    SetFaces(r, {{kB, 0.1f}});
    ThickeningEntry e;
    e.RangeStartX = 1;
    e.RangeEndX = 2;
    BuildThickeningGeometry(f.Store, 1, e, 0);
    EXPECT_EQ(r.PolygonCounts[0], 0);
    EXPECT_EQ(r.PolygonX[0][0], 0);
    EXPECT_EQ(r.Segment, (std::array<float, 4>{5, 0, 0, 5}));
}

TEST_F(ThickeningFloor, MeasureSelectedPartTakesTheXExtentOfThePart) {
    SectionModel model;
    model.SectionVertexLists[1] = {
        {0, 9, 0, 0}, {0, 0.5f, 3, 0}, {0, 4.0f, 3, 0}, {0, 4.0f, 2.4f, 0}, {0, 0.5f, 2.4f, 0}};
    SectionPartRecord part;
    part.FirstVertex = 1;
    part.EndVertex = 5;
    model.SectionPartLists[1] = {part};
    model.SelectedSectionPart = 1;
    e.BeamStartX = 7;
    MeasureSelectedPart(model, 1, e);
    EXPECT_FLOAT_EQ(e.BeamStartX, 7);
    model.SelectedSectionPart = 0;
    MeasureSelectedPart(model, 1, e);
    EXPECT_FLOAT_EQ(e.BeamStartX, 0.5f);
    EXPECT_FLOAT_EQ(e.BeamEndX, 4.0f);
}

TEST_F(ThickeningFloor, SpanStartPointAndRangeOriginComeFromTheLine) {
    int32_t position = 1;
    ASSERT_TRUE(FindSpanStartPoint(store, 1, 1, position));
    EXPECT_EQ(position, 3);  // (4, 5)
    store.SpanLists[1][2].StartPoint = 3 - 10000;
    position = 1;
    ASSERT_TRUE(FindSpanStartPoint(store, 1, 1, position));
    EXPECT_EQ(position, 3);
    position = 2;
    EXPECT_FALSE(FindSpanStartPoint(store, 1, 1, position));

    SectionModel model;
    SectionPartRecord other, selected;
    other.Ref = 0;
    selected.Color = kSelectedColour;
    selected.Ref = 1;
    selected.FirstSpan = 1;
    model.SectionPartLists[1] = {other, selected};
    SectionMemberRecord m0, m1;
    m0.FromPoint = 2;
    m0.Position = 10;
    m1.FromPoint = 3;
    m1.Position = 14;
    model.SectionMemberLists[1] = {m0, m1};
    SetRangeOrigin(store, model, 1, e);
    EXPECT_FLOAT_EQ(e.RangeOriginX, 14);
    EXPECT_FLOAT_EQ(e.LineOffsetX, 14);
    EXPECT_TRUE(e.OriginShown);
}

TEST(ThickeningRangeTest, RangePointsSnapToTheFacesAndOrderThemselves) {
    ThickeningEntry e;
    e.BeamStartX = 0.5f;
    e.BeamEndX = 4.0f;
    // 3000 typed into the end edit first is taken as the start; 1000 then comes before it.
    SetRangePoint(e, 3.0f);
    EXPECT_FLOAT_EQ(e.RangeStartX, 3.0f);
    EXPECT_EQ(e.StartText, "3000");
    SetRangePoint(e, 1.0f);
    EXPECT_FLOAT_EQ(e.RangeStartX, 1.0f);
    EXPECT_FLOAT_EQ(e.RangeEndX, 3.0f);
    EXPECT_EQ(e.StartText, "1000");
    EXPECT_EQ(e.EndText, "3000");

    struct Case {
        float start, end, wantStart, wantEnd;
    };
    for (const Case& c : std::vector<Case>{{0.5005f, 3.9995f, 0.5f, 4.0f}, {0.2f, 4.2f, 0.5f, 4.0f}}) {
        e.RangeStartX = e.RangeEndX = kRangeNotSet;
        SetRangePoint(e, c.start);
        SetRangePoint(e, c.end);
        EXPECT_FLOAT_EQ(e.RangeStartX, c.wantStart);
        EXPECT_FLOAT_EQ(e.RangeEndX, c.wantEnd);
    }
}

// The representative G1 (faces 0.5 .. 5.5 from its start node at 0) and the grouped G2 (start
// node of its first span at x 4, line offset 4; faces 4.5 .. 9.5). Range 1.0 .. 3.0 on G1:
// 0.5 from its start face, 2 m long; on G2 5.0 .. 7.0, its line from (4, 5) to (10, 5).
TEST_F(ThickeningFloor, ApplyCarriesTheRangeOverToGroupedBeams) {
    Object(0).Place.Colour = kSelectedColour;
    Object(1).Tail.GroupMark = 9999;
    SetFaces(store.WorkMashicon, {{kB, 0.15f}});
    e.BeamStartX = 0.5f;
    e.BeamEndX = 5.5f;
    e.RangeStartX = 1.0f;
    e.RangeEndX = 3.0f;
    int calls = 0;
    ApplyThickening(store, 1, e, 0, [&](MashiconRecord& r) {
        ++calls;
        r.AddDepth = -150;
    });
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(store.MashiconList.size(), 2u);
    const MashiconRecord &a = store.MashiconList[0], &b = store.MashiconList[1];
    EXPECT_EQ(a.ObjectIndex, 0);
    EXPECT_EQ(a.Name.text, "G1");
    EXPECT_EQ(a.Colour, kStoredThickeningColour);
    EXPECT_FLOAT_EQ(a.Level2, 3.2f);
    EXPECT_FLOAT_EQ(a.AddDepth, -150);
    EXPECT_FLOAT_EQ(a.RangeStartX, 1.0f);
    EXPECT_FLOAT_EQ(a.StartOffset, 1.0f);
    EXPECT_EQ(a.LengthText.text, "2.000");
    EXPECT_EQ(a.Segment, (std::array<float, 4>{1, 0, 3, 0}));
    EXPECT_EQ(b.ObjectIndex, 1);
    EXPECT_EQ(b.Street, 1);
    EXPECT_EQ(b.FirstSegment, 1);
    EXPECT_FLOAT_EQ(b.RangeStartX, 5.0f);
    EXPECT_FLOAT_EQ(b.RangeEndX, 7.0f);
    EXPECT_FLOAT_EQ(b.StartOffset, 1.0f);
    EXPECT_EQ(b.FaceCodes[0], kB);
    ExpectPolygon(b, {{5, 5.2f}, {7, 5.2f}, {7, 4.8f}, {5, 4.8f}});
    EXPECT_NEAR(b.Segment[0], 5, 1e-5);
    EXPECT_NEAR(b.Segment[2], 7, 1e-5);
    ASSERT_EQ(e.ListLines.size(), 2u);
    EXPECT_EQ(e.ListLines[1], "[X2 2⇒ ]    G2      B150 ");
    // The entry is cleared and the work record is back.
    EXPECT_EQ(e.RangeStartX, kRangeNotSet);
    EXPECT_FLOAT_EQ(e.BeamStartX, 0.5f);
    EXPECT_EQ(store.WorkMashicon.FaceCount, 0);
}

TEST_F(ThickeningFloor, ApplyOverTheWholeRepresentativeCoversEveryWholeBeam) {
    Object(0).Place.Colour = kSelectedColour;
    Object(1).Tail.GroupMark = 9999;
    e.BeamStartX = 0.5f;
    e.BeamEndX = 5.5f;
    e.RangeStartX = 0.5005f;
    e.RangeEndX = 5.4995f;
    ApplyThickening(store, 1, e, 0, [](MashiconRecord&) {});
    ASSERT_EQ(store.MashiconList.size(), 2u);
    EXPECT_NEAR(store.MashiconList[1].RangeStartX, 4.5f, 0.001f);
    EXPECT_FLOAT_EQ(store.MashiconList[1].RangeEndX, 9.5f);
    EXPECT_EQ(store.MashiconList[1].LengthText.text, "L");
}

TEST_F(ThickeningFloor, ApplyWithoutRangeOrBeamCreatesNothing) {
    Object(0).Place.Colour = kSelectedColour;
    ApplyThickening(store, 1, e, 0, [](MashiconRecord&) {});
    EXPECT_TRUE(store.MashiconList.empty());
    Object(0).Place.Colour = 0;
    e.RangeStartX = 1;
    e.RangeEndX = 2;
    ApplyThickening(store, 1, e, 0, [](MashiconRecord&) {});
    EXPECT_TRUE(store.MashiconList.empty());
}

struct RefreshCase {
    const char* what;
    float code, startOffset, length;
    const char* lengthText;
    bool keepTypedLength;
    float wantStart, wantEnd;
    const char* wantText;
};

// G1 (faces 0.5 .. 5.5, line offset 0). Ends at the end with start offset 1: 1 .. 5.5. Its
// length typed as 1.5: start offset 1 - (1.5 - 4.5) = 4, 4 .. 5.5; a typed text that is no
// number keeps the range. A whole-beam record typed
// as 2 stays whole. A free range keeps its start offset and length.
TEST_F(ThickeningFloor, RefreshRebuildsTheRangeFromThePositionCode) {
    const std::vector<RefreshCase> cases = {
        {"to end", kToEndCode, 1, 4.5f, "4.500", false, 1, 5.5f, "4.500"},
        {"to end typed", kToEndCode, 1, 1.5f, "1.5", true, 4, 5.5f, "1.500"},
        {"to end typed L", kToEndCode, 1, 4.5f, "L", true, 1, 5.5f, "4.500"},
        {"whole typed", kWholeBeamCode, 0.5f, 2, "2", true, 0.5f, 5.5f, "L"},
        {"from start", kFromStartCode, 3, 2, "2.000", false, 0.5f, 2.5f, "2.000"},
        {"free", 1.25f, 1.25f, 2, "2.000", false, 1.25f, 3.25f, "2.000"},
    };
    for (const RefreshCase& c : cases) {
        MashiconRecord r;
        r.Street = 0;
        r.SegmentCount = 1;
        r.EndMarker = c.code;
        r.StartOffset = c.startOffset;
        r.Length = c.length;
        r.LengthText.text = c.lengthText;
        SetFaces(r, {{kB, 0.1f}});
        store.MashiconList = {r};
        e.KeepTypedLength = c.keepTypedLength;
        for (int pass = 0; pass < 2; ++pass) {
            RefreshThickenings(store, 1, e);
            e.KeepTypedLength = false;
            const MashiconRecord& got = store.MashiconList[0];
            EXPECT_NEAR(got.RangeStartX, c.wantStart, 1e-5) << c.what << pass;
            EXPECT_NEAR(got.RangeEndX, c.wantEnd, 1e-5) << c.what << pass;
            EXPECT_EQ(got.LengthText.text, c.wantText) << c.what << pass;
            EXPECT_EQ(got.EndMarker, c.code) << c.what;
            EXPECT_EQ(got.Name.text, "G1");
            EXPECT_EQ(got.Colour, kStoredThickeningColour);
        }
    }
    ASSERT_EQ(e.ListLines.size(), 1u);
    EXPECT_EQ(e.RangeStartX, kRangeNotSet);
}

// A move lengthens G1 to its end at 6.5 on a line to (7, 0): the record that ends at the end
// runs 1 .. 6.5, its segment (1, 0) - (6.5, 0).
TEST_F(ThickeningFloor, RefreshFollowsAMovedBeamEnd) {
    MashiconRecord r;
    r.SegmentCount = 1;
    r.EndMarker = kToEndCode;
    r.StartOffset = 1;
    r.Length = 4.5f;
    SetFaces(r, {{kB, 0.1f}});
    store.MashiconList = {r};
    store.GridPointLists[1][1].X = 7;
    store.VertexLists[1][1].X = 6.5f;
    store.VertexLists[1][2].X = 6.5f;
    RefreshThickenings(store, 1, e);
    const MashiconRecord& got = store.MashiconList[0];
    EXPECT_NEAR(got.RangeEndX, 6.5f, 1e-5);
    EXPECT_NEAR(got.Length, 5.5f, 1e-5);
    EXPECT_NEAR(got.Segment[0], 1, 1e-5);
    EXPECT_NEAR(got.Segment[2], 6.5f, 1e-5);
}

TEST_F(ThickeningFloor, RefreshKeepsRecordsItCannotPlace) {
    MashiconRecord bad;
    bad.ObjectIndex = 7;
    bad.LengthText.text = "x";
    MashiconRecord noSpan;
    noSpan.ObjectIndex = 0;
    noSpan.LengthText.text = "y";
    Object(0).Place.FirstSpan = -1;
    store.MashiconList = {bad, noSpan};
    RefreshThickenings(store, 1, e);
    EXPECT_EQ(store.MashiconList[0].LengthText.text, "x");
    EXPECT_EQ(store.MashiconList[1].LengthText.text, "y");
    EXPECT_EQ(store.MashiconList[1].Colour, 0);
}

}  // namespace
}  // namespace tesk
