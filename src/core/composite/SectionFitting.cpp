// The passes that join the section parts once every floor is made: raised footing tops under
// the column above, parts standing on the part below, crossing walls between crossing beams,
// and walls along the line trimmed by beams and by the parts at their ends.

#include <algorithm>
#include <cmath>

#include "core/composite/SectionBuild.h"

namespace tesk {

using namespace section;

namespace {

constexpr int32_t kNoPart = -9999;

std::span<const SectionVertexRecord> RunOf(const SectionPartRecord& part,
                                           const std::vector<SectionVertexRecord>& list) {
    return VertexRun(list, part.FirstVertex, part.EndVertex);
}

std::span<SectionVertexRecord> LiveRun(SectionModel& model, int32_t floor, const SectionPartRecord& part) {
    return VertexRun(model.SectionVertexLists[static_cast<std::size_t>(floor)], part.FirstVertex,
                     part.EndVertex);
}

bool IsVerticalPart(const SectionPartRecord& part) {
    return part.Kind == kPartVertical && part.Crossing == 0;
}

void RaiseFootingTops(const SectionSource& source, SectionModel& model, int32_t f) {
    const int32_t above = f + 1;
    if (above > std::min(source.FloorCount, kMaxFloors)) return;
    const auto& upperParts = model.SectionPartCopyLists[static_cast<std::size_t>(above)];
    const auto& upperVertices = model.SectionVertexCopyLists[static_cast<std::size_t>(above)];
    const auto pointCount = static_cast<int32_t>(source.GridPoints[static_cast<std::size_t>(above)].size());
    for (const SectionPartRecord& footing : model.SectionPartLists[static_cast<std::size_t>(f)]) {
        const auto run = LiveRun(model, f, footing);
        if (!IsVerticalPart(footing) || run.size() != 6) continue;
        const ComplexGridPointRecord* g = source.Point(f, footing.Ref);
        if (!g) continue;
        for (const SectionPartRecord& column : upperParts) {
            if (!IsVerticalPart(column) || column.Ref < 1 || column.Ref >= pointCount) continue;
            const ComplexGridPointRecord* u = source.Point(above, column.Ref);
            if (std::fabs(u->X - g->X) >= 0.01f || std::fabs(u->Y - g->Y) >= 0.01f) continue;
            const auto top = RunOf(column, upperVertices);
            if (top.size() >= 3) {
                run[4].X = top[2].X;
                run[5].X = top[0].X;
            }
            break;
        }
    }
}

void StandOnPartsBelow(SectionModel& model, int32_t f) {
    const auto& parts = model.SectionPartLists[static_cast<std::size_t>(f)];
    const auto& lowerParts = model.SectionPartCopyLists[static_cast<std::size_t>(f - 1)];
    const auto& lowerVertices = model.SectionVertexCopyLists[static_cast<std::size_t>(f - 1)];
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].Kind != kPartVertical || parts[k].Crossing == 1) continue;
        const int32_t below = FindPartBelow(model, f, static_cast<int32_t>(k));
        const auto run = LiveRun(model, f, parts[k]);
        if (below == kNoPart || run.size() < 3) continue;
        float top = -9999;
        for (const SectionVertexRecord& v : RunOf(lowerParts[static_cast<std::size_t>(below)], lowerVertices))
            top = std::max(top, v.Y);
        run[1].Y = run[2].Y = top;
    }
}

const SectionPartRecord* BeamCut(const SectionModel& model, int32_t floor, int32_t line) {
    for (const SectionPartRecord& part : model.SectionPartCopyLists[static_cast<std::size_t>(floor)])
        if (part.Kind == kPartVertical && part.Crossing == 1 && part.CutKind == kCutCrossingBeam &&
            part.Ref == line)
            return &part;
    return nullptr;
}

