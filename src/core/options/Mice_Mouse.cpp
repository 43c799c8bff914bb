#include "core/options/Mice_Mouse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

namespace {

// A point a·unit + b from the reference point, on each axis.
struct Pt {
    double ax;
    int bx;
    double ay;
    int by;
};

struct Stroke {
    bool blue;  // the part that runs on into the next member stays blue
    std::vector<Pt> pts;
};

struct Mark {
    const char* text;
    Pt anchor;
    std::vector<Stroke> strokes;
    std::vector<Pt> dots;
};

// Where a picture's points land: the unit and the reference point.
struct Frame {
    int unit, x0, y0;
    CanvasPoint At(const Pt& p) const {
        return {x0 + PixelRound(p.ax * unit) + p.bx, y0 + PixelRound(p.ay * unit) + p.by};
    }
};

std::vector<Pt> Column(double ax, int bx, int from, int to, int by) {
    std::vector<Pt> pts;
    for (int k = from; k <= to; ++k) pts.push_back({ax, bx, -static_cast<double>(k), by});
    return pts;
}

const std::vector<Mark>& StairMarks() {
    static const std::vector<Mark> marks{
        {"①",
         {-3.5, 7, -0.5, 7},
         {{false, {{-4, -6, -1, -12}, {-2, 0, 0, -6}}}, {true, {{-2, 0, 0, -6}, {0, -6, 0, -6}}}},
         {}},
        {"②",
         {-3, 7, -2.8, 7},
         {{false, {{-4, -6, -3, 6}, {-4, -6, -2, 6}, {-2, -6, -2, 6}, {-2, -6, -1, 6}}},
          {true, {{-2, -6, -1, 6}, {0, -6, -1, 6}}}},
         {}},
        {"③", {-1.8, 7, -2, 7}, {}, {{-4, -9, -3, 9}, {-2, -9, -2, 9}}},
        {"④", {-1.8, 7, -0.7, 7}, {}, {{-4, -3, -2, 3}, {-2, -3, -1, 3}}},
        {"⑤",
         {-3.8, 7, -2.8, 7},
         {{false, {{-4, -12, -3, 12}, {-2, -12, -2, 12}}}, {true, {{-2, -12, -2, 12}, {-1, -12, -1.5, 12}}}},
         {}},
        {"⑦",
         {-11, 7, -2.8, 7},
         {{true, {{-13, 6, -4, -6}, {-13, 6, -3, -6}, {-12, 0, -3, -6}}},
          {false, {{-12, 0, -3, -6}, {-8, 0, -3, -6}}},
          {true, {{-8, 0, -3, -6}, {-7, 0, -3, -6}}}},
         {}},
        {"⑨", {-9, 7, -2.8, 7}, {}, {{-12, 0, -3, -9}, {-10, 0, -3, -9}, {-8, 0, -3, -9}}},
        {"⑥",
         {-11, 7, -4.5, 7},
         {{true, {{-12, -6, -5, 6}, {-12, -6, -4, 6}, {-12, 0, -4, 6}}},
          {false, {{-12, 0, -4, 6}, {-8, 0, -4, 6}}},
          {true, {{-8, 0, -4, 6}, {-7, 0, -4, 6}}}},
         {}},
        {"⑧", {-9, 7, -4.5, 7}, {}, {{-12, 0, -4, 9}, {-10, 0, -4, 9}, {-8, 0, -4, 9}}},
        {"A", {-6, 7, -2.7, 7}, {{false, {{-6, 0, -3, 0}, {-6.5, 0, -2.25, 0}}}}, {}},
        {"B", {-4.8, 7, -3.8, 7}, {{false, {{-6, 0, -3, -4}, {-4, 0, -3, -4}}}}, {}},
        {"C", {-5.5, 7, -3.8, 7}, {{false, {{-6, 4, -3, 0}, {-6, 4, -4, 0}}}}, {}},
        {"D", {-9, 7, -3.7, 7}, {{false, {{-9.5, 0, -3, 0}, {-9.5, 0, -4, 0}}}}, {}},
    };
    return marks;
}

const std::vector<Mark>& RailMarks() {
    static const std::vector<Mark> marks{
        {"①",
         {-2.5, 7, -2, 7},
         {{true, {{-1, 4, 1, 0}, {-1, 4, 0, 0}}},
          {false, {{-1, 4, 0, 0}, {-1, 4, -6, 0}}},
          {true, {{-1, 4, -6, 0}, {-1, 4, -7, 0}}}},
         {}},
        {"③", {-2.5, 7, -4, 7}, {}, Column(-1, 7, 0, 5, 0)},
        {"②",
         {0.8, 7, -2, 7},
         {{true, {{0, -4, 1, 0}, {0, -4, 0, 0}}},
          {false, {{0, -4, 0, 0}, {0, -4, -6, 0}}},
          {true, {{0, -4, -6, 0}, {0, -4, -7, 0}}}},
         {}},
        {"④", {0.8, 7, -4, 7}, {}, Column(0, -7, 0, 5, 0)},
        {"⑤", {0.8, 7, -6, 7}, {}, {{-1, 7, -6, 7}, {0, -7, -6, 7}}},
        {"A", {-1.5, 7, 0, 7}, {{false, {{-1, 0, 0.5, 0}, {0, 0, 0.5, 0}}}}, {}},
        {"B", {1, 7, -0.3, 7}, {{false, {{0.3, 0, -6, 0}, {0.3, 0, 0, 0}}}}, {}},
    };
    return marks;
}

const std::vector<Mark>& ParapetMarks() {
    static const std::vector<Mark> marks = [] {
        std::vector<Pt> outer = Column(-3, 10, 0, 4, 0);
        outer.push_back({-1.5, 10, -5.8, 10});
        outer.push_back({0, -6, -5.5, 10});
        return std::vector<Mark>{
            {"①",
             {-3.5, 0, -2, 7},
             {{false, {{0, -6, -5.5, 6}, {-1.5, -6, -6, 10}, {-3, 6, -6, 10}, {-3, 6, 0, 0}}},
              {true, {{-3, 6, 0, 0}, {-3, 6, 1, 0}}}},
             {}},
            {"②",
             {-1.5, 14, -2, 7},
             {{false, {{-1.5, -6, -6, 12}, {-1.5, -6, 0, 0}}}, {true, {{-1.5, -6, 0, 0}, {-1.5, -6, 1, 0}}}},
             {}},
            {"③", {-1, 14, -2, 7}, {}, {}},
            {"④", {-3.5, 0, -3, 0}, {}, outer},
            {"⑤", {-1.5, 14, -3, 0}, {}, Column(-1.5, -10, 0, 4, 0)},
            {"⑥", {-3.5, 0, -5, 0}, {}, {{-3, 10, -6, 12}, {-1.5, -10, -6, 12}}},
            {"A", {-2.15, 0, 0.3, 0}, {{false, {{-3, 0, 0.4, 0}, {-1.5, 0, 0.4, 0}}}}, {}},
            {"B", {-4.5, 0, -3, 0}, {{false, {{-4.5, 12, 0, 0}, {-4.5, 12, -6, 0}}}}, {}},
            {"C", {-0.75, 0, -6, -20}, {{false, {{-1.5, 0, -6, -6}, {0, 0, -6, -6}}}}, {}},
            {"D", {1, 0, -5.8, 0}, {{false, {{0.5, 0, -5.5, 0}, {0.5, 0, -6, 0}}}}, {}},
            {"E", {1, 0, -4.5, 0}, {{false, {{0.5, 0, -5.5, -2}, {0.5, 0, -4.5, 0}}}}, {}},
        };
    }();
    return marks;
}

bool IsStairs(const OptCalState& s) { return s.CurMemberType == kStairType; }
bool HasPicture(const OptCalState& s) { return IsStairs(s) || s.SectionPage != 2; }

Frame StairFrame(int w1, int h1) {
    const int u = PixelRound((w1 - 20) / 13.0);
    return {u, w1 - 10, h1 / 2 + 3 * u};
}
Frame RailFrame(int w2, int h2) {
    const int v = PixelRound(w2 / 7.0);
    return {v, w2 - 3 * v, h2 / 2 + 3 * v};
}
Frame ParapetFrame(int w1, int h1) {
    const int u = PixelRound((h1 - 80) / 6.0);
    return {u, w1 / 2 + 2 * u, h1 / 2 + 3 * u};
}

void Line(Canvas& c, Color color, PenStyle style, CanvasPoint a, CanvasPoint b) {
    c.pen.color = color;
    c.pen.style = style;
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
}

void Outline(Canvas& c, const Frame& f, const std::vector<Pt>& pts) {
    std::vector<CanvasPoint> points;
    for (const Pt& p : pts) points.push_back(f.At(p));
    c.pen.color = clGreen;
    c.pen.style = PenStyle::Solid;
    c.Polyline(points);
}

// The marks `marks`, numbered from `first`, on `c`; their anchors recorded.
void DrawMarks(OptCalState& s, Canvas& c, const Frame& f, const std::vector<Mark>& marks, int first,
               bool parapet) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        const int number = first + static_cast<int>(i);
        // The inner vertical bar of the parapet carries mark ③ as well.
        const bool red = s.HighlightLabel == number + 1 || (parapet && number == 1 && s.HighlightLabel == 3);
        const Color color = red ? clRed : clBlack;
        const CanvasPoint anchor = f.At(m.anchor);
        s.LabelAnchors[static_cast<std::size_t>(number)] = anchor;
        c.brush.style = BrushStyle::Clear;
        c.font.color = s.HighlightLabel == number + 1 ? clRed : clBlack;
        c.TextOut(anchor.x - 7, anchor.y - 7, m.text);
        for (const Stroke& st : m.strokes) {
            std::vector<CanvasPoint> points;
            for (const Pt& p : st.pts) points.push_back(f.At(p));
            c.pen.color = st.blue ? clBlue : color;
            c.pen.style = PenStyle::Solid;
            c.Polyline(points);
        }
        c.pen.color = color;
        c.brush.color = color;
        c.brush.style = BrushStyle::Solid;
        for (const Pt& d : m.dots) {
            const CanvasPoint p = f.At(d);
            c.Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
        }
    }
    c.font.color = clBlack;
    c.brush.style = BrushStyle::Clear;
}

