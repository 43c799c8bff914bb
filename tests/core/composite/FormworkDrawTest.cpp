#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/composite/FormworkDraw.h"
#include "support/ComplexViews.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;
using test::SectionFloors;
using test::TenPixelsAMetre;

ComplexFloorData Floor(const SectionFloors& f) {
    return {f.Store.ObjectLists[1], f.Store.VertexLists[1], f.Points[1], f.Spans[1]};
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

TEST(FormworkDraw, TheFrameOfARegionHasASeventhOfItsLargerSideAsMargin) {
    FormworkModel model;
    model.RegionSegmentList = {Piece(0, 0, 0, 10, 0), Piece(0, 10, 0, 10, 4), Piece(1000, 50, 50, 60, 60),
                               Piece(0, 10, 4, 0, 4), Piece(0, 0, 4, 0, 0)};
    OneRegion(model);
    DimensionLineRecord d;
    d.Points = {GeoPoint{-2, 0}, GeoPoint{-2, -1}, GeoPoint{12, 0}, GeoPoint{12, -1}};
    model.DimensionLineList = {d};
    model.FormworkRegionList[0].EndDimension = 1;
    // 10 m by 4 m: margin 10 / 7 = 1.4286, the frame from (-1.43, 5.43) to (11.43, -1.43),
    // that is x 100 - 14 = 86 and 100 + 114 = 214, y 500 - 54 = 446 and 500 + 14 = 514.
    const auto frame = SetRegionFrame(TenPixelsAMetre(), model, false);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->MouseDownX, 86);
    EXPECT_EQ(frame->MouseDownY, 446);
    EXPECT_EQ(frame->BandEndX, 214);
    EXPECT_EQ(frame->BandEndY, 514);
    // The dimension's ends at (-2, -1) and (12, -1) widen it to 14 m by 5 m, margin 2: from
    // (-4, 6) to (14, -3).
    const auto wide = SetRegionFrame(TenPixelsAMetre(), model, true);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->MouseDownX, 60);
    EXPECT_EQ(wide->MouseDownY, 440);
    EXPECT_EQ(wide->BandEndX, 240);
    EXPECT_EQ(wide->BandEndY, 530);
    // A dimension range past its list is left out; no region, no frame.
    model.FormworkRegionList[0].EndDimension = 2;
    EXPECT_EQ(SetRegionFrame(TenPixelsAMetre(), model, true)->BandEndX, 214);
    model.FormworkRegionItem = 1;
    EXPECT_FALSE(SetRegionFrame(TenPixelsAMetre(), model, true).has_value());
}

TEST(FormworkDraw, FrameLinesAreGreenLinesAndArcs) {
    const std::vector<FrameLineRecord> lines = {
        {kFrameStraight, 0, 0, 1, 0, 0, 0, 0},
        {kFrameArc, 0, 0, 2, 0, 1, 0, -1},  // negative: from (2, 0) to (0, 0)
        {5, 0, 0, 3, 3, 0, 0, 0},
    };
    RecordingCanvas canvas;
    DrawFrameLines(canvas, TenPixelsAMetre(), lines);
    EXPECT_EQ(canvas.calls, (Calls{"line 100,500 110,500 pen 008000 w1",
                                   "arc 100,510 120,490 120,500 100,500 pen 008000"}));
}

