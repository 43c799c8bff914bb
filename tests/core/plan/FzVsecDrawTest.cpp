#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/plan/FszRuns.h"
#include "core/plan/FzVsecDraw.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;

// Line S0 runs from point 0 (0, 0) over point 1 (6, 0) to point 2 (10, 0); S1 crosses it at
// point 0 and S2 at point 1. Floor 2 is 3 m high and its girder G1 is 0.7 m deep. Columns C1
// stand at the three points; beams G1 at level -0.05 on both spans.
//
// On a 1040 x 340 box the line (10 m) and the height (3 m) both give 100 pixels per metre:
// origin x 520 - 500 = 20, the floor line at 320 - 300 = 20, the base line at 150 + 170 = 320.
std::unique_ptr<FszPlan> SectionPlan() {
    AppState().CurrentFloor = 2;
    Building().ProjectHeader.FloorHeights[2] = 3.0f;
    auto p = test::StreetPlan({{0, 0}, {6, 0}, {10, 0}, {0, 5}, {6, 5}}, {{0, 1, 2}, {0, 3}, {1, 4}});
    for (int i = 0; i < 3; ++i) p->Points[i].Name.Set("C1");
    for (int k = 0; k < 2; ++k) {
        FszSpanRecord& s = p->Spans[0][k];
        s.BeamName.Set("G1");
        s.BeamLevelStart = s.BeamLevelEnd = -0.05f;
    }
    GirderLstRecord g;
    g.Name.text = "G1";
    for (auto& sec : g.Sections) sec = {0.4f, 0.7f, 0, 0};
    p->GirderEntries[2].push_back(g);
    return p;
}

// One wall W18 over both spans of S0, without heights: its top is the floor height plus the
// beam level less the beam depth, 3 - 0.05 - 0.7 = 2.25 m; from 0.25 to 9.75 m (half a
// column at either end), so 9.5 m long.
void AddWallRun(FszPlan& p) {
    for (int k = 0; k < 2; ++k) p.Spans[0][k].WallName.Set("W18");
    p.Spans[0][0].WallEnd = 1 - kRunContinues;
    p.Spans[0][1].WallStart = 1 - kRunContinues;
}

TategRecord OpeningType(const char* name, const char* shape, const char* w, const char* h,
                        const char* h2 = "") {
    TategRecord t;
    t.Name = name;
    t.Shape = shape;
    t.Sizes = {w, h, h2, "", ""};
    return t;
}

FixRecord Opening(const char* name, int32_t position, int32_t segment, float x) {
    FixRecord f;
    f.Name.Set(name);
    f.Position = position;
    f.Street = 0;
    f.Segment = segment;
    f.X = f.X2 = x;
    return f;
}

bool Has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(FzVsecFrame, LengthsScaleOriginLinesAndDimensions) {
    auto p = SectionPlan();
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw v(*p, c, 0, 1040, 340);
    v.DrawSectionFrame();
    EXPECT_FLOAT_EQ(v.Frame().Scale, 100);
    EXPECT_EQ(v.Frame().OriginX, 20);
    EXPECT_EQ(v.Frame().OriginY, 320);
    const Calls want = {
        "line 0,320 1040,320 pen C8976F w1",
        "line 0,20 1040,20 pen C8976F w1",
        "line 10,320 10,20 pen C8976F w1",
        "ellipse 8,318 13,323 pen C8976F brush FFFFFF",
        "ellipse 8,18 13,23 pen C8976F brush FFFFFF",
        "text 5,186 \"3000\" font 8 FF0000 esc 900",  // 320 - 150 + 4 x 4
        "line 20,0 20,340 pen C8976F w1",
        "text 16,2 \"S1\" font 8 FF0000",  // 20 - 2 x 2
        "line 20,335 620,335 pen C8976F w1",
        "ellipse 18,333 23,338 pen C8976F brush FFFFFF",
        "ellipse 618,333 623,338 pen C8976F brush FFFFFF",
        "text 308,330 \"6000\" font 8 FF0000",
        "line 620,0 620,340 pen C8976F w1",
        "text 616,2 \"S2\" font 8 FF0000",
        "line 620,335 1020,335 pen C8976F w1",
        "ellipse 618,333 623,338 pen C8976F brush FFFFFF",
        "ellipse 1018,333 1023,338 pen C8976F brush FFFFFF",
        "text 808,330 \"4000\" font 8 FF0000",
        "line 1020,0 1020,340 pen C8976F w1",  // no other street at point 2
    };
    EXPECT_EQ(c.calls, want);
}

