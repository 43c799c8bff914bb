#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/plan/FszModel.h"
#include "core/plan/FszPrint.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;

// At 72 pixels per inch a font of n points is n device units high, and a Shift-JIS byte is
// n / 2 wide on the recording canvas.
test::RecordingCanvas Page(int width, int height) { return test::RecordingCanvas(width, height, 72); }

bool Has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The texts written, in order.
std::vector<std::string> Texts(const Calls& calls) {
    std::vector<std::string> texts;
    for (const std::string& c : calls) {
        if (c.rfind("text ", 0) != 0) continue;
        const auto a = c.find('"'), b = c.rfind('"');
        texts.push_back(c.substr(a + 1, b - a - 1));
    }
    return texts;
}

// The fixture's floor with its grid: X axes at 0, 6 and 13 m, Y axes at 0 and 5 m.
std::unique_ptr<FszPlan> GridPlan() {
    auto p = test::FixturePlan();
    p->AxisCountX = 3;
    p->AxisCountY = 2;
    const float xs[] = {0, 6, 13}, ys[] = {0, 5};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) p->GridCrosses[j * 3 + i] = {xs[i], ys[j], 0, 0};
    p->AxisSpansX[0] = 6000;
    p->AxisSpansX[1] = 7000;
    p->AxisSpansY[0] = 5000;
    p->MemberKind = kFszPointsLines;
    p->FuncNo = 14;
    return p;
}

// A print leaves the kind and function of the print button (GridPlan's) and no pass under way.
void ExpectWindowStateBack(const FszPlan& p) {
    EXPECT_EQ(p.MemberKind, kFszPointsLines);
    EXPECT_EQ(p.FuncNo, 14);
    EXPECT_EQ(p.FszPrinting, 0);
    EXPECT_EQ(p.StripFootingMode, 0);
    EXPECT_EQ(p.UpperFloorDraw, 0);
}

// The kind being printed, with the plan origin at page (1000, 1000) and 0.1 units per mm.
void OnPageAt1000(FszPlan& p, FszKind kind) {
    p.MemberKind = kind;
    p.ScreenScale = 0.1f;
    p.OriginX = p.OriginY = 1000;
}

// A calibration of 0.1 device units per plan millimetre at 1/100: A-B of 2000 units measured as
// 20 m.
FszPrintSettings Calibrated() {
    FszPrintSettings s;
    s.ScaleValue = 2000;
    s.ScaleText = "20";
    return s;
}

class FszPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Building().FloorCount = 2;
        Building().FloorNames[2] = "2F";
        Building().ProjectHeader.Name = "テスト邸";
        AppState().CurrentFloor = 2;  // the top floor: no column above to print
    }
};

TEST_F(FszPrintTest, ReferenceDistancesFollowTheOrientationAndTruncate) {
    struct Case {
        int width, height, a, axis, want;
    };
    // 1000 x 800 is landscape: 100000 / 6774 = 14.76, 80000 / 4720 = 16.95; turned upright the
    // axes swap their references. Quotients truncate toward zero.
    const Case cases[] = {
        {1000, 800, 100, 1, 14}, {1000, 800, 100, 2, 16},   {800, 1000, 100, 1, 16},
        {800, 1000, 100, 2, 14}, {1000, 800, -100, 1, -14}, {6774, 4720, 250, 2, 250},
    };
    auto plan = test::FixturePlan();
    const FszPrintSettings s;
    for (const Case& c : cases) {
        auto canvas = Page(c.width, c.height);
        EXPECT_EQ(FszPrint(*plan, canvas, s).PrintScaled(c.a, c.axis), c.want)
            << c.width << "x" << c.height << " " << c.a << "/" << c.axis;
    }
}

TEST_F(FszPrintTest, ScaleIsTheFirstStepThatFitsCappedAt5000) {
    struct Case {
        float width, height;
        int32_t denominator;
    };
    // On 6774 x 4720 the plan must stay below 6674 x 4470 units; at 1/100 a metre is 100 units.
    const Case cases[] = {
        {60, 40, 100},      // 6000 x 4000
        {60, 44.7f, 200},   // 4470 high is not below 4470
        {60, 140, 400},     // 3.2 times the room: 14000 / 3 = 4667 is too high, / 4 fits
        {200, 40, 300},     // 20000 / 3 = 6667 fits across
        {10000, 40, 5000},  // nothing fits: 1/5000
    };
    auto canvas = Page(6774, 4720);
    const FszPrintSettings s = Calibrated();
    for (const Case& c : cases) {
        auto plan = test::StreetPlan({{0, 0}, {c.width, c.height}}, {});
        FszPrint print(*plan, canvas, s);
        print.SetPrintScale(20);
        EXPECT_EQ(print.ScaleDenominator, c.denominator) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(print.PrintScale, 0.1f / (c.denominator / 100)) << c.width << " x " << c.height;
    }
}

