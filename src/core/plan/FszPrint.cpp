#include "core/plan/FszPrint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/LineDirection.h"
#include "core/base/ShiftJis.h"
#include "core/plan/FszSection.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kRefLong = 6774;   // the reference page's long side
constexpr int32_t kRefShort = 4720;  // and its short side
constexpr int kMaxScaleSteps = 50;   // 1/100 .. 1/5000
constexpr int kMaxRunWalk = 100000;  // calls per span line of a member pass
constexpr int kMaxCellFont = 1000;   // points; a canvas whose texts never grow stops here
constexpr float kAxisMatch = 0.001f;
constexpr Color kCellShade = 0x00CFCFCF;
constexpr int32_t kColumnTrapezoid = 4;
// Device units per plan millimetre above this are no calibration of a printer; holding the
// scale here keeps every later product inside a Single.
constexpr double kMaxUnitsPerMm = 1e9;

bool StartsWithF(std::string_view s) { return !s.empty() && (s[0] == 'F' || s[0] == 'f'); }

int32_t Len(std::string_view text) { return static_cast<int32_t>(SjisLength(text)); }

// A product stored as a Single, then rounded as every page position is.
int32_t RoundSingle(double v) { return PixelRound(static_cast<float>(std::clamp(v, -1e30, 1e30))); }

// Units per millimetre at 1/100 from the calibration and the measured length (above 0).
double UnitsPerMm(int32_t scaleValue, double measured) {
    return std::clamp(scaleValue / (measured * 1000), -kMaxUnitsPerMm, kMaxUnitsPerMm);
}

int32_t CrossCount(const FszPlan& p) {
    if (p.AxisCountX <= 0 || p.AxisCountY <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{p.AxisCountX} * p.AxisCountY, kGridMaxNodes));
}

// The plan-metre ends of a grid street; false when it has no segment or an end is no node.
bool StreetEndsInPlan(const FszPlan& p, int32_t street, GridNodeRecord& a, GridNodeRecord& b) {
    const int32_t n = std::clamp(p.SegmentCounts[static_cast<std::size_t>(street)], 0, kFszMaxSegments);
    if (n == 0) return false;
    const auto& segs = p.Segments[static_cast<std::size_t>(street)];
    const int32_t from = segs[0].From, to = segs[static_cast<std::size_t>(n - 1)].To;
    const int32_t nodes = std::clamp(p.NodeCount, 0, kFszMaxPoints);
    if (from < 0 || from >= nodes || to < 0 || to >= nodes) return false;
    a = p.Nodes[static_cast<std::size_t>(from)];
    b = p.Nodes[static_cast<std::size_t>(to)];
    return true;
}

// Restores what a print changes on the plan, also when it ends by an exception.
class PrintScope {
  public:
    explicit PrintScope(FszPlan& p)
        : p_(p), kind_(p.MemberKind), func_(p.FuncNo), strip_(p.StripFootingMode), upper_(p.UpperFloorDraw) {
        p.FszPrinting = 1;
    }
    ~PrintScope() {
        p_.FuncNo = func_;
        p_.MemberKind = kind_;
        p_.StripFootingMode = strip_;
        p_.UpperFloorDraw = upper_;
        p_.UpperFloorMode = 0;
        p_.FszPrinting = 0;
    }
    PrintScope(const PrintScope&) = delete;
    PrintScope& operator=(const PrintScope&) = delete;

  private:
    FszPlan& p_;
    FszKind kind_;
    FszFunc func_;
    uint8_t strip_, upper_;
};

}  // namespace

std::optional<double> MeasuredLength(std::string_view text) {
    const std::optional<double> v = ParseReal(text.empty() ? std::string_view(kFszDefaultScaleText) : text);
    if (!v || !std::isfinite(*v) || !(*v > 0)) return std::nullopt;
    return v;
}

