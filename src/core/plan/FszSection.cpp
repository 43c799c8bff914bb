#include "core/plan/FszSection.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

struct GirderFound {
    int floor = 0;
    std::size_t index = 0;
    const GirderLstRecord* entry = nullptr;
};

GirderFound FindGirder(const FszPlan& p, std::string_view name) {
    GirderFound g;
    g.floor = FoundationName(name) ? 1 : AppState().CurrentFloor;
    if (const auto* list = FloorList(p.GirderEntries, g.floor)) g.entry = LastNamed(*list, name, &g.index);
    return g;
}

// The continuous-footing name beside the girder found; empty for none.
std::string StripNameBeside(const FszPlan& p, const GirderFound& g) {
    const auto* names = FloorList(p.StripFootingNames, g.floor);
    if (!names || g.index >= names->size()) return {};
    const std::string& name = (*names)[g.index].Name.text;
    return name == kNoNuno ? std::string() : name;
}

int Clamp(int32_t n, int capacity) { return std::clamp<int32_t>(n, 0, capacity); }

}  // namespace

void LoadGirderSection(FszPlan& p, std::string_view name) {
    p.NoStripFooting = true;
    const GirderFound g = FindGirder(p, name);
    if (!g.entry) {
        p.GirderWidthA = p.GirderWidthB = p.GirderWidthC = kDefaultGirderWidth;
        p.GirderDepthA = p.GirderDepthB = p.GirderDepthC = kDefaultGirderDepth;
        return;
    }
    const GirderLstRecord& e = *g.entry;
    p.GirderEntry = e;
    p.SectionHeight = e.Top;
    p.NoStripFooting = false;
    p.GirderDepthA = e.Sections[0].Depth;
    p.GirderDepthB = e.Sections[1].Depth;
    p.GirderDepthC = e.Sections[2].Depth;
    if (!p.StripFootingMode) {
        p.GirderWidthA = e.Sections[0].Width;
        p.GirderWidthB = e.Sections[1].Width;
        p.GirderWidthC = e.Sections[2].Width;
        return;
    }
    float width = 0;
    const std::string strip = StripNameBeside(p, g);
    if (strip.empty()) {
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

std::string GirderStripFootingName(const FszPlan& p, std::string_view name) {
    const GirderFound g = FindGirder(p, name);
    return g.entry && g.floor == 1 ? StripNameBeside(p, g) : std::string();
}

void LoadWallSection(FszPlan& p, std::string_view name) {
    const WallLstRecord* e = LastNamed(p.WallEntries, name);
    if (e) p.WallEntry = *e;
    p.GirderWidthB = e ? e->TopThickness : kDefaultWallThickness;
}

void LoadFCSection(FszPlan& p, bool isColumn, std::string_view name) {
    TakeFCSection(p, isColumn, FindFCSection(p, isColumn, name));
}

FszFCSection FindFCSection(const FszPlan& p, bool isColumn, std::string_view name) {
    FszFCSection found;
    if (!isColumn) {
        found.footing = LastNamed(p.FootingEntries, name);
        return found;
    }
    const int floor = AppState().CurrentFloor;
    if (p.UpperFloorMode) {
        // The base column under the column of the floor above.
        if (floor >= 1 && Building().FloorCount >= floor + 1)
            if (const auto* list = FloorList(p.BaseColumnEntries, floor + 1))
                found.column = LastNamed(*list, name);
    } else if (floor >= 2 && floor <= Building().FloorCount) {
        if (const auto* list = FloorList(p.ColumnEntries, floor)) found.column = LastNamed(*list, name);
    }
    return found;
}

void TakeFCSection(FszPlan& p, bool isColumn, const FszFCSection& found) {
    p.ColumnWidth = p.ColumnDepth = p.ColumnExtraDepth = 0;
    p.FootingSizes.fill(0);
    p.FootingShape = 1;
    if (!isColumn) {
        const FootingLstRecord* f = found.footing;
        if (!f) {
            p.FootingSizes[0] = p.FootingSizes[1] = 1.0f;
            return;
        }
        p.FootingEntry = *f;
        p.FootingShape = f->ShapeType;
        std::copy(f->Size3.begin(), f->Size3.end(), p.FootingSizes.begin());
        for (std::size_t i = 0; i < f->CutOut.size(); ++i) {
            p.FootingSizes[3 + 2 * i] = f->CutOut[i][0];
            p.FootingSizes[4 + 2 * i] = f->CutOut[i][1];
        }
        if (p.FootingShape == kFootingShape5) {
            auto& s = p.FootingSizes;
            if (s[0] >= s[2]) {
                s[5] = s[0] - s[2];
                s[6] = s[1];
            } else {
                s[9] = s[2] - s[0];
                s[0] = s[2];
            }
        }
        p.SectionHeight = f->H3;
        return;
    }
    if (!found.column) {
        p.ColumnWidth = p.ColumnDepth = kDefaultColumnSize;
        p.ColumnShape = kColumnRect;
        return;
    }
    static_cast<ColumnBody&>(p.ColumnEntry) = *found.column;
    p.ColumnShape = p.ColumnEntry.ShapeType;
    p.ColumnWidth = p.ColumnEntry.Size3[0];
    p.ColumnDepth = p.ColumnEntry.Size3[1];
    p.ColumnExtraDepth = p.ColumnEntry.Size3[2];
}

FszPlanSize FCPlanSize(const FszPlan& p, bool isColumn, float quarterTurn) {
    FszPlanSize s{p.FootingSizes[0], p.FootingSizes[1]};
    if (isColumn) {
        s = {p.ColumnWidth, p.ColumnDepth + (p.ColumnShape == kColumnRectExtra ? p.ColumnExtraDepth : 0.0f)};
        if (p.ColumnShape == kColumnRound) s.x = s.y = 2 * p.ColumnWidth;
    }
    if (std::fabs(quarterTurn) >= 0.0001f && std::fabs(quarterTurn - 0.5f) >= 0.0001f) std::swap(s.x, s.y);
    return s;
}

void CalcFCEccentricity(FszPlan& p, int32_t point, float extentY, float extentX) {
    const int32_t i = p.UpperFloorMode ? p.UpperIndex : point;
    if (i < 0 || i >= kFszMaxPoints) {
        p.EccOffsetX = p.EccOffsetY = 0;
        return;
    }
    const FszPointRecord& r = p.UpperFloorMode ? p.UpperPoints[i] : p.Points[i];
    p.EccOffsetX = FaceOffset(r.EccModeX, r.EccX, extentY);
    // The faces in Y are counted the other way round.
    p.EccOffsetY = r.EccModeY == kEccFace1 || r.EccModeY == kEccFace2
                       ? -FaceOffset(r.EccModeY, r.EccY, extentX)
                       : r.EccY;
}

void CalcLineEccentricity(FszPlan& p, int32_t street, int32_t segment, float width) {
    if (street < 0 || street >= kFszMaxStreets || segment < 0 || segment >= kFszMaxSegments) {
        p.EccOffsetX = 0;
        return;
    }
    const FszSpanRecord& s = p.Spans[street][segment];
    if (p.StripFootingMode) {
        // The beam's own width, then the strip footing's values again for the caller.
        const std::string name = s.BeamName.Text();
        p.StripFootingMode = 0;
        LoadGirderSection(p, name);
        width = p.GirderWidthB;
        p.StripFootingMode = 1;
        LoadGirderSection(p, name);
    }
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

namespace {

// An emptied name keeps the bytes behind its length byte.
template <std::size_t N>
void KeepName(FszStr<N>& name, const FszStr<N>& old) {
    name = old;
    name.raw[0] = 0;
}

// Of the old record only what stays is kept aside: the records are many and large.
void ClearFloorPoint(FszPointRecord& r) {
    const auto name = r.Name;
    const uint8_t pad51 = r.Pad51;
    ClearPoint(r);
    KeepName(r.Name, name);
    r.Pad51 = pad51;
}

void ClearFloorSpan(FszSpanRecord& r) {
    const auto beamName = r.BeamName, wallName = r.WallName;
    const uint8_t pad55 = r.Pad55, pad95 = r.Pad95;
    ClearSpan(r);
    KeepName(r.BeamName, beamName);
    KeepName(r.WallName, wallName);
    r.Pad55 = pad55;
    r.Pad95 = pad95;
}

void ClearFloorSlab(FszSlabRecord& r, FszKind kind) {
    const FszSlabRecord old = r;
    ClearSlab(r, kind);
    KeepName(r.Name, old.Name);
    r.Pad263 = old.Pad263;
    r.Pad357 = old.Pad357;
    r.Pad469 = old.Pad469;
    for (int j = 0; j < kFszSlabOpenings; ++j) {
        KeepName(r.OpeningTexts[j], old.OpeningTexts[j]);
        KeepName(r.StepTexts[j], old.StepTexts[j]);
    }
}

}  // namespace

// Each loop runs over its count as it stands; a stale slab count (negative) resets none of
// its records.
void ClearFloorPlan(FszPlan& p) {
    for (int i = 0; i < Clamp(p.PointCount, kFszMaxPoints); ++i) p.FszIronData[i] = FszIronRecord{};
    for (int s = 0; s < Clamp(p.SpanLineCount, kFszMaxStreets); ++s)
        for (int k = 0; k < Clamp(p.SpanCounts[s], kFszMaxSegments); ++k) {
            p.SlabSR[s][k] = FszSRRecord{};
            p.RPlateSR[s][k] = FszSRRecord{};
        }
    for (int i = 0; i < Clamp(p.NodeCount, kFszMaxPoints); ++i) {
        p.Nodes[i] = GridNodeRecord{};
        ClearFloorPoint(p.Points[i]);
        p.RaValues[i] = kPlanUnset;
    }
    p.PointCount = p.NodeCount = 0;
    const int streets = Clamp(p.StreetCount, kFszMaxStreets);
    for (int s = 0; s < streets; ++s)
        for (int k = 0; k < Clamp(p.SegmentCounts[s], kFszMaxSegments); ++k) {
            p.Segments[s][k] = StreetSegmentRecord{};
            ClearFloorSpan(p.Spans[s][k]);
        }
    p.Fixes.clear();
    for (int s = 0; s < streets; ++s) p.SegmentCounts[s] = p.SpanCounts[s] = 0;
    p.StreetCount = p.SpanLineCount = 0;
    for (int i = 0; i < Clamp(p.RPlateCount, kFszMaxSlabs); ++i) ClearFloorSlab(p.RPlates[i], kFszRPlate);
    p.RPlateCount = 0;
    for (int i = 0; i < Clamp(p.SlabCount, kFszMaxSlabs); ++i) ClearFloorSlab(p.Slabs[i], kFszSlab);
    p.SlabCount = 0;
}

}  // namespace tesk
