#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/lists/LstRecords.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszModel.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;

// Scale 1/16 pixel per mm, origin (100, 200): plan (2, 1) is pixel (225, 138) and (1, 0.5)
// is (162, 169), both coordinates rounded from a half to the even neighbour.
void SetView(FszPlan& p) {
    p.ScreenScale = 0.0625f;
    p.OriginX = 100;
    p.OriginY = 200;
}

FzDrawState PaintBox(int32_t width, int32_t height) {
    FzDrawState st;
    st.PaintWidth = width;
    st.PaintHeight = height;
    return st;
}

// ---------------------------------------------------------------------------------------------
// Extent and fit

TEST(FzDrawFit, CentresThePlanWithHalvesToEven) {
    // 8 x 4 m from (-2, -1): on 611 x 800 pixels the X direction gives 500 / 8000 px per mm,
    // which is below Y's 670 / 4000.
    auto p = test::StreetPlan({{-2, -1}, {6, 3}, {1, 0.5f}}, {});
    const FzPlanExtent e = CalcPlanExtent(*p);
    EXPECT_FLOAT_EQ(e.MinX, -2);
    EXPECT_FLOAT_EQ(e.MaxX, 6);
    EXPECT_FLOAT_EQ(e.MinY, -1);
    EXPECT_FLOAT_EQ(e.MaxY, 3);
    EXPECT_FLOAT_EQ(e.ExtentX, 8);
    EXPECT_FLOAT_EQ(e.ExtentY, 4);
    FitScreenScale(*p, e, 611, 800);
    EXPECT_FLOAT_EQ(p->ScreenScale, 0.0625f);
    EXPECT_EQ(p->OriginX, 305 - 250 + 125);
    EXPECT_EQ(p->OriginY, 400 + 125 - 62);  // |-1| m is 62.5 pixels: 62
    UpdatePointScreenPos(*p);
    const int want[3][2] = {{55, 525}, {555, 275}, {242, 432}};  // 187.5 -> 188, 62.5 -> 62
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p->Points[i].ScreenX, want[i][0]) << i;
        EXPECT_EQ(p->Points[i].ScreenY, want[i][1]) << i;
    }
}

// Footings of 6 x 6 m on the corners of an 8 x 4 m plan reach 3 m past it on every side: the
// fit takes the plan as 14 x 10 m from (-3, -3). On 611 x 800 pixels X gives 500 / 14000 px per
// mm (Y would give 670 / 10000); the origin is 305 - 250 + R(107.14) = 162 across and
// 400 + R(178.57) - R(107.14) = 472 down, so the outer faces stand at 162 - 107 = 55 and
// 162 + R(392.86) = 555 across, inside the box.
TEST(FzDrawFit, TheFitTakesInTheMemberOutlines) {
    auto p = test::StreetPlan({{0, 0}, {8, 0}, {8, 4}, {0, 4}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    FootingLstRecord footing;
    footing.Name.text = "F1";
    footing.ShapeType = 1;
    footing.Size3 = {6, 6, 0};
    p->FootingEntries = {footing};
    for (int i = 0; i < 4; ++i) p->Points[static_cast<std::size_t>(i)].Name.Set("F1");
    test::RecordingCanvas c(611, 800);
    FzDrawState st = PaintBox(611, 800);
    FszMemberOutline members(*p, c);
    FzDraw(*p, c, st, &members).PaintPlan();
    EXPECT_NEAR(p->ScreenScale, 500.0f / 14000, 2e-6);  // the outlines are measured to the millimetre
    EXPECT_EQ(p->OriginX, 162);
    EXPECT_EQ(p->OriginY, 472);
    EXPECT_EQ(PlanScreenX(*p, -3), 55);
    EXPECT_EQ(PlanScreenX(*p, 11), 555);
    // Without outlines (no painter) the grid alone is fitted.
    FzDraw(*p, c, st).PaintPlan();
    EXPECT_FLOAT_EQ(p->ScreenScale, 500.0f / 8000);
}

TEST(FzDrawFit, AFlatPlanTakesTheScaleOfItsOtherDirection) {
    struct Case {
        std::vector<test::PlanPt> pts;
        float scale;
        int originX, originY;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {8, 0}}, 0.0625f, 305 - 250, 400},  // all on Y 0: 500 / 8000
        {{{0, 0}, {0, 4}}, 670.0f / 4000, 305, 400 + 335},
        {{{0, 0}}, 0, 305, 400},  // no extent at all
        {{}, 0, 305, 400},
    };
    for (const Case& c : cases) {
        auto p = test::StreetPlan(c.pts, {});
        FitScreenScale(*p, CalcPlanExtent(*p), 611, 800);
        EXPECT_FLOAT_EQ(p->ScreenScale, c.scale) << c.pts.size();
        EXPECT_EQ(p->OriginX, c.originX) << c.pts.size();
        EXPECT_EQ(p->OriginY, c.originY) << c.pts.size();
    }
}