TEST_F(FszPrintTest, OriginCentresThePlanAndLiftsItBy100) {
    // 60 x 40 m from (-10, -5) at 0.1 units per mm: 6000 x 4000 units. Its left edge at
    // 3387 - 3000 = 387, its bottom at 2360 + 2000 - 100 = 4260; (0, 0) is 1000 and 500 inside.
    auto plan = test::StreetPlan({{-10, -5}, {50, 35}}, {});
    auto canvas = Page(6774, 4720);
    const FszPrintSettings s = Calibrated();
    FszPrint print(*plan, canvas, s);
    print.SetPrintScale(20);
    EXPECT_EQ(plan->OriginX, 1387);
    EXPECT_EQ(plan->OriginY, 3760);
}

TEST(FszDrawCellText, FitsOnePointBelowTheLargestAndAligns) {
    // Cell 110 x 40: "ABCD" fits while 4 x size / 2 <= 100 and size <= 30, so 30 is the largest
    // and 29 is taken, 58 wide, from a smaller or a larger size alike.
    struct Case {
        int startSize, align, fill;
        const char* call;
    };
    const Case cases[] = {
        {9, 22, 0, "text 26,5 \"ABCD\" font 29 000000"},   // centred: 5 + (100 - 58) / 2, (40 - 29) / 2
        {50, 22, 0, "text 26,5 \"ABCD\" font 29 000000"},  // shrunk to the same size
        {9, 33, 1, "text 47,11 \"ABCD\" font 29 000000"},  // right, bottom: 105 - 58, 40 - 29
        {9, 11, 0, "text 5,0 \"ABCD\" font 29 000000"},   {9, 13, 0, "text 5,11 \"ABCD\" font 29 000000"},
        {9, 40, 0, "text 5,0 \"ABCD\" font 29 000000"},  // no such code: top left
    };
    for (const Case& c : cases) {
        auto canvas = Page(200, 100);
        canvas.font.size = c.startSize;
        DrawCellText(canvas, 0, 0, 110, 40, c.align, c.fill, "ABCD");
        const Calls want = c.fill == 1 ? Calls{"fill 0,0 110,40 brush CFCFCF", c.call} : Calls{c.call};
        EXPECT_EQ(canvas.calls, want) << c.align;
        EXPECT_EQ(canvas.font.size, 29);
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
    }
}

