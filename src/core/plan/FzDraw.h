#pragma once
// The picture of one floor of the framing plan: the fit of the plan into the paint box, the
// transform every drawing of the plan shares, the full paint in its layers, the single
// redraws the mouse input and the apply step call, the member names, the slab labels, the
// street bars and the state of the outline check panel. Member outlines are drawn by the
// painter handed in; everything else is drawn here on the canvas.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszModel.h"

namespace tesk {

// A canvas that draws nothing and keeps the box of every figure drawn on it (texts aside).
class BoundsCanvas final : public Canvas {
  public:
    void MoveTo(int x, int y) override { Take(x, y); }
    void LineTo(int x, int y) override { Take(x, y); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void FillRect(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Arc(int x1, int y1, int x2, int y2, int, int, int, int) override { Box(x1, y1, x2, y2); }
    void Polygon(const std::vector<CanvasPoint>& points) override { Polyline(points); }
    void Polyline(const std::vector<CanvasPoint>& points) override {
        for (const CanvasPoint& q : points) Take(q.x, q.y);
    }
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    int PageWidth() const override { return 0; }
    int PageHeight() const override { return 0; }
    int PixelsPerInch() const override { return 96; }
    void NewPage() override {}

    bool any = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

  private:
    void Box(int x1, int y1, int x2, int y2) {
        Take(x1, y1);
        Take(x2, y2);
    }
    void Take(int x, int y) {
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

inline constexpr Color kFzAxisColor = 0x00E28B78;
inline constexpr Color kFzGrey = 0x00A0A0A0;
inline constexpr Color kFzLime = 0x0000FF00;
inline constexpr Color kFzMagenta = 0x00FF00FF;
inline constexpr Color kFzCheckPanelColor = 0x00E9DBB8;
inline constexpr const char* kFzFontName = "ＭＳゴシック";

// Span and point states that only the drawing reads.
inline constexpr int32_t kFzMarkXorOnce = -98;  // drawn in exclusive-or: twice restores the screen
inline constexpr int32_t kFzMarkFirstEnd = -101;

// Items of the part box (cbPart) the member names depend on.
inline constexpr int32_t kFzPartBeam = 1;
inline constexpr int32_t kFzPartWall = 2;

// Bounding box of the plan in metres; it always holds (0, 0).
struct FzPlanExtent {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float ExtentX = 0, ExtentY = 0;  // |min| + |max|
};

FzPlanExtent CalcPlanExtent(const FszPlan& plan);
// ScreenScale, OriginX and OriginY for a paint box of width x height pixels: the plan's box
// centred with a margin. A plan flat in one direction takes the scale of the other.
void FitScreenScale(FszPlan& plan, const FzPlanExtent& extent, int32_t width, int32_t height);

// Plan metres to paint-box pixels with the plan's scale and origin (halves to even).
int32_t PlanScreenX(const FszPlan& plan, float x);
int32_t PlanScreenY(const FszPlan& plan, float y);
void UpdateGridCrossScreenPos(FszPlan& plan);
void UpdateNodeScreenPos(FszPlan& plan);
void UpdatePointScreenPos(FszPlan& plan);

// The outline check panel: stale slab or pressure-slab outlines turn it red.
struct FzCheckPanel {
    Color Back = kFzCheckPanelColor;
    Color Font = clBlack;
    std::string Caption = "XY";
    std::string Hint;
};
FzCheckPanel XYCheckPanel(const FszPlan& plan);

// The colour of a point's mark; grey for no point of the floor.
Color PointMarkColor(const FszPlan& plan, int32_t point);
// The pen of a span by kind, function and state. A span marked to be shown once in
// exclusive-or is turned into a kept mark where the function asks for it. Grey for no span.
CanvasPen SpanLinePen(FszPlan& plan, int32_t street, int32_t span);

// Names of wall openings as written on the plan: the width and height of "1.500*2.000" lose
// their trailing zeros ("1.5*2").
std::string TrimmedSizeName(std::string_view name);

// What of the window the drawing reads and keeps between calls.
struct FzDrawState {
    int32_t PaintWidth = 0, PaintHeight = 0;
    bool ShowNames = false;  // cbName
    int32_t PartItem = 0;    // cbPart
    // Where the outline routines want the next name, in plan metres.
    float NameAnchorX = 0, NameAnchorY = 0;
    int32_t NameAngle = 0;  // tenths of a degree
    int32_t RubberStartX = 0, RubberStartY = 0, RubberEndX = 0, RubberEndY = 0;
    bool RubberActive = false, RubberShown = false;
    FzCheckPanel CheckPanel;  // left by the last full paint
};

class FzDraw {
  public:
    // `members` draws the outlines of footings, columns, beams and walls; without it they are
    // left out.
    FzDraw(FszPlan& plan, Canvas& canvas, FzDrawState& state, FszApplyPainter* members = nullptr)
        : plan_(plan), c_(canvas), st_(state), members_(members) {}

    // The full paint. The window repaints the street bars after it.
    void PaintPlan();

    void DrawNodeMark(int32_t node);
    void DrawStreetSegment(int32_t street, int32_t segment);
    void DrawPointMark(int32_t point);
    void DrawSpanLine(int32_t street, int32_t span);
    void DrawArcSpan(int32_t street, int32_t span);
    void DrawRubberLine(int32_t x, int32_t y);
    void DrawNewLine(int32_t x, int32_t y);
    // Names of the member at point `index` (kind 1) or of the run first..last on line `index`,
    // at the state's anchor; angle in turns.
    void DrawMemberName(int32_t index, int32_t first, int32_t last, float angle);
    void DrawPlanLabel(int32_t x, int32_t y, std::string_view text);

    // Labels of the slab and pressure-slab outlines; the printing writes its own.
    void DrawSlabLabels();
    void DrawRPlateLabels();
    void DrawSlabLabel(int32_t index);
    void DrawRPlateLabel(int32_t index);

  private:
    // CalcPlanExtent widened by the member outlines when they are drawn, fitted to the paint
    // box, the screen positions placed.
    void FitToPaintBox();
    void DrawMemberPasses(FszApplyPainter* members);
    void DrawWallOpeningNames(int32_t street, int32_t first, int32_t last);
    void DrawOutlineLabel(const FszSlabRecord& slab);
    void DrawSpanShape(const FszSpanRecord& span);

    FszPlan& plan_;
    Canvas& c_;
    FzDrawState& st_;
    FszApplyPainter* members_;
};

// A fingerprint of everything the full paint draws from: the floor's records in use, the
// kind, function and part shown and the 名 box. Equal keys draw the same picture in the same
// box, so the window paints the plan again only when the key changes.
uint64_t FzDrawnKey(const FszPlan& plan, const FzDrawState& state);

// The outlines of the screen plan with the names of the 名 box: the outline routines leave
// the label point of each member, DrawMemberName writes its names there.
class FzScreenMembers final : public FszOutlineHost {
  public:
    FzScreenMembers(FszPlan& plan, Canvas& canvas, FzDrawState& state);
    FszMemberOutline& Outline() { return outline_; }

    void CollectMemberOutline(const FszCollectedOutline&) override {}
    void DrawPointNames(int32_t point) override;
    void DrawSpanNames(int32_t street, int32_t first, int32_t last, float angle) override;

  private:
    void AtLabelPoint();

    FzDrawState& st_;
    FszMemberOutline outline_;
    FzDraw names_;
};

// The street bars, in the plan's screen positions of the last paint: the X bar above
// (spacings, and names of the streets steeper than 45 degrees) and the Y bar at the left.
void PaintXSpanBar(const FszPlan& plan, Canvas& c, int32_t barWidth, Color background);
void PaintXStreetNames(const FszPlan& plan, Canvas& c);
void PaintYSpanBar(const FszPlan& plan, Canvas& c, int32_t barWidth, int32_t barHeight);
void PaintYStreetNames(const FszPlan& plan, Canvas& c);

}  // namespace tesk