void SpanCrossingWalls(SectionModel& model, int32_t f) {
    for (const SectionPartRecord& wall : model.SectionPartLists[static_cast<std::size_t>(f)]) {
        if (wall.Kind != kPartVertical || wall.Crossing != 1 || wall.CutKind != kCutCrossingWall) continue;
        const auto run = LiveRun(model, f, wall);
        if (run.size() < 4) continue;
        if (f > 1 && !model.SectionPartCopyLists[static_cast<std::size_t>(f - 1)].empty())
            if (const SectionPartRecord* below = BeamCut(model, f - 1, wall.Ref)) {
                const auto b = RunOf(*below, model.SectionVertexCopyLists[static_cast<std::size_t>(f - 1)]);
                if (!b.empty() && b[0].Y < 9000) run[1].Y = run[2].Y = b[0].Y;
            }
        if (const SectionPartRecord* above = BeamCut(model, f, wall.Ref)) {
            const auto b = RunOf(*above, model.SectionVertexCopyLists[static_cast<std::size_t>(f)]);
            if (b.size() >= 2 && b[1].Y < 9000) run[0].Y = run[3].Y = b[1].Y;
        }
    }
}

struct BeamOutline {
    const SectionPartRecord* Part = nullptr;
    std::span<const SectionVertexRecord> Run;
};

BeamOutline BeamAcross(const SectionModel& model, int32_t floor, const GeoSegment& probe) {
    const auto& vertices = model.SectionVertexCopyLists[static_cast<std::size_t>(floor)];
    for (const SectionPartRecord& part : model.SectionPartCopyLists[static_cast<std::size_t>(floor)]) {
        if (part.Kind != kPartBeam) continue;
        const auto run = RunOf(part, vertices);
        for (std::size_t k = 0; k < run.size(); ++k) {
            const SectionVertexRecord& v = run[k];
            const SectionVertexRecord& w = run[(k + 1) % run.size()];
            GeoPoint p{};
            if (CrossSegments(probe, {v.X, v.Y, w.X, w.Y}, p)) return {&part, run};
        }
    }
    return {};
}

GeoSegment Edge(const SectionVertexRecord& v, const SectionVertexRecord& w, float by) {
    return ExtendSegment(v.X, v.Y, w.X, w.Y, by);
}

// Moves the corner to where the side meets the beam edge.
void MeetBeam(const GeoSegment& side, const BeamOutline& beam, bool bottomEdge, SectionVertexRecord& corner) {
    if (!beam.Part || beam.Run.size() < 3) return;
    const std::size_t n = beam.Run.size();
    const GeoSegment edge =
        bottomEdge ? Edge(beam.Run[1], beam.Run[n - 2], 20) : Edge(beam.Run[0], beam.Run[n - 1], 20);
    GeoPoint p{};
    if (CrossSegments(side, edge, p)) {
        corner.X = p.x;
        corner.Y = p.y;
    }
}

void FitSide(SectionVertexRecord& upper, SectionVertexRecord& lower, bool upperFirst,
             const BeamOutline& above, const BeamOutline& below) {
    SectionVertexRecord first = upperFirst ? upper : lower;
    SectionVertexRecord second = upperFirst ? lower : upper;
    if (std::fabs(first.Y - second.Y) < 0.001f) second.Y -= 1.0f;
    const GeoSegment side = Edge(first, second, 5);
    MeetBeam(side, above, true, upper);
    MeetBeam(side, below, false, lower);
}

void MeetEnd(const GeoSegment& side, const GeoSegment& edge, bool atStart, bool sideStartFirst,
             SectionVertexRecord& corner) {
    GeoPoint p{};
    if (CrossSegments(edge, side, p)) {
        corner.X = p.x;
        corner.Y = p.y;
        return;
    }
    corner.X = sideStartFirst ? side.x1 : side.x2;
    corner.Y = atStart ? edge.y1 : edge.y2;
}

