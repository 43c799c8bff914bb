#include "core/grid/GridVtoDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "core/base/Geometry.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/grid/GridEdit.h"

namespace tesk {
namespace {

constexpr int kBarFontPoints = 8;  // 11 pixels high on the screen
constexpr int kBarTextGap = 2;     // pixels kept between two texts of a bar

GeoPoint NodePos(const GridModel& m, int i) { return {m.Nodes[i].X(), m.Nodes[i].Y()}; }

int NodeScreenX(const GridModel& m, int i) { return m.Nodes[i].ScreenX + m.Nodes[i].OffsetX; }
int NodeScreenY(const GridModel& m, int i) { return m.Nodes[i].ScreenY + m.Nodes[i].OffsetY; }

GeoArc ArcOf(const GridModel& m, const StreetSegmentRecord& s) {
    const GeoPoint a = NodePos(m, s.ArcStart), e = NodePos(m, s.ArcEnd);
    return {s.CentreX, s.CentreY, s.Rise, s.ApexX, s.ApexY, s.Radius, a.x, a.y, e.x, e.y};
}

void SetBarFont(Canvas& c, int escapement) {
    c.font.name = kGridBarFontName;
    c.font.size = kBarFontPoints;
    c.font.color = clBlack;
    c.font.bold = c.font.italic = c.font.underline = false;
    c.font.escapement = escapement;
}

// A span in mm as the bars show it (6000 for 6 m).
std::string SpanText(float span) {
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", static_cast<double>(span));
    return b;
}

// Width the bars allow for a span: 5 pixels per digit of its rounded value.
int SpanTextWidth(float span) { return 5 * static_cast<int>(std::to_string(PixelRound(span)).size()); }

int NameWidth(const std::string& name, int perByte) { return perByte * static_cast<int>(SjisLength(name)); }

// A text of a street bar and where it starts along the bar.
struct BarText {
    int at;
    std::string text;
};

// Whether a span text leaves every street name free, as the canvas measures them; upward texts
// run from their start towards smaller y. A span too short for its text shows none, so that no
// street name is drawn over it.
bool ClearOfNames(Canvas& c, const BarText& span, const std::vector<BarText>& names, bool upward) {
    auto extent = [&](const BarText& t) {
        const int w = c.TextWidth(t.text);
        return upward ? std::pair{t.at - w, t.at} : std::pair{t.at, t.at + w};
    };
    const std::pair<int, int> own = extent(span);
    return std::none_of(names.begin(), names.end(), [&](const BarText& name) {
        const auto [nameFrom, nameTo] = extent(name);
        return own.first < nameTo + kBarTextGap && nameFrom < own.second + kBarTextGap;
    });
}

// The first and second streets, in street order, with a segment that starts or ends at one of
// the nodes; `skip` is left out.
void StreetsThrough(const GridModel& m, int a, int b, int skip, int& first, int& second) {
    first = second = -1;
    for (int s = 0; s < m.StreetCount && second < 0; ++s) {
        if (s == skip) continue;
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.From == a || seg.To == a || seg.From == b || seg.To == b) {
                (first < 0 ? first : second) = s;
                break;
            }
        }
    }
}

std::string NameOr(const GridModel& m, int street, const char* missing) {
    if (street < 0 || m.StreetNames[street].empty()) return missing;
    return m.StreetNames[street];
}

}  // namespace

int GridView::ToScreenX(float x) const { return PixelRound(double(scale) * x * 1000) + originX; }
int GridView::ToScreenY(float y) const { return originY - PixelRound(double(scale) * y * 1000); }