TEST_F(FszPrintTest, FloorPlanPrintsTitleAxesAndDimensionsWhereTheyBelong) {
    // 13 x 5 m at 1/100 (0.1 units per mm) on 6774 x 4720: origin 3387 - 650 = 2737 and
    // 2360 + 250 - 100 = 2510; the X axes at 2737, 3337, 4037, the Y axes at 2510 and 2010.
    auto plan = GridPlan();
    auto canvas = Page(6774, 4720);
    FszPrintSettings s = Calibrated();
    s.Boxes[kPrtCol] = s.Boxes[kPrtBeam] = true;
    FszPrint print(*plan, canvas, s);
    print.PrintFloorPlan();
    EXPECT_EQ(print.ScaleDenominator, 100);
    const Calls& c = canvas.calls;

    // Title block: frame 50..6724 by 4470..4610, columns every 67 units.
    EXPECT_TRUE(Has(c, "rect 50,4470 6724,4610 pen 000000 brush FFFFFF"));
    EXPECT_TRUE(Has(c, "line 385,4470 385,4610 pen 000000 w3"));  // 50 + 5 x 67
    // The scale cell 6214..6724: "1/100" at 129 points is 322 wide and 129 high.
    EXPECT_TRUE(Has(c, "text 6308,4475 \"1/100\" font 129 000000"));
    const std::vector<std::string> texts = Texts(c);
    const std::vector<std::string> title = {"工事番号", "",     "工事名称", "テスト邸",
                                            "年 月 日", "",     "図面種類", "2F、基礎/柱、梁伏図",
                                            "　縮尺　", "1/100"};
    ASSERT_GE(texts.size(), title.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 10), title);

    // Axes from 100 to 4720 - 325, and from 100 to 6774 - 100.
    EXPECT_TRUE(Has(c, "line 3337,100 3337,4395 pen 000000 w1"));
    EXPECT_TRUE(Has(c, "line 100,2010 6674,2010 pen 000000 w1"));
    // X dimensions at 4720 - 350 with 60-unit letters, the names 30 below.
    EXPECT_TRUE(Has(c, "line 2737,4370 3337,4370 pen 000000 w2"));
    EXPECT_TRUE(Has(c, "text 2977,4340 \"6000\" font 60 000000"));  // 2737 + 300 - 4 x 60 / 4
    EXPECT_TRUE(Has(c, "text 3627,4340 \"7000\" font 60 000000"));
    EXPECT_TRUE(Has(c, "text 4007,4400 \"X3\" font 60 000000"));
    // Y dimension at 150, its text turned upright; the street names at 50.
    EXPECT_TRUE(Has(c, "line 150,2510 150,2010 pen 000000 w2"));
    EXPECT_TRUE(Has(c, "text 120,2320 \"5000\" font 60 000000 esc 900"));  // 2510 - 250 + 60
    EXPECT_TRUE(Has(c, "text 50,1980 \"Y2\" font 60 000000"));

    ExpectWindowStateBack(*plan);
    EXPECT_FLOAT_EQ(plan->ScreenScale, 0.1f);  // left in page units until the next paint
}

// A plan 43 m deep fits 1/100 on 6774 x 4720 (4300 < 4470), but centred and lifted its lowest row
// would stand at 2360 + 2150 - 100 = 4410, its beam's label 30 either side of it, over the X span
// figures (4370 - 30 .. 4370 + 30). At 1/200 that row stands at 2360 + 1075 - 100 = 3335.
TEST_F(FszPrintTest, TheLowestRowsLabelsStayClearOfTheXSpanFigures) {
    auto plan = test::StreetPlan({{0, 0}, {6, 0}, {0, 43}, {6, 43}}, {{0, 1}});
    FszPlan& p = *plan;
    p.AxisCountX = p.AxisCountY = 2;
    const float xs[] = {0, 6}, ys[] = {0, 43};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) p.GridCrosses[j * 2 + i] = {xs[i], ys[j], 0, 0};
    p.AxisSpansX[0] = 6000;
    p.AxisSpansY[0] = 43000;
    p.Spans[0][0].BeamName.Set("G1");
    auto canvas = Page(6774, 4720);
    FszPrintSettings s = Calibrated();
    s.Boxes[kPrtBeam] = true;
    FszPrint print(p, canvas, s);
    print.PrintFloorPlan();
    EXPECT_EQ(print.ScaleDenominator, 200);
    const auto box = [&](const std::string& text) {
        const auto at = std::find_if(canvas.textBoxes.begin(), canvas.textBoxes.end(),
                                     [&](const test::RecordedText& t) { return t.text == text; });
        return at == canvas.textBoxes.end() ? test::RecordedText{} : *at;
    };
    const test::RecordedText label = box("G1"), figure = box("6000");
    ASSERT_EQ(label.text, "G1");
    ASSERT_EQ(figure.text, "6000");
    EXPECT_EQ(label.y, 3335 - 30);
    EXPECT_EQ(figure.y, 4370 - 30);
    EXPECT_LT(label.y + label.height, figure.y);
}

// A text's character cell is one em of its font high, and the layout gives each text of the plan
// a cell h high: the font is never taller, or names and labels run over the lines beside them
// (the title block, a column's outline). Pages of printers at three resolutions; the letters
// are 60 reference units, h = PH x 60 / 4720.
TEST_F(FszPrintTest, PlanTextsStayInTheirCellsAtEveryResolution) {
    struct Case {
        int width, height, ppi;
        int h;  // device units
    };
    const Case cases[] = {{13606, 9921, 1200, 126}, {6803, 4960, 600, 63}, {3401, 2480, 300, 31}};
    for (const Case& k : cases) {
        auto plan = GridPlan();
        test::RecordingCanvas canvas(k.width, k.height, k.ppi);
        FszPrintSettings s = Calibrated();
        for (const FszPrtBox b : {kPrtCol, kPrtBeam, kPrtWall, kPrtFix, kPrtFs, kPrtSlab})
            s.Boxes[static_cast<std::size_t>(b)] = true;
        FszPrint(*plan, canvas, s).PrintFloorPlan();
        int texts = 0;
        for (const std::string& c : canvas.calls) {
            if (c.rfind("text ", 0) != 0 || ++texts <= 10) continue;  // the title block fits its cells itself
            const int points = std::stoi(c.substr(c.find(" font ") + 6));
            EXPECT_LE(points * k.ppi / 72.0, k.h) << k.ppi << " ppi: " << c;
            EXPECT_GE((points + 1) * k.ppi / 72.0, k.h)
                << k.ppi << " ppi: " << c;  // and not smaller than need be
        }
        EXPECT_GT(texts, 20) << k.ppi;
    }
}