bool FitWallsAlongLine(const SectionSource& source, SectionModel& model, int32_t f) {
    auto& parts = model.SectionPartLists[static_cast<std::size_t>(f)];
    auto& work = model.SectionVertex2Lists[static_cast<std::size_t>(f)];
    for (SectionPartRecord& wall : parts) {
        if (wall.Kind != kPartWall) continue;
        if (wall.FirstVertex < 0 || wall.FirstVertex + 4 > static_cast<int32_t>(work.size())) return false;
        auto* w = &work[static_cast<std::size_t>(wall.FirstVertex)];
        const float xm = (w[0].X + w[2].X) / 2;
        const GeoSegment probe = ExtendSegment(xm, w[0].Y, xm, w[2].Y, 5);
        const BeamOutline below = f - 1 >= 1 ? BeamAcross(model, f - 1, probe) : BeamOutline{};
        const BeamOutline above = BeamAcross(model, f, probe);
        const bool hangs = above.Part && (StartsWithF(above.Part->Name) || f == 1);

        FitSide(w[0], w[1], true, above, below);
        FitSide(w[3], w[2], false, above, below);
        if (wall.Level1 < 1000) {
            if (!hangs)
                w[0].Y = w[1].Y + wall.Level1;
            else
                w[1].Y = w[0].Y - wall.Level1;
        }
        if (wall.Level2 < 1000) {
            if (!hangs)
                w[3].Y = w[2].Y + wall.Level2;
            else
                w[2].Y = w[3].Y - wall.Level2;
        }
        const GeoSegment top = Edge(w[0], w[3], 10);
        const GeoSegment bottom = Edge(w[1], w[2], 10);
        if (const auto nodes = NodesOf(source, f, wall.Ref, wall.FirstSpan, wall.SpanCount)) {
            if (const auto side = EndSide(model, f, nodes->Start, true)) {
                MeetEnd(*side, top, true, false, w[0]);
                MeetEnd(*side, bottom, true, true, w[1]);
            }
            if (const auto side = EndSide(model, f, nodes->End, false)) {
                MeetEnd(*side, top, false, true, w[3]);
                MeetEnd(*side, bottom, false, false, w[2]);
            }
        }
        auto& main = model.SectionVertexLists[static_cast<std::size_t>(f)];
        wall.FirstVertex = static_cast<int32_t>(main.size());
        for (int32_t c = 0; c < 4; ++c) main.push_back({c, w[c].X, w[c].Y, 0});
        wall.EndVertex = static_cast<int32_t>(main.size());
    }
    return true;
}

}  // namespace

int32_t FindPartBelow(const SectionModel& model, int32_t floor, int32_t partIndex) {
    if (floor < 2 || floor > kMaxFloors) return kNoPart;
    const auto& parts = model.SectionPartLists[static_cast<std::size_t>(floor)];
    if (partIndex < 0 || partIndex >= static_cast<int32_t>(parts.size())) return kNoPart;
    const auto run = RunOf(parts[static_cast<std::size_t>(partIndex)],
                           model.SectionVertexLists[static_cast<std::size_t>(floor)]);
    if (run.size() < 3) return kNoPart;
    const float xb = (run[1].X + run[2].X) / 2;
    const auto& lower = model.SectionPartCopyLists[static_cast<std::size_t>(floor - 1)];
    const auto& lowerVertices = model.SectionVertexCopyLists[static_cast<std::size_t>(floor - 1)];
    for (std::size_t k = 0; k < lower.size(); ++k) {
        if (lower[k].Kind != kPartVertical || lower[k].Crossing == 1) continue;
        const auto v = RunOf(lower[k], lowerVertices);
        if (v.empty()) continue;
        bool spans = v.front().X < xb && xb < v.back().X;
        for (std::size_t d = 0; d + 1 < v.size() && !spans; ++d) spans = v[d].X < xb && xb < v[d + 1].X;
        if (spans) return static_cast<int32_t>(k);
    }
    return kNoPart;
}

bool FitSectionParts(const SectionSource& source, SectionModel& model, int32_t a, int32_t b) {
    const int32_t floorCount = std::clamp(source.FloorCount, 1, kMaxFloors);
    a = std::max(a, 1);
    b = std::min(b, floorCount);
    CopySectionParts(model, floorCount);
    for (int32_t f = a; f <= b; ++f) RaiseFootingTops(source, model, f);
    CopySectionParts(model, floorCount);
    for (int32_t f = std::max(a, 2); f <= b; ++f) StandOnPartsBelow(model, f);
    CopySectionParts(model, floorCount);
    for (int32_t f = a; f <= b; ++f) SpanCrossingWalls(model, f);
    CopySectionParts(model, floorCount);
    for (int32_t f = a; f <= b; ++f) {
        if (FitWallsAlongLine(source, model, f)) continue;
        ClearSectionParts(model, floorCount);
        ClearSectionVertices(model, floorCount);
        ClearSectionVertices2(model, floorCount);
        return false;
    }
    return true;
}

}  // namespace tesk