GridView FitGridView(const GridModel& m, int width, int height) {
    GridView v;
    for (int i = 0; i < m.NodeCount; ++i) {
        const GeoPoint p = NodePos(m, i);
        v.minX = std::min(v.minX, p.x);
        v.maxX = std::max(v.maxX, p.x);
        v.minY = std::min(v.minY, p.y);
        v.maxY = std::max(v.maxY, p.y);
    }
    for (int s = 0; s < m.StreetCount; ++s) {
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.Type != kSegArc) continue;
            const GeoPoint st = NodePos(m, seg.ArcStart), c{seg.CentreX, seg.CentreY};
            const float r = seg.Radius;
            const float sweep = GridArcAngle(st, c, NodePos(m, seg.ArcEnd), r);
            auto inside = [&](GeoPoint p) { return GridArcAngle(st, c, p, r) < sweep; };
            if (inside({c.x + r, c.y})) v.maxX = std::max(v.maxX, c.x + r);
            if (inside({c.x - r, c.y})) v.minX = std::min(v.minX, c.x - r);
            if (inside({c.x, c.y + r})) v.maxY = std::max(v.maxY, c.y + r);
            if (inside({c.x, c.y - r})) v.minY = std::min(v.minY, c.y - r);
        }
    }
    v.width = std::fabs(v.minX) + std::fabs(v.maxX);
    v.height = std::fabs(v.minY) + std::fabs(v.maxY);
    const float sx = v.width == 0 ? 0 : static_cast<float>((width - 100) / (double(v.width) * 1000));
    const float sy = v.height == 0 ? 0 : static_cast<float>((height - 100) / (double(v.height) * 1000));
    v.scale = std::min(sx, sy);
    const double k = double(v.scale) * 1000;
    v.originX = width / 2 + PixelRound(k * std::fabs(v.minX)) - PixelRound(v.width * k / 2);
    v.originY = PixelRound(v.height * k / 2) + height / 2 - PixelRound(std::fabs(v.minY) * k);
    return v;
}

void PlaceGrid(GridModel& m, const GridView& v) {
    for (int i = 0; i < m.BaseNodeCount(); ++i) {
        m.GridCrosses[i].ScreenX = v.ToScreenX(m.GridCrosses[i].X);
        m.GridCrosses[i].ScreenY = v.ToScreenY(m.GridCrosses[i].Y);
    }
    for (int i = 0; i < m.NodeCount; ++i) {
        m.Nodes[i].ScreenX = v.ToScreenX(m.Nodes[i].X());
        m.Nodes[i].ScreenY = v.ToScreenY(m.Nodes[i].Y());
    }
}

GridView DrawGrid(GridModel& m, Canvas& c, int width, int height, const GridDrawState& st) {
    const GridView v = FitGridView(m, width, height);
    PlaceGrid(m, v);
    c.pen = {kGridAxisColor, 1, PenStyle::Dot};
    for (int i = 0; i < m.AxisCountX && i < m.BaseNodeCount(); ++i) {
        c.MoveTo(m.GridCrosses[i].ScreenX, 0);
        c.LineTo(m.GridCrosses[i].ScreenX, height);
    }
    for (int j = 0; j < m.AxisCountY && m.AxisCountX > 0; ++j) {
        c.MoveTo(0, m.GridCrosses[j * m.AxisCountX].ScreenY);
        c.LineTo(width, m.GridCrosses[j * m.AxisCountX].ScreenY);
    }
    for (int i = 0; i < m.NodeCount; ++i) DrawNode(m, c, i);
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) DrawSegment(m, v, c, s, k, st);
    return v;
}

void DrawNode(const GridModel& m, Canvas& c, int node) {
    const auto& n = m.Nodes[node];
    if (n.State < 0) return;
    Color color = clBlack;
    switch (n.Mark) {
        case kNodeMarkHover:
        case kNodeMarkSegmentStart:
            color = clRed;
            break;
        case kNodeMarkSelected:
            color = clYellow;
            break;
        case kNodeMarkSegmentEnd:
            color = clGreen;
            break;
        default:
            break;
    }
    c.pen = {color, 1, PenStyle::Solid};
    c.brush = {color, BrushStyle::Solid};
    const int x = n.ScreenX + n.OffsetX, y = n.ScreenY + n.OffsetY;
    c.Ellipse(x - 2, y - 2, x + 3, y + 3);
}

namespace {

void DrawArcShape(const GridModel& m, const GridView& v, Canvas& c, const StreetSegmentRecord& s) {
    const float r = s.Radius;
    c.Arc(v.ToScreenX(s.CentreX - r), v.ToScreenY(s.CentreY + r), v.ToScreenX(s.CentreX + r),
          v.ToScreenY(s.CentreY - r), NodeScreenX(m, s.ArcStart), NodeScreenY(m, s.ArcStart),
          NodeScreenX(m, s.ArcEnd), NodeScreenY(m, s.ArcEnd));
}

}  // namespace