TEST_F(FszPrintTest, MembersAreNumberedInPrintOrder) {
    struct Case {
        std::vector<FszPrtBox> boxes;
        std::vector<std::string> labels;  // the texts after the dimensions
    };
    // The wall W15 is one run over Y1; the beams G1 are seven runs, one a span (Y1, Y2, X1..X3).
    // Points are numbered by index; slabs and pressure slabs from 1 with a blank before.
    const Case cases[] = {
        {{kPrtWNum, kPrtGNum}, {"0", "0", "1", "2", "3", "4", "5", "6"}},
        {{kPrtWall}, {"W15"}},
        {{kPrtCNum}, {"0", "1", "2", "3", "4", "5"}},
        {{kPrtSNum, kPrtRNum}, {" 1", " 1", " 2"}},
        {{kPrtSlab, kPrtFs}, {"FS1", "S1", "S2"}},
        {{kPrtFix}, {"AD1x1"}},
    };
    for (const Case& k : cases) {
        auto plan = GridPlan();
        auto canvas = Page(6774, 4720);
        FszPrintSettings s = Calibrated();
        for (const FszPrtBox b : k.boxes) s.Boxes[static_cast<std::size_t>(b)] = true;
        FszPrint(*plan, canvas, s).PrintFloorPlan();
        const std::vector<std::string> texts = Texts(canvas.calls);
        // Title (10), X spans (2) and vertical street names (3), Y span (1), horizontal names (2).
        ASSERT_GE(texts.size(), 18u);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 18, texts.end()), k.labels) << k.labels.front();
    }
}

TEST_F(FszPrintTest, SlabLabelIsCircled) {
    // S1 at (3, 2.5) m: page (3037, 2260); "S1" of 60-unit letters starts 2 x 60 / 4 left, and
    // the circle's radius is 2 x 60 / 3.5 = 34.
    auto plan = GridPlan();
    auto canvas = Page(6774, 4720);
    FszPrintSettings s = Calibrated();
    s.Boxes[kPrtSlab] = true;
    FszPrint(*plan, canvas, s).PrintFloorPlan();
    const Calls& c = canvas.calls;
    const auto at = std::find(c.begin(), c.end(), "text 3007,2230 \"S1\" font 60 000000");
    ASSERT_NE(at, c.end());
    ASSERT_NE(at + 1, c.end());
    EXPECT_EQ(*(at + 1), "arc 3003,2226 3072,2295 3072,2260 3072,2260 pen 000000");
}

TEST_F(FszPrintTest, UnnamedRunsPrintThePlainLinesOfTheirSegments) {
    // No names: the wall pass prints every segment except X2's, an outline line of both kinds;
    // Y1 from 2737 to 3337 and on to 4037 at y 2510.
    auto plan = GridPlan();
    for (int s = 0; s < plan->SpanLineCount; ++s)
        for (int k = 0; k < plan->SpanCounts[s]; ++k) {
            plan->Spans[s][k].WallName.Clear();
            plan->Spans[s][k].BeamName.Clear();
        }
    auto canvas = Page(6774, 4720);
    FszPrintSettings s = Calibrated();
    s.Spins[kSeWallLine] = 4;
    s.Spins[kSeBeamLine] = 5;
    FszPrint(*plan, canvas, s).PrintFloorPlan();
    const Calls& c = canvas.calls;
    // As thin as the axes under them, in the wall pass and again in the two beam passes: in the
    // members' widths X1 printed bolder than the other axes.
    const char* segments[] = {"line 2737,2510 3337,2510", "line 3337,2510 4037,2510",   // Y1
                              "line 2737,2010 3337,2010", "line 3337,2010 4037,2010",   // Y2
                              "line 2737,2510 2737,2010", "line 4037,2510 4037,2010"};  // X1, X3
    for (const char* line : segments)
        EXPECT_EQ(std::count(c.begin(), c.end(), std::string(line) + " pen 000000 w1"), 3) << line;
    EXPECT_EQ(std::count_if(c.begin(), c.end(),
                            [](const std::string& l) { return l.rfind("line 3337,2510 3337,2010", 0) == 0; }),
              0);  // X2
    for (const std::string& l : c) EXPECT_TRUE(l.find(" w4") == l.npos && l.find(" w5") == l.npos) << l;
}