TEST(FzDrawFit, ExtentKeepsTheOriginTakesWrappedXAndSweptArcTops) {
    auto p = test::StreetPlan({{10, 2}, {20, 5}}, {});
    FzPlanExtent e = CalcPlanExtent(*p);
    EXPECT_FLOAT_EQ(e.MinX, 0);
    EXPECT_FLOAT_EQ(e.ExtentX, 20);
    EXPECT_FLOAT_EQ(e.ExtentY, 5);

    p->Nodes[0].BaseX = -10004.5f;  // stored 10000 m off
    e = CalcPlanExtent(*p);
    EXPECT_FLOAT_EQ(e.MinX, -4.5f);
    SetView(*p);
    UpdateNodeScreenPos(*p);
    EXPECT_EQ(p->Nodes[0].ScreenX, 100 - 625281);  // drawn where it is stored

    // Arcs from (1, 0) to (-1, 0) round (0, 0): counter-clockwise over the top, and back under.
    for (const bool overTop : {true, false}) {
        auto a = test::StreetPlan({{1, 0}, {-1, 0}}, {{0, 1}});
        FszSpanRecord& s = a->Spans[0][0];
        s.SegType = kSegArc;
        s.BeamArcStart = overTop ? 0 : 1;
        s.BeamArcEnd = overTop ? 1 : 0;
        s.ArcRadius = 1;
        e = CalcPlanExtent(*a);
        EXPECT_FLOAT_EQ(e.MaxY, overTop ? 1 : 0);
        EXPECT_FLOAT_EQ(e.MinY, overTop ? 0 : -1);
        EXPECT_FLOAT_EQ(e.ExtentX, 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(FzDrawColours, PointMarks) {
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t dia, state;
        Color want;
    };
    const Case cases[] = {
        {kFszFootingColumn, 0, 0, 0, kFzGrey},     {kFszFootingColumn, 0, 0, -2, clRed},
        {kFszFootingColumn, 0, 0, -99, clYellow},  {kFszFootingColumn, 0, 0, -100, clRed},
        {kFszFootingColumn, 0, 0, -101, clGreen},  {kFszFootingColumn, 0, 0, 10001, kFzGrey},
        {kFszFootingColumn, 0, 0, 10003, clGreen}, {kFszFootingColumn, 0, 0, 20000, kFzLime},
        {kFszFootingColumn, 0, 0, -10001, clRed},  {kFszWall, 11, 1, 0, kFzMagenta},
        {kFszWall, 11, 1, -99, clYellow},          {kFszWall, 10, 1, 0, kFzGrey},
        {kFszFootingColumn, 11, 1, 0, kFzGrey},
    };
    auto p = test::StreetPlan({{0, 0}}, {});
    for (const Case& c : cases) {
        p->MemberKind = c.kind;
        p->FuncNo = c.func;
        p->FszIronData[0].Dia1 = c.dia;
        p->Points[0].State = c.state;
        EXPECT_EQ(PointMarkColor(*p, 0), c.want) << c.kind << "/" << c.func << " state " << c.state;
    }
}

TEST(FzDrawColours, SpanPensByKindFunctionAndState) {
    struct Case {
        FszKind kind;
        FszFunc func;
        bool wall;
        int32_t state;
        Color color;
        int width;
        bool xorMode;
        int32_t after;
    };
    const Case cases[] = {
        {kFszFootingColumn, 3, false, 1, clYellow, 1, false, 1},
        {kFszFootingColumn, 2, false, 1, kFzGrey, 1, false, 1},
        {kFszBeam, 0, false, -1, clYellow, 1, false, -1},
        {kFszBeam, 0, false, -2, clRed, 1, false, -2},
        {kFszBeam, 0, false, -3, clWhite, 1, false, -3},
        {kFszSlab, 6, false, 0, clBlue, 3, false, 0},
        {kFszRPlate, 11, false, -1, kFzMagenta, 3, false, -1},
        {kFszSlab, 2, false, -1, clYellow, 1, false, -1},
        {kFszSlab, 6, false, -100, clSilver, 3, false, -100},
        {kFszSlab, 6, false, -98, clYellow, 3, false, -100},  // shown once, then kept
        {kFszSlab, 11, false, -99, clRed, 3, false, -99},
        {kFszWall, 6, true, -100, clYellow, 1, false, -100},
        {kFszWall, 26, true, -98, clGreen, 1, true, -98},
        {kFszWall, 1, true, -5, clRed, 1, false, -5},
        {kFszWall, 1, false, -5, kFzGrey, 1, false, -5},  // walls read the wall state
        {kFszPointsLines, 1, false, -99, clYellow, 1, false, -99},
        {kFszPointsLines, 7, false, -98, clGreen, 1, true, -100},
        {kFszPointsLines, 11, false, -98, clGreen, 1, true, -98},
        {kFszPointsLines, 12, false, -100, clYellow, 1, false, -100},
        {kFszPointsLines, 22, false, -101, clRed, 1, false, -101},
        {kFszPointsLines, 22, false, -99, kFzGrey, 1, false, -99},
    };
    auto p = test::StreetPlan({{0, 0}, {1, 0}}, {{0, 1}});
    for (const Case& c : cases) {
        FszSpanRecord& s = p->Spans[0][0];
        s.BeamState = s.WallState = 0;
        (c.wall ? s.WallState : s.BeamState) = c.state;
        p->MemberKind = c.kind;
        p->FuncNo = c.func;
        const CanvasPen pen = SpanLinePen(*p, 0, 0);
        const std::string where =
            std::to_string(c.kind) + "/" + std::to_string(c.func) + " " + std::to_string(c.state);
        EXPECT_EQ(pen.color, c.color) << where;
        EXPECT_EQ(pen.width, c.width) << where;
        EXPECT_EQ(pen.mode == PenMode::Xor, c.xorMode) << where;
        EXPECT_EQ(c.wall ? s.WallState : s.BeamState, c.after) << where;
    }
}

TEST(FzDrawColours, CheckPanelNamesTheStaleOutlines) {
    struct Case {
        int32_t plates, slabs;
        Color back;
        const char* caption;
        const char* hint;
    };
    const Case cases[] = {
        {0, 3, kFzCheckPanelColor, "XY", ""},
        {-9999, 0, clRed, "?", "耐圧版チェック！"},
        {2, -9998, clRed, "?", "スラブチェック！"},
        {-10000, -10000, clRed, "?", "耐圧版とスラブチェック！"},
    };
    auto p = test::StreetPlan({}, {});
    for (const Case& c : cases) {
        p->RPlateCount = c.plates;
        p->SlabCount = c.slabs;
        const FzCheckPanel panel = XYCheckPanel(*p);
        EXPECT_EQ(panel.Back, c.back);
        EXPECT_EQ(panel.Font, c.back == clRed ? clWhite : clBlack);
        EXPECT_EQ(panel.Caption, c.caption);
        EXPECT_EQ(panel.Hint, c.hint);
    }
}

// ---------------------------------------------------------------------------------------------
// Single redraws

TEST(FzDrawItems, SpanLinesResolveContinuedEndsAndSkipBadIndexes) {
    auto p = test::StreetPlan({{0, 0}, {1, 0}, {2, 0}}, {{0, 1, 2}});
    SetView(*p);
    UpdatePointScreenPos(*p);  // x 100, 162, 225 at y 200
    p->Spans[0][0].BeamEnd = 1 - kRunContinues;
    p->Spans[0][1].BeamStart = 1 - kRunContinues;
    p->Spans[0][1].BeamState = -2;
    p->MemberKind = kFszBeam;
    test::RecordingCanvas c;
    FzDrawState st;
    FzDraw d(*p, c, st);
    d.DrawSpanLine(0, 0);
    d.DrawSpanLine(0, 1);
    d.DrawSpanLine(0, 2);  // past the line's spans
    d.DrawSpanLine(-1, 0);
    d.DrawSpanLine(kFszMaxStreets, 0);
    p->Spans[0][0].BeamEnd = 12345;  // no point
    d.DrawSpanLine(0, 0);
    p->Spans[0][0].SegType = kSegHidden;
    d.DrawSpanLine(0, 0);
    EXPECT_EQ(c.calls, (Calls{"line 100,200 162,200 pen A0A0A0 w1", "line 162,200 225,200 pen 0000FF w1"}));
}

TEST(FzDrawItems, PointMarksAndNodeDiscs) {
    auto p = test::StreetPlan({{0, 0}, {2, 1}}, {});
    SetView(*p);
    UpdatePointScreenPos(*p);
    UpdateNodeScreenPos(*p);
    p->Points[1].ScreenOffsetX = 4;
    p->Points[1].State = -99;
    p->Points[0].NodeState = -1;  // no intersection: no mark
    p->Nodes[1].State = -1;
    test::RecordingCanvas c;
    FzDrawState st;
    FzDraw d(*p, c, st);
    for (const int32_t i : {0, 1, 2, -1}) d.DrawPointMark(i);
    c.pen.color = clWhite;
    c.brush.color = clWhite;
    for (const int32_t i : {0, 1, kFszMaxPoints}) d.DrawNodeMark(i);
    EXPECT_EQ(c.calls, (Calls{"ellipse 227,136 232,141 pen 00FFFF brush 00FFFF",
                              "ellipse 98,198 103,203 pen FFFFFF brush FFFFFF"}));
}

TEST(FzDrawItems, ArcSpansAndArcPreview) {
    // A half circle of radius 1 m round (1, 0) from (2, 0) to (0, 0): the box is 62 pixels
    // either side of the centre's (162, 200).
    auto p = test::StreetPlan({{2, 0}, {0, 0}}, {{0, 1}});
    SetView(*p);
    UpdatePointScreenPos(*p);
    FszSpanRecord& s = p->Spans[0][0];
    s.SegType = kSegArc;
    s.BeamArcStart = 0;
    s.BeamArcEnd = 1;
    s.ArcCentreX = 1;
    s.ArcRadius = 1;
    test::RecordingCanvas c;
    FzDrawState st;
    FzDraw d(*p, c, st);
    d.DrawSpanLine(0, 0);
    p->ArcPreviewMode = 1;
    d.DrawArcSpan(0, 0);
    EXPECT_EQ(c.pen.mode, PenMode::Copy);
    EXPECT_EQ(c.brush.color, clBlack);
    EXPECT_EQ(c.calls, (Calls{"arc 100,138 224,262 225,200 100,200 pen A0A0A0",
                              "arc 100,138 224,262 225,200 100,200 pen 00FFFF xor"}));
}

TEST(FzDrawItems, RubberLineErasesTheLastOne) {
    auto p = test::StreetPlan({}, {});
    test::RecordingCanvas c;
    FzDrawState st;
    st.RubberStartX = 10;
    st.RubberStartY = 20;
    FzDraw d(*p, c, st);
    d.DrawRubberLine(30, 40);  // not active: nothing to erase even once shown
    st.RubberActive = true;
    d.DrawRubberLine(50, 60);
    d.DrawNewLine(70, 80);
    EXPECT_EQ(c.calls, (Calls{"line 10,20 30,40 pen FFFFFF w1 xor", "line 10,20 30,40 pen FFFFFF w1 xor",
                              "line 10,20 50,60 pen FFFFFF w1 xor", "line 10,20 70,80 pen 000000 w1"}));
    EXPECT_EQ(st.RubberEndX, 50);
    EXPECT_EQ(st.RubberEndY, 60);
    EXPECT_TRUE(st.RubberShown);
}

// ---------------------------------------------------------------------------------------------
// Names and labels

TEST(FzDrawNames, TrimmedSizes) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.500*2.000", "1.5*2"},
        {"0.90*2.10", "0.9*2.1"},
        {"100*200", "100*200"},
        {"2.*3", "2*3"},
        {"1.0", "1.0"},
        {"10.0*", "10*"},
        {"*", "*"},
        {"D1", "D1"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(TrimmedSizeName(in), want) << in;
}

struct NameFixture {
    std::unique_ptr<FszPlan> p = test::StreetPlan({{0, 0}, {2, 0}, {4, 0}}, {{0, 1, 2}});
    test::RecordingCanvas c;
    FzDrawState st;
    FzDraw d{*p, c, st};

    NameFixture() {
        SetView(*p);
        st.ShowNames = true;
        st.NameAnchorX = 2;
        st.NameAnchorY = 1;
    }
};

TEST(FzDrawNames, PointBeamAndWallNames) {
    NameFixture f;
    f.p->Points[1].Name.Set("C1");
    f.d.DrawMemberName(1, 0, 0, 0.25f);  // kind 1 writes level
    f.d.DrawMemberName(3, 0, 0, 0);      // no such point

    f.p->MemberKind = kFszBeam;
    f.st.PartItem = kFzPartBeam;
    f.p->Spans[0][1].BeamName.Set("G1");
    // G1 of floor 1 stands on the continuous footing FG1.
    AppState().CurrentFloor = 1;
    GirderLstRecord g1;
    g1.Name.text = "G1";
    f.p->GirderEntries[1] = {g1};
    NunoLstName strip;
    strip.Name.text = "FG1";
    f.p->StripFootingNames[1] = {strip};
    f.d.DrawMemberName(0, 1, 1, 0.25f);
    f.p->StripFootingMode = 1;  // the footing pass writes no beam names
    f.d.DrawMemberName(0, 1, 1, 0.25f);
    f.p->StripFootingMode = 0;
    f.d.DrawMemberName(0, 2, 2, 0);  // no such span
    f.d.DrawMemberName(1, 0, 0, 0);  // no such line
    f.d.DrawMemberName(0, 0, 0, 0);  // no name

    f.p->MemberKind = kFszWall;
    f.p->Spans[0][0].WallName.Set("W18");
    f.d.DrawMemberName(0, 0, 0, 0.5f);  // the part box shows beams
    f.st.PartItem = kFzPartWall;
    f.d.DrawMemberName(0, 0, 0, 0.5f);

    f.st.ShowNames = false;
    f.d.DrawMemberName(0, 0, 0, 0.5f);
    EXPECT_EQ(f.c.calls,
              (Calls{"text 220,133 \"C1\" font 9 000000", "text 208,133 \"G1(FG1)\" font 9 000000 esc 900",
                     "text 218,133 \"W18\" font 9 000000 esc 1800"}));
}

TEST(FzDrawNames, WallOpeningsAreCountedPerPlace) {
    NameFixture f;
    f.p->MemberKind = kFszWall;
    f.p->FuncNo = kFszFuncWallFixes;
    f.st.PartItem = kFzPartWall;
    f.p->Spans[0][0].WallName.Set("W18");
    f.p->Spans[0][1].WallName.Set("W18");
    auto fix = [&](const char* name, float x, float y, int32_t segment) {
        FixRecord r;
        r.Name.Set(name);
        r.X = x;
        r.Y = y;
        r.Street = 0;
        r.Segment = segment;
        f.p->Fixes.push_back(r);
    };
    fix("1.500*2.000", 2, 1, 0);
    fix(" D1 ", 0, 0, 0);
    fix("1.500*2.000", 2, 1, 0);
    fix("1.500*2.000", 2, 1, 0);
    fix("1.500*2.000", 3, 1, 0);  // another place
    fix("D2", 4, 0, 1);
    fix("D3", 4, 0, 2);  // beyond the run
    f.d.DrawMemberName(0, 0, 1, 0.25f);
    EXPECT_EQ(f.c.calls,
              (Calls{"text 208,133 \"1.5*2x3\" font 9 000000", "text 90,195 \"D1x1\" font 9 000000",
                     "text 271,133 \"1.5*2x1\" font 9 000000", "text 340,195 \"D2x1\" font 9 000000"}));
}

TEST(FzDrawNames, PlanLabelIsLeftOutInTheUpperFloorPass) {
    NameFixture f;
    f.d.DrawPlanLabel(50, 60, "");
    f.p->UpperFloorDraw = 1;
    f.d.DrawPlanLabel(50, 60, "C1");
    f.p->UpperFloorDraw = 0;
    f.d.DrawPlanLabel(50, 60, "柱");  // two Shift-JIS bytes
    EXPECT_EQ(f.c.calls, (Calls{"text 45,55 \"柱\" font 9 000000"}));
}

TEST(FzDrawLabels, SlabAndPressureSlabLabels) {
    NameFixture f;
    FszSlabRecord& a = f.p->Slabs[0];
    a.LabelX = 2;
    a.LabelY = 1;
    FszSlabRecord& b = f.p->Slabs[1];
    b.LabelX = 2;
    b.LabelY = 1;
    b.Name.Set("S1");
    b.State = kMarkSlabHighlight;
    f.p->Slabs[2].Name.Set("S9");  // beyond the count
    f.p->SlabCount = 2;
    f.d.DrawSlabLabels();
    f.p->RPlates[0] = b;
    f.p->RPlates[0].State = 0;
    f.p->RPlateCount = 1;
    f.d.DrawRPlateLabels();
    f.p->SlabCount = 2 - kStaleSlabOffset;
    f.d.DrawSlabLabels();
    f.d.DrawSlabLabel(kFszMaxSlabs);
    f.p->SlabCount = 2;
    f.p->FszPrinting = 1;  // the printing writes its own labels
    f.d.DrawSlabLabels();
    f.d.DrawRPlateLabels();
    EXPECT_EQ(f.c.calls,
              (Calls{"ellipse 223,136 228,141 pen 008000 brush 008000", "text 220,133 \"S1\" font 8 0000FF",
                     "ellipse 217,130 234,147 pen 0000FF brush 0000FF", "text 220,133 \"S1\" font 8 008000",
                     "ellipse 217,130 234,147 pen 008000 brush 008000"}));
}

// ---------------------------------------------------------------------------------------------
// Full paint and bars

class Members final : public FszApplyPainter {
  public:
    explicit Members(const FszPlan& p) : p_(p) {}
    void DrawLineMember(int32_t s, int32_t f, int32_t l) override {
        calls.push_back(std::to_string(p_.MemberKind) + "/" + std::to_string(p_.StripFootingMode) + " " +
                        std::to_string(s) + "," + std::to_string(f) + "," + std::to_string(l));
    }
    void PrintLineMember(int32_t, int32_t, int32_t) override { calls.push_back("print"); }
    void PrintWallFixes(int32_t, int32_t, int32_t) override { calls.push_back("fixes"); }
    void DrawFCPoint(int32_t point) override { calls.push_back("fc " + std::to_string(point)); }
    Calls calls;

  private:
    const FszPlan& p_;
};

TEST(FzDrawPaint, LayersInOrder) {
    auto p = test::StreetPlan({{0, 0}, {8, 0}, {8, 4}}, {{0, 1, 2}});
    p->Spans[0][0].BeamEnd = 1 - kRunContinues;  // one beam over both spans
    p->Spans[0][1].BeamStart = 1 - kRunContinues;
    p->AxisCountX = 2;
    p->AxisCountY = 1;
    p->GridCrosses[1].X = 8;
    p->SlabCount = -1;
    test::RecordingCanvas c(611, 800);
    FzDrawState st = PaintBox(611, 800);
    Members m(*p);
    FzDraw(*p, c, st, &m).PaintPlan();
    EXPECT_EQ(c.calls, (Calls{
                           "line 55,0 55,800 pen E28B78 w1",
                           "line 555,0 555,800 pen E28B78 w1",
                           "line 0,525 611,525 pen E28B78 w1",
                           "line 55,525 555,525 pen FFFFFF w1",
                           "line 555,525 555,275 pen FFFFFF w1",
                           "ellipse 53,523 58,528 pen FFFFFF brush FFFFFF",
                           "ellipse 553,523 558,528 pen FFFFFF brush FFFFFF",
                           "ellipse 553,273 558,278 pen FFFFFF brush FFFFFF",
                           "line 55,525 555,525 pen A0A0A0 w1",
                           "line 555,525 555,275 pen A0A0A0 w1",
                           "ellipse 53,523 58,528 pen A0A0A0 brush A0A0A0",
                           "ellipse 553,523 558,528 pen A0A0A0 brush A0A0A0",
                           "ellipse 553,273 558,278 pen A0A0A0 brush A0A0A0",
                       }));
    EXPECT_EQ(m.calls, (Calls{"5/0 0,0,0", "5/0 0,1,1", "2/0 0,0,1", "2/1 0,0,1", "fc 0", "fc 1", "fc 2"}));
    EXPECT_EQ(p->MemberKind, kFszFootingColumn);
    EXPECT_EQ(p->StripFootingMode, 0);
    EXPECT_EQ(st.CheckPanel.Hint, "スラブチェック！");
}

TEST(FzDrawPaint, ARunThatEndsNowhereIsDrawnOnce) {
    auto p = test::StreetPlan({{0, 0}, {1, 0}, {2, 0}}, {{0, 1, 2}});
    p->Spans[0][1].BeamEnd = 2 - kRunContinues;  // continues past the line's last span
    test::RecordingCanvas c;
    FzDrawState st = PaintBox(1000, 800);
    Members m(*p);
    FzDraw(*p, c, st, &m).PaintPlan();
    EXPECT_EQ(m.calls, (Calls{"5/0 0,0,0", "5/0 0,1,1", "2/0 0,0,0", "2/0 0,1,0", "2/1 0,0,0", "2/1 0,1,0",
                              "fc 0", "fc 1", "fc 2"}));
}

TEST(FzDrawPaint, DamagedCountsStayInsideTheTables) {
    auto p = test::StreetPlan({{0, 0}, {3, 2}}, {{0, 1}});
    p->PointCount = -4;
    p->NodeCount = 1 << 30;
    p->SpanLineCount = -1;
    p->StreetCount = kFszMaxStreets + 7;
    p->SegmentCounts[0] = 1 << 30;
    p->Segments[0][0].To = 1 << 30;  // no intersection
    p->AxisCountX = 1 << 30;
    p->AxisCountY = 4;
    p->SlabCount = 1 << 30;
    p->MemberKind = kFszSlab;
    test::RecordingCanvas c;
    FzDrawState st = PaintBox(1000, 800);
    Members m(*p);
    FzDraw(*p, c, st, &m).PaintPlan();
    EXPECT_TRUE(m.calls.empty());
    EXPECT_EQ(PointMarkColor(*p, 0), kFzGrey);
    EXPECT_EQ(SpanLinePen(*p, 0, 0).color, kFzGrey);
    PaintXSpanBar(*p, c, 100, clWhite);
    PaintYSpanBar(*p, c, 20, 100);
    PaintXStreetNames(*p, c);
    PaintYStreetNames(*p, c);
}

TEST(FzDrawPaint, AnEmptyFloorShowsOnlyTheCheckPanel) {
    auto p = test::StreetPlan({}, {});
    p->RPlateCount = -10000;
    test::RecordingCanvas c;
    FzDrawState st = PaintBox(1000, 800);
    FzDraw(*p, c, st).PaintPlan();
    EXPECT_TRUE(c.calls.empty());
    EXPECT_FLOAT_EQ(p->ScreenScale, 0);
    EXPECT_EQ(st.CheckPanel.Caption, "?");
    EXPECT_EQ(st.CheckPanel.Hint, "耐圧版チェック！");
}

TEST(FzDrawPaint, SlabKindWritesItsLabelsAfterTheMembers) {
    auto p = test::StreetPlan({{0, 0}, {8, 4}}, {});
    p->MemberKind = kFszSlab;
    p->SlabCount = 1;
    p->Slabs[0].LabelX = 8;
    p->Slabs[0].LabelY = 4;
    p->RPlateCount = 1;  // not the kind shown
    p->RPlates[0].Name.Set("R1");
    test::RecordingCanvas c(611, 800);
    FzDrawState st = PaintBox(611, 800);
    FzDraw(*p, c, st).PaintPlan();
    ASSERT_FALSE(c.calls.empty());
    EXPECT_EQ(c.calls.back(), "ellipse 553,273 558,278 pen 008000 brush 008000");
    EXPECT_EQ(c.calls.size(), 5u);  // two node discs, two point marks and the label
}

TEST(FzDrawBars, SpacingsAndStreetNames) {
    auto p = test::StreetPlan({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 1}, {0, 2}, {0, 3}});
    p->AxisCountX = p->AxisCountY = 2;
    p->GridCrosses[1].ScreenX = 300;
    p->GridCrosses[0].ScreenX = 100;
    p->GridCrosses[0].ScreenY = 500;
    p->GridCrosses[2].ScreenY = 200;
    p->AxisSpansX[0] = 6000;
    p->AxisSpansY[0] = 450.4f;
    const int screen[4][2] = {{100, 500}, {300, 500}, {100, 200}, {150, 450}};
    for (int i = 0; i < 4; ++i) {
        p->Nodes[i].ScreenX = screen[i][0];
        p->Nodes[i].ScreenY = screen[i][1];
    }
    p->StreetNames[0] = "Y1";
    p->StreetNames[1] = "X1";
    p->StreetNames[2] = "D45";  // exactly 45 degrees: on the Y bar

    test::RecordingCanvas x(400, 20);
    PaintXSpanBar(*p, x, 400, kFzCheckPanelColor);
    PaintXStreetNames(*p, x);
    EXPECT_EQ(x.calls, (Calls{"line 0,7 400,7 pen E28B78 w1", "line 97,2 97,17 pen E28B78 w1",
                              "text 188,3 \"6000\" font 8 000000", "line 297,2 297,17 pen E28B78 w1",
                              "text 92,2 \"X1\" font 8 000000"}));

    test::RecordingCanvas y(20, 600);
    PaintYSpanBar(*p, y, 20, 600);
    PaintYStreetNames(*p, y);
    EXPECT_EQ(y.calls,
              (Calls{"line 10,0 10,600 pen E28B78 w1", "line 0,497 20,497 pen E28B78 w1",
                     "text 5,356 \"450\" font 8 000000 esc 900", "line 0,197 20,197 pen E28B78 w1",
                     "text 2,504 \"Y1\" font 8 000000 esc 900", "text 2,506 \"D45\" font 8 000000 esc 900"}));
}

// The key of the picture follows what is drawn: a mark, a name, the kind or the 名 box
// change it; the same plan gives the same key.
TEST(FzDrawnKeyTest, ChangesWithWhatIsDrawn) {
    auto plan = test::FixturePlan();
    FzDrawState state;
    const uint64_t key = FzDrawnKey(*plan, state);
    EXPECT_EQ(FzDrawnKey(*plan, state), key);
    const std::function<void(FszPlan&, FzDrawState&)> changes[] = {
        [](FszPlan& p, FzDrawState&) { p.Points[0].State = kMarkMarked; },
        [](FszPlan& p, FzDrawState&) { p.Points[1].Name.Set("C9"); },
        [](FszPlan& p, FzDrawState&) { p.Spans[0][0].BeamState = kMarkMarked; },
        [](FszPlan& p, FzDrawState&) { p.MemberKind = kFszWall; },
        [](FszPlan& p, FzDrawState&) { p.FuncNo = 3; },
        [](FszPlan&, FzDrawState& s) { s.ShowNames = true; },
        [](FszPlan&, FzDrawState& s) { s.PartItem = kFzPartBeam; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        auto changed = test::FixturePlan();
        FzDrawState changedState;
        changes[i](*changed, changedState);
        EXPECT_NE(FzDrawnKey(*changed, changedState), key);
    }
}

}  // namespace
}  // namespace tesk