void DrawCellText(Canvas& c, int left, int top, int right, int bottom, int align, int fill,
                  std::string_view text) {
    if (!text.empty()) {
        auto fits = [&] {
            return c.TextWidth(text) <= right - left - 10 && c.TextHeight(text) <= bottom - top - 10;
        };
        if (!fits()) {
            while (!fits() && c.font.size > 0) --c.font.size;
            --c.font.size;
        } else {
            while (fits() && c.font.size < kMaxCellFont) ++c.font.size;
            c.font.size -= 2;
        }
    }
    c.brush.color = kCellShade;
    if (fill == 0) c.brush.style = BrushStyle::Clear;
    if (fill == 1) c.brush.style = BrushStyle::Solid;
    if (c.brush.style == BrushStyle::Solid) c.FillRect(left, top, right, bottom);
    const int l = left + 5, r = right - 5;
    const int h = align / 10, v = align % 10;
    int x = l, y = top;
    if (align >= 11 && align <= 33 && h >= 1 && h <= 3 && v >= 1 && v <= 3) {
        const int w = c.TextWidth(text), th = c.TextHeight(text);
        x = h == 1 ? l : h == 2 ? l + (r - l - w) / 2 : r - w;
        y = v == 1 ? top : v == 2 ? top + (bottom - top - th) / 2 : bottom - th;
    }
    c.TextOut(x, y, text);
    c.brush.style = BrushStyle::Clear;
}

FszPrint::FszPrint(FszPlan& plan, Canvas& canvas, const FszPrintSettings& settings)
    : plan_(plan),
      c_(canvas),
      settings_(settings),
      outline_(plan, canvas),
      pw_(canvas.PageWidth()),
      ph_(canvas.PageHeight()) {
    ReadNumberBoxes();
}

void FszPrint::ReadNumberBoxes() {
    fcNumbers_ = Box(kPrtCNum);
    beamNumbers_ = Box(kPrtGNum);
    wallNumbers_ = Box(kPrtWNum);
    rplateNumbers_ = Box(kPrtRNum);
}

bool FszPrint::Landscape() const { return pw_ >= ph_; }

int32_t FszPrint::PrintScaled(int32_t a, int axis) const {
    const int64_t side = axis == 1 ? pw_ : ph_;
    const int64_t ref = (axis == 1) == Landscape() ? kRefLong : kRefShort;
    return static_cast<int32_t>(side * a / ref);
}

void FszPrint::SetPrintScale(double measured) {
    const FzPlanExtent ext = CalcPlanExtent(plan_);
    const double s0 = UnitsPerMm(settings_.ScaleValue, measured);
    int i = 1;
    float e = 0;
    // The labels on the plan's lowest row reach half their height below it; they must stay
    // above the X span figures, which stand on their line at a fixed height over the title block.
    const int32_t labelReach =
        std::max({Box(kPrtCol) || Box(kPrtCNum) ? PrintScaled(Spin(kSeColLetter), 2) : 0,
                  Box(kPrtBeam) || Box(kPrtGNum) ? PrintScaled(Spin(kSeBeamLetter), 2) : 0,
                  Box(kPrtWall) || Box(kPrtWNum) ? PrintScaled(Spin(kSeWallLetter), 2) : 0}) /
        2;
    const int32_t figuresTop = XDimensionY() - DimensionLetter() / 2;
    for (; i <= kMaxScaleSteps; ++i) {
        e = static_cast<float>(s0 / i);
        const int32_t bottom = ph_ / 2 + RoundSingle(double(e) * ext.ExtentY * 1000 / 2) - 100;
        if (RoundSingle(double(ext.ExtentX) * e * 1000) < pw_ - PrintScaled(100, 1) &&
            RoundSingle(double(ext.ExtentY) * e * 1000) < ph_ - PrintScaled(250, 2) &&
            bottom + labelReach < figuresTop)
            break;
    }
    i = std::min(i, kMaxScaleSteps);
    e = static_cast<float>(s0 / i);
    ScaleDenominator = i * 100;
    PrintScale = e;
    plan_.OriginX = pw_ / 2 - RoundSingle(double(e) * ext.ExtentX * 1000 / 2) +
                    RoundSingle(std::fabs(ext.MinX) * double(e) * 1000);
    plan_.OriginY = ph_ / 2 + RoundSingle(double(e) * ext.ExtentY * 1000 / 2) -
                    RoundSingle(std::fabs(ext.MinY) * double(e) * 1000) - 100;
}