void DrawSegment(const GridModel& m, const GridView& v, Canvas& c, int street, int seg,
                 const GridDrawState& st) {
    const auto& s = m.Segments[street][seg];
    if (s.Type == kSegHidden) return;
    c.pen = {clBlack, 1, PenStyle::Solid};
    switch (s.Mark) {
        case kSegMarkHover:
            c.pen.color = clRed;
            break;
        case kSegMarkSelected:
            c.pen.color = clYellow;
            break;
        case kSegMarkSelectedHover:
            c.pen = {clGreen, 1, PenStyle::Dot, PenMode::Xor};
            break;
        default:
            break;
    }
    if (s.Type == kSegArc) {
        if ((st.mode == GridMode::Arc || st.mode == GridMode::AnglePoint) && st.arcPreview)
            c.pen = {clYellow, 1, PenStyle::Solid, PenMode::Xor};
        DrawArcShape(m, v, c, s);
        return;
    }
    c.MoveTo(NodeScreenX(m, s.From), NodeScreenY(m, s.From));
    c.LineTo(NodeScreenX(m, s.To), NodeScreenY(m, s.To));
    if (st.mode == GridMode::AnglePoint && st.angleGuide && s.Mark == kSegMarkSelected) {
        const int base = st.angleBaseEnd == 1 ? s.To : s.From;
        const int other = st.angleBaseEnd == 1 ? s.From : s.To;
        const GeoPoint b = NodePos(m, base), o = NodePos(m, other);
        const double a = std::atan2(double(o.y) - b.y, double(o.x) - b.x) + std::numbers::pi / 4;
        const GeoPoint tip{static_cast<float>(b.x + std::cos(a)), static_cast<float>(b.y + std::sin(a))};
        c.pen = {kGridGuideColor, 1, PenStyle::Solid};
        c.MoveTo(NodeScreenX(m, base), NodeScreenY(m, base));
        c.LineTo(v.ToScreenX(tip.x) + m.Nodes[base].OffsetX, v.ToScreenY(tip.y) + m.Nodes[base].OffsetY);
    }
}

void DrawArcPreview(const GridModel& m, const GridView& v, Canvas& c) {
    c.pen = {clYellow, 1, PenStyle::Solid, PenMode::Xor};  // drawn again, it disappears
    DrawArcShape(m, v, c, m.Segments[m.StreetCount][0]);
}

void DrawStreetBarX(const GridModel& m, Canvas& c, int barWidth, Color background) {
    c.pen = {kGridAxisColor, 1, PenStyle::Solid};
    c.brush = {background, BrushStyle::Solid};
    SetBarFont(c, 0);
    c.MoveTo(0, 10);
    c.LineTo(barWidth, 10);
    const int nx = std::min(m.AxisCountX, m.BaseNodeCount());
    for (int i = 0; i < nx; ++i) {
        const int x = m.GridCrosses[i].ScreenX + 1;
        c.MoveTo(x, 2);
        c.LineTo(x, 17);
    }
    std::vector<BarText> names;
    for (int s = 0; s < m.StreetCount; ++s) {
        const int count = m.SegmentCounts[s];
        if (count == 0) continue;
        const auto& a = m.Nodes[m.Segments[s][0].From];
        const auto& b = m.Nodes[m.Segments[s][count - 1].To];
        if (std::abs(a.ScreenX - b.ScreenX) < std::abs(a.ScreenY - b.ScreenY))
            names.push_back({b.ScreenX - NameWidth(m.StreetNames[s], 5) / 2, m.StreetNames[s]});
    }
    for (int i = 0; i + 1 < nx; ++i) {
        const int mid = (m.GridCrosses[i].ScreenX + 1 + m.GridCrosses[i + 1].ScreenX + 1) / 2;
        const BarText span{mid - SpanTextWidth(m.AxisSpansX[i]) / 2, SpanText(m.AxisSpansX[i])};
        if (ClearOfNames(c, span, names, false)) c.TextOut(span.at, 5, span.text);
    }
    for (const auto& name : names) c.TextOut(name.at, 5, name.text);
}

