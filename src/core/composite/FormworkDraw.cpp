#include "core/composite/FormworkDraw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/FixSizes.h"

namespace tesk {
namespace {

constexpr int32_t kBeamKind = 2;
constexpr int32_t kWorkingGroup = 1000;  // groups from here on are the engine's own, never drawn
constexpr int32_t kTextNote = 2, kRoomTag = 55;
constexpr int32_t kVerticalNote = 1;
constexpr Color kNoteGround = 15326136;
constexpr Color kBeamGroupFill = 0xB9FFFF;
constexpr int32_t kNoGroup = 9999;

// A disc of radius 2 in the pen's colour; the brush stays as it is.
void StageDot(Canvas& canvas, const ComplexView& view, float x, float y) {
    const int px = view.PlanX(x), py = view.PlanY(y);
    canvas.Pie(px - 2, py - 2, px + 3, py + 3, px + 3, py, px + 3, py);
}

void PlanLine(Canvas& canvas, const ComplexView& view, float x1, float y1, float x2, float y2) {
    canvas.MoveTo(view.PlanX(x1), view.PlanY(y1));
    canvas.LineTo(view.PlanX(x2), view.PlanY(y2));
}

void FillTriangles(Canvas& canvas, const ComplexView& view, const std::vector<GeoPoint>& outline) {
    for (const WorkTriangle& t : OutlineTriangles(outline))
        canvas.Polygon({{view.PlanX(t.X[0]), view.PlanY(t.Y[0])},
                        {view.PlanX(t.X[1]), view.PlanY(t.Y[1])},
                        {view.PlanX(t.X[2]), view.PlanY(t.Y[2])}});
}

// Whites the piece between an arc of the region and its chord: drawn in white, it is flooded
// from halfway between the chord and the arc on the line through the centre across the chord.
void WhitenArcPiece(Canvas& canvas, const ComplexView& view, const RegionSegmentRecord& s) {
    canvas.pen = {clWhite, 1, PenStyle::Solid, PenMode::Copy};
    PlanLine(canvas, view, s.StartX, s.StartY, s.EndX, s.EndY);
    DrawPlanEdge(canvas, view, {s.StartX, s.StartY, s.EndX, s.EndY}, {s.ArcCentreX, s.ArcCentreY},
                 s.ArcRadius);
    const float dx = s.EndX - s.StartX, dy = s.EndY - s.StartY;
    const GeoSegment across =
        ExtendSegment(s.ArcCentreX, s.ArcCentreY, s.ArcCentreX - dy, s.ArcCentreY + dx, 100);
    GeoPoint onChord{};
    if (!CrossSegments({s.StartX, s.StartY, s.EndX, s.EndY}, across, onChord)) return;
    const GeoArc arc =
        SignedRadiusArc({s.StartX, s.StartY, s.EndX, s.EndY}, {s.ArcCentreX, s.ArcCentreY}, s.ArcRadius);
    bool found1 = false, found2 = false;
    GeoPoint p1{}, p2{};
    CrossArcSegment(arc, across, found1, found2, p1, p2);
    if (!found1 && !found2) return;
    const GeoPoint onArc = found2 ? p2 : p1;
    canvas.brush = {clWhite, BrushStyle::Solid};
    canvas.FloodFill(view.PlanX((onChord.x + onArc.x) / 2), view.PlanY((onChord.y + onArc.y) / 2), clWhite);
}

// The region's own outline without the points that lie on the way from the point before to
// the point after (the first point is compared from (9999, 9999)).
std::vector<GeoPoint> OutlineCorners(FormworkModel& model) {
    CollectRegionPoints(model, 0);
    const auto& points = model.RegionPointList;
    std::vector<GeoPoint> kept;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const GeoPoint before = k == 0 ? GeoPoint{9999, 9999} : GeoPoint{points[k - 1].X, points[k - 1].Y};
        const RegionPointRecord& after = points[k + 1 < points.size() ? k + 1 : 0];
        const float x = points[k].X, y = points[k].Y;
        GeoPoint hit{};
        if (!CrossSegments({before.x, before.y, after.X, after.Y}, {x, y, x, y}, hit, kIntersectVerticalPair))
            kept.push_back({x, y});
    }
    return kept;
}

void FillBeamGroups(Canvas& canvas, const ComplexView& view, const FormworkModel& model,
                    const FormworkRegionRecord& region) {
    canvas.pen = {kBeamGroupFill, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {kBeamGroupFill, BrushStyle::Solid};
    int32_t last = kNoGroup;
    for (int32_t k = region.FirstPiece; k < region.EndPiece; ++k) {
        const int32_t group = model.RegionSegmentList[static_cast<std::size_t>(k)].Group;
        if (group < 1 || group >= kWorkingGroup - 1 || group == last) continue;
        last = group;
        std::vector<GeoPoint> outline;
        for (int32_t j = k; j < region.EndPiece; ++j) {
            const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(j)];
            if (s.Group == group) outline.push_back({s.StartX, s.StartY});
        }
        FillTriangles(canvas, view, outline);
    }
}

int PointDots(Canvas& canvas, const ComplexView& view, const std::vector<RegionPointRecord>& points,
              bool flaggedToo) {
    int dots = 0;
    for (const RegionPointRecord& p : points) {
        if (p.Flag != 0 && !flaggedToo) continue;
        StageDot(canvas, view, p.X, p.Y);
        ++dots;
    }
    return dots;
}

// The first piece of the current region in a working group other than `other`.
std::optional<int32_t> WorkingGroupAfter(const FormworkModel& model, const FormworkRegionRecord& region,
                                         std::optional<int32_t> other) {
    for (int32_t k = region.FirstPiece; k < region.EndPiece; ++k) {
        const int32_t group = model.RegionSegmentList[static_cast<std::size_t>(k)].Group;
        if (group >= kWorkingGroup && group != other) return group;
    }
    return std::nullopt;
}

void FillWorkingGroup(Canvas& canvas, const ComplexView& view, FormworkModel& model, int32_t group) {
    CollectRegionPoints(model, group);
    std::vector<GeoPoint> outline;
    for (const RegionPointRecord& p : model.RegionPointList) outline.push_back({p.X, p.Y});
    FillTriangles(canvas, view, outline);
}

void BeamOutline(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                 const ComplexObjectRecord& beam) {
    if (beam.FirstVertex < 0 || beam.EndVertex <= beam.FirstVertex ||
        static_cast<std::size_t>(beam.EndVertex) > floor.Vertices.size())
        return;
    const auto first = static_cast<std::size_t>(beam.FirstVertex);
    const auto end = static_cast<std::size_t>(beam.EndVertex);
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
    StageDot(canvas, view, floor.Vertices[first].X, floor.Vertices[first].Y);
    for (std::size_t k = first; k < end; ++k) {
        const ComplexVertexRecord& a = floor.Vertices[k];
        const ComplexVertexRecord& b = floor.Vertices[k + 1 < end ? k + 1 : first];
        if (std::fabs(a.ArcRadius) < 0.001f) {
            canvas.pen.color = clYellow;
            PlanLine(canvas, view, a.X, a.Y, b.X, b.Y);
            canvas.pen.color = clRed;
            StageDot(canvas, view, b.X, b.Y);
        } else {
            canvas.pen.color = clRed;
            DrawPlanEdge(canvas, view, {a.X, a.Y, b.X, b.Y}, {a.ArcCentreX, a.ArcCentreY}, a.ArcRadius);
        }
    }
}

// [first, end) when it lies in a list of `size` entries.
bool InList(int32_t first, int32_t end, std::size_t size) {
    return first >= 0 && end >= first && static_cast<std::size_t>(end) <= size;
}

int Bytes(const std::string& text) { return static_cast<int>(SjisLength(text)); }

// A room tag's lower and upper parts: split at its first "-" (dropped), else before the first of
// the digits 0 to 9 tried in that order; with neither the upper part is a blank.
std::pair<std::string, std::string> SplitRoomTag(const std::string& text) {
    if (const auto dash = text.find('-'); dash != std::string::npos)
        return {text.substr(0, dash), text.substr(dash + 1)};
    for (char digit = '0'; digit <= '9'; ++digit)
        if (const auto at = text.find(digit); at != std::string::npos)
            return {text.substr(0, at), text.substr(at)};
    return {text, " "};
}

void RoomTag(Canvas& canvas, int x, int y, const std::string& text) {
    const auto [lower, upper] = SplitRoomTag(text);
    canvas.font = CanvasFont{};
    canvas.font.name = "ＭＳ Ｐゴシック";
    canvas.font.size = 8;
    canvas.font.color = clBlue;
    canvas.brush = {kNoteGround, BrushStyle::Clear};
    canvas.TextOut(x - PixelRound(Bytes(lower) * 6.0 / 2), y + 5, lower);
    canvas.TextOut(x - PixelRound(Bytes(upper) * 6.0 / 2), y - 5, upper);
    canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
    canvas.Pie(x - 12, y - 8, x + 13, y + 17, x + 13, y + 4, x + 13, y + 4);
    canvas.MoveTo(x - 12, y + 4);
    canvas.LineTo(x + 12, y + 4);
}

}  // namespace