TEST(FzVsecFrame, TheViewIsRaisedByLevelsAndHeightsAndAnEmptyLineStaysFinite) {
    struct Case {
        const char* what;
        float pointLevel, beamLevel, wallHeight;
        float scale;
    };
    // Heights above the floor (3 m): a column to 4 m, a beam at +1 m, a wall of 2 m counted
    // from the floor line (5 m); on 1040 x 440 the height gives 400 / H pixels per metre.
    const Case cases[] = {
        {"nothing above the floor", kPlanUnset, kPlanUnset, kPlanUnset, 100},
        {"a point level", 4.0f, kPlanUnset, kPlanUnset, 100},
        {"a beam level", kPlanUnset, 1.0f, kPlanUnset, 100},
        {"a wall height", kPlanUnset, kPlanUnset, 2.0f, 80},
    };
    for (const Case& k : cases) {
        auto p = SectionPlan();
        p->Points[1].Level = k.pointLevel;
        p->Spans[0][0].BeamLevelEnd = k.beamLevel;
        p->Spans[0][1].WallHeightStart = k.wallHeight;
        test::RecordingCanvas c(1040, 440);
        FzVsecDraw v(*p, c, 0, 1040, 440);
        v.DrawSectionFrame();
        EXPECT_FLOAT_EQ(v.Frame().Scale, k.scale) << k.what;
    }
    // A line that is not the floor's: zero length and height 0.001, the frame only.
    auto p = SectionPlan();
    Building().ProjectHeader.FloorHeights[2] = 0;
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw v(*p, c, 99, 1040, 340);
    v.PaintSectionView();
    EXPECT_FLOAT_EQ(v.Frame().Scale, 300000);  // (340 - 40) / 0.001
    EXPECT_EQ(c.calls.size(), 6u);
}

TEST(FzVsecFrame, AnArcSpanIsUnrolledAndHasNoColumns) {
    // Span 1 becomes the half circle from point 1 round (8, 0) to point 2: pi x 2 m long.
    auto p = SectionPlan();
    StreetSegmentRecord& g = p->Segments[0][1];
    g.Type = kSegArc;
    g.CentreX = 8;
    g.Radius = 2;
    p->Spans[0][1].SetSegment(g);
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw v(*p, c, 0, 1040, 340);
    v.PaintSectionView();
    ASSERT_EQ(v.Frame().SpanLengths.size(), 2u);
    EXPECT_NEAR(v.Frame().SpanLengths[0], 6, 1e-4);
    EXPECT_NEAR(v.Frame().SpanLengths[1], 2 * 3.14159265f, 1e-3);
    // A column at point 0 only: the arc's points carry none, at its start or at the line's end.
    const auto columns = std::count_if(c.calls.begin(), c.calls.end(), [](const std::string& s) {
        return s.rfind("polygon", 0) == 0 && s.find("pen FF0000") != std::string::npos;
    });
    EXPECT_EQ(columns, 1);
}

