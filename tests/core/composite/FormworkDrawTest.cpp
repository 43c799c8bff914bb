#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/composite/FormworkDraw.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;
using test::SectionFloors;

ComplexFloorData Floor(const SectionFloors& f) {
    return {f.Store.ObjectLists[1], f.Store.VertexLists[1], f.Points[1], f.Spans[1]};
}

// 10 pixels a metre, plan origin at (100, 500): x = 10 X + 100, y = 500 - 10 Y.
ComplexView TenPixelsAMetre() {
    ComplexView v;
    v.PlanScale = 0.01f;
    v.PlanPixelsPerMetre = 10;
    v.PlanOriginX = 100;
    v.PlanOriginY = 500;
    return v;
}

RegionSegmentRecord Piece(int32_t group, float x1, float y1, float x2, float y2, int32_t code = 0) {
    RegionSegmentRecord s;
    s.Group = group;
    s.Code = code;
    s.StartX = x1;
    s.StartY = y1;
    s.EndX = x2;
    s.EndY = y2;
    return s;
}

// The current region over all pieces of the model.
void OneRegion(FormworkModel& model, int32_t first = 0) {
    FormworkRegionRecord r;
    r.FirstPiece = first;
    r.EndPiece = static_cast<int32_t>(model.RegionSegmentList.size());
    model.FormworkRegionList = {r};
    model.FormworkRegionItem = 0;
}

Calls Starting(const Calls& calls, const std::string& op) {
    Calls out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.rfind(op, 0) == 0; });
    return out;
}

TEST(FormworkDraw, PointStagesDotTheirListsAndCount) {
    // A dot at (1, 2) is the pie of the box (108, 478)-(113, 483), both radials to (113, 480).
    const struct {
        const char* stage;
        std::vector<Calls> dots;  // yellow for stage 0, red for the others
        const char* counts;
    } cases[] = {
        {"0", {{"pie 108,478 113,483 113,480 113,480 pen 00FFFF brush FFFFFF"}}, "1   0   2"},
        {"1", {{"pie 118,478 123,483 123,480 123,480 pen 0000FF brush FFFFFF"}}, "0   1   2"},
        // The clipped points are all drawn whatever their flag, and not counted.
        {"2",
         {{"pie 128,478 133,483 133,480 133,480 pen 0000FF brush FFFFFF"},
          {"pie 138,478 143,483 143,480 143,480 pen 0000FF brush FFFFFF"}},
         "0   0   2"},
        {" 9", {}, "0   0   2"},
    };
    for (const auto& c : cases) {
        FormworkModel model;
        model.RegionPointList = {{0, 0, 1, 2}, {1, 0, 5, 5}};
        model.BeamPointList = {{1, 0, 5, 5}, {0, 0, 2, 2}};
        model.ClippedPointList = {{0, 0, 3, 2}, {1, 0, 4, 2}};
        SectionFloors f;
        RecordingCanvas canvas;
        const auto text = ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), c.stage);
        ASSERT_TRUE(text.has_value()) << c.stage;
        EXPECT_EQ(*text, c.counts) << c.stage;
        Calls expected;
        for (const Calls& d : c.dots) expected.insert(expected.end(), d.begin(), d.end());
        EXPECT_EQ(canvas.calls, expected) << c.stage;
    }
}

TEST(FormworkDraw, AStageThatIsNoWholeNumberIsRefusedAndDrawsNothing) {
    for (const char* typed : {"", "abc", "1.5"}) {
        test::ScriptedMessages msgs;
        FormworkModel model;
        model.RegionPointList = {{0, 0, 1, 2}};
        SectionFloors f;
        RecordingCanvas canvas;
        EXPECT_FALSE(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), typed).has_value()) << typed;
        EXPECT_TRUE(canvas.calls.empty()) << typed;
        EXPECT_FALSE(msgs.shown.empty()) << typed;
    }
}

TEST(FormworkDraw, TracedPiecesTheTraceAndTheFirstPieceInRed) {
    FormworkModel model;
    model.RegionSegmentList = {
        Piece(0, 0, 0, 2, 0),      // the outline: not a traced beam piece
        Piece(1, 2, 0, 2, 1),      // drawn
        Piece(2, 2, 1, 0, 1, -1),  // a shared piece: left out
    };
    OneRegion(model);
    model.TraceSegmentList = {Piece(0, 1, 1, 3, 1)};
    SectionFloors f;
    {
        RecordingCanvas canvas;
        EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "3"), "1   0   0");
        EXPECT_EQ(canvas.calls, Calls{"line 120,500 120,490 pen 0000FF w1"});
    }
    {
        // (1, 1) is (110, 490), (3, 1) is (130, 490): the line and a dot at each end, two counted.
        RecordingCanvas canvas;
        EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "5"), "2   0   0");
        EXPECT_EQ(canvas.calls, (Calls{"line 110,490 130,490 pen 0000FF w1",
                                       "pie 108,488 113,493 113,490 113,490 pen 0000FF brush FFFFFF",
                                       "pie 128,488 133,493 133,490 133,490 pen 0000FF brush FFFFFF"}));
    }
    {
        // Piece 0 turned into an arc of radius -1 round (1, 0): drawn from (2, 0) to (0, 0), the
        // box from (0, -1) to (2, 1) being (100, 510)-(120, 490).
        model.RegionSegmentList[0].ArcRadius = -1;
        model.RegionSegmentList[0].ArcCentreX = 1;
        RecordingCanvas canvas;
        EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "6"), "1   0   0");
        EXPECT_EQ(canvas.calls, Calls{"arc 100,510 120,490 120,500 100,500 pen 0000FF"});
    }
    {
        // A region that does not hold piece 0 has no first piece to show.
        OneRegion(model, 1);
        RecordingCanvas canvas;
        EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "6"), "0   0   0");
        EXPECT_TRUE(canvas.calls.empty());
    }
}

