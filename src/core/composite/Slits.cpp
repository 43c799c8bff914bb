#include "core/composite/Slits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/base/NumberFormat.h"
#include "core/composite/FixSizes.h"
#include "core/composite/SectionBuild.h"

namespace tesk {

using namespace section;

namespace {

constexpr int32_t kFirstOpeningEdge = 4;
constexpr std::size_t kOpeningCorners = 8;

const SectionPartRecord* PickedPart(const SectionModel& model, const SectionWallPick& pick) {
    if (pick.SectionPickFloor < 1 || pick.SectionPickFloor > kMaxFloors) return nullptr;
    const auto& parts = model.SectionPartLists[static_cast<std::size_t>(pick.SectionPickFloor)];
    if (pick.SectionPickIndex < 0 || pick.SectionPickIndex >= static_cast<int32_t>(parts.size()))
        return nullptr;
    return &parts[static_cast<std::size_t>(pick.SectionPickIndex)];
}

std::span<const SectionVertexRecord> PickedOutline(const SectionModel& model, const SectionWallPick& pick,
                                                   const SectionPartRecord& part) {
    return VertexRun(model.SectionVertexLists[static_cast<std::size_t>(pick.SectionPickFloor)],
                     part.FirstVertex, part.EndVertex);
}

struct CutPair {
    GeoPoint First{}, Second{};
};

// The two corners of an opening that lie on the slit line.
std::optional<CutPair> OpeningCut(const ComplexStore& store, const FixRecord& fix,
                                  std::span<const SectionVertexRecord> wall, const GeoSegment& line) {
    const FixSizeRecord* registered = RegisteredFixSize(store.FixSizeList, OpeningTypeName(fix));
    if (!registered) return std::nullopt;
    FixSizeRecord size = *registered;
    const int32_t code = fix.Position % 100;
    // Openings of the wall's full length or height take the part's.
    if (code > 9 && code < 13) {
        const float h = std::fabs(wall[0].X - wall[2].X) / 2;
        size.X[0] = size.X[1] = -h;
        size.X[2] = size.X[3] = h;
    }
    if (code > 12 && code < 16) {
        const float k = std::fabs(wall[0].Y - wall[1].Y) / 2;
        size.Y[0] = size.Y[3] = -k;
        size.Y[1] = size.Y[2] = k;
    }
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(size.PointCount, 0)), kOpeningCorners);
    std::vector<GeoPoint> found;
    for (std::size_t q = 0; q < n; ++q) {
        const std::size_t r = (q + 1) % n;
        const GeoSegment edge{fix.CompositeA + size.X[q], fix.CompositeB - size.Y[q],
                              fix.CompositeA + size.X[r], fix.CompositeB - size.Y[r]};
        GeoPoint p{};
        if (CrossSegments(line, edge, p, kIntersectTakeStartB)) found.push_back({edge.x1, edge.y1});
    }
    if (found.size() != 2) return std::nullopt;
    return CutPair{found[0], found[1]};
}

bool SameSlit(const SlitRecord& a, const SlitRecord& b) {
    return a.WallObject == b.WallObject && a.WallName.raw == b.WallName.raw && a.Line == b.Line &&
           a.FirstSpan == b.FirstSpan && a.Floor == b.Floor && a.SelectedObject == b.SelectedObject &&
           a.Position == b.Position && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 &&
           a.LengthText.raw == b.LengthText.raw && a.PlanX == b.PlanX && a.PlanY == b.PlanY;
}

bool WholeEdgeText(const SlitRecord& r) {
    std::string t = r.LengthText.Text();
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t == "W" || t == "H";
}

}  // namespace