void DrawFormworkRegion(Canvas& canvas, const ComplexView& view, FormworkModel& model, int32_t index,
                        int32_t chosenItem) {
    if (index < 0 || index >= static_cast<int32_t>(model.FormworkRegionList.size())) return;
    model.FormworkRegionItem = index;
    const FormworkRegionRecord* current = CurrentRegion(model);
    if (!current) return;
    const FormworkRegionRecord region = *current;
    const auto pieces = [&] {
        return std::span(model.RegionSegmentList)
            .subspan(static_cast<std::size_t>(region.FirstPiece),
                     static_cast<std::size_t>(region.EndPiece - region.FirstPiece));
    };
    if (region.Interior != 0 && chosenItem == index) {
        for (const RegionSegmentRecord& s : pieces())
            if (s.Group < kWorkingGroup && std::fabs(s.ArcRadius) > 0.001f) WhitenArcPiece(canvas, view, s);
        canvas.pen = {clWhite, 1, PenStyle::Solid, PenMode::Copy};
        canvas.brush = {clWhite, BrushStyle::Solid};
        FillTriangles(canvas, view, OutlineCorners(model));
        FillBeamGroups(canvas, view, model, region);
    }
    for (RegionSegmentRecord& s : pieces()) s.Mark = 0;
    canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush.style = BrushStyle::Solid;
    for (const RegionSegmentRecord& s : pieces())
        if (s.Group < kWorkingGroup)
            DrawPlanEdge(canvas, view, {s.StartX, s.StartY, s.EndX, s.EndY}, {s.ArcCentreX, s.ArcCentreY},
                         s.ArcRadius);
}