TEST(FormworkDraw, WorkingGroupsOfTheRegionAreFilledYellow) {
    FormworkModel model;
    model.RegionSegmentList = {
        Piece(0, 0, 0, 5, 0),  // the outline is not filled
        Piece(1000, 0, 0, 1, 0), Piece(1000, 1, 0, 1, 1), Piece(1000, 1, 1, 0, 1), Piece(1000, 0, 1, 0, 0),
        Piece(1001, 2, 0, 3, 0), Piece(1001, 3, 0, 3, 1), Piece(1001, 3, 1, 2, 0), Piece(1002, 4, 0, 5, 0),
        Piece(1002, 5, 0, 5, 1), Piece(1002, 5, 1, 4, 0),
    };
    OneRegion(model);
    SectionFloors f;
    RecordingCanvas canvas;
    EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "4"), "0   0   0");
    // The square of group 1000 in two triangles and the triangle of 1001; the rounds only ever
    // alternate between the first two groups, so 1002 is never filled.
    const Calls fills = Starting(canvas.calls, "polygon");
    ASSERT_EQ(fills.size(), 3u);
    for (const std::string& fill : fills) {
        EXPECT_NE(fill.find("brush 00FFFF"), std::string::npos) << fill;
        EXPECT_EQ(fill.find("150,"), std::string::npos) << fill;
    }
    EXPECT_NE(fills[2].find("120,500"), std::string::npos) << fills[2];
    EXPECT_EQ(canvas.calls.size(), fills.size());
}

TEST(FormworkDraw, BeamOutlinesInYellowWithRedCornersAndArcs) {
    SectionFloors f;
    f.AddObject(1, 1, "C1", 0, {{5, 5}, {6, 5}, {6, 6}});  // a column: not drawn
    f.AddObject(1, 2, "G1", 0, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    // The edge from (2, 0) to (2, 1) round (2, 0.5): box from (1.5, 0) to (2.5, 1), that is
    // (115, 500)-(125, 490).
    ComplexVertexRecord& v = f.Store.VertexLists[1][4];
    v.ArcRadius = 0.5f;
    v.ArcCentreX = 2;
    v.ArcCentreY = 0.5f;
    FormworkModel model;
    RecordingCanvas canvas;
    EXPECT_EQ(ShowEngineStage(canvas, TenPixelsAMetre(), model, Floor(f), "7"), "0   0   0");
    const std::string red = " pen 0000FF brush FFFFFF";
    EXPECT_EQ(canvas.calls, (Calls{
                                "pie 98,498 103,503 103,500 103,500" + red,
                                "line 100,500 120,500 pen 00FFFF w1",
                                "pie 118,498 123,503 123,500 123,500" + red,
                                "arc 115,500 125,490 120,500 120,490 pen 0000FF",
                                "line 120,490 100,490 pen 00FFFF w1",
                                "pie 98,488 103,493 103,490 103,490" + red,
                                "line 100,490 100,500 pen 00FFFF w1",
                                "pie 98,498 103,503 103,500 103,500" + red,
                            }));
}

TEST(FormworkDraw, TheRegionMarkerStandsOverItsFirstPiece) {
    FormworkModel model;
    model.RegionSegmentList = {Piece(0, 9, 9, 9, 8), Piece(0, 2, 3, 4, 3), Piece(0, 4, 3, 2, 3)};
    OneRegion(model, 1);
    {
        // (2, 3) is (120, 470): the marker at (115, 460).
        RecordingCanvas canvas;
        DrawRegionMarker(canvas, TenPixelsAMetre(), model, true);
        EXPECT_EQ(canvas.calls, Calls{"text 115,460 \"▼\" font 9 0000FF"});
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
    }
    const struct {
        int32_t item, first, end;
        bool shown;
    } none[] = {{0, 1, 3, false}, {-1, 1, 3, true}, {1, 1, 3, true}, {0, 2, 2, true}, {0, 1, 4, true}};
    for (const auto& c : none) {
        model.FormworkRegionList[0].FirstPiece = c.first;
        model.FormworkRegionList[0].EndPiece = c.end;
        model.FormworkRegionItem = c.item;
        RecordingCanvas canvas;
        DrawRegionMarker(canvas, TenPixelsAMetre(), model, c.shown);
        EXPECT_TRUE(canvas.calls.empty()) << c.item << " " << c.first << " " << c.end;
    }
}

}  // namespace
}  // namespace tesk
