#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/lists/LstEntry.h"
#include "core/lists/LstPictures.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using test::RecordingCanvas;

// Every coordinate in the box sizes below is worked out in the comments of each test.
::testing::AssertionResult Drew(const RecordingCanvas& c, const std::string& call) {
    if (std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end())
        return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& s : c.calls) all += "\n  " + s;
    return ::testing::AssertionFailure() << "no \"" << call << "\" among:" << all;
}

int Count(const RecordingCanvas& c, const std::string& prefix) {
    return static_cast<int>(std::count_if(c.calls.begin(), c.calls.end(),
                                          [&](const std::string& s) { return s.starts_with(prefix); }));
}

std::string Line(int x1, int y1, int x2, int y2, const char* pen = "000000") {
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2) + " pen " + pen + " w1";
}

std::string Dot(int x, int y, const char* colour, const char* brush) {
    return "ellipse " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(x + 4) + "," +
           std::to_string(y + 4) + " pen " + colour + " brush " + brush;
}

// A column bar: a circle of radius 3 around (x, y).
std::string Bar(int x, int y) {
    return "ellipse " + std::to_string(x - 3) + "," + std::to_string(y - 3) + " " + std::to_string(x + 3) +
           "," + std::to_string(y + 3) + " pen 000000 brush FFFFFF";
}

std::string Text(int x, int y, const std::string& text, bool upward = false) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + text + "\" font 9 000000" +
           (upward ? " esc 900" : "");
}

// Every point of every recorded line, box and text lies inside the canvas.
::testing::AssertionResult InsideBox(const RecordingCanvas& c) {
    for (const std::string& call : c.calls) {
        int v[4] = {0, 0, 0, 0};
        int n = 0;
        if (call.starts_with("line ") || call.starts_with("ellipse ") || call.starts_with("arc "))
            n = std::sscanf(call.c_str() + call.find(' ') + 1, "%d,%d %d,%d", &v[0], &v[1], &v[2], &v[3]);
        else if (call.starts_with("text "))
            n = std::sscanf(call.c_str() + 5, "%d,%d", &v[0], &v[1]);
        for (int i = 0; i < n; ++i)
            if (v[i] < -1 || v[i] > (i % 2 ? c.PageHeight() : c.PageWidth()) + 1)
                return ::testing::AssertionFailure() << call;
    }
    return ::testing::AssertionSuccess();
}

IronRow Counts(int32_t n1, int32_t n2 = 0) {
    IronRow r;
    r.Dia1 = 1;
    r.Number1 = n1;
    r.Dia2 = n2 > 0 ? 1 : 0;
    r.Number2 = n2;
    r.NumberKind = n2 > 0 ? 2 : 1;
    return r;
}

IronRow Pitch(int32_t mm) {
    IronRow r = Counts(mm);
    r.PitchMode = 1;
    return r;
}

// ---- Footings ------------------------------------------------------------------------------

TEST(FootingPictures, BarCountOfARow) {
    IronRow unused = Counts(3, 2);
    unused.NumberKind = 0;
    struct Case {
        IronRow row;
        float size;
        int32_t bars;
    } cases[] = {
        {unused, 1.0f, 0},     {Counts(3, 2), 1.0f, 5},  // two counts
        {Pitch(200), 1.0f, 6},                           // 1000 mm in 5 spaces
        {Pitch(300), 1.0f, 5},                           // 3 spaces and a short one
        {Pitch(0), 1.0f, 0},   {Pitch(200), 0.0f, 1},    // a zero size has one bar
        {Pitch(30), 0.1f, 5},                            // 100 mm: 3 spaces and a short one
    };
    for (const Case& c : cases) EXPECT_EQ(FootingBarCount(c.row, c.size), c.bars) << c.size;
}

TEST(FootingPictures, ZeroSizesAreDrawnAsTenCentimetres) {
    FootingLstRecord f;
    f.Rows[2] = Pitch(30);  // skirt bars over the default 0.1 m
    const FootingPicValues v = SetFootingPicValues(f);
    EXPECT_EQ(v.X, 0.1f);
    EXPECT_EQ(v.Y, 0.1f);
    EXPECT_EQ(v.H1, 0.1f);
    EXPECT_EQ(v.H2, 0.0f);
    EXPECT_EQ(v.CountSkirtX, 5);

    // 240 × 200: W 200, H 160, cx 120, cy 100; s = min(200/10, 160/10) = 16, a 160 px square.
    RecordingCanvas plan(240, 200);
    DrawFootingPlan(plan, v);
    EXPECT_TRUE(Drew(plan, Line(40, 180, 200, 180)));
    EXPECT_TRUE(Drew(plan, Line(40, 20, 40, 180)));
    EXPECT_TRUE(Drew(plan, Text(110, 185, "100")));
    EXPECT_TRUE(Drew(plan, Text(24, 110, "100", true)));

    // Case C: E = F = 0.3, s = 160/30; layers 53 px from the bottom margin 180, base 53 px.
    RecordingCanvas section(240, 200);
    DrawFootingSection(section, v);
    EXPECT_TRUE(Drew(section, Line(40, 180, 200, 180)));  // lower layer
    EXPECT_TRUE(Drew(section, Line(93, 74, 147, 74)));    // base bottom
    EXPECT_TRUE(Drew(section, Line(5, 74, 235, 74)));     // S.L. on the base bottom
    EXPECT_TRUE(Drew(section, Text(110, 185, "100")));    // width
    EXPECT_TRUE(Drew(section, Text(2, 42, "100")));       // h1
    EXPECT_EQ(Count(section, "text 2,"), 1);              // no h2
    EXPECT_EQ(Count(section, "line 225,"), 0);            // no h3 in case C
}