void FszPrint::PrintFloorPlan() {
    const std::optional<double> measured = MeasuredLength(settings_.ScaleText);
    if (!measured || settings_.ScaleValue <= 0) return;  // the window refuses these first
    ++plan_.Panel.RepaintRequests;
    PrintScope scope(plan_);
    SetPrintScale(*measured);
    plan_.ScreenScale = PrintScale;
    UpdateGridCrossScreenPos(plan_);
    UpdateNodeScreenPos(plan_);

    PrintTitleBlock();
    PrintGridAxes();
    PrintXDimensions();
    PrintYDimensions();

    ReadNumberBoxes();
    BeamNumberCounter = WallNumberCounter = 0;

    plan_.MemberKind = kFszWall;
    WalkSpanLines();
    plan_.MemberKind = kFszBeam;
    BeamNumberCounter = 0;
    plan_.StripFootingMode = 1;
    WalkSpanLines();
    plan_.StripFootingMode = 0;
    BeamNumberCounter = 0;
    WalkSpanLines();
    plan_.MemberKind = kFszFootingColumn;
    for (int32_t i = 0; i < std::clamp(plan_.PointCount, 0, kFszMaxPoints); ++i) PrintFCPoint(i);
    if (Box(kPrtFix)) {
        plan_.MemberKind = kFszWall;
        plan_.FuncNo = kFszFuncWallFixes;
        WalkSpanLines();
    }
    plan_.MemberKind = kFszRPlate;
    for (const bool on : {Box(kPrtFs), Box(kPrtRNum)})
        if (on)
            for (int32_t i = 0; i < std::min(LiveSlabCount(plan_.RPlateCount), kFszMaxSlabs); ++i)
                PrintRPlateLabel(i);
    plan_.MemberKind = kFszSlab;
    for (const bool numbers : {false, true}) {
        if (!Box(numbers ? kPrtSNum : kPrtSlab)) continue;
        slabNumbers_ = numbers;
        for (int32_t i = 0; i < std::min(LiveSlabCount(plan_.SlabCount), kFszMaxSlabs); ++i)
            PrintSlabLabel(i);
    }
}

void FszPrint::WalkSpanLines() {
    for (int32_t k = 0; k < std::clamp(plan_.SpanLineCount, 0, kFszMaxStreets); ++k) {
        const int32_t n = std::clamp(plan_.SpanCounts[static_cast<std::size_t>(k)], 0, kFszMaxSegments);
        int32_t seg = 0;
        for (int calls = 0; seg < n && calls < kMaxRunWalk; ++calls)
            seg = std::max(seg + 1, DrawMemberAtSpan(plan_, k, seg, this) % 1000 + 1);
    }
}

void FszPrint::SetPlanFont(int32_t height, int escapement) {
    c_.font.name = kFzFontName;
    // The largest whole point size whose em fits the height: a text's cell is one em high, and
    // one taller than its place runs over the title block or a column's outline.
    const double points = double(height) * 72 / std::max(1, c_.PixelsPerInch());
    c_.font.size = std::max(1, static_cast<int>(std::floor(points + 1e-9)));
    c_.font.color = clBlack;
    c_.font.bold = c_.font.italic = c_.font.underline = false;
    c_.font.escapement = escapement;
}

CanvasPoint FszPrint::Page(float x, float y) const { return {PlanScreenX(plan_, x), PlanScreenY(plan_, y)}; }

int32_t FszPrint::PageLength(double length) const { return PixelRound(length * plan_.ScreenScale * 1000); }

CanvasPoint FszPrint::NodePage(int32_t node) const {
    const GridNodeRecord& n = plan_.Nodes[static_cast<std::size_t>(node)];
    return {n.ScreenX + n.OffsetX, n.ScreenY + n.OffsetY};
}

std::string FszPrint::DrawingKind() const {
    const int32_t floor = std::clamp(AppState().CurrentFloor, 0, kMaxFloors);
    std::string kind = Building().FloorNames[static_cast<std::size_t>(floor)];
    if (Box(kPrtCol) || Box(kPrtCNum)) kind += "、基礎/柱";
    if (Box(kPrtBeam) || Box(kPrtGNum)) kind += "、梁";
    if (Box(kPrtWall) || Box(kPrtWNum)) kind += "、壁";
    if (Box(kPrtFix)) kind += "、壁開口";
    if (Box(kPrtFs) || Box(kPrtRNum)) kind += "、耐圧版";
    if (Box(kPrtSlab) || Box(kPrtSNum)) kind += "、スラブ";
    return kind + "伏図";
}