std::optional<PlanBand> SetRegionFrame(const ComplexView& view, FormworkModel& model, bool withDimensions) {
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region) return std::nullopt;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    const auto widen = [&](float x1, float x2, float y1, float y2) {
        minX = any ? std::min(minX, x1) : x1;
        maxX = any ? std::max(maxX, x2) : x2;
        maxY = any ? std::max(maxY, y1) : y1;
        minY = any ? std::min(minY, y2) : y2;
        any = true;
    };
    for (int32_t k = region->FirstPiece; k < region->EndPiece; ++k) {
        const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
        if (s.Group == 0) widen(s.StartX, s.EndX, s.StartY, s.EndY);
    }
    if (!any) return std::nullopt;
    if (withDimensions &&
        InList(region->FirstDimension, region->EndDimension, model.DimensionLineList.size()))
        for (int32_t k = region->FirstDimension; k < region->EndDimension; ++k)
            for (const GeoPoint& p : {model.DimensionLineList[static_cast<std::size_t>(k)].Points[1],
                                      model.DimensionLineList[static_cast<std::size_t>(k)].Points[3]})
                widen(p.x, p.x, p.y, p.y);
    const float margin = std::max(maxX - minX, maxY - minY) / 7;
    PlanBand band;
    band.MouseDownX = view.PlanX(minX - margin);
    band.MouseDownY = view.PlanY(maxY + margin);
    band.BandEndX = view.PlanX(maxX + margin);
    band.BandEndY = view.PlanY(minY - margin);
    return band;
}

void DrawFrameLines(Canvas& canvas, const ComplexView& view, std::span<const FrameLineRecord> lines) {
    canvas.pen = {clGreen, 1, PenStyle::Solid, PenMode::Copy};
    for (const FrameLineRecord& f : lines) {
        if (f.Kind == kFrameStraight)
            PlanLine(canvas, view, f.X1, f.Y1, f.X2, f.Y2);
        else if (f.Kind == kFrameArc)
            DrawPlanEdge(canvas, view, {f.X1, f.Y1, f.X2, f.Y2}, {f.CentreX, f.CentreY}, f.Radius);
    }
}