TEST(FormworkDraw, DimensionsShowTheirLengthBySide) {
    // Lines A-B, C-D and B-D; the text "2400" (4 bytes) round the midpoint of B-D. Across: B (1, 0)
    // and D (3.4, 0) are (110, 500) and (134, 500), midpoint (122, 500). Upright: B (1, 1) and
    // D (1, 3.4) are (110, 490) and (110, 466), midpoint (110, 478).
    const struct {
        int32_t side;
        const char* text;
    } cases[] = {
        {0, "text 110,501 \"2400\" font 8 000000"},
        {1, "text 111,490 \"2400\" font 8 000000 esc 900"},
        {2, "text 110,490 \"2400\" font 8 000000"},
        {3, "text 98,490 \"2400\" font 8 000000 esc 900"},
    };
    for (const auto& c : cases) {
        FormworkModel model;
        model.RegionSegmentList = {Piece(0, 0, 0, 1, 0)};
        OneRegion(model);
        DimensionLineRecord d;
        d.Side = c.side;
        d.Length = 2.4f;
        const bool upright = c.side == 1 || c.side == 3;
        d.Points = upright ? std::array<GeoPoint, 4>{GeoPoint{0, 1}, GeoPoint{1, 1}, GeoPoint{0, 3.4f},
                                                     GeoPoint{1, 3.4f}}
                           : std::array<GeoPoint, 4>{GeoPoint{1, 1}, GeoPoint{1, 0}, GeoPoint{3.4f, 1},
                                                     GeoPoint{3.4f, 0}};
        model.DimensionLineList = {d};
        model.FormworkRegionList[0].EndDimension = 1;
        RecordingCanvas canvas;
        DrawRegionDimensions(canvas, TenPixelsAMetre(), model, true);
        ASSERT_EQ(canvas.calls.size(), 4u) << c.side;
        EXPECT_EQ(canvas.calls[2],
                  upright ? "line 110,490 110,466 pen 000000 w1" : "line 110,500 134,500 pen 000000 w1");
        EXPECT_EQ(canvas.calls[3], c.text);
        RecordingCanvas hidden;
        DrawRegionDimensions(hidden, TenPixelsAMetre(), model, false);
        EXPECT_TRUE(hidden.calls.empty());
    }
}

TEST(FormworkDraw, RoomTagsSplitAtTheDashOrTheFirstDigitTried) {
    // At (2, 3), that is (120, 470): lower part at y 475, upper at 465, x less 3 a byte.
    const struct {
        const char* tag;
        const char *lower, *upper;
    } cases[] = {
        {"LDK-2.70", "text 111,475 \"LDK\"", "text 108,465 \"2.70\""},
        {"洋室1", "text 108,475 \"洋室\"", "text 117,465 \"1\""},
        {"ホール", "text 102,475 \"ホール\"", "text 117,465 \" \""},
        {"A21", "text 114,475 \"A2\"", "text 117,465 \"1\""},  // 1 is tried before 2
    };
    for (const auto& c : cases) {
        FormworkModel model;
        model.RegionSegmentList = {Piece(0, 0, 0, 1, 0)};
        OneRegion(model);
        BeamLabelRecord tag;
        tag.Kind = 55;
        tag.Name = c.tag;
        tag.X = 2;
        tag.Y = 3;
        model.BeamLabelList = {tag};
        model.FormworkRegionList[0].EndLabel = 1;
        RecordingCanvas canvas;
        DrawRegionDimensions(canvas, TenPixelsAMetre(), model, true);
        EXPECT_EQ(canvas.calls,
                  (Calls{std::string(c.lower) + " font 8 FF0000", std::string(c.upper) + " font 8 FF0000",
                         "pie 108,462 133,487 133,474 133,474 pen FF0000 brush E9DBB8",
                         "line 108,474 132,474 pen FF0000 w1"}))
            << c.tag;
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
    }
}

