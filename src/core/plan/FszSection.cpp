#include "core/plan/FszSection.h"

#include <algorithm>

#include "core/state/Global.h"
#include "core/state/InputCondition.h"

namespace tesk {
namespace {

// The last entry of the list with exactly that name.
template <class R>
const R* LastNamed(const std::vector<R>& list, std::string_view name, std::size_t* index = nullptr) {
    const R* found = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name.text == name) {
            found = &list[i];
            if (index) *index = i;
        }
    return found;
}

template <class T, std::size_t N>
const std::vector<T>* FloorList(const std::array<std::vector<T>, N>& lists, int floor) {
    if (floor < 0 || static_cast<std::size_t>(floor) >= N) return nullptr;
    return &lists[static_cast<std::size_t>(floor)];
}

bool FoundationName(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// Offset of a member from its line: the chosen face on the line (modes 1 and 2) or the value.
float FaceOffset(int32_t mode, float value, float size) {
    switch (mode) {
        case kEccFace1:
            return value - size / 2;
        case kEccFace2:
            return size / 2 - value;
        default:
            return value;
    }
}

int Clamp(int32_t n, int capacity) { return std::clamp<int32_t>(n, 0, capacity); }

}  // namespace

void LoadGirderSection(FszPlan& p, std::string_view name) {
    p.NoStripFooting = true;
    const int floor = FoundationName(name) ? 1 : AppState().CurrentFloor;
    const auto* list = FloorList(p.GirderEntries, floor);
    std::size_t index = 0;
    const GirderLstRecord* e = list ? LastNamed(*list, name, &index) : nullptr;
    if (!e) {
        p.GirderWidthA = p.GirderWidthB = p.GirderWidthC = kDefaultGirderWidth;
        p.GirderDepthA = p.GirderDepthB = p.GirderDepthC = kDefaultGirderDepth;
        return;
    }
    p.NoStripFooting = false;
    p.GirderDepthA = e->Sections[0].Depth;
    p.GirderDepthB = e->Sections[1].Depth;
    p.GirderDepthC = e->Sections[2].Depth;
    if (!p.StripFootingMode) {
        p.GirderWidthA = e->Sections[0].Width;
        p.GirderWidthB = e->Sections[1].Width;
        p.GirderWidthC = e->Sections[2].Width;
        return;
    }
    float width = 0;
    const auto* names = FloorList(p.StripFootingNames, floor);
    const std::string strip = names && index < names->size() ? (*names)[index].Name.text : std::string();
    if (strip.empty() || strip == kNoNuno) {
        p.NoStripFooting = true;
    } else {
        auto f = std::find_if(p.FootingEntries.begin(), p.FootingEntries.end(),
                              [&](const FootingLstRecord& r) { return r.Name.text == strip; });
        if (f == p.FootingEntries.end()) {
            p.NoStripFooting = true;
        } else {
            width = f->Size3[0];
            p.StripFootingValue = f->H1 + f->H2;
        }
    }
    p.GirderWidthA = p.GirderWidthB = p.GirderWidthC = width;
}

void LoadWallSection(FszPlan& p, std::string_view name) {
    const WallLstRecord* e = LastNamed(p.WallEntries, name);
    p.GirderWidthB = e ? e->TopThickness : kDefaultWallThickness;
}

void LoadFCSection(FszPlan& p, bool isColumn, std::string_view name) {
    p.ColumnWidth = p.ColumnDepth = kDefaultColumnSize;
    p.ColumnExtraDepth = 0;
    p.ColumnShape = kColumnRect;
    if (!isColumn) {
        p.FootingShape = kColumnRect;
        p.FootingSizes = {1.0f, 1.0f};
        if (const FootingLstRecord* f = LastNamed(p.FootingEntries, name)) {
            p.ColumnWidth = f->Size3[0];
            p.ColumnDepth = f->Size3[1];
            p.FootingShape = f->ShapeType;
            std::copy(f->Size3.begin(), f->Size3.end(), p.FootingSizes.begin());
            for (std::size_t k = 0; k < f->CutOut.size(); ++k)
                std::copy(f->CutOut[k].begin(), f->CutOut[k].end(), p.FootingSizes.begin() + 3 + 2 * k);
        }
        return;
    }
    // Columns stand on floor 2 and up; the floor above while its column is drawn.
    const int floor = AppState().CurrentFloor + (p.UpperFloorMode ? 1 : 0);
    if (floor < 2 || floor > Building().FloorCount) return;
    const auto* list = FloorList(p.ColumnEntries, floor);
    if (const ColumnLstRecord* c = list ? LastNamed(*list, name) : nullptr) {
        p.ColumnShape = c->ShapeType;
        p.ColumnWidth = c->Size3[0];
        p.ColumnDepth = c->Size3[1];
        p.ColumnExtraDepth = c->Size3[2];
    }
}

void CalcFCEccentricity(FszPlan& p, int32_t point, float sizeX, float sizeY) {
    const int32_t i = p.UpperFloorMode ? p.UpperIndex : point;
    if (i < 0 || i >= kFszMaxPoints) {
        p.EccOffsetX = p.EccOffsetY = 0;
        return;
    }
    const FszPointRecord& r = p.UpperFloorMode ? p.UpperPoints[i] : p.Points[i];
    p.EccOffsetX = FaceOffset(r.EccModeX, r.EccX, sizeX);
    // The faces in Y are counted the other way round.
    p.EccOffsetY =
        r.EccModeY == kEccFace1 || r.EccModeY == kEccFace2 ? -FaceOffset(r.EccModeY, r.EccY, sizeY) : r.EccY;
}

void CalcLineEccentricity(FszPlan& p, int32_t street, int32_t segment, float width) {
    if (street < 0 || street >= kFszMaxStreets || segment < 0 || segment >= kFszMaxSegments) {
        p.EccOffsetX = 0;
        return;
    }
    if (p.StripFootingMode) width = p.GirderWidthB;
    const FszSpanRecord& s = p.Spans[street][segment];
    p.EccOffsetX = p.MemberKind == kFszWall ? FaceOffset(s.WallEccMode, s.WallEccValue, width)
                                            : FaceOffset(s.BeamEccMode, s.BeamEccValue, width);
}

void ResetInputState(FszPlan& p) {
    for (int i = 0; i < Clamp(p.PointCount, kFszMaxPoints); ++i) p.Points[i].State = 0;
    for (int i = 0; i < Clamp(p.NodeCount, kFszMaxPoints); ++i) p.Nodes[i].Mark = 0;
    for (int s = 0; s < Clamp(p.StreetCount, kFszMaxStreets); ++s)
        for (int k = 0; k < Clamp(p.SegmentCounts[s], kFszMaxSegments); ++k) p.Segments[s][k].Mark = 0;
    for (int s = 0; s < Clamp(p.SpanLineCount, kFszMaxStreets); ++s)
        for (int k = 0; k < Clamp(p.SpanCounts[s], kFszMaxSegments); ++k) {
            p.Spans[s][k].BeamState = 0;
            p.Spans[s][k].WallState = 0;
        }
    for (int i = 0; i < Clamp(TrueSlabCount(p.SlabCount), kFszMaxSlabs); ++i) p.Slabs[i].State = 0;
    for (int i = 0; i < Clamp(TrueSlabCount(p.RPlateCount), kFszMaxSlabs); ++i) p.RPlates[i].State = 0;
    p.PickFirst = p.PickSecond = kNoPoint;
    p.ArcPick1 = p.ArcPick2 = kNoPoint;
    p.HoverStreet = p.HoverSegment = kNoPoint;
    p.CursorPoint = kNoPoint;
    p.InputPending = 0;
    p.LineInputPending = 0;
    p.AnglePreview = 0;
    p.AngleBaseEnd = 0;
    p.OpeningMultiplier = 1;
    p.Panel.lbxListNameTag = 0;
    p.InputStep = 0;
    p.Panel.FunctionPanelShown = false;
    p.Panel.InfoPanelShown = false;
    // A caller that drew the change itself skips one full repaint, unless every input redraws.
    if (p.FullRepaint == 1 || Settings().InpCondData.RedrawEachInput) ++p.Panel.RepaintRequests;
    p.FullRepaint = 1;
}

void ClearFloorPlan(FszPlan& p) {
    const int points = std::max(Clamp(p.PointCount, kFszMaxPoints), Clamp(p.NodeCount, kFszMaxPoints));
    for (int i = 0; i < points; ++i) {
        p.FszIronData[i] = FszIronRecord{};
        ClearPoint(p.Points[i]);
        p.RaValues[i] = kPlanUnset;
        p.Nodes[i] = GridNodeRecord{};
    }
    for (int s = 0; s < Clamp(p.SpanLineCount, kFszMaxStreets); ++s)
        for (int k = 0; k < Clamp(p.SpanCounts[s], kFszMaxSegments); ++k) {
            p.SlabSR[s][k] = FszSRRecord{};
            p.RPlateSR[s][k] = FszSRRecord{};
            ClearSpan(p.Spans[s][k]);
        }
    for (int s = 0; s < Clamp(p.StreetCount, kFszMaxStreets); ++s)
        for (int k = 0; k < Clamp(p.SegmentCounts[s], kFszMaxSegments); ++k)
            p.Segments[s][k] = StreetSegmentRecord{};
    p.Fixes.clear();
    for (int i = 0; i < Clamp(TrueSlabCount(p.SlabCount), kFszMaxSlabs); ++i) ClearSlab(p.Slabs[i], kFszSlab);
    for (int i = 0; i < Clamp(TrueSlabCount(p.RPlateCount), kFszMaxSlabs); ++i)
        ClearSlab(p.RPlates[i], kFszRPlate);
    p.PointCount = p.NodeCount = 0;
    p.SpanLineCount = p.StreetCount = 0;
    p.SpanCounts.fill(0);
    p.SegmentCounts.fill(0);
    p.SlabCount = p.RPlateCount = 0;
}

}  // namespace tesk
