#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/composite/SectionMembers.h"
#include "support/RecordBytes.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::SectionFloors;

struct Station {
    int32_t kind;
    float position;
    const char* label;
};

void ExpectStations(const std::vector<SectionMemberRecord>& got, const std::vector<Station>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[k].Kind, want[k].kind);
        EXPECT_NEAR(got[k].Position, want[k].position, 1e-4);
        EXPECT_EQ(got[k].Label, want[k].label);
    }
}

TEST(SectionMembersTest, SpanRecordKeepsEveryByte) {
    test::ExpectExactImage<ComplexSpanRecord>(56, 31);
    const std::string b = test::PatternBytes(ComplexSpanRecord::Size, 32);
    const auto s = RecordFromImage<ComplexSpanRecord>(b);
    EXPECT_EQ(s.LineIndex, test::ValueAt<int32_t>(b, 8));
    EXPECT_EQ(s.StartPoint, test::ValueAt<int32_t>(b, 24));
    EXPECT_EQ(s.EndPoint, test::ValueAt<int32_t>(b, 28));
    EXPECT_EQ(test::Float32(s.ArcRadius), b.substr(44, 4));
    EXPECT_EQ(test::Float32(s.ArcCentreY), b.substr(52, 4));
}

TEST(SectionMembersTest, UnnamedLineGivesTheCurrentFloorOnly) {
    SectionFloors f;
    f.AddLine(2, 1, "", {{0, 0}, {6, 0}, {12, 0}, {18, 0}});
    f.AddLine(1, 1, "", {{0, 0}, {6, 0}});
    // Line "Y2" crosses at the second station: its start lies on it.
    f.AddLine(2, 4, "Y2", {{6, 0}, {6, 8}});
    SectionLine line;
    SectionMemberLists lists;
    BuildSectionMembers(f.Source(2, 1), line, lists);
    EXPECT_FALSE(line.SectionLineNamed);
    EXPECT_EQ(line.SectionOriginFloor, 2);
    EXPECT_EQ(line.SectionOriginX, 0.0f);
    EXPECT_TRUE(lists[1].empty());
    EXPECT_TRUE(lists[3].empty());
    ExpectStations(lists[2], {{0, 0, ""}, {0, 6, "Y2"}, {0, 12, ""}, {1, 18, ""}});
    // Level of floor 2: H(1) + H(2) = 3.0 + 3.5.
    EXPECT_FLOAT_EQ(lists[2][0].Level, 6.5f);
    EXPECT_EQ(lists[2][3].FromPoint, 3);
    EXPECT_EQ(lists[2][3].ToPoint, 2);
    EXPECT_EQ(lists[2][3].X1, 18.0f);
    EXPECT_EQ(lists[2][3].X2, 12.0f);
}

TEST(SectionMembersTest, NamedLineStartsAtTheEarliestFloor) {
    SectionFloors f;
    f.AddLine(2, 1, "X1", {{0, 0}, {6, 0}, {12, 0}});
    // Floor 3 holds the same line under another index, one 5 m span longer at the start.
    f.AddLine(3, 7, "X1", {{-5, 0}, {0, 0}, {6, 0}, {12, 0}});
    SectionLine line;
    SectionMemberLists lists;
    BuildSectionMembers(f.Source(2, 1), line, lists);
    EXPECT_TRUE(line.SectionLineNamed);
    EXPECT_EQ(line.SectionLineName, "X1");
    EXPECT_EQ(line.SectionOriginFloor, 3);
    EXPECT_EQ(line.SectionOriginX, -5.0f);
    // Floor 2 starts where floor 3's line has run 5 m; the line's own spans label nothing.
    ExpectStations(lists[2], {{0, 5, ""}, {0, 11, ""}, {1, 17, ""}});
    ExpectStations(lists[3], {{0, 0, ""}, {0, 5, ""}, {0, 11, ""}, {1, 17, ""}});
    EXPECT_FLOAT_EQ(lists[3][0].Level, 10.5f);
}