void FszPrint::PrintTitleBlock() {
    const int32_t l = PrintScaled(50, 1), t = ph_ - PrintScaled(250, 2);
    const int32_t r = pw_ - PrintScaled(50, 1), b = ph_ - PrintScaled(110, 2);
    c_.pen = {clBlack, 3, PenStyle::Solid, PenMode::Copy};
    c_.brush.style = BrushStyle::Clear;
    c_.Rectangle(l, t, r, b);
    c_.font.name = kFszTitleFontName;
    c_.font.escapement = 0;
    const int32_t u = pw_ / 100;
    constexpr int kColumns[] = {5, 13, 18, 48, 53, 61, 66, 87, 92};
    std::array<int32_t, 11> x{};
    x[0] = l;
    for (std::size_t k = 0; k < std::size(kColumns); ++k) {
        x[k + 1] = l + kColumns[k] * u;
        c_.MoveTo(x[k + 1], t);
        c_.LineTo(x[k + 1], b);
    }
    x[10] = r;
    const std::string texts[10] = {"工事番号", "",
                                   "工事名称", Building().ProjectHeader.Name,
                                   "年 月 日", "",
                                   "図面種類", DrawingKind(),
                                   "　縮尺　", "1/" + std::to_string(ScaleDenominator)};
    for (std::size_t k = 0; k < 10; ++k) DrawCellText(c_, x[k], t, x[k + 1], b, 22, 0, texts[k]);
}

void FszPrint::PrintGridAxes() {
    c_.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    const int32_t crosses = CrossCount(plan_);
    for (int32_t i = 0; i < plan_.AxisCountX && i < crosses; ++i) {
        const int32_t x = plan_.GridCrosses[static_cast<std::size_t>(i)].ScreenX;
        c_.MoveTo(x, PrintScaled(100, 2));
        c_.LineTo(x, ph_ - PrintScaled(325, 2));
    }
    for (int32_t j = 0; j < plan_.AxisCountY && int64_t{j} * plan_.AxisCountX < crosses; ++j) {
        const int32_t y = plan_.GridCrosses[static_cast<std::size_t>(j * plan_.AxisCountX)].ScreenY;
        c_.MoveTo(PrintScaled(100, 1), y);
        c_.LineTo(pw_ - PrintScaled(100, 1), y);
    }
}

int32_t FszPrint::DimensionLetter() const { return PrintScaled(60, 2); }

int32_t FszPrint::XDimensionY() const { return ph_ - PrintScaled(350, 2); }

void FszPrint::PrintXDimensions() {
    const int32_t h = DimensionLetter();
    SetPlanFont(h, 0);
    const int32_t y0 = XDimensionY();
    c_.pen = {clBlack, 2, PenStyle::Solid, PenMode::Copy};
    c_.brush = {clWhite, BrushStyle::Solid};
    const int32_t crosses = CrossCount(plan_);
    for (int32_t i = 0; i + 1 < plan_.AxisCountX && i + 1 < crosses && i + 1 < kFszMaxAxisSlots; ++i) {
        const int32_t x1 = plan_.GridCrosses[static_cast<std::size_t>(i)].ScreenX;
        const int32_t x2 = plan_.GridCrosses[static_cast<std::size_t>(i + 1)].ScreenX;
        c_.MoveTo(x1, y0);
        c_.LineTo(x2, y0);
        const std::string text = std::to_string(PixelRound(plan_.AxisSpansX[static_cast<std::size_t>(i)]));
        c_.TextOut(x1 + (x2 - x1) / 2 - (Len(text) * h) / 4, y0 - h / 2, text);
    }
    for (int32_t s = 0; s < std::clamp(plan_.StreetCount, 0, kFszMaxStreets); ++s) {
        GridNodeRecord a, b;
        if (!StreetEndsInPlan(plan_, s, a, b) || !(std::fabs(a.X() - b.X()) < std::fabs(a.Y() - b.Y())))
            continue;
        for (int32_t k = 0; k < crosses; ++k) {
            const GridCrossRecord& g = plan_.GridCrosses[static_cast<std::size_t>(k)];
            if (std::fabs(g.X - b.X()) >= kAxisMatch) continue;
            const std::string& name = plan_.StreetNames[static_cast<std::size_t>(s)];
            c_.TextOut(g.ScreenX - (Len(name) * h) / 4, y0 + PrintScaled(30, 2), name);
            break;
        }
    }
}