void DrawRegionDimensions(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool shown) {
    const FormworkRegionRecord* region = shown ? CurrentRegion(model) : nullptr;
    if (!region) return;
    canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {kNoteGround, BrushStyle::Clear};
    if (InList(region->FirstDimension, region->EndDimension, model.DimensionLineList.size()))
        for (int32_t k = region->FirstDimension; k < region->EndDimension; ++k) {
            const DimensionLineRecord& d = model.DimensionLineList[static_cast<std::size_t>(k)];
            const auto& [a, b, c, e] = d.Points;
            PlanLine(canvas, view, a.x, a.y, b.x, b.y);
            PlanLine(canvas, view, c.x, c.y, e.x, e.y);
            PlanLine(canvas, view, b.x, b.y, e.x, e.y);
            const bool turned = d.Side == 1 || d.Side == 3;
            PlanSmallFont(canvas, turned ? 900 : 0);
            const std::string text = FloatToStr0(d.Length * 1000);
            const int n = Bytes(text);
            const int bx = view.PlanX(b.x), by = view.PlanY(b.y);
            const int mx = bx + (view.PlanX(e.x) - bx) / 2, my = by + (view.PlanY(e.y) - by) / 2;
            switch (d.Side) {
                case 0:
                    canvas.TextOut(mx - 3 * n, my + 1, text);
                    break;
                case 1:
                    canvas.TextOut(mx + 1, my + 3 * n, text);
                    break;
                case 2:
                    canvas.TextOut(mx - 3 * n, my - 10, text);
                    break;
                case 3:
                    canvas.TextOut(mx - 12, my + 3 * n, text);
                    break;
                default:
                    break;
            }
        }
    if (!InList(region->FirstLabel, region->EndLabel, model.BeamLabelList.size())) return;
    for (int32_t k = region->FirstLabel; k < region->EndLabel; ++k) {
        const BeamLabelRecord& note = model.BeamLabelList[static_cast<std::size_t>(k)];
        const int x = view.PlanX(note.X), y = view.PlanY(note.Y);
        const int n = Bytes(note.Name);
        if (note.Kind == kTextNote) {
            const bool vertical = note.Direction == kVerticalNote;
            PlanSmallFont(canvas, vertical ? 900 : 0);
            if (vertical)
                canvas.TextOut(x - 5, y + 3 * n, note.Name);
            else
                canvas.TextOut(x - 3 * n, y - 5, note.Name);
        } else if (note.Kind == kRoomTag) {
            RoomTag(canvas, x, y, note.Name);
        }
    }
}

void DrawRegionMarker(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool elevationShown) {
    if (!elevationShown) return;
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region || region->FirstPiece >= region->EndPiece) return;
    const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(region->FirstPiece)];
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = clRed;
    canvas.TextOut(view.PlanX(s.StartX) - 5, view.PlanY(s.StartY) - 10, "▼");
}