TEST(FootingPictures, PlanSpreadsTheBaseBars) {
    FootingLstRecord f;
    f.Size3 = {2.0f, 1.0f, 0};
    f.Rows[0] = Counts(3);  // across: 3 bars
    f.Rows[1] = Counts(4);  // along: 4 bars
    // 240 × 200: s = min(1, 1.6) = 1; outline 20..220 by 50..150.
    RecordingCanvas c(240, 200);
    DrawFootingPlan(c, SetFootingPicValues(f));
    EXPECT_TRUE(Drew(c, Line(20, 150, 220, 150)));
    EXPECT_TRUE(Drew(c, Text(110, 155, "2000")));
    EXPECT_TRUE(Drew(c, Text(4, 110, "1000", true)));
    // Across: p = 96 div 3 = 32, o = 16, rows at 132, 100, 68; along: p = 196 div 4 = 49, o = 24.
    for (int y : {132, 100, 68}) EXPECT_TRUE(Drew(c, Line(46, y, 194, y, "800000")));
    for (int x : {46, 95, 144, 193}) EXPECT_TRUE(Drew(c, Line(x, 132, x, 68, "800000")));
    EXPECT_EQ(Count(c, "line"), 4 + 3 + 3 + 3 + 4);  // outline, dimensions, bars
}

TEST(FootingPictures, SkirtBarsTakeTheRightHalf) {
    FootingLstRecord f;
    f.Size3 = {2.0f, 1.0f, 0};
    f.Rows[0] = Counts(3);
    f.Rows[1] = Counts(4);
    f.Rows[2] = Counts(2);
    f.Rows[3] = Counts(2);
    RecordingCanvas c(240, 200);
    DrawFootingPlan(c, SetFootingPicValues(f));
    // Base bars end 100 px left of R, and only 4 div 2 of the along bars are drawn.
    for (int y : {132, 100, 68}) EXPECT_TRUE(Drew(c, Line(46, y, 120, y, "800000")));
    EXPECT_EQ(Count(c, "line 144,"), 0);
    // Skirt across: p = 48, o = 24, rows at 124 and 76 from L + 100; along: p = 98, o = 49,
    // only the second bar (from 2 div 2).
    EXPECT_TRUE(Drew(c, Line(120, 124, 169, 124, "000080")));
    EXPECT_TRUE(Drew(c, Line(120, 76, 169, 76, "000080")));
    EXPECT_TRUE(Drew(c, Line(169, 124, 169, 76, "000080")));
    EXPECT_EQ(Count(c, "line 71,"), 0);

    // Without base bars the skirt bars across span the whole outline.
    f.Rows[0] = f.Rows[1] = f.Rows[3] = IronRow{};
    RecordingCanvas bare(240, 200);
    DrawFootingPlan(bare, SetFootingPicValues(f));
    EXPECT_TRUE(Drew(bare, Line(18, 124, 218, 124, "000080")));
    EXPECT_TRUE(Drew(bare, Line(18, 76, 218, 76, "000080")));
    EXPECT_EQ(Count(bare, "line"), 10 + 2);
}

TEST(FootingPictures, SectionBelowTheSlabLevel) {
    FootingLstRecord f;
    f.Size3 = {1.0f, 1.0f, 0};
    f.H1 = 0.4f;
    f.H2 = 0.2f;
    f.H3 = -1.0f;           // 1 m under the S.L.: case A
    f.Rows[1] = Counts(4);  // along: seen end-on
    f.Rows[2] = Counts(2);  // skirt
    f.Rows[5] = Counts(2);  // hoops
    // E = F = 1.2, s = 160/120; XL 40, XR 200, layers 13 px, BL 53, BR 187, BB 154, BT 101,
    // a = 33, SL 86, SR 154, ST 74, SLY = 154 − 133 = 21.
    RecordingCanvas c(240, 200);
    DrawFootingSection(c, SetFootingPicValues(f));
    EXPECT_TRUE(Drew(c, Line(40, 180, 200, 180)));
    EXPECT_TRUE(Drew(c, Line(53, 154, 187, 154)));
    EXPECT_TRUE(Drew(c, Line(53, 101, 86, 74)));
    EXPECT_TRUE(Drew(c, Line(154, 74, 187, 101)));
    EXPECT_TRUE(Drew(c, Line(5, 21, 235, 21)));
    EXPECT_TRUE(Drew(c, Line(230, 154, 230, 21)));
    EXPECT_TRUE(Drew(c, Text(215, 82, "1000")));  // |h3|
    EXPECT_TRUE(Drew(c, Text(2, 122, "400")));    // h1
    EXPECT_TRUE(Drew(c, Text(2, 82, "200")));     // h2
    // Bars over 134 px: p = 32, o = 17: rings at 71, 103, 135, 167 along the base bottom.
    for (int x : {71, 103, 135, 167}) EXPECT_TRUE(Drew(c, Dot(x, 150, "800000", "FFFFFF")));
    EXPECT_TRUE(Drew(c, Line(70, 154, 70, 101, "000080")));
    EXPECT_TRUE(Drew(c, Line(70, 101, 103, 77, "000080")));
    EXPECT_TRUE(Drew(c, Line(137, 77, 170, 101, "000080")));
    // Hoops: v = 53 div 4 = 13, at 154 − 2 − 17 − 13 i.
    EXPECT_TRUE(Drew(c, Line(70, 122, 170, 122, "008000")));
    EXPECT_TRUE(Drew(c, Line(70, 109, 170, 109, "008000")));
}