void FszPrint::PrintYDimensions() {
    const int32_t h = DimensionLetter();
    const int32_t x = PrintScaled(150, 1);
    const int32_t crosses = CrossCount(plan_);
    c_.pen = {clBlack, 2, PenStyle::Solid, PenMode::Copy};
    c_.brush = {clWhite, BrushStyle::Solid};
    for (int32_t j = 0; j + 1 < plan_.AxisCountY && j + 1 < kFszMaxAxisSlots; ++j) {
        const int64_t c = int64_t{j} * plan_.AxisCountX;
        if (c + plan_.AxisCountX >= crosses) break;
        const int32_t y1 = plan_.GridCrosses[static_cast<std::size_t>(c)].ScreenY;
        const int32_t y2 = plan_.GridCrosses[static_cast<std::size_t>(c + plan_.AxisCountX)].ScreenY;
        SetPlanFont(h, 0);
        c_.MoveTo(x, y1);
        c_.LineTo(x, y2);
        SetPlanFont(h, 900);
        const std::string text = std::to_string(PixelRound(plan_.AxisSpansY[static_cast<std::size_t>(j)]));
        c_.TextOut(x - h / 2, y1 - (y1 - y2) / 2 + (Len(text) * h) / 4, text);
    }
    SetPlanFont(h, 0);
    for (int32_t s = 0; s < std::clamp(plan_.StreetCount, 0, kFszMaxStreets); ++s) {
        GridNodeRecord a, b;
        if (!StreetEndsInPlan(plan_, s, a, b) || std::fabs(a.X() - b.X()) < std::fabs(a.Y() - b.Y()))
            continue;
        for (int32_t k = 0; k < crosses; ++k) {
            const GridCrossRecord& g = plan_.GridCrosses[static_cast<std::size_t>(k)];
            if (std::fabs(g.Y - b.Y()) >= kAxisMatch) continue;
            c_.TextOut(PrintScaled(50, 1), g.ScreenY - h / 2, plan_.StreetNames[static_cast<std::size_t>(s)]);
            break;
        }
    }
}