TEST(FzVsecRuns, FindMemberRunByKindAndMarkers) {
    auto p = SectionPlan();
    AddWallRun(*p);  // the wall goes on through point 1; the beams stop there
    p->Spans[0][2].SegType = kSegHidden;
    p->SpanCounts[0] = 3;
    struct Case {
        int32_t kind, segment, run;
    };
    const Case cases[] = {
        {kRunBeam, 0, 0}, {kRunBeam, 1, 1001}, {kRunBeamName, 1, 1001},
        {kRunWall, 0, 1}, {kRunWall, 1, 1},    {kRunWall, 2, 2002},
        {7, 0, 0},        {kRunBeam, 3, 0},    {kRunBeam, -1, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(FindMemberRun(*p, k.kind, 0, k.segment), k.run) << k.kind << " " << k.segment;
}

TEST(FzVsecMembers, ColumnsBeamsAndWallsStandWhereTheirLevelsPutThem) {
    auto p = SectionPlan();
    AddWallRun(*p);
    p->Points[0].Level = 2.0f;
    p->GirderEntries[2].back().Sections[1].Depth = 0.7f;
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw v(*p, c, 0, 1040, 340);
    v.DrawSectionFrame();

    struct Case {
        const char* what;
        FzSectionShape got;
        std::array<float, 4> s, h;
    };
    const Case cases[] = {
        {"column to its level", v.SectionColumnRect(0, 0), {-0.25f, 0.25f, 0.25f, -0.25f}, {0, 0, 2, 2}},
        {"column without a level", v.SectionColumnRect(1, 1), {5.75f, 6.25f, 6.25f, 5.75f}, {0, 0, 3, 3}},
        {"beam between columns",
         v.SectionBeamRect("G1", 0, 0),
         {0.25f, 5.75f, 5.75f, 0.25f},
         {2.25f, 2.25f, 2.95f, 2.95f}},
        {"girder not in the list",
         v.SectionBeamRect("G9", 1, 1),
         {6.25f, 9.75f, 9.75f, 6.25f},
         {2.35f, 2.35f, 2.95f, 2.95f}},
        {"wall under its beam", v.SectionWallRect(0, 1), {0.25f, 9.75f, 9.75f, 0.25f}, {0, 0, 2.25f, 2.25f}},
    };
    for (const Case& k : cases) {
        ASSERT_EQ(k.got.Count, 4) << k.what;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(k.got.S[i], k.s[i], 1e-4) << k.what << " " << i;
            EXPECT_NEAR(k.got.H[i], k.h[i], 1e-4) << k.what << " " << i;
        }
    }
}

TEST(FzVsecMembers, ABeamThroughAPointReadsAsOneBandWithOneName) {
    auto p = SectionPlan();
    p->Points[1].Name.Clear();
    p->Spans[0][0].BeamEnd = 1 - kRunContinues;
    p->Spans[0][1].BeamStart = 1 - kRunContinues;
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw(*p, c, 0, 1040, 340).PaintSectionView();
    // Span 0 from 0.25 to 6 m, span 1 from 6 to 9.75 m, both 2.25 .. 2.95 m high.
    EXPECT_TRUE(Has(c.calls, "polygon 45,95 620,95 620,25 45,25 pen 000000 brush F0F0F0"));
    EXPECT_TRUE(Has(c.calls, "polygon 620,95 995,95 995,25 620,25 pen 000000 brush F0F0F0"));
    EXPECT_TRUE(Has(c.calls, "line 620,95 620,25 pen F0F0F0 w1"));
    // One name over the run, at its middle (5 m).
    const auto names = std::count_if(c.calls.begin(), c.calls.end(), [](const std::string& s) {
        return s.find("\"G1\"") != std::string::npos;
    });
    EXPECT_EQ(names, 1);
    EXPECT_TRUE(Has(c.calls, "text 514,2 \"G1\" font 8 000000"));
    // Columns at points 0 and 2 only, filled in the button face inside their blue border.
    EXPECT_TRUE(Has(c.calls, "polygon -5,320 45,320 45,20 -5,20 pen FF0000 brush F0F0F0"));
    EXPECT_TRUE(Has(c.calls, "text 14,166 \"C1\" font 8 000000"));
    EXPECT_TRUE(Has(c.calls, "polyline -5,320 45,320 45,20 -5,20 -5,320 pen 000000"));
    EXPECT_TRUE(Has(c.calls, "polygon 995,320 1045,320 1045,20 995,20 pen FF0000 brush F0F0F0"));
    EXPECT_FALSE(Has(c.calls, "polygon 595,320 645,320 645,20 595,20 pen FF0000 brush F0F0F0"));
}

TEST(FzVsecOpenings, SizesAndPlacementsOnTheWallRun) {
    auto p = SectionPlan();
    AddWallRun(*p);
    p->OpeningTypes = {OpeningType("AW1", "01", "0.9", "1.8"), OpeningType("RD", "15", "0.3", ""),
                       OpeningType("SD", "14", "0.8", "1.8", "0.3"), OpeningType("BAD", "01", "x", "1.8")};
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw v(*p, c, 0, 1040, 340);
    v.DrawSectionFrame();
    // The wall: x0 0.25, Lw 9.5, Hm 2.25. Centres (s, h) of the opening with its girder band.
    struct Case {
        const char* name;
        int32_t position, segment;
        float x;
        bool drawn;
        float width, height, centreS, centreH;
        const char* text;
        const char* girder;
    };
    const Case cases[] = {
        {"AW1", 5, 0, 3, true, 0.9f, 1.8f, 3.25f, 1.125f, "AW1", ""},
        {"AW1", 1, 0, 3, true, 0.9f, 1.8f, 0.7f, 0.9f, "AW1", ""},
        {"AW1", 9, 0, 3, true, 0.9f, 1.8f, 9.3f, 1.35f, "AW1", ""},
        {"AW1", 11, 0, 3, true, 0.9f, 1.8f, 5.0f, 1.125f, "AW1", ""},
        {"AW1", 10, 0, 3, true, 0.9f, 1.8f, 5.0f, 0.9f, "AW1", ""},
        // On the run's second span: 6 m of span 0, then 2 m from point 1.
        {"AW1", 5, 1, 8, true, 0.9f, 1.8f, 8.25f, 1.125f, "AW1", ""},
        // 205: the last two bytes are the girder G1 (0.7 m) over a 1.8 m opening.
        {"AW1G1", 205, 0, 3, true, 0.9f, 2.5f, 3.25f, 1.125f, "AW1", "G1"},
        {"RD", 5, 0, 3, true, 0.6f, 0.6f, 3.25f, 1.125f, "RD", ""},
        {"SD", 5, 0, 3, true, 0.8f, 2.1f, 3.25f, 1.125f, "SD", ""},
        {"W*H", 5, 0, 3, true, 9.5f, 2.25f, 3.25f, 1.125f, "9.50*2.25", ""},
        {"W*2.1", 2, 0, 3, true, 9.5f, 2.1f, 3.25f, 1.05f, "9.50*2.1", ""},
        {"h*1.2", 5, 0, 3, true, 1.2f, 2.25f, 3.25f, 1.125f, "1.2*2.25", ""},
        {"BAD", 5, 0, 3, false, 0, 0, 0, 0, "", ""},
        {"X*2", 5, 0, 3, false, 0, 0, 0, 0, "", ""},
        {"NONE", 5, 0, 3, false, 0, 0, 0, 0, "", ""},
        {"AW1", 5, 2, 3, false, 0, 0, 0, 0, "", ""},  // no such span on the run
    };
    for (const Case& k : cases) {
        FzSectionShape q;
        std::string text, girder;
        const bool drawn =
            v.SectionOpeningRect(Opening(k.name, k.position, k.segment, k.x), 0, 1, q, text, girder);
        ASSERT_EQ(drawn, k.drawn) << k.name << " " << k.position;
        if (!drawn) continue;
        const float cut = k.position > 99 ? 0.7f : 0.0f;
        EXPECT_NEAR(q.S[1] - q.S[0], k.width, 1e-4) << k.name;
        EXPECT_NEAR(q.H[4] - q.H[0], k.height, 1e-4) << k.name;
        EXPECT_NEAR(q.H[4] - q.H[3], cut, 1e-4) << k.name;
        EXPECT_NEAR((q.S[0] + q.S[1]) / 2, k.centreS, 1e-4) << k.name << " " << k.position;
        EXPECT_NEAR((q.H[0] + q.H[4]) / 2, k.centreH, 1e-4) << k.name << " " << k.position;
        EXPECT_EQ(text, k.text);
        EXPECT_EQ(girder, k.girder);
    }
}

TEST(FzVsecOpenings, TheOpeningsOfEverySpanOfTheRunAreDrawn) {
    auto p = SectionPlan();
    AddWallRun(*p);
    p->OpeningTypes = {OpeningType("AW2", "01", "0.9", "1.85")};
    p->Fixes = {Opening("AW2", 5, 1, 8), Opening("AW2", 5, 0, 3)};
    FixRecord elsewhere = Opening("AW2", 5, 0, 3);
    elsewhere.Street = 1;
    p->Fixes.push_back(elsewhere);
    test::RecordingCanvas c(1040, 340);
    FzVsecDraw(*p, c, 0, 1040, 340).PaintSectionView();
    // Span 1's opening from 7.8 to 8.7 m, 0.2 to 2.05 m high (centred at Hm / 2 = 1.125 m):
    // pixels 800..890 and 300..115, the girder band above it empty.
    EXPECT_TRUE(Has(c.calls, "polygon 800,300 890,300 890,115 800,115 pen FF0000 brush E9DBB8"));
    EXPECT_TRUE(Has(c.calls, "polyline 800,115 800,115 890,115 890,115 pen 000000"));
    // Span 0's opening from 2.8 to 3.7 m.
    EXPECT_TRUE(Has(c.calls, "polygon 300,300 390,300 390,115 300,115 pen FF0000 brush E9DBB8"));
    const auto openings = std::count_if(c.calls.begin(), c.calls.end(), [](const std::string& s) {
        return s.rfind("polygon", 0) == 0 && s.find("brush E9DBB8") != std::string::npos;
    });
    EXPECT_EQ(openings, 2);
    const auto names = std::count_if(c.calls.begin(), c.calls.end(), [](const std::string& s) {
        return s.find("\"AW2\"") != std::string::npos;
    });
    EXPECT_EQ(names, 2);
    // The wall, its name under the floor line and its inner edge in the wall colour.
    EXPECT_TRUE(Has(c.calls, "polygon 45,320 995,320 995,95 45,95 pen 000000 brush DDDAD5"));
    EXPECT_TRUE(Has(c.calls, "text 511,322 \"W18\" font 8 000000"));
}

}  // namespace
}  // namespace tesk
