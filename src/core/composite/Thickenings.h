#pragma once
// Beam thickenings entered on a representative beam from the vertical section and carried over
// to its grouped beams, with their plan polygon and the segment of the beam's line; refreshed
// whenever the plan geometry may have changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Geometry.h"
#include "core/composite/ComplexStore.h"
#include "core/composite/SectionParts.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

inline constexpr float kRangeNotSet = 9999;
inline constexpr int32_t kStoredThickeningColour = 0xFF0000;
inline constexpr int32_t kEnteredThickeningColour = 0x008000;
inline constexpr float kWholeBeamCode = 55555, kFromStartCode = 11111, kToEndCode = 22222;

// The window values of the thickening entry (metres along the section view).
struct ThickeningEntry {
    float BeamStartX = 0, BeamEndX = 0;
    float RangeStartX = kRangeNotSet, RangeEndX = kRangeNotSet;
    float RangeOriginX = 0;
    float LineOffsetX = 0;
    bool OriginShown = false;  // the origin marker of the dimension strip and the section
    bool KeepTypedLength = false;
    int32_t SelectedObjectIndex = -1;
    std::string StartText, EndText;      // Edit2, Edit3
    std::vector<std::string> ListLines;  // ListBox2
};

// The moved position of the grid point a span end names (the negative rule applied); none
// outside the floor's points.
std::optional<GeoPoint> SpanEndPoint(const ComplexStore& store, int32_t floor, int32_t stored);
// The object's outline vertices; empty when its range does not lie in the floor's vertices.
std::span<ComplexVertexRecord> ObjectVertices(ComplexStore& store, int32_t floor,
                                              const ComplexObjectRecord& o);

// The thickening kind (1..5, 0 none) and side (0 L, 2 R, -1 none) of the picked faces.
struct ThickeningKind {
    int32_t Kind = 0, Side = -1;
};
ThickeningKind KindOfFaces(const MashiconRecord& r);

// The list line of a record: position, member name and the faces with their thickness.
std::string ThickeningDescription(const MashiconRecord& r, const std::string& lineName);

// True when a span of the floor has the line index and position; the position then becomes
// the span's start grid point.
bool FindSpanStartPoint(const ComplexStore& store, int32_t floor, int32_t lineIndex, int32_t& spanPosition);

void ClearVertexMarks(ComplexStore& store, int32_t floor, int32_t first, int32_t end);

void MeasureSelectedPart(const SectionModel& model, int32_t floor, ThickeningEntry& e);
void SetRangeOrigin(const ComplexStore& store, const SectionModel& model, int32_t floor, ThickeningEntry& e);
void SetRangePoint(ThickeningEntry& e, float x);
void ClearThickeningEntry(ComplexStore& store, ThickeningEntry& e);

// The plan geometry of store.WorkMashicon from the entry's range; w the side width (m).
void BuildThickeningGeometry(ComplexStore& store, int32_t floor, const ThickeningEntry& e, float w);
// The same on a refresh, from the record's own side width; straight beams only.
void RebuildThickeningGeometry(ComplexStore& store, int32_t floor, const ThickeningEntry& e);

// One record for the representative beam and each grouped beam of the floor; readEntry fills
// the concrete, formwork and bar block from the window's entries; w the side width entered (m).
void ApplyThickening(ComplexStore& store, int32_t floor, ThickeningEntry& e, float w,
                     const std::function<void(MashiconRecord&)>& readEntry);
// Recomputes every record of the store's MashiconList on the floor.
void RefreshThickenings(ComplexStore& store, int32_t floor, ThickeningEntry& e);

}  // namespace tesk