void FszPrint::PrintLineMember(int32_t street, int32_t first, int32_t last) {
    outlineBuilt_ = false;
    if (street < 0 || street >= std::clamp(plan_.SpanLineCount, 0, kFszMaxStreets)) return;
    const int32_t n = std::clamp(plan_.SpanCounts[static_cast<std::size_t>(street)], 0, kFszMaxSegments);
    if (first < 0 || last < first || last >= n) return;
    const FszSpanRecord& head =
        plan_.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(first)];
    if (head.SegType == kSegHidden) return;
    const bool beam = plan_.MemberKind == kFszBeam;
    if (!beam && plan_.MemberKind != kFszWall) return;
    const std::string name = beam ? head.BeamName.Text() : head.WallName.Text();
    const bool fixes = plan_.FuncNo == kFszFuncWallFixes;
    c_.pen = {clBlack, Spin(beam ? kSeBeamLine : kSeWallLine), PenStyle::Solid, PenMode::Copy};
    if (name.empty()) {
        if (!fixes) PrintPlainLines(street, first, last);
        return;
    }
    const bool numbers = beam ? beamNumbers_ : wallNumbers_;
    std::string text = name;
    if (numbers) text = std::to_string(beam ? BeamNumberCounter++ : WallNumberCounter++);
    bool printed = true;
    if (beam && plan_.StripFootingMode) {
        LoadGirderSection(plan_, name);
        printed = !plan_.NoStripFooting;
    }
    outlineBuilt_ = outline_.BuildSpanOutline(street, first, last);
    if (!outlineBuilt_ || fixes) return;
    const auto& vx = plan_.SpanOutlineX;
    const auto& vy = plan_.SpanOutlineY;
    std::array<CanvasPoint, kFszSpanOutlineCorners> v;
    for (int k = 0; k < kFszSpanOutlineCorners; ++k) v[static_cast<std::size_t>(k)] = Page(vx[k], vy[k]);
    auto line = [&](std::initializer_list<int> ks) {
        const CanvasPoint& s = v[static_cast<std::size_t>(*ks.begin())];
        c_.MoveTo(s.x, s.y);
        for (auto it = ks.begin() + 1; it != ks.end(); ++it)
            c_.LineTo(v[static_cast<std::size_t>(*it)].x, v[static_cast<std::size_t>(*it)].y);
    };
    if (printed && head.SegType == kSegStraight) {
        std::vector<CanvasPoint> poly(v.begin(), v.end());
        poly.push_back(v[0]);
        c_.Polyline(poly);
    } else if (printed && head.SegType == kSegArc) {
        CalcLineEccentricity(plan_, street, first, plan_.GirderWidthB);
        const double e = plan_.EccOffsetX, w = plan_.GirderWidthB, radius = head.ArcRadius;
        const CanvasPoint o = Page(head.ArcCentreX, head.ArcCentreY);
        const int32_t r0 = PageLength(radius + e - w / 2), r1 = PageLength(radius + e + w / 2);
        line({0, 1});
        c_.Arc(o.x - r0, o.y - r0, o.x + r0, o.y + r0, v[1].x, v[1].y, v[2].x, v[2].y);
        line({2, 3, 4});
        line({4, 5});
        c_.Arc(o.x - r1, o.y - r1, o.x + r1, o.y + r1, v[6].x, v[6].y, v[5].x, v[5].y);
        line({6, 7, 0});
    }
    const bool labelled = beam ? Box(kPrtBeam) || Box(kPrtGNum) : Box(kPrtWall) || Box(kPrtWNum);
    if (!labelled || (beam && plan_.StripFootingMode)) return;
    const int32_t h = PrintScaled(Spin(beam ? kSeBeamLetter : kSeWallLetter), 2);
    SetPlanFont(h, PixelRound(double(LineDirection(vx[3], vy[3], vx[0], vy[0])) * 3600));
    const CanvasPoint at = Page(outline_.SpanBodyX[8], outline_.SpanBodyY[8]);
    const int32_t x = at.x - (Len(text) * h) / 4, y = at.y - h / 2;
    if (beam && !numbers) {
        const std::string strip = GirderStripFootingName(plan_, name);
        if (!strip.empty()) text += "(" + strip + ")";
    }
    c_.TextOut(x, y, text);
}

void FszPrint::PrintPlainLines(int32_t street, int32_t first, int32_t last) {
    // A street without a member prints as thin as the axis it mostly lies on: in a member's
    // width it would make that axis look bolder than the others. The pen of the run is kept for
    // what follows.
    const int width = c_.pen.width;
    c_.pen.width = 1;
    const int32_t nodes = std::clamp(plan_.NodeCount, 0, kFszMaxPoints);
    auto node = [&](int32_t v) { return v < 0 ? v + kRunContinues : v; };
    for (int32_t j = first; j <= last; ++j) {
        const auto s = static_cast<std::size_t>(street), k = static_cast<std::size_t>(j);
        if (plan_.SlabSR[s][k].Excluded == 1 && plan_.RPlateSR[s][k].Excluded == 1) continue;
        const FszSpanRecord& span = plan_.Spans[s][k];
        const bool arc = span.SegType == kSegArc;
        if (!arc && span.SegType != kSegStraight) continue;
        const int32_t a = node(arc ? span.BeamArcStart : span.BeamStart);
        const int32_t b = node(arc ? span.BeamArcEnd : span.BeamEnd);
        if (a < 0 || a >= nodes || b < 0 || b >= nodes) continue;
        const CanvasPoint pa = NodePage(a), pb = NodePage(b);
        if (!arc) {
            c_.MoveTo(pa.x, pa.y);
            c_.LineTo(pb.x, pb.y);
            continue;
        }
        const CanvasPoint o = Page(span.ArcCentreX, span.ArcCentreY);
        const int32_t r = PageLength(span.ArcRadius);
        c_.Arc(o.x - r, o.y - r, o.x + r, o.y + r, pa.x, pa.y, pb.x, pb.y);
    }
    c_.pen.width = width;
}