TEST(FormworkDraw, TextNotesLieOrStandByTheirOrientationAndBadRangesAreLeftOut) {
    FormworkModel model;
    model.RegionSegmentList = {Piece(0, 0, 0, 1, 0)};
    OneRegion(model);
    BeamLabelRecord across;
    across.Kind = 2;
    across.Direction = 0;
    across.Name = "G1";
    across.X = 2;
    across.Y = 3;
    BeamLabelRecord upright = across;
    upright.Direction = 1;
    BeamLabelRecord other = across;
    other.Kind = 7;
    model.BeamLabelList = {across, upright, other};
    model.FormworkRegionList[0].EndLabel = 3;
    {
        // (120, 470): across at (120 - 6, 470 - 5), upright at (120 - 5, 470 + 6).
        RecordingCanvas canvas;
        DrawRegionDimensions(canvas, TenPixelsAMetre(), model, true);
        EXPECT_EQ(canvas.calls,
                  (Calls{"text 114,465 \"G1\" font 8 000000", "text 115,476 \"G1\" font 8 000000 esc 900"}));
    }
    for (const auto& [first, end] : {std::pair{-1, 2}, std::pair{2, 1}, std::pair{0, 4}}) {
        model.FormworkRegionList[0].FirstLabel = first;
        model.FormworkRegionList[0].EndLabel = end;
        model.FormworkRegionList[0].EndDimension = 5;  // past the empty list
        RecordingCanvas canvas;
        DrawRegionDimensions(canvas, TenPixelsAMetre(), model, true);
        EXPECT_TRUE(canvas.calls.empty()) << first << " " << end;
    }
}