// One point at the plan origin, page (1000, 1000) at 0.1 units per mm, printed as the print's
// footing and column pass does; the floor above has the round column C2 of radius 0.3 m there.
TEST_F(FszPrintTest, FootingAndTheColumnAbovePrintTheirOutlines) {
    struct Case {
        FszPrtBox box;
        const char* label;
    };
    // The footing 2.0 x 1.6 m is 200 x 160 units; its label of 60-unit letters starts 2 x 60 / 4
    // left and 30 up of the centre, for the number too.
    const Case cases[] = {{kPrtCol, "F1"}, {kPrtCNum, "0"}};
    for (const Case& c : cases) {
        AppState().CurrentFloor = 1;
        auto plan = test::StreetPlan({{0, 0}}, {});
        FszPlan& p = *plan;
        p.Points[0].Name.Set("F1");
        FootingLstRecord f;
        f.Name.text = "F1";
        f.ShapeType = 1;
        f.Size3 = {2.0f, 1.6f, 0};
        p.FootingEntries = {f};
        p.UpperPointCount = 1;
        p.UpperPoints[0].Name.Set("C2");
        BaseColumnLstRecord column;
        column.Name.text = "C2";
        column.ShapeType = 2;
        column.Size3 = {0.3f, 0, 0};
        p.BaseColumnEntries[2].push_back(column);
        OnPageAt1000(p, kFszFootingColumn);
        auto canvas = Page(6774, 4720);
        FszPrintSettings s = Calibrated();
        s.Boxes[static_cast<std::size_t>(c.box)] = true;
        FszPrint print(p, canvas, s);
        print.PrintFCPoint(0);
        const Calls want = {
            "polyline 900,1080 900,1080 900,1080 1100,1080 1100,1080 1100,1080 1100,920 1100,920 1100,920 "
            "900,920 900,920 900,920 900,1080 pen 000000",
            std::string("text 970,970 \"") + c.label + "\" font 60 000000",
            "arc 970,970 1030,1030 1030,1000 1030,1000 pen 000000",
        };
        EXPECT_EQ(canvas.calls, want) << c.label;
        EXPECT_EQ(p.UpperFloorDraw, 0);
    }
}

// A beam of 0.4 m along (0, 0)-(6, 0), page (1000, 1000) at 0.1 units per mm: the band 40 units
// wide from x 1000 to 1600, its label at the middle.
TEST_F(FszPrintTest, BeamPrintsItsBandAndItsNameWithTheContinuousFooting) {
    auto plan = test::StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
    FszPlan& p = *plan;
    p.Spans[0][0].BeamName.Set("FG1");  // a foundation girder: floor 1's list
    GirderLstRecord g;
    g.Name.text = "FG1";
    for (auto& section : g.Sections) section = {0.4f, 0.6f, 0, 0};
    p.GirderEntries[1].push_back(g);
    NunoLstName strip;
    strip.Name.text = "FF1";
    p.StripFootingNames[1].push_back(strip);
    OnPageAt1000(p, kFszBeam);
    auto canvas = Page(6774, 4720);
    FszPrintSettings s = Calibrated();
    s.Boxes[kPrtBeam] = true;
    s.Spins[kSeBeamLine] = 6;
    FszPrint print(p, canvas, s);
    print.PrintLineMember(0, 0, 0);
    const Calls want = {
        "polyline 1000,1020 1000,1020 1600,1020 1600,1020 1600,980 1600,980 1000,980 1000,980 1000,1020 pen "
        "000000",
        "text 1255,970 \"FG1(FF1)\" font 60 000000",  // placed by "FG1": 1300 - 3 x 60 / 4
    };
    EXPECT_EQ(canvas.calls, want);
    EXPECT_EQ(canvas.pen.width, 6);
}