void FszPrint::PrintWallFixes(int32_t street, int32_t first, int32_t last) {
    if (street < 0 || street >= std::clamp(plan_.SpanLineCount, 0, kFszMaxStreets)) return;
    const int32_t n = std::clamp(plan_.SpanCounts[static_cast<std::size_t>(street)], 0, kFszMaxSegments);
    if (first < 0 || last < first || last >= n) return;
    if (plan_.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(first)].SegType == kSegHidden)
        return;
    const int32_t h = PrintScaled(Spin(kSeFixLetter), 2);
    const auto& vx = plan_.SpanOutlineX;
    const auto& vy = plan_.SpanOutlineY;
    SetPlanFont(h, outlineBuilt_ ? PixelRound(double(LineDirection(vx[3], vy[3], vx[0], vy[0])) * 3600) : 0);
    for (int32_t j = first; j <= last; ++j)
        for (const FixRecord& fix : plan_.Fixes) {
            if (fix.Street != street || fix.Segment != j) continue;
            const std::string text = std::string(Trim(fix.Name.Text())) + "x" + std::to_string(fix.Count);
            const CanvasPoint at = Page(fix.X, fix.Y);
            c_.TextOut(at.x - (Len(text) * h) / 4, at.y - h / 2, text);
        }
}

void FszPrint::PrintFCPoint(int32_t point) {
    if (point < 0 || point >= std::clamp(plan_.PointCount, 0, kFszMaxPoints)) return;
    const FszPointRecord& pt = plan_.Points[static_cast<std::size_t>(point)];
    if (pt.NodeState == -1) return;
    const bool floorAbove = AppState().CurrentFloor + 1 <= Building().FloorCount;
    plan_.UpperFloorDraw = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            if (!floorAbove) break;
            plan_.UpperFloorDraw = 1;
        }
        c_.pen = {clBlack, Spin(kSeColLine), PenStyle::Solid, PenMode::Copy};
        if (!pt.Name.Empty()) {
            plan_.ColumnShape = 0;
            plan_.FootingShape = 0;
            outline_.BuildFCOutline(point);
            std::string name = pt.Name.Text();
            if (pass == 1 && StartsWithF(name)) {
                const int32_t u = plan_.UpperIndex;
                name = u >= 0 && u < kFszMaxPoints
                           ? plan_.UpperPoints[static_cast<std::size_t>(u)].Name.Text()
                           : "";
                if (name.empty()) break;
            }
            std::array<CanvasPoint, 12> v;
            for (std::size_t k = 0; k < v.size(); ++k) v[k] = Page(plan_.FCOutlineX[k], plan_.FCOutlineY[k]);
            auto closed = [&](std::size_t count) {
                std::vector<CanvasPoint> poly(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
                poly.push_back(v[0]);
                c_.Polyline(poly);
            };
            if (StartsWithF(name)) {
                closed(12);
            } else if (plan_.ColumnShape == kColumnRect || plan_.ColumnShape == kColumnTrapezoid) {
                closed(4);
            } else if (plan_.ColumnShape == kColumnRound) {
                const int32_t r = PageLength(plan_.FCOutlineX[1]);
                c_.Arc(v[0].x - r, v[0].y - r, v[0].x + r, v[0].y + r, v[0].x + r, v[0].y, v[0].x + r,
                       v[0].y);
            } else if (plan_.ColumnShape == kColumnRectExtra) {
                c_.Polyline({v[0], v[1], v[2], v[3]});
                if (plan_.FCOutlineX[6] > 0) {
                    const int32_t r = PageLength(plan_.FCOutlineX[7]);
                    c_.Arc(v[4].x - r, v[4].y - r, v[4].x + r, v[4].y + r, v[3].x, v[3].y, v[0].x, v[0].y);
                }
            }
            if (pass == 0 && (Box(kPrtCol) || Box(kPrtCNum))) {
                const int32_t h = PrintScaled(Spin(kSeColLetter), 2);
                SetPlanFont(h, 0);
                const CanvasPoint at = Page(outline_.SpanBodyX[8], outline_.SpanBodyY[8]);
                c_.TextOut(at.x - (Len(name) * h) / 4, at.y - h / 2,
                           fcNumbers_ ? std::to_string(point) : name);
            }
        }
        c_.pen.width = 1;
    }
    plan_.UpperFloorDraw = 0;
    plan_.UpperFloorMode = 0;
}