bool Hover(OptCalState& s, int x, int y, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < s.LabelAnchors.size(); ++i) {
        const CanvasPoint a = s.LabelAnchors[i];
        if (PixelRound(std::hypot(x - a.x, y - a.y)) < 10) {
            s.HoverLabel = static_cast<int32_t>(i);
            break;
        }
    }
    const bool changed = s.HoverLabel >= 0 && s.HoverLabel != s.LastHoverLabel;
    if (changed) s.HighlightLabel = s.HoverLabel + 1;
    s.LastHoverLabel = s.HoverLabel;
    return changed;
}

}  // namespace

void PaintSectionPictures(OptCalState& s, Canvas& c, int w1, int h1, Canvas* rail, int w2, int h2) {
    if (!HasPicture(s)) return;
    if (IsStairs(s)) {
        const Frame f = StairFrame(w1, h1);
        const int u = f.unit;
        for (const int gx : {f.x0 - 2 * u, f.x0 - 8 * u})
            Line(c, clBlue, PenStyle::Dot, {gx, 10}, {gx, h1 - 10});
        Line(c, clSilver, PenStyle::Solid, f.At({0, 0, 0, 0}), f.At({-2, 0, 0, 0}));
        Outline(c, f,
                {{-2, 0, 0, 0},
                 {-8, 0, -3, 0},
                 {-12, 0, -3, 0},
                 {-12, 0, -4, 0},
                 {-8, 0, -4, 0},
                 {-6, 0, -4, 0},
                 {-6, 0, -3, 0},
                 {-4, 0, -3, 0},
                 {-4, 0, -2, 0},
                 {-2, 0, -2, 0},
                 {-2, 0, -1, 0},
                 {-2, 0, 0, 0}});
        Line(c, clGreen, PenStyle::Solid, f.At({-2, 0, -1, 0}), f.At({0, 0, -1, 0}));
        const CanvasPoint a = f.At({-12, 0, -3, 0}), b = f.At({-13, 0, -3, 0}), d = f.At({-12, 0, -4, 0});
        Line(c, clGreen, PenStyle::Solid, a, b);
        Line(c, clGreen, PenStyle::Solid, b, {b.x, 10});
        Line(c, clGreen, PenStyle::Solid, d, {d.x, 10});
        if (rail) {
            const Frame r = RailFrame(w2, h2);
            Outline(*rail, r, {{0, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, -6, 0}, {0, 0, -6, 0}, {0, 0, 0, 0}});
        }
    } else {
        const Frame f = ParapetFrame(w1, h1);
        Line(c, clBlue, PenStyle::Dot, f.At({-6, 0, 0, 0}), f.At({2, 0, 0, 0}));
        Outline(c, f,
                {{-1.5, 0, 0, 0},
                 {-3, 0, 0, 0},
                 {-3, 0, -6, 0},
                 {-1.5, 0, -6, 0},
                 {0, 0, -5.5, 0},
                 {0, 0, -4.5, 0},
                 {-1.5, 0, -4.5, 0},
                 {-1.5, 0, 0, 0}});
    }
    c.pen.style = PenStyle::Solid;
    DrawSectionLabels(s, c, w1, h1, rail, w2, h2);
}