// The box of the caption "S.L." as drawn: left, top, right and bottom (exclusive).
struct TextBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Whether a recorded line passes through the inside of the box.
bool Crosses(const std::string& call, const TextBox& b) {
    int x1, y1, x2, y2;
    if (std::sscanf(call.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4) return false;
    for (int i = 0; i <= 256; ++i) {
        const int x = static_cast<int>(std::lround(x1 + (x2 - x1) * i / 256.0));
        const int y = static_cast<int>(std::lround(y1 + (y2 - y1) * i / 256.0));
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    }
    return false;
}

// The caption stands on the S.L. line, and no line of the picture runs through it, whatever
// the height of the box's font; h3 negative puts the footing under the S.L. with the h3
// dimension beside the caption.
TEST(FootingPictures, TheSlabLevelCaptionStandsClearAboveItsLine) {
    const struct {
        float h3;
        int fontSize;  // points at 96 pixels an inch: 9 gives 12 px, 12 gives 16 px
        int sly;       // worked out below
    } cases[] = {
        // h1 0.4, h2 0.2, x 1: F = 1.2. Case A (d = 1): E = 1.2, s = 160/120, BB 154, SLY 21.
        {-1.0f, 9, 21},
        {-1.0f, 12, 21},
        // Case C (d = 0.3 < 0.6): E = 0.8, s = min(200/120, 160/80) = 5/3, layers of 17 px,
        // BB = 180 − 34 = 146, SLY = 146 − 50 = 96.
        {-0.3f, 12, 96},
        // Case B (d = −0.5 below the layers' 0.2): the S.L. on the bottom margin.
        {0.5f, 12, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h3 " << c.h3 << " font " << c.fontSize);
        FootingLstRecord f;
        f.Size3 = {1.0f, 1.0f, 0};
        f.H1 = 0.4f;
        f.H2 = 0.2f;
        f.H3 = c.h3;
        RecordingCanvas canvas(240, 200);
        canvas.font.size = c.fontSize;
        DrawFootingSection(canvas, SetFootingPicValues(f));
        EXPECT_TRUE(Drew(canvas, Line(5, c.sly, 235, c.sly)));
        const auto caption = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const std::string& s) {
            return s.starts_with("text ") && s.find("\"S.L.\"") != std::string::npos;
        });
        ASSERT_NE(caption, canvas.calls.end());
        TextBox box;
        ASSERT_EQ(std::sscanf(caption->c_str(), "text %d,%d", &box.left, &box.top), 2);
        box.right = box.left + canvas.TextWidth("S.L.");
        box.bottom = box.top + canvas.TextHeight("S.L.");
        EXPECT_EQ(box.left, 215);
        EXPECT_EQ(box.bottom, c.sly);  // on the line
        for (const std::string& call : canvas.calls) EXPECT_FALSE(Crosses(call, box)) << call;
    }
}

// ---- Girders -------------------------------------------------------------------------------

GirderLstRecord SampleGirder() {
    GirderLstRecord g;
    g.Sections[0] = {0.4f, 0.8f, 0.3f, 0.7f};
    g.Sections[1] = {0.3f, 0.6f, 0.2f, 0.5f};
    g.Sections[2] = g.Sections[0];
    g.Top = 0.15f;
    g.Rows[0] = Counts(3);     // top bars A
    g.Rows[3] = Counts(2);     // bottom bars A
    g.Rows[3].Number2 = 2;     // a second layer without a diameter
    g.Rows[6] = Counts(2, 2);  // web bars: 2 pairs
    g.Rows[10] = Counts(1);    // stirrups A
    g.Rows[13] = Counts(1);    // auxiliary stirrups A
    g.Rows[13].Multiplier = 1;
    return g;
}