void FszPrint::PrintOutlineLabel(const FszSlabRecord& slab, int32_t index, bool numbers, FszPrtSpin letter) {
    const int32_t h = PrintScaled(Spin(letter), 2);
    SetPlanFont(h, 0);
    if (slab.Name.Empty()) return;
    std::string text = slab.Name.Text();
    if (numbers) {
        text = std::to_string(index + 1);
        if (text.size() == 1) text = " " + text;
    }
    const CanvasPoint at = Page(slab.LabelX, slab.LabelY);
    const int32_t len = Len(text);
    c_.TextOut(at.x - (len * h) / 4, at.y - h / 2, text);
    const int32_t r = PixelRound(len * h / 3.5);
    c_.Arc(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1, at.x + r + 1, at.y, at.x + r + 1, at.y);
}

void FszPrint::PrintSlabLabel(int32_t index) {
    if (index >= 0 && index < kFszMaxSlabs)
        PrintOutlineLabel(plan_.Slabs[static_cast<std::size_t>(index)], index, slabNumbers_, kSeSlabLetter);
}

void FszPrint::PrintRPlateLabel(int32_t index) {
    if (index >= 0 && index < kFszMaxSlabs)
        PrintOutlineLabel(plan_.RPlates[static_cast<std::size_t>(index)], index, rplateNumbers_,
                          kSeRSlabLetter);
}

void FszPrint::PrintSheetLine(int32_t xA, int32_t xB, int32_t yT, int32_t yB, int32_t hh) {
    c_.pen.width = 2;
    c_.TextOut(xA - PrintScaled(25, 1), yT - PrintScaled(80, 2), "A");
    c_.TextOut(xB - PrintScaled(25, 1), yT - PrintScaled(80, 2), "B");
    for (const int32_t x : {xA, xB}) {
        c_.MoveTo(x, yT);
        c_.LineTo(x, yB);
    }
    c_.MoveTo(xA, hh);
    c_.LineTo(xB, hh);
}

int32_t FszPrint::PrintScaleSetSheet() {
    c_.pen = {clBlack, 5, PenStyle::Solid, PenMode::Copy};
    c_.brush.style = BrushStyle::Clear;
    c_.Rectangle(PrintScaled(100, 1), PrintScaled(100, 2), pw_ - PrintScaled(200, 1),
                 ph_ - PrintScaled(350, 2));
    SetPlanFont(PrintScaled(60, 2), 0);
    const int32_t hw = pw_ / 2, xA = hw - hw / 2, xB = hw + hw / 2;
    const int32_t hh = ph_ / 2, yT = hh - PrintScaled(100, 2), yB = hh + PrintScaled(100, 2);
    c_.TextOut(xA, ph_ / 3, "1.　線分A-Bの長さを正確に1/100の縮尺でメートル（ｍ）単位で計測します");
    c_.TextOut(xA, ph_ / 3 + PrintScaled(80, 2), "2.　計測数値（ｍ）欄に値を入力します。");
    PrintSheetLine(xA, xB, yT, yB, hh);
    return xB - xA;
}

float FszPrint::PrintScaleCheckSheet(double measured) {
    const auto check = static_cast<float>(UnitsPerMm(settings_.ScaleValue, measured));
    c_.pen = {clBlack, 5, PenStyle::Solid, PenMode::Copy};
    c_.brush.style = BrushStyle::Clear;
    c_.Rectangle(PrintScaled(100, 1), PrintScaled(100, 2), pw_ - PrintScaled(100, 1),
                 ph_ - PrintScaled(100, 2));
    SetPlanFont(PrintScaled(60, 2), 0);
    const int32_t hw = pw_ / 2, xA = hw - hw / 2;
    const int32_t hh = ph_ / 2, yT = hh - PrintScaled(100, 1), yB = hh + PrintScaled(100, 2);
    c_.TextOut(xA, ph_ / 3,
               "線分A-Bの長さが1/100の縮尺で正確に10.00ｍの長さに描画されているか確認してください");
    c_.pen.width = 2;
    c_.TextOut(xA - PrintScaled(300, 1), hh - PrintScaled(25, 2), "1/100");
    PrintSheetLine(xA, xA + PixelRound(double(check) * 10000), yT, yB, hh);
    return check;
}

}  // namespace tesk