TEST(FormworkDraw, TheChosenRegionIsFilledWhiteWithItsBeamGroupsYellowThenOutlined) {
    FormworkModel model;
    model.RegionSegmentList = {
        // The 2 m square with a point halfway along its foot, which the fill leaves out.
        Piece(0, 0, 0, 1, 0), Piece(0, 1, 0, 2, 0), Piece(0, 2, 0, 2, 2), Piece(0, 2, 2, 0, 2),
        Piece(0, 0, 2, 0, 0),
        // A beam group of 1 m by 0.5 m, a piece of group 999 and a working piece.
        Piece(1, 0.5f, 0, 1.5f, 0), Piece(1, 1.5f, 0, 1.5f, 0.5f), Piece(1, 1.5f, 0.5f, 0.5f, 0.5f),
        Piece(1, 0.5f, 0.5f, 0.5f, 0), Piece(999, 0, 1, 2, 1), Piece(1000, 0, 0, 2, 2)};
    for (RegionSegmentRecord& s : model.RegionSegmentList) s.Mark = 7;
    OneRegion(model);
    model.FormworkRegionList[0].Interior = 1;
    model.FormworkRegionList.push_back(model.FormworkRegionList[0]);
    model.FormworkRegionItem = -1;
    const struct {
        uint8_t fill;
        int32_t chosen;
        std::size_t white, yellow;
    } cases[] = {{1, 0, 2, 2}, {1, 1, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        model.FormworkRegionList[0].Interior = c.fill;
        RecordingCanvas canvas;
        DrawFormworkRegion(canvas, TenPixelsAMetre(), model, 0, c.chosen);
        EXPECT_EQ(model.FormworkRegionItem, 0);
        const Calls fills = Starting(canvas.calls, "polygon");
        const auto count = [&](const char* look) {
            return static_cast<std::size_t>(
                std::count_if(fills.begin(), fills.end(),
                              [&](const std::string& f) { return f.find(look) != std::string::npos; }));
        };
        EXPECT_EQ(count("pen FFFFFF brush FFFFFF"), c.white);
        EXPECT_EQ(count("pen B9FFFF brush B9FFFF"), c.yellow);
        EXPECT_EQ(fills.size(), c.white + c.yellow);
        const Calls lines = Starting(canvas.calls, "line");
        ASSERT_EQ(lines.size(), 10u);  // all pieces but the working one
        for (const std::string& line : lines) EXPECT_NE(line.find("pen 000000"), std::string::npos) << line;
        EXPECT_EQ(lines[0], "line 100,500 110,500 pen 000000 w1");
        EXPECT_EQ(lines[9], "line 100,490 120,490 pen 000000 w1");
        for (const RegionSegmentRecord& s : model.RegionSegmentList)
            EXPECT_EQ(s.Mark, 0);  // the working one too
        for (RegionSegmentRecord& s : model.RegionSegmentList) s.Mark = 7;
    }
    RecordingCanvas canvas;
    DrawFormworkRegion(canvas, TenPixelsAMetre(), model, 2, 2);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(FormworkDraw, ThePieceBetweenAnArcAndItsChordIsFloodedWhite) {
    // An arc from (2, 0) round (1, -1), radius 1.41421, to (0, 0) over (1, 0.41421): the line
    // x = 1 through the centre crosses the chord at (1, 0) and the arc at (1, 0.41421); the flood
    // starts halfway, at (1, 0.2071), that is (110, 498). The arc's box runs from (-0.414, -2.414)
    // to (2.414, 0.414), that is (96, 524)-(124, 496).
    FormworkModel model;
    RegionSegmentRecord arc = Piece(0, 2, 0, 0, 0);
    arc.ArcCentreX = 1;
    arc.ArcCentreY = -1;
    arc.ArcRadius = 1.41421f;
    model.RegionSegmentList = {arc, Piece(0, 0, 0, 2, 0)};
    OneRegion(model);
    model.FormworkRegionList[0].Interior = 1;
    RecordingCanvas canvas;
    DrawFormworkRegion(canvas, TenPixelsAMetre(), model, 0, 0);
    ASSERT_GE(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0], "line 120,500 100,500 pen FFFFFF w1");
    EXPECT_EQ(canvas.calls[1], "arc 96,524 124,496 120,500 100,500 pen FFFFFF");
    EXPECT_EQ(canvas.calls[2], "flood 110,498 border FFFFFF brush FFFFFF");
    EXPECT_EQ(canvas.calls.back(), "line 100,500 120,500 pen 000000 w1");
}

// A face of the elevation from x1 to x2 down to the slab below (h).
OutlineRecord ElevationFace(int32_t kind, int32_t direction, int32_t object, int32_t colour, float x1,
                            float x2, float h) {
    OutlineRecord f;
    f.First = direction;
    f.Kind = kind;
    f.Place.PointOrLine = object;
    f.Place.Colour = colour;
    f.VertexCount = 4;
    f.X[0] = f.X[1] = x1;
    f.X[2] = f.X[3] = x2;
    f.Y[1] = f.Y[2] = -h;
    return f;
}

// A floor 3.5 m high with the wall W1 on line 3 from 0.5 to 3.5 m of the line (0, 0)-(4, 0);
// the elevation 40 pixels a metre from (20, 60): x = 40 X + 20, y = 60 - 40 Z.
struct Elevation {
    SectionFloors f;
    SectionSource source = f.Source(1, 0);
    FormworkFloor floor{f.Store.ObjectLists[1], f.Store.VertexLists[1], source};
    std::vector<OutlineRecord> faces;
    std::vector<FixRecord> openings;
    std::vector<FixSizeRecord> sizes;
    ComplexView view;
    Elevation() {
        f.AddLine(1, 3, "Y1", {{0, 0}, {4, 0}});
        f.AddAlong(1, 5, "W1", 3, 0, 1, 0.5f, 3.5f, 0, 3.5f);
        view.SectionScale = 0.04f;
        view.SectionOriginX = 20;
        view.SectionOriginY = 60;
        sizes.push_back(test::WindowSize());
    }
    void Open(const std::string& name, int32_t wall, float along, float height) {
        FixRecord fix;
        fix.Name.Set(name);
        fix.WallObject = wall;
        fix.CompositeA = along;
        fix.CompositeB = height;
        openings.push_back(fix);
    }
    Calls Draw(const std::string& ceiling, const std::string& finish) {
        RecordingCanvas canvas;
        DrawFormworkSection(canvas, view,
                            {faces, floor, openings, sizes, 3.5f, ceiling, finish, 600, 200, 150, 100});
        return canvas.calls;
    }
};

TEST(FormworkDraw, TheElevationShowsTheFacesTheirOpeningsAndTheCeiling) {
    Elevation e;
    e.faces = {ElevationFace(1, 0, 9, 0xEFEFEF, 0, 1, 3.5f), ElevationFace(5, 1, 0, 0xFAFAFA, 1, 4, 3.5f)};
    // Direction 1: the opening 1.0 m from the line's start stands 3.5 - 1.0 = 2.5 m from the face's
    // first X, at 3.5 m: its sides at 3.1 and 3.9 (x 144, 176), from -2.0 to -1.0 (y 140, 100).
    e.Open("AW1", 0, 1.0f, -1.5f);
    e.Open("XX9", 0, 2.0f, -1.5f);  // a type not registered
    e.Open("AW1", 4, 2.0f, -1.5f);  // on another wall
    const std::string blue = " pen FF0000 w1", black = " pen 000000 w1", font = " font 8 FF0000";
    // FL+CH 2.75 on the floor 3.5 m high: the ceiling at -0.75, y 90; SL+FL no number: no line.
    const Calls ceiling{"line 0,90 600,90" + blue, "text 80,86 \"C.H.\"" + font};
    Calls expected{"line 0,60 600,60" + blue, "text 0,56 \" S.L. \"" + font,     // level 0
                   "line 0,200 600,200" + blue, "text 0,196 \" S.L. \"" + font,  // level -3.5
                   // Face boundaries at 0, 1 and, the list's last face, 4 m; the dimension line at 150 - 10.
                   "line 20,0 20,190" + blue, "line 60,0 60,190" + blue, "line 180,0 180,190" + blue,
                   "line 20,140 180,140" + blue, "text 16,52 \"▼\" font 8 0000FF",
                   // The column face.
                   "polygon 20,60 20,200 60,200 pen EFEFEF brush EFEFEF",
                   "polygon 20,60 60,200 60,60 pen EFEFEF brush EFEFEF",
                   "polyline 20,60 20,200 60,200 60,60 20,60 pen 000000"};
    expected.insert(expected.end(), ceiling.begin(), ceiling.end());
    const Calls wall{"polygon 60,60 60,200 180,200 pen FAFAFA brush FAFAFA",
                     "polygon 60,60 180,200 180,60 pen FAFAFA brush FAFAFA",
                     "polyline 60,60 60,200 180,200 180,60 60,60 pen 000000",
                     "polygon 144,140 144,100 176,100 pen E9DBB8 brush E9DBB8",
                     "polygon 144,140 176,100 176,140 pen E9DBB8 brush E9DBB8",
                     "line 144,140 144,100" + black,
                     "line 144,100 176,100" + black,
                     "line 176,100 176,140" + black,
                     "line 176,140 144,140" + black,
                     "text 148,186 \"AW1\" font 8 FF00FF"};
    expected.insert(expected.end(), wall.begin(), wall.end());
    expected.insert(expected.end(), ceiling.begin(), ceiling.end());
    EXPECT_EQ(e.Draw("2.75", "x"), expected);

    // Direction 0 measures from the wall's start: 1.0 - 0.5 = 0.5 m from the face's first X.
    e.faces = {ElevationFace(5, 0, 0, 0xFAFAFA, 1, 4, 3.5f)};
    const Calls one = e.Draw("", "");
    EXPECT_EQ(Starting(one, "text 68,"), Calls{"text 68,186 \"AW1\" font 8 FF00FF"});  // 40 x 1.5 + 20 - 12
    // One face: its first and fourth X as boundaries, no dimension line; no C.H. or F.L. lines.
    EXPECT_EQ(Starting(one, "line").size(), 2u + 2u + 4u);
}

TEST(FormworkDraw, AnEmptyElevationShowsTheSlabLevelsAndItsOrigin) {
    Elevation e;
    e.faces.clear();
    const Calls calls = e.Draw("2.75", "0.1");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls.back(), "text 16,52 \"▼\" font 8 0000FF");
    // Openings on a wall with arc sides are left out.
    e.f.Store.ObjectLists[1][0].State = 2;
    e.faces = {ElevationFace(5, 0, 0, 0xFAFAFA, 1, 4, 3.5f)};
    e.Open("AW1", 0, 1.0f, -1.5f);
    EXPECT_TRUE(Starting(e.Draw("", ""), "text 68,").empty());
}

}  // namespace
}  // namespace tesk