TEST(GirderPictures, SectionWithBars) {
    // 240 × 200: PW 200, PH 160, cx 120; s = min(200/400, 160/800) = 0.2 px/mm.
    RecordingCanvas c(240, 200);
    DrawGirderSection(c, SetGirderPicValues(SampleGirder(), "", 2, {}), kSectionA);
    EXPECT_TRUE(Drew(c, Line(80, 180, 160, 180)));  // XL 80, XR 160, YB 180
    EXPECT_TRUE(Drew(c, Line(160, 50, 220, 50)));   // S.L. 150 mm below the top
    EXPECT_TRUE(Drew(c, Text(200, 38, "S.L.")));
    EXPECT_TRUE(Drew(c, Line(140, 180, 140, 40)));  // stirrup outline 300 × 700
    EXPECT_TRUE(Drew(c, Text(110, 184, "400")));
    EXPECT_TRUE(Drew(c, Text(66, 120, "800", true)));
    // Bar area 86..130 by 46..170; top layer of 3 with p = 54 div 3 = 18.
    for (int x : {86, 106, 130}) EXPECT_TRUE(Drew(c, Dot(x, 46, "800000", "800000")));
    EXPECT_TRUE(Drew(c, Dot(86, 170, "800000", "800000")));
    EXPECT_EQ(Count(c, "ellipse"), 3 + 2 + 4);  // no second bottom layer
    // Web bars: p = 134 div 3 = 44; pairs at 126 and 90 with their dotted ties.
    EXPECT_TRUE(Drew(c, Dot(130, 126, "000080", "000080")));
    EXPECT_TRUE(Drew(c, Line(87, 125, 132, 125, "000080")));
    EXPECT_TRUE(Drew(c, Line(87, 89, 133, 89, "000080")));
    EXPECT_TRUE(Drew(c, Line(110, 46, 110, 174, "808000")));  // one auxiliary stirrup
    EXPECT_TRUE(Drew(c, Line(84, 175, 135, 175, "808000")));  // stirrup
    EXPECT_EQ(c.pen.color, clBlack);
}

TEST(GirderPictures, WebBarPairsAndAuxiliaryStirrups) {
    // Section A of the sample: stirrup 80..140 by 40..180, bar area 86..130 by 46..170.
    struct Case {
        int32_t web1, web2;
        std::vector<int> pairRows;
        int32_t multiplier;
        std::vector<int> legs;
    } cases[] = {
        {1, 0, {}, 0, {}},                          // one web bar makes no pair; no multiplier, no legs
        {2, 1, {110}, 1, {110}},                    // an odd total: its pairs only, on the middle
        {3, 3, {137, 79, 110}, 3, {96, 120, 106}},  // p = 134 div 4 = 33; legs at p = 54 div 5
        {0, 4, {}, 2, {99, 117}},                   // no first count: no web bars
    };
    for (const Case& k : cases) {
        GirderLstRecord g = SampleGirder();
        g.Rows[0] = g.Rows[3] = IronRow{};
        g.Rows[6] = Counts(k.web1, k.web2);
        g.Rows[13].Multiplier = k.multiplier;
        RecordingCanvas c(240, 200);
        DrawGirderSection(c, SetGirderPicValues(g, "", 2, {}), kSectionA);
        EXPECT_EQ(Count(c, "ellipse"), 2 * static_cast<int>(k.pairRows.size())) << k.web1 << "+" << k.web2;
        for (int y : k.pairRows) EXPECT_TRUE(Drew(c, Dot(86, y, "000080", "000080"))) << y;
        const auto teal = std::count_if(c.calls.begin(), c.calls.end(), [](const std::string& call) {
            return call.ends_with("pen 808000 w1");
        });
        EXPECT_EQ(teal, 4 + static_cast<long>(k.legs.size())) << k.multiplier;  // the stirrup and the legs
        for (int x : k.legs) EXPECT_TRUE(Drew(c, Line(x, 46, x, 174, "808000"))) << x;
    }
}

TEST(GirderPictures, MiddleSectionKeepsTheScaleOfTheWidest) {
    RecordingCanvas c(240, 200);
    DrawGirderSection(c, SetGirderPicValues(SampleGirder(), "", 2, {}), kSectionB);
    EXPECT_TRUE(Drew(c, Line(90, 140, 150, 140)));  // 300 × 600 at 0.2 px/mm, centred
    EXPECT_EQ(Count(c, "ellipse"), 4);              // only the web bars
}

TEST(GirderPictures, SlabLevelLine) {
    struct Case {
        float top;
        int y;
    } cases[] = {{0, 20}, {-0.1f, 15}, {0.9f, 189}, {0.4f, 100}};
    for (const Case& k : cases) {
        GirderLstRecord g = SampleGirder();
        g.Top = k.top;
        RecordingCanvas c(240, 200);
        DrawGirderSection(c, SetGirderPicValues(g, "", 2, {}), kSectionA);
        EXPECT_TRUE(Drew(c, Line(160, k.y, 220, k.y))) << k.top;
    }
}