// A quarter circle of radius 5 m about the plan origin, from (5, 0) to (0, 5), as a beam 0.4 m
// wide: the inner side of radius 480 units and the outer of 520 about page (1000, 1000), each
// run counter-clockwise, with the end lines between them.
TEST_F(FszPrintTest, CurvedBeamPrintsItsTwoArcsAndItsEnds) {
    auto plan = test::StreetPlan({{5, 0}, {0, 5}}, {{0, 1}});
    FszPlan& p = *plan;
    FszSpanRecord& span = p.Spans[0][0];
    span.SegType = kSegArc;
    span.BeamArcStart = 0;
    span.BeamArcEnd = 1;
    span.ArcCentreX = span.ArcCentreY = 0;
    span.ArcRadius = 5;
    span.BeamName.Set("G1");
    GirderLstRecord g;
    g.Name.text = "G1";
    for (auto& section : g.Sections) section = {0.4f, 0.6f, 0, 0};
    p.GirderEntries[2].push_back(g);
    OnPageAt1000(p, kFszBeam);
    auto canvas = Page(6774, 4720);
    const FszPrintSettings s = Calibrated();
    FszPrint print(p, canvas, s);
    print.PrintLineMember(0, 0, 0);
    const Calls want = {
        "line 1480,1000 1480,1000 pen 000000 w3", "arc 520,520 1480,1480 1480,1000 1000,520 pen 000000",
        "line 1000,520 1000,520 pen 000000 w3",   "line 1000,520 1000,480 pen 000000 w3",
        "line 1000,480 1000,480 pen 000000 w3",   "arc 480,480 1520,1520 1520,1000 1000,480 pen 000000",
        "line 1520,1000 1520,1000 pen 000000 w3", "line 1520,1000 1480,1000 pen 000000 w3",
    };
    EXPECT_EQ(canvas.calls, want);
}

// Openings on a wall along (0, 0)-(3, 3): written along the wall (an eighth turn, 450 tenths of a
// degree) when the wall is named, unrotated when it is not. The opening at (1.5, 1.5) is page
// (1150, 850); "AD1x2" of 60-unit letters starts 5 x 60 / 4 left and 30 up.
TEST_F(FszPrintTest, OpeningsFollowANamedWallAndStayLevelOnAnUnnamedOne) {
    for (const bool named : {true, false}) {
        auto plan = test::StreetPlan({{0, 0}, {3, 3}}, {{0, 1}});
        FszPlan& p = *plan;
        if (named) p.Spans[0][0].WallName.Set("W15");
        FixRecord fix;
        fix.Name.Set("AD1 ");
        fix.Count = 2;
        fix.X = fix.Y = 1.5f;
        p.Fixes = {fix};
        OnPageAt1000(p, kFszWall);
        p.FuncNo = kFszFuncWallFixes;
        auto canvas = Page(6774, 4720);
        const FszPrintSettings s = Calibrated();
        FszPrint print(p, canvas, s);
        print.PrintLineMember(0, 0, 0);  // the outline only, nothing printed in this function
        print.PrintWallFixes(0, 0, 0);
        const Calls want = {std::string("text 1075,820 \"AD1x2\" font 60 000000") +
                            (named ? " esc 450" : "")};
        EXPECT_EQ(canvas.calls, want) << named;
    }
}

// A canvas whose polylines fail, as a printer that gives up in the middle of a page.
class FailingCanvas final : public Canvas {
  public:
    explicit FailingCanvas(const FszPlan& plan) : plan_(plan) {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Polygon(const std::vector<CanvasPoint>&) override {}
    void Polyline(const std::vector<CanvasPoint>&) override {
        printingSeen = plan_.FszPrinting;
        throw std::runtime_error("printer gone");
    }
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 1; }
    int TextHeight(std::string_view) override { return 1; }
    int PageWidth() const override { return 6774; }
    int PageHeight() const override { return 4720; }
    int PixelsPerInch() const override { return 72; }
    void NewPage() override {}
    int printingSeen = -1;

  private:
    const FszPlan& plan_;
};