void DrawSectionLabels(OptCalState& s, Canvas& c, int w1, int h1, Canvas* rail, int w2, int h2) {
    if (!HasPicture(s)) return;
    if (IsStairs(s)) {
        s.LabelAnchors.assign(StairMarks().size() + RailMarks().size(), {});
        DrawMarks(s, c, StairFrame(w1, h1), StairMarks(), 0, false);
        if (rail)
            DrawMarks(s, *rail, RailFrame(w2, h2), RailMarks(), static_cast<int>(StairMarks().size()), false);
        return;
    }
    const Frame f = ParapetFrame(w1, h1);
    s.LabelAnchors.assign(ParapetMarks().size(), {});
    DrawMarks(s, c, f, ParapetMarks(), 0, true);
    constexpr std::string_view kNoLip = "アゴなしの場合、AとBのみ入力",
                               kLipOnly = "アゴのみの場合、C,D,Eを入力";
    const CanvasPoint t1 = f.At({0, 0, -0.3, 0}), t2 = f.At({0, 0, 0.15, 0});
    c.TextOut(t1.x, t1.y, kNoLip);
    // On a low picture the two notes would overlap: the second goes at least a line lower.
    c.TextOut(t2.x, std::max(t2.y, t1.y + c.TextHeight(kNoLip)), kLipOnly);
}

bool HoverSectionPicture(OptCalState& s, int x, int y) {
    const std::size_t marks = IsStairs(s) ? StairMarks().size() : ParapetMarks().size();
    return Hover(s, x, y, 0, marks);
}

bool HoverRailPicture(OptCalState& s, int x, int y) {
    if (!IsStairs(s)) return false;
    return Hover(s, x, y, StairMarks().size(), s.LabelAnchors.size());
}

}  // namespace tesk