TEST(GirderPictures, ContinuousFootingOnTheFirstFloor) {
    FootingLstRecord f;
    f.Name.text = "F1";
    f.Size3 = {0.6f, 0, 0};
    f.H1 = 0.3f;
    f.H2 = 0.1f;
    FootingLstRecord other = f;
    other.Name.text = "F2";
    const std::vector<FootingLstRecord> footings{other, f};
    EXPECT_FALSE(SetGirderPicValues(SampleGirder(), "F1", 2, footings).FootingFound);
    EXPECT_FALSE(SetGirderPicValues(SampleGirder(), "", 1, footings).FootingFound);
    const GirderPicValues v = SetGirderPicValues(SampleGirder(), "F1", 1, footings);
    ASSERT_TRUE(v.FootingFound);
    // E_x = 0.4 + 0.6: s stays 0.2; footing 60..180, heights 60 and 20 px above the bottom.
    RecordingCanvas c(240, 200);
    DrawGirderSection(c, v, kSectionA);
    EXPECT_TRUE(Drew(c, Line(80, 100, 60, 120)));
    EXPECT_TRUE(Drew(c, Line(160, 100, 180, 120)));
    EXPECT_TRUE(Drew(c, Line(51, 100, 51, 180)));
    EXPECT_TRUE(Drew(c, Text(36, 160, "300", true)));
    EXPECT_TRUE(Drew(c, Text(36, 120, "100", true)));
}

TEST(GirderPictures, EmptyGirderDrawsTenCentimetreSquares) {
    const GirderPicValues v = SetGirderPicValues(GirderLstRecord{}, "", 2, {});
    for (GirderSectionAt at : {kSectionA, kSectionB, kSectionC}) {
        // s = min(200/100, 160/100) = 1.6: 160 px squares.
        RecordingCanvas c(240, 200);
        DrawGirderSection(c, v, at);
        EXPECT_TRUE(Drew(c, Line(40, 180, 200, 180)));
        EXPECT_TRUE(Drew(c, Text(110, 184, "100")));
        EXPECT_TRUE(Drew(c, Line(200, 20, 220, 20)));  // top level 0: on the girder top
        EXPECT_EQ(Count(c, "ellipse"), 0);
    }
}

// ---- Columns -------------------------------------------------------------------------------

ListMenu ColumnMenu(int32_t shape, float x, float y, float z, int32_t bars) {
    ListMenu m;
    m.LstKind = kLstColumn;
    m.Work.Column.ShapeType = shape;
    m.Work.Column.Size3 = {x, y, z};
    m.Work.Column.Rows[ColumnBody::kMainA] = Counts(bars);
    return m;
}

// The paint box of the picture boxes: 200 × 153 puts the 100 px picture box at 50..150 by
// 33..133, centre (100, 83).
constexpr int kBoxW = 200, kBoxH = 153;

TEST(ColumnPictures, EmptyRectangleIsDrawnAsTheDefaults) {
    ListMenu m = ColumnMenu(1, 0, 0, 0, 0);
    const ColumnPicValues v = SetColumnPicValues(m);
    EXPECT_EQ(v.PicX, 100);
    EXPECT_EQ(v.PicY, 10);
    EXPECT_EQ(v.PicZ, 1);
    // s = min(1, 10) = 1: a 100 × 10 px rectangle.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, v);
    EXPECT_TRUE(Drew(c, Line(50, 88, 150, 88)));
    EXPECT_TRUE(Drew(c, Line(50, 78, 50, 88)));
    EXPECT_TRUE(Drew(c, Text(90, 93, "100")));
    EXPECT_TRUE(Drew(c, Text(34, 93, "10", true)));
    EXPECT_EQ(Count(c, "ellipse"), 0);
}

TEST(ColumnPictures, BarsSpreadOverTheFacesByLength) {
    // 800 × 400, s = 0.125: outline 50..150 by 58..108; insets 57, 143, 101, 65.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(ColumnMenu(1, 0.8f, 0.4f, 0, 10)));
    // Corners, then q = 2, 2, 1, 1 with steps Round(86 / 3) = 29 and 36 / 2 = 18.
    for (auto [x, y] : {std::pair{57, 101},
                        {143, 65},
                        {143, 101},
                        {57, 65},
                        {86, 101},
                        {115, 101},
                        {86, 65},
                        {115, 65},
                        {57, 83},
                        {143, 83}})
        EXPECT_TRUE(Drew(c, Bar(x, y))) << x << "," << y;
    EXPECT_EQ(Count(c, "ellipse"), 10);
}

TEST(ColumnPictures, CornerBarsComeFirst) {
    struct Case {
        int32_t bars;
        int ellipses;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {-2, 0}};
    for (const Case& k : cases) {
        RecordingCanvas c(kBoxW, kBoxH);
        DrawColumnSection(c, SetColumnPicValues(ColumnMenu(1, 0.6f, 0.6f, 0, k.bars)));
        EXPECT_EQ(Count(c, "ellipse"), k.ellipses) << k.bars;
    }
    // 600 × 600 with 6 bars: q3 gives way, one bar on the lower face and one on the upper.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(ColumnMenu(1, 0.6f, 0.6f, 0, 6)));
    EXPECT_TRUE(Drew(c, Bar(100, 126)));
    EXPECT_TRUE(Drew(c, Bar(100, 40)));
}