std::optional<std::string> ShowEngineStage(Canvas& canvas, const ComplexView& view, FormworkModel& model,
                                           const ComplexFloorData& floor, std::string_view stageText) {
    const std::optional<int32_t> stage = CheckedInt(stageText, std::nullopt);
    if (!stage) return std::nullopt;
    int c1 = 0, c2 = 0;
    const FormworkRegionRecord* region = CurrentRegion(model);
    canvas.pen = {*stage == 0 || *stage == 4 ? clYellow : clRed, 1, PenStyle::Solid, PenMode::Copy};
    switch (*stage) {
        case 0:
            c1 = PointDots(canvas, view, model.RegionPointList, false);
            break;
        case 1:
            c2 = PointDots(canvas, view, model.BeamPointList, false);
            break;
        case 2:
            PointDots(canvas, view, model.ClippedPointList, true);
            break;
        case 3:
            for (int32_t k = region ? region->FirstPiece : 0; region && k < region->EndPiece; ++k) {
                const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
                if (s.Group <= 0 || s.Code != 0) continue;
                PlanLine(canvas, view, s.StartX, s.StartY, s.EndX, s.EndY);
                ++c1;
            }
            break;
        case 4: {
            // The rounds alternate between the first two working groups, so each is filled once.
            if (!region) break;
            canvas.brush = {clYellow, BrushStyle::Solid};
            const FormworkRegionRecord range = *region;
            const std::optional<int32_t> first = WorkingGroupAfter(model, range, std::nullopt);
            if (!first) break;
            FillWorkingGroup(canvas, view, model, *first);
            if (const std::optional<int32_t> second = WorkingGroupAfter(model, range, first))
                FillWorkingGroup(canvas, view, model, *second);
            break;
        }
        case 5:
            for (const RegionSegmentRecord& s : model.TraceSegmentList) {
                PlanLine(canvas, view, s.StartX, s.StartY, s.EndX, s.EndY);
                StageDot(canvas, view, s.StartX, s.StartY);
                StageDot(canvas, view, s.EndX, s.EndY);
                c1 += 2;
            }
            break;
        case 6:
            if (region && region->FirstPiece <= 0 && region->EndPiece > 0 &&
                model.RegionSegmentList[0].Group == 0) {
                const RegionSegmentRecord& s = model.RegionSegmentList[0];
                DrawPlanEdge(canvas, view, {s.StartX, s.StartY, s.EndX, s.EndY}, {s.ArcCentreX, s.ArcCentreY},
                             s.ArcRadius);
                ++c1;
            }
            break;
        case 7:
            for (const ComplexObjectRecord& o : floor.Objects)
                if (o.Kind == kBeamKind) BeamOutline(canvas, view, floor, o);
            break;
        default:
            break;
    }
    return std::to_string(c1) + "   " + std::to_string(c2) + "   " +
           std::to_string(model.ClippedPointList.size());
}

namespace {

constexpr int32_t kColumnFace = 1, kWallFace = 5;
constexpr int32_t kArcSidedWall = 2;

void ElevationLine(Canvas& canvas, const ComplexView& view, float level, int width, const char* text,
                   int textX) {
    const int y = view.SectionY(level);
    canvas.MoveTo(0, y);
    canvas.LineTo(width, y);
    canvas.TextOut(textX, y - canvas.font.size / 2, text);
}

// Where the wall's plan outline begins and ends along its line, measured from the line's start.
std::optional<std::pair<float, float>> WallReach(const FormworkFloor& floor, int32_t wall) {
    const auto line = LocateLineStart(floor, wall);
    if (!line || wall < 0 || static_cast<std::size_t>(wall) >= floor.Objects.size()) return std::nullopt;
    const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(wall)];
    if (o.State == kArcSidedWall || o.FirstVertex < 0 || o.EndVertex < o.FirstVertex ||
        static_cast<std::size_t>(o.EndVertex) > floor.Vertices.size())
        return std::nullopt;
    constexpr float kReach = 10;
    const GeoSegment extended = ExtendSegment(line->x1, line->y1, line->x2, line->y2, kReach);
    const auto outline = std::span(floor.Vertices)
                             .subspan(static_cast<std::size_t>(o.FirstVertex),
                                      static_cast<std::size_t>(o.EndVertex - o.FirstVertex));
    std::vector<GeoPoint> crossings;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const ComplexVertexRecord& a = outline[k];
        const ComplexVertexRecord& b = outline[k + 1 < outline.size() ? k + 1 : 0];
        GeoPoint at{};
        if (CrossSegments(extended, {a.X, a.Y, b.X, b.Y}, at)) crossings.push_back(at);
    }
    if (crossings.size() < 2 && outline.size() == 4) {
        // The line misses the wall's ends: the middles of its two ends instead.
        crossings = {{(outline[0].X + outline[3].X) / 2, (outline[0].Y + outline[3].Y) / 2},
                     {(outline[1].X + outline[2].X) / 2, (outline[1].Y + outline[2].Y) / 2}};
    }
    if (crossings.size() < 2) return std::nullopt;
    float nearest = 9999, farthest = -9999;
    for (const GeoPoint& p : crossings) {
        const float d = std::hypot(p.x - extended.x1, p.y - extended.y1);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    return std::pair{nearest - kReach, farthest - kReach};
}