TEST_F(FszPrintTest, AFailureInTheMiddleRestoresTheWindowState) {
    auto plan = GridPlan();
    FailingCanvas canvas(*plan);
    FszPrintSettings s = Calibrated();
    s.Boxes[kPrtFix] = true;
    EXPECT_THROW(FszPrint(*plan, canvas, s).PrintFloorPlan(), std::runtime_error);
    EXPECT_EQ(canvas.printingSeen, 1);
    ExpectWindowStateBack(*plan);
}

TEST_F(FszPrintTest, PrintWithoutCalibrationOrWithABadLengthPrintsNothing) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case cases[] = {{0, "14.310"}, {2000, "0"}, {2000, "-3"}, {2000, "abc"}};
    for (const Case& k : cases) {
        auto plan = GridPlan();
        auto canvas = Page(6774, 4720);
        FszPrintSettings s;
        s.ScaleValue = k.value;
        s.ScaleText = k.text;
        FszPrint(*plan, canvas, s).PrintFloorPlan();
        EXPECT_TRUE(canvas.calls.empty()) << k.text;
        EXPECT_EQ(plan->FszPrinting, 0);
    }
}

TEST_F(FszPrintTest, AnAbsurdCalibrationPrintsAtTheSmallestScale) {
    // From a settings file of elsewhere: the longest A-B measured as next to nothing.
    auto plan = GridPlan();
    auto canvas = Page(6774, 4720);
    FszPrintSettings s;
    s.ScaleValue = 2147483647;
    s.ScaleText = "1e-30";
    FszPrint print(*plan, canvas, s);
    print.PrintFloorPlan();
    EXPECT_EQ(print.ScaleDenominator, 5000);
    ExpectWindowStateBack(*plan);
}

TEST(FszMeasuredLength, EmptyIsTheDefaultAndOnlyNumbersAboveZeroCount) {
    EXPECT_DOUBLE_EQ(*MeasuredLength(""), 14.31);
    EXPECT_DOUBLE_EQ(*MeasuredLength("12.5"), 12.5);
    for (const char* bad : {"0", "-1", "abc", "1e999", "nan"}) EXPECT_FALSE(MeasuredLength(bad)) << bad;
}

TEST(FszScaleSheets, CalibrationAndCheckSheetsDrawAB) {
    // 1000 x 800 landscape at 72 ppi: PS(100) 14 / 16, PS(200, 1) 29, PS(350, 2) 59, PS(60, 2) 10,
    // PS(80, 2) 13, PS(25, 1) 3, PS(300, 1) 44, PS(25, 2) 4.
    auto plan = test::FixturePlan();
    FszPrintSettings s;
    {
        auto canvas = Page(1000, 800);
        EXPECT_EQ(FszPrint(*plan, canvas, s).PrintScaleSetSheet(), 500);  // 250 .. 750
        const Calls want = {
            "rect 14,16 971,741 pen 000000 brush FFFFFF",
            "text 250,266 \"1.　線分A-Bの長さを正確に1/100の縮尺でメートル（ｍ）単位で計測します\" font 10 "
            "000000",
            "text 250,279 \"2.　計測数値（ｍ）欄に値を入力します。\" font 10 000000",
            "text 247,371 \"A\" font 10 000000",
            "text 747,371 \"B\" font 10 000000",
            "line 250,384 250,416 pen 000000 w2",
            "line 750,384 750,416 pen 000000 w2",
            "line 250,400 750,400 pen 000000 w2",
        };
        EXPECT_EQ(canvas.calls, want);
    }
    {
        // 500 units measured as 12.5 m: 0.04 units per mm, so 10 m at 1/100 is 400 units.
        s.ScaleValue = 500;
        auto canvas = Page(1000, 800);
        EXPECT_FLOAT_EQ(FszPrint(*plan, canvas, s).PrintScaleCheckSheet(12.5), 0.04f);
        const Calls want = {
            "rect 14,16 986,784 pen 000000 brush FFFFFF",
            "text 250,266 "
            "\"線分A-Bの長さが1/100の縮尺で正確に10.00ｍの長さに描画されているか確認してください\" font 10 "
            "000000",
            "text 206,396 \"1/100\" font 10 000000",
            "text 247,373 \"A\" font 10 000000",
            "text 647,373 \"B\" font 10 000000",
            "line 250,386 250,416 pen 000000 w2",
            "line 650,386 650,416 pen 000000 w2",
            "line 250,400 650,400 pen 000000 w2",
        };
        EXPECT_EQ(canvas.calls, want);
    }
}

}  // namespace
}  // namespace tesk