TEST(SectionMembersTest, MovedPointsGetTheirTwin) {
    struct Case {
        const char* what;
        int32_t moved;  // the point moved along x
        float dx, dy;
        std::vector<Station> want;
    };
    const std::vector<Case> cases{
        {"start forwards",
         0,
         0.2f,
         0,
         {{0, 0, ""}, {0, 0.2f, "setbk"}, {0, 6, ""}, {0, 12, ""}, {1, 18, ""}}},
        {"start backwards",
         0,
         -0.2f,
         0,
         {{0, -0.2f, "setbk"}, {0, 0, ""}, {0, 6, ""}, {0, 12, ""}, {1, 18, ""}}},
        // No shift, but the way runs from the moved start: sqrt(6^2 + 0.3^2) = 6.0075.
        {"start across", 0, 0, 0.3f, {{0, 0, ""}, {0, 6.0075f, ""}, {0, 12.0075f, ""}, {1, 18.0075f, ""}}},
        // The way from the moved start counts the move once: plain 6, moved 6.2, then 12.
        {"second forwards",
         1,
         0.2f,
         0,
         {{0, 0, ""}, {0, 6, ""}, {0, 6.2f, "setbk"}, {0, 12, ""}, {1, 18, ""}}},
        {"end forwards", 3, 0.3f, 0, {{0, 0, ""}, {0, 6, ""}, {0, 12, ""}, {1, 18, ""}, {1, 18.3f, "setbk"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        f.AddLine(1, 1, "", {{0, 0}, {6, 0}, {12, 0}, {18, 0}});
        f.Points[1][static_cast<std::size_t>(c.moved)].MoveX = c.dx;
        f.Points[1][static_cast<std::size_t>(c.moved)].MoveY = c.dy;
        SectionLine line;
        SectionMemberLists lists;
        BuildSectionMembers(f.Source(1, 1), line, lists);
        ExpectStations(lists[1], c.want);
    }
}

TEST(SectionMembersTest, RunStopsAtTheFirstSpanOfAnotherLine) {
    SectionFloors f;
    const int32_t a = f.AddPoint(1, 0, 0), b = f.AddPoint(1, 6, 0), c = f.AddPoint(1, 12, 0),
                  d = f.AddPoint(1, 6, 9);
    f.AddSpan(1, 1, "", a, b);
    f.AddSpan(1, 2, "Y9", b, d);
    f.AddSpan(1, 1, "", b, c);
    SectionLine line;
    SectionMemberLists lists;
    BuildSectionMembers(f.Source(1, 1), line, lists);
    ExpectStations(lists[1], {{0, 0, ""}, {1, 6, "Y9"}});
}

TEST(SectionMembersTest, CrossingLineLabelsWithinOneCentimetre) {
    struct Case {
        float gap;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{0.005f, "Y1"}, {0.0099f, "Y1"}, {0.01f, ""}, {0.02f, ""}}) {
        SCOPED_TRACE(c.gap);
        SectionFloors f;
        f.AddLine(1, 1, "", {{0, 0}, {6, 0}});
        f.AddLine(1, 3, "Y1", {{6 + c.gap, 0}, {6 + c.gap, 5}});
        SectionLine line;
        SectionMemberLists lists;
        BuildSectionMembers(f.Source(1, 1), line, lists);
        ASSERT_EQ(lists[1].size(), 2u);
        EXPECT_EQ(lists[1][1].Label, c.label);
    }
}

TEST(SectionMembersTest, ArcSpansMeasureAlongTheArc) {
    // A quarter circle of radius 10 round (0, 0): 2 pi 10 / 4 = 15.708 either way round.
    const float quarter = static_cast<float>(std::numbers::pi * 5);
    struct Case {
        const char* what;
        float x1, y1, x2, y2, radius;
    };
    for (const Case& c :
         std::vector<Case>{{"counter-clockwise", 10, 0, 0, 10, 10}, {"clockwise", 0, 10, 10, 0, -10}}) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        const int32_t a = f.AddPoint(1, c.x1, c.y1), b = f.AddPoint(1, c.x2, c.y2);
        f.AddSpan(1, 1, "", a, b, c.radius, 0, 0);
        SectionLine line;
        SectionMemberLists lists;
        BuildSectionMembers(f.Source(1, 1), line, lists);
        ExpectStations(lists[1], {{0, 0, ""}, {1, quarter, ""}});
        EXPECT_EQ(lists[1][1].Radius, c.radius);
    }
}

TEST(SectionMembersTest, FloorStartingOnAnArcIsOffsetAlongIt) {
    // Floor 2's line starts at 45 degrees on floor 1's quarter arc: 2 pi 10 / 8 = 7.854 in.
    // Below the centre's level (the second case) the point counts as found as well.
    const float eighth = static_cast<float>(std::numbers::pi * 2.5);
    const float h = static_cast<float>(10 / std::numbers::sqrt2);
    struct Case {
        const char* what;
        float sx, sy, ex, ey;  // floor 1's arc
        float mx, my;          // floor 2's start on it
    };
    for (const Case& c :
         std::vector<Case>{{"above the centre", 10, 0, 0, 10, h, h}, {"below", 0, -10, 10, 0, h, -h}}) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        f.FloorCount = 2;
        const int32_t a = f.AddPoint(1, c.sx, c.sy), b = f.AddPoint(1, c.ex, c.ey);
        f.AddSpan(1, 1, "R1", a, b, 10, 0, 0);
        const int32_t m = f.AddPoint(2, c.mx, c.my), e = f.AddPoint(2, c.ex, c.ey);
        f.AddSpan(2, 1, "R1", m, e, 10, 0, 0);
        SectionLine line;
        SectionMemberLists lists;
        BuildSectionMembers(f.Source(1, 1), line, lists);
        EXPECT_EQ(line.SectionOriginFloor, 1);
        ExpectStations(lists[2], {{0, eighth, ""}, {1, 2 * eighth, ""}});
    }
}