TEST(ColumnPictures, OuterHoopAndTies) {
    ListMenu m = ColumnMenu(1, 0.8f, 0.4f, 0, 0);
    m.Work.Column.HoopX = 0.6f;
    m.Work.Column.HoopY = 0.3f;
    m.Work.Column.Rows[ColumnBody::kCHoop].NumberKind = 1;
    HoopRow& tie = m.Work.ColumnHoop.Rows[0];
    tie.Dia = 1;
    tie.Count = 1;
    tie.LegsAcross = 2;
    tie.LegsAlong = 1;
    m.Work.ColumnHoop.Rows[1].LegsAcross = 5;  // no diameter: no ties
    // Hoop 75 × 37.5 px: Round(75) div 2 = 37, Round(37.5) = 38 (to even) div 2 = 19:
    // 63..137 by 64..102.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(m));
    EXPECT_TRUE(Drew(c, Line(63, 102, 137, 102, "000080")));
    EXPECT_TRUE(Drew(c, Line(137, 64, 63, 64, "000080")));
    // Inside the hoop: step = 32 div 3 = 10; one tie along on the centre line.
    EXPECT_TRUE(Drew(c, Line(66, 77, 134, 77, "008000")));
    EXPECT_TRUE(Drew(c, Line(66, 87, 134, 87, "008000")));
    EXPECT_TRUE(Drew(c, Line(100, 67, 100, 99, "008000")));
    EXPECT_EQ(Count(c, "line 66,"), 2);

    // Without the outer hoop the ties lie on the hoop's legs.
    m.Work.Column.Rows[ColumnBody::kCHoop].NumberKind = 0;
    RecordingCanvas bare(kBoxW, kBoxH);
    DrawColumnSection(bare, SetColumnPicValues(m));
    EXPECT_TRUE(Drew(bare, Line(66, 67, 134, 67, "008000")));
    EXPECT_TRUE(Drew(bare, Line(66, 99, 134, 99, "008000")));
    EXPECT_EQ(Count(bare, "line 137,"), 0);

    // The joint picture takes the joint rows: no G hoop, no G ties.
    RecordingCanvas joint(kBoxW, kBoxH);
    DrawColumnJointSection(joint, SetColumnPicValues(m));
    EXPECT_EQ(Count(joint, "line 66,"), 0);
}

TEST(ColumnPictures, RoundSection) {
    ListMenu m = ColumnMenu(2, 0.3f, 0, 0, 4);
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(m));
    EXPECT_TRUE(Drew(c, "ellipse 50,33 150,133 pen 000000 brush FFFFFF"));
    EXPECT_TRUE(Drew(c, Text(90, 138, "300")));
    // 4 bars on the 43 px circle, the first to the right, clockwise on the screen.
    for (auto [x, y] : {std::pair{143, 83}, {100, 126}, {57, 83}, {100, 40}}) EXPECT_TRUE(Drew(c, Bar(x, y)));
    m.Work.Column.Rows[ColumnBody::kCHoop].NumberKind = 1;
    RecordingCanvas hooped(kBoxW, kBoxH);
    DrawColumnSection(hooped, SetColumnPicValues(m));
    EXPECT_TRUE(Drew(hooped, "ellipse 52,35 148,131 pen 000080 brush FFFFFF"));
}

TEST(ColumnPictures, HalfCircleCap) {
    // 400 × 200 with a 200 mm rise: R = 200, s = 0.25; chord at 83, apex at 33.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(ColumnMenu(3, 0.4f, 0.2f, 0.2f, 6)));
    EXPECT_TRUE(Drew(c, "arc 50,33 150,133 150,83 50,83 pen 000000"));
    EXPECT_TRUE(Drew(c, "text 20,15 \"R=200mm\" font 9 000000"));
    EXPECT_TRUE(Drew(c, "text 130,15 \"Cf=628mm\" font 9 000000"));
    // M = 2 over 400, 628, 200, 200: one on the lower face, one on the cap at 90 degrees.
    EXPECT_TRUE(Drew(c, Bar(100, 126)));
    EXPECT_TRUE(Drew(c, Bar(100, 40)));
    EXPECT_EQ(Count(c, "ellipse"), 6);
}

TEST(ColumnPictures, BarCountsTakeOnlyRowsWithADiameter) {
    ListMenu m = ColumnMenu(1, 0.6f, 0.6f, 0, 4);
    m.Work.ColumnAdd.Rows[0] = Counts(2, 1);  // main bars C
    m.Work.ColumnAdd.Rows[1] = Counts(3);     // main bars D
    m.Work.ColumnAdd.Rows[1].Dia1 = 0;        // a count without a diameter
    m.Work.Column.Rows[ColumnBody::kMainB] = Counts(5);
    m.Work.Column.Rows[ColumnBody::kFootReinf] = Counts(6);
    m.Work.Column.Rows[ColumnBody::kHeadReinf] = Counts(0, 7);
    const ColumnPicValues v = SetColumnPicValues(m);
    EXPECT_EQ(v.BarsA, 4 + 3);
    EXPECT_EQ(v.BarsB, 5);
    EXPECT_EQ(v.FootBars, 6);
    EXPECT_EQ(v.HeadBars, 7);
    EXPECT_EQ(v.PicRadius, 0);  // only a circle has one
}