void DrawStreetBarY(const GridModel& m, Canvas& c, int barWidth, int barHeight, Color background) {
    c.pen = {kGridAxisColor, 1, PenStyle::Solid};
    c.brush = {background, BrushStyle::Solid};
    SetBarFont(c, 900);
    c.MoveTo(barWidth / 2, 0);
    c.LineTo(barWidth / 2, barHeight);
    const int nx = m.AxisCountX;
    const int ny = nx > 0 ? m.AxisCountY : 0;
    for (int j = 0; j < ny; ++j) {
        const int y = m.GridCrosses[j * nx].ScreenY + 1;
        c.MoveTo(0, y);
        c.LineTo(20, y);
    }
    std::vector<BarText> names;
    for (int s = 0; s < m.StreetCount; ++s) {
        const int count = m.SegmentCounts[s];
        if (count == 0) continue;
        const auto& a = m.Nodes[m.Segments[s][0].From];
        const auto& b = m.Nodes[m.Segments[s][count - 1].To];
        if (std::abs(a.ScreenX - b.ScreenX) >= std::abs(a.ScreenY - b.ScreenY))
            names.push_back({a.ScreenY + NameWidth(m.StreetNames[s], 4), m.StreetNames[s]});
    }
    for (int j = 0; j + 1 < ny; ++j) {
        const int mid = (m.GridCrosses[j * nx].ScreenY + 1 + m.GridCrosses[(j + 1) * nx].ScreenY + 1) / 2;
        // Upward text starts at its lower end.
        const BarText span{mid + SpanTextWidth(m.AxisSpansY[j]) / 2, SpanText(m.AxisSpansY[j])};
        if (ClearOfNames(c, span, names, true)) c.TextOut(barWidth / 2 - 5, span.at, span.text);
    }
    for (const auto& name : names) c.TextOut(5, name.at, name.text);
    c.font.escapement = 0;
}

void DrawZoomFrame(Canvas& c, int x0, int y0, int x1, int y1) {
    c.pen = {clBlack, 1, PenStyle::Dot};
    c.MoveTo(x0, y0);
    c.LineTo(x1, y0);
    c.LineTo(x1, y1);
    c.LineTo(x0, y1);
    c.LineTo(x0, y0);
}

int NodeAt(const GridModel& m, int x, int y) {
    for (int i = 0; i < m.NodeCount; ++i) {
        if (m.Nodes[i].State == -1) continue;
        if (std::abs(NodeScreenX(m, i) - x) <= 10 && std::abs(NodeScreenY(m, i) - y) <= 10) return i;
    }
    return -1;
}

std::vector<SegmentRef> SegmentsAt(const GridModel& m, const GridView& v, int x, int y) {
    std::vector<SegmentRef> hits;
    if (v.scale == 0) return hits;
    const float k = v.scale * 1000;
    const float u = (x - v.originX) / k, t = (v.originY - y) / k;
    const float d = 0.01f / v.scale;
    const GeoSegment diag[2] = {{u - d, t - d, u + d, t + d}, {u - d, t + d, u + d, t - d}};
    for (int s = 0; s < m.StreetCount; ++s) {
        for (int n = 0; n < m.SegmentCounts[s]; ++n) {
            const auto& seg = m.Segments[s][n];
            if (seg.Type == kSegHidden) continue;
            bool hit = false;
            for (const auto& g : diag) {
                if (hit) break;
                if (seg.Type == kSegArc) {
                    bool f1 = false, f2 = false;
                    GeoPoint p1{}, p2{};
                    CrossArcSegment(ArcOf(m, seg), g, f1, f2, p1, p2, kIntersectEnds);
                    hit = f1 || f2;
                } else {
                    const GeoPoint a = NodePos(m, seg.From), b = NodePos(m, seg.To);
                    GeoPoint p{};
                    hit = CrossSegments({a.x, a.y, b.x, b.y}, g, p);
                }
            }
            if (hit) hits.push_back({s, n});
        }
    }
    return hits;
}

std::string NodeInfoText(const GridModel& m, int node) {
    int first, second;
    StreetsThrough(m, node, node, -1, first, second);
    return "#" + std::to_string(node) + "(" + NameOr(m, second, " ") + ":" + NameOr(m, first, " ") + ")";
}