TEST(SectionMembersTest, BadPointIndexesMatchNothing) {
    SectionFloors f;
    f.AddLine(1, 1, "", {{0, 0}, {6, 0}});
    f.AddSpan(1, 1, "", 1, 57);
    f.AddSpan(1, 1, "", -9990, 1);  // 10 after the rule: outside the two points
    SectionLine line;
    SectionMemberLists lists;
    BuildSectionMembers(f.Source(1, 1), line, lists);
    ExpectStations(lists[1], {{0, 0, ""}, {1, 6, ""}});
    // A negative index stands for index + 10000.
    f.Spans[1][0].EndPoint = 1 - 10000;
    BuildSectionMembers(f.Source(1, 1), line, lists);
    ExpectStations(lists[1], {{0, 0, ""}, {1, 6, ""}});
    EXPECT_EQ(lists[1][1].FromPoint, 1);
}

TEST(SectionMembersTest, LineWithoutSpansLeavesNameAndOrigin) {
    SectionFloors f;
    f.AddLine(1, 1, "X1", {{0, 0}, {6, 0}});
    SectionLine line;
    line.SectionOriginFloor = 2;
    SectionMemberLists lists;
    lists[1].resize(3);
    BuildSectionMembers(f.Source(1, 5), line, lists);
    EXPECT_FALSE(line.SectionLineNamed);
    EXPECT_EQ(line.SectionLineName, "");
    EXPECT_EQ(line.SectionOriginX, 9999.0f);
    EXPECT_EQ(line.SectionOriginFloor, 2);
    EXPECT_TRUE(lists[1].empty());
}

TEST(SectionMembersTest, AlongLineShiftIsTheSignedComponent) {
    struct Case {
        float dx, dy, want;
    };
    // Span (2, 1) -> (8, 1): a move inside the span is positive, outside on either side negative.
    for (const Case& c : std::vector<Case>{{0.2f, 0, 0.2f},
                                           {0.2f, 0.5f, 0.2f},
                                           {-0.3f, 0, -0.3f},
                                           {0, 0.4f, 0},
                                           {0.0005f, 0, 0},
                                           {7, 0, -7}}) {
        SCOPED_TRACE(c.dx);
        EXPECT_NEAR(AlongLineShift(2, 1, 8, 1, c.dx, c.dy), c.want, 1e-5);
    }
    // Along a diagonal: a move of (0.3, 0.4) onto (1, 1)/sqrt 2 is 0.7/sqrt 2.
    EXPECT_NEAR(AlongLineShift(0, 0, 5, 5, 0.3f, 0.4f), 0.7 / std::numbers::sqrt2, 1e-5);
}

}  // namespace
}  // namespace tesk