// The openings standing on the wall of a face, at their places along the face.
void DrawFaceOpenings(Canvas& canvas, const ComplexView& view, const FormworkSectionSource& source,
                      const OutlineRecord& face) {
    const int32_t wall = face.Place.PointOrLine;
    std::optional<std::pair<float, float>> reach;
    bool measured = false;
    for (const FixRecord& fix : source.Openings) {
        if (fix.WallObject != wall) continue;
        const int32_t size = FindFixSizeIndex(source.Sizes, OpeningTypeName(fix));
        if (size < 0 || source.Sizes[static_cast<std::size_t>(size)].Placeholder) continue;
        if (!measured) {
            reach = WallReach(source.Floor, wall);
            measured = true;
        }
        if (!reach) return;
        const float along = face.First == 0 ? fix.CompositeA - reach->first : reach->second - fix.CompositeA;
        DrawFixtureAtPlace(canvas, view, source.Sizes, size, {along + face.X[0], fix.CompositeB},
                           source.PaintHeight);
    }
}

}  // namespace

void DrawFormworkSection(Canvas& canvas, const ComplexView& view, const FormworkSectionSource& source) {
    const auto blueFont = [&] {
        canvas.font.color = clBlue;
        canvas.font.size = 8;
    };
    canvas.pen = {clBlue, 1, PenStyle::Dot, PenMode::Copy};
    canvas.brush = {kNoteGround, BrushStyle::Solid};
    blueFont();
    const float h = source.FloorHeight;
    ElevationLine(canvas, view, 0, source.Width, " S.L. ", 0);
    ElevationLine(canvas, view, -h, source.Width, " S.L. ", 0);
    const int dimensionY = source.DimensionPanelHeight - 10;
    std::optional<int> previous;
    for (std::size_t k = 0; k < source.Faces.size(); ++k) {
        const OutlineRecord& face = source.Faces[k];
        if (face.Kind != kColumnFace && face.Kind != kWallFace) continue;
        const auto boundary = [&](float x) {
            canvas.MoveTo(view.SectionX(x), 0);
            canvas.LineTo(view.SectionX(x), source.PaintHeight - 10);
            return view.SectionX(x);
        };
        int x = boundary(face.X[0]);
        if (k + 1 == source.Faces.size()) x = boundary(face.X[3]);
        if (previous) {
            canvas.MoveTo(*previous, dimensionY);
            canvas.LineTo(x, dimensionY);
        }
        previous = x;
    }
    canvas.font.color = clRed;
    canvas.TextOut(view.SectionOriginX - 4, view.SectionOriginY - 8, "▼");
    blueFont();
    canvas.pen.style = PenStyle::Solid;
    const auto level = [](const std::string& text) { return ParseReal(text); };
    for (const OutlineRecord& face : source.Faces) {
        const auto n = static_cast<std::size_t>(std::clamp(face.VertexCount, 0, kOutlineVertices));
        std::vector<GeoPoint> outline;
        for (std::size_t i = 0; i < n; ++i) outline.push_back({face.X[i], face.Y[i]});
        const auto colour = static_cast<Color>(face.Place.Colour) & 0xFFFFFF;
        canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
        canvas.brush = {colour, BrushStyle::Solid};
        for (const WorkTriangle& t : OutlineTriangles(outline))
            canvas.Polygon({{view.SectionX(t.X[0]), view.SectionY(t.Y[0])},
                            {view.SectionX(t.X[1]), view.SectionY(t.Y[1])},
                            {view.SectionX(t.X[2]), view.SectionY(t.Y[2])}});
        if (n > 0) {
            std::vector<CanvasPoint> closed;
            for (const GeoPoint& p : outline) closed.push_back({view.SectionX(p.x), view.SectionY(p.y)});
            closed.push_back(closed.front());
            canvas.pen.color = clBlack;
            canvas.Polyline(closed);
        }
        if (face.Kind == kWallFace) DrawFaceOpenings(canvas, view, source, face);
        canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
        canvas.brush = {kNoteGround, BrushStyle::Solid};
        blueFont();
        const int textX = source.TextPanelWidth - 20;
        if (const auto ceiling = level(source.CeilingText))
            ElevationLine(canvas, view, static_cast<float>(*ceiling) - h, source.Width, "C.H.", textX);
        if (const auto finish = level(source.FinishText))
            ElevationLine(canvas, view, static_cast<float>(*finish) - h, source.Width, "F.L.", textX);
    }
}

}  // namespace tesk