std::string SegmentInfoText(const GridModel& m, int street, int seg) {
    const auto& s = m.Segments[street][seg];
    int first, second;
    StreetsThrough(m, s.From, s.To, street, first, second);
    float len;
    if (s.Type == kSegArc)
        len = GridArcLength(NodePos(m, s.ArcStart), {s.CentreX, s.CentreY}, NodePos(m, s.ArcEnd), s.Radius);
    else
        len =
            std::hypot(NodePos(m, s.To).x - NodePos(m, s.From).x, NodePos(m, s.To).y - NodePos(m, s.From).y);
    return "(" + NameOr(m, street, "  ") + ":" + NameOr(m, first, " ") + "-" + NameOr(m, second, " ") + ")" +
           "*" + FloatToStr3(len) + "m";
}

std::string StreetInfoText(const GridModel& m, int street, int seg) {
    return "(" + m.StreetNames[street] + ")" + "  [#" + std::to_string(street + 1) + "," +
           std::to_string(seg + 1) + "]";
}

std::string NamingInfoText(const std::string& name) { return "Base St. = [ " + name + " ]"; }

InfoPanelPlace PlaceInfoPanel(GridMode mode, int x, int y, int paintLeft, int paintTop, int boxWidth,
                              int boxHeight, int textWidth) {
    InfoPanelPlace p;
    p.width = std::max(108, textWidth + kInfoPanelPadding);
    // The sub-panel of each mode that has one, and how much taller than the bare panel it is.
    struct SubPanel {
        GridMode mode;
        InfoSubPanel panel;
        int extra;
    };
    static constexpr SubPanel kSubPanels[] = {
        {GridMode::PointMove, InfoSubPanel::PointMove, 35},
        {GridMode::PointOffLine, InfoSubPanel::OffLine, 35},
        {GridMode::PointOnLine, InfoSubPanel::OnLine, 16},
        {GridMode::Arc, InfoSubPanel::Rise, 16},
        {GridMode::Street, InfoSubPanel::Chain, 32},
        {GridMode::StreetName, InfoSubPanel::StreetName, 16},
        {GridMode::AnglePoint, InfoSubPanel::AnglePoint, 40},
    };
    int extra = -1;
    for (const auto& sub : kSubPanels)
        if (sub.mode == mode) {
            p.panel = sub.panel;
            extra = sub.extra;
        }
    p.height = extra < 0 ? 14 : extra + 16;
    p.left = (x + 18 + p.width + paintLeft > boxWidth - 4 ? x - p.width - 18 : x + 18) + paintLeft;
    p.top = (y + 18 + p.height + paintTop > boxHeight - 4 ? y - p.height - 18 : y + 18) + paintTop;
    return p;
}

ZoomResult ZoomGrid(const ZoomInput& in) {
    const int w = std::abs(in.x1 - in.x0), h = std::abs(in.y1 - in.y0);
    double factor;
    int e, f, shiftX = 0, shiftY = 0;
    if (w <= 20 || h <= 20) {
        factor = in.leftButton ? 1.2 : 0.8;
        e = in.mouseX;
        f = in.mouseY;
    } else {
        factor = std::min(double(in.boxWidth) / w, double(in.boxHeight) / h);
        e = (in.x0 + in.x1) / 2;
        f = (in.y0 + in.y1) / 2;
        shiftX = e - in.boxWidth / 2;
        shiftY = f - in.boxHeight / 2;
    }
    const int o = e + in.paintLeft, t = f + in.paintTop;
    const int newW = PixelRound(factor * in.paintWidth), newH = PixelRound(factor * in.paintHeight);
    ZoomResult r;
    if (newW >= 10 * in.boxWidth || newH >= 10 * in.boxHeight) return r;
    if (newW < in.boxWidth || newH < in.boxHeight) {
        r.kind = ZoomResult::Kind::Fit;
        return r;
    }
    r.kind = ZoomResult::Kind::Resize;
    r.width = newW;
    r.height = newH;
    r.scrollX = PixelRound(factor * e - o + shiftX);
    r.scrollY = PixelRound(factor * f - t + shiftY);
    return r;
}

ScrollStep AutoScrollStep(int cursorX, int cursorY, int left, int top, int right, int bottom) {
    ScrollStep s;
    if (cursorX < left) s.dx -= 20;
    if (cursorY < top) s.dy -= 20;
    if (cursorX > right) s.dx += 20;
    if (cursorY > bottom) s.dy += 20;
    return s;
}

}  // namespace tesk