std::vector<SlitPiece> SplitSlitLine(const ComplexStore& store, const SectionModel& model,
                                     const SectionWallPick& pick, SlitEdge& edge) {
    const SectionPartRecord* part = PickedPart(model, pick);
    if (!part) return {};
    const auto wall = PickedOutline(model, pick, *part);
    if (wall.size() < 3) return {};
    if (edge.SlitPositionCode >= kFirstOpeningEdge && edge.SlitPositionCode < 9000) {
        const GeoSegment across =
            ExtendSegment(edge.SlitLineX1, edge.SlitLineY1, edge.SlitLineX2, edge.SlitLineY2, 50);
        int found = 0;
        for (std::size_t k = 0; k < wall.size() && found < 2; ++k) {
            const SectionVertexRecord& v = wall[k];
            const SectionVertexRecord& w = wall[(k + 1) % wall.size()];
            GeoPoint p{};
            if (!CrossSegments(across, {v.X, v.Y, w.X, w.Y}, p)) continue;
            (found == 0 ? edge.SlitLineX1 : edge.SlitLineX2) = p.x;
            (found == 0 ? edge.SlitLineY1 : edge.SlitLineY2) = p.y;
            ++found;
        }
        if (found == 0) return {};
    }
    const GeoPoint start{edge.SlitLineX1, edge.SlitLineY1}, end{edge.SlitLineX2, edge.SlitLineY2};
    const GeoSegment line{start.x, start.y, end.x, end.y};

    std::vector<CutPair> cuts;
    const auto floor = static_cast<std::size_t>(pick.SectionPickFloor);
    if (!store.FixSizeList.empty())
        for (const FixRecord& fix : store.FixLists[floor])
            if (fix.WallObject == pick.SelectedObjectIndex)
                if (const auto cut = OpeningCut(store, fix, wall, line)) cuts.push_back(*cut);
    for (const SlitRecord& slit : store.SlitLists[floor]) {
        GeoPoint p{};
        if (slit.WallObject == pick.SelectedObjectIndex &&
            CrossSegments({slit.X1, slit.Y1, slit.X2, slit.Y2}, line, p))
            cuts.push_back({p, p});
    }
    for (CutPair& c : cuts)
        if (Distance(c.Second, start) < Distance(c.First, start)) std::swap(c.First, c.Second);
    std::stable_sort(cuts.begin(), cuts.end(), [&](const CutPair& a, const CutPair& b) {
        return Distance(a.Second, start) < Distance(b.Second, start);
    });
    std::vector<SlitPiece> pieces;
    GeoPoint from = start;
    for (const CutPair& c : cuts) {
        pieces.push_back({from, c.First});
        from = c.Second;
    }
    pieces.push_back({from, end});
    return pieces;
}

std::optional<GeoPoint> PointAlongWall(const ComplexStore& store, const SectionSource& source,
                                       const SectionModel& model, const SectionWallPick& pick,
                                       float distance) {
    const SectionPartRecord* part = PickedPart(model, pick);
    if (!part) return std::nullopt;
    return PointOnWall(store, source, pick.SectionPickFloor,
                       WallObjectOf(store, pick.SectionPickFloor, *part).value_or(0), distance);
}

void RegisterSlit(ComplexStore& store, const SectionSource& source, const SectionModel& model,
                  const SectionWallPick& pick, SlitEdge edge, bool draw, SectionEditView& view) {
    const SectionPartRecord* part = PickedPart(model, pick);
    if (!part) return;
    const auto wall = PickedOutline(model, pick, *part);
    const std::vector<SlitPiece> pieces = SplitSlitLine(store, model, pick, edge);
    if (pieces.empty() || wall.empty()) return;

    SlitRecord slit;
    slit.Pattern = edge.Pattern;
    slit.TypeName.Set(edge.TypeName);
    slit.WallName.Set(part->Name);
    slit.WallObject = WallObjectOf(store, pick.SectionPickFloor, *part).value_or(0);
    slit.Line = part->Ref;
    slit.FirstSpan = part->FirstSpan;
    slit.Floor = pick.SectionPickFloor;
    slit.SelectedObject = pick.SelectedObjectIndex;
    slit.Position = edge.SlitPositionCode;
    auto& slits = store.SlitLists[static_cast<std::size_t>(pick.SectionPickFloor)];
    for (const SlitPiece& piece : pieces) {
        slit.X1 = piece.Start.x;
        slit.Y1 = piece.Start.y;
        slit.X2 = piece.End.x;
        slit.Y2 = piece.End.y;
        slit.Length = Distance(piece.Start, piece.End);
        const bool vertical = slit.Position % 2 == 0;
        if (pieces.size() == 1 && slit.Position >= 0 && slit.Position <= 3)
            slit.LengthText.Set(vertical ? "H" : "W");
        else
            slit.LengthText.Set(FloatToStr3(slit.Length).substr(0, 6));
        if (draw) view.DrawThickSectionLine(0, slit.X1, slit.Y1, slit.X2, slit.Y2);
        // Vertical and horizontal pieces alike: their middle from the wall part's start.
        const float along = slit.X1 + (slit.X2 - slit.X1) / 2 - wall.front().X;
        const auto plan = PointAlongWall(store, source, model, pick, along);
        slit.PlanX = plan ? plan->x : along;
        slit.PlanY = plan ? plan->y : 9999.0f;
        const bool repeated =
            std::any_of(slits.begin(), slits.end(), [&](const SlitRecord& r) { return SameSlit(r, slit); });
        if (!repeated) slits.push_back(slit);
    }
    std::erase_if(slits, [](const SlitRecord& r) {
        return !WholeEdgeText(r) && std::fabs(std::strtod(r.LengthText.Text().c_str(), nullptr)) < 0.001;
    });
    view.FillModeTable();
    if (pick.SectionPickFloor == source.CurrentFloor) view.RepaintPlan();
}

}  // namespace tesk