TEST(ColumnPictures, TrapezoidBarsFollowTheSlope) {
    // 600 × 400 with a 300 mm top, s = 1/6: outline 50..150 by 50..116, the top ends at 100.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(ColumnMenu(4, 0.6f, 0.4f, 0.3f, 8)));
    EXPECT_TRUE(Drew(c, Line(150, 116, 100, 50)));
    EXPECT_TRUE(Drew(c, Line(50, 40, 100, 40)));  // z dimension above
    EXPECT_TRUE(Drew(c, Text(65, 35, "300")));
    EXPECT_TRUE(Drew(c, Text(34, 93, "400", true)));
    // Insets 57, 143, 109, 57 and 93 under the top's end; M = 4 over 600, 300, 400, 500: one a
    // face, the last on the slope 25 px in from the lower right corner.
    for (auto [x, y] :
         {std::pair{57, 109}, {93, 57}, {143, 109}, {57, 57}, {100, 109}, {75, 57}, {57, 83}, {118, 83}})
        EXPECT_TRUE(Drew(c, Bar(x, y))) << x << "," << y;
    EXPECT_EQ(Count(c, "ellipse"), 8);
}

TEST(ColumnPictures, LowCap) {
    // 400 × 200 with a 100 mm rise: R = 250, s = 0.25; chord at 70, apex at 46; the cap covers
    // 2 · 53.13 degrees from 36.87.
    RecordingCanvas c(kBoxW, kBoxH);
    DrawColumnSection(c, SetColumnPicValues(ColumnMenu(3, 0.4f, 0.2f, 0.1f, 8)));
    EXPECT_TRUE(Drew(c, "arc 38,46 162,171 150,70 50,70 pen 000000"));
    EXPECT_TRUE(Drew(c, "text 130,28 \"Cf=463mm\" font 9 000000"));
    // One cap bar at 36.87 + 53 degrees around (100, 108) at 55.5 px.
    EXPECT_TRUE(Drew(c, Bar(100, 53)));
    EXPECT_EQ(Count(c, "ellipse"), 8);
}

TEST(ColumnPictures, BaseColumnsHaveNoJointPicture) {
    ListMenu m;
    m.LstKind = kLstBaseColumn;
    m.Work.BaseColumn.ShapeType = 1;
    m.Work.BaseColumn.Size3 = {0.6f, 0.6f, 0};
    m.Work.BaseColumn.Rows[ColumnBody::kGHoop].NumberKind = 1;  // its outer hoop
    m.Work.Column.ShapeType = 5;
    RecordingCanvas foot(kBoxW, kBoxH), joint(kBoxW, kBoxH);
    const ColumnPicValues v = SetColumnPicValues(m);
    DrawColumnSection(foot, v);
    DrawColumnJointSection(joint, v);
    EXPECT_GT(Count(foot, "line"), 0);
    EXPECT_EQ(Count(foot, "line 52,131"), 1);  // the outer hoop 2 px inside
    EXPECT_TRUE(joint.calls.empty());
    m.LstKind = kLstColumn;
    RecordingCanvas other(kBoxW, kBoxH);
    DrawColumnSection(other, SetColumnPicValues(m));  // shape 5
    EXPECT_TRUE(other.calls.empty());
}

// ---- Void slabs ----------------------------------------------------------------------------

VoidSlabLstRecord SampleVoidSlab(int32_t voids) {
    VoidSlabLstRecord v;
    v.VoidDepth = 0.2f;
    for (VoidSlabBlock& b : v.Blocks) {
        b.VoidsPerPitch = voids;
        b.Width = 0.3f;
        b.Spacing = 0.2f;
        b.Bars[0].Words[10] = 3;  // rib set of the top bars
        b.Bars[0].Words[11] = 4;  // void set: 2 per void
        b.Bars[1].Words[10] = 10;
    }
    return v;
}

TEST(VoidSlabPictures, ZoneOfTwoVoids) {
    // 240 × 120: W 200, H 80, cx 120, cy 60; s = min(2, 4) = 2; L 20, R 220, B 80, T 40,
    // half void 30 px, cells of 100 px.
    RecordingCanvas c(240, 120);
    DrawVoidZonePic(c, SampleVoidSlab(2), 1, "500");
    EXPECT_TRUE(Drew(c, Line(20, 80, 48, 80)));
    EXPECT_TRUE(Drew(c, Line(48, 40, 19, 40)));
    EXPECT_TRUE(Drew(c, Line(92, 40, 120, 40)));
    EXPECT_TRUE(Drew(c, Line(20, 20, 220, 20)));  // bracket at 120 div 6
    EXPECT_TRUE(Drew(c, Text(110, 15, "@500")));
    // Two bars over each void: inside both halves; ribs at 70 and 170 get 2 and 1.
    for (int x : {42, 96, 142, 196}) EXPECT_TRUE(Drew(c, Dot(x, 36, "800000", "800000")));
    for (int x : {66, 74, 170}) EXPECT_TRUE(Drew(c, Dot(x, 36, "008000", "008000")));
    // Bottom: 10 bars, 5 a rib, written as the number.
    EXPECT_TRUE(Drew(c, "text 70,82 \"5\" font 9 000000"));
    EXPECT_TRUE(Drew(c, "text 170,82 \"5\" font 9 000000"));
    EXPECT_EQ(Count(c, "ellipse"), 7);

    // The long side has the over-void bars at the bottom: none of them at the top.
    RecordingCanvas longSide(240, 120);
    DrawVoidZonePic(longSide, SampleVoidSlab(2), 4, "500");
    EXPECT_EQ(Count(longSide, "ellipse 42,36"), 0);
    EXPECT_TRUE(Drew(longSide, "text 70,36 \"4\" font 9 000000"));  // 7 top bars: 4 and 3
}

TEST(VoidSlabPictures, WithoutVoidsOnlyTheBracket) {
    RecordingCanvas c(240, 120);
    DrawVoidZonePic(c, SampleVoidSlab(0), 2, "450");
    EXPECT_EQ(c.calls, (std::vector<std::string>{Line(120, 23, 120, 20), Line(120, 20, 120, 20),
                                                 Line(120, 20, 120, 23), Text(110, 15, "@450")}));
    for (int zone : {0, 7}) {
        RecordingCanvas none(240, 120);
        DrawVoidZonePic(none, SampleVoidSlab(2), zone, "450");
        EXPECT_TRUE(none.calls.empty()) << zone;
    }
}

// ---- Damaged and extreme entries -----------------------------------------------------------

TEST(ListPictures, ExtremeSizesStayInsideTheBox) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (float size : {1e6f, 1e-6f, -1.0f, inf, nan}) {
        FootingLstRecord f;
        f.Size3 = {size, size, size};
        f.H1 = f.H2 = f.H3 = size;
        for (IronRow& r : f.Rows) r = Counts(std::numeric_limits<int32_t>::max(), 7);
        f.Rows[3] = Pitch(1);
        RecordingCanvas plan(240, 200), section(240, 200);
        DrawFootingPlan(plan, SetFootingPicValues(f));
        DrawFootingSection(section, SetFootingPicValues(f));
        if (size == 1e6f) {
            EXPECT_TRUE(InsideBox(plan));
            EXPECT_TRUE(InsideBox(section));
        }

        GirderLstRecord g = SampleGirder();
        for (GirderSection& s : g.Sections) s = {size, size, size, size};
        g.Rows[6] = Counts(std::numeric_limits<int32_t>::max(), -3);
        RecordingCanvas girder(240, 200);
        DrawGirderSection(girder, SetGirderPicValues(g, "", 2, {}), kSectionB);
        if (size == 1e6f) {
            EXPECT_TRUE(InsideBox(girder));
        }

        for (int32_t shape : {1, 2, 3, 4}) {
            ListMenu m = ColumnMenu(shape, size, size, size, std::numeric_limits<int32_t>::max());
            m.Work.Column.HoopX = m.Work.Column.HoopY = size;
            RecordingCanvas col(kBoxW, kBoxH);
            DrawColumnSection(col, SetColumnPicValues(m));
            if (size == 1e6f) {
                EXPECT_TRUE(InsideBox(col)) << shape;
            }
        }

        VoidSlabLstRecord v = SampleVoidSlab(std::numeric_limits<int32_t>::max());
        v.VoidDepth = size;
        v.Blocks[0].Width = size;
        RecordingCanvas zone(240, 120);
        DrawVoidZonePic(zone, v, 1, "");
        if (size == 1e6f) {
            EXPECT_TRUE(InsideBox(zone));
        }
    }
}

TEST(ListPictures, TinyBoxesDrawWithoutFault) {
    const GirderPicValues g = SetGirderPicValues(SampleGirder(), "", 2, {});
    const ColumnPicValues col = SetColumnPicValues(ColumnMenu(3, 0.4f, 0.2f, 0.2f, 9));
    for (auto [w, h] : {std::pair{0, 0}, {10, 5}, {40, 40}}) {
        RecordingCanvas c(w, h);
        DrawFootingPlan(c, SetFootingPicValues(FootingLstRecord{}));
        DrawFootingSection(c, SetFootingPicValues(FootingLstRecord{}));
        DrawGirderSection(c, g, kSectionC);
        DrawColumnSection(c, col);
        DrawVoidZonePic(c, SampleVoidSlab(3), 5, "1");
        EXPECT_FALSE(c.calls.empty());
    }
}

}  // namespace
}  // namespace tesk
