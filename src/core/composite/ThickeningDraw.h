#pragma once
// The beam thickenings of the composite window drawn over the plan, and the faces of the
// thickening being entered over the detail cut.

#include <cstdint>
#include <optional>
#include <span>

#include "core/base/Canvas.h"
#include "core/base/Geometry.h"
#include "core/composite/ComplexDraw.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

inline constexpr int32_t kFilledThickening = 0, kOutlinedThickening = 2;

// Where the plan marks an outlined thickening: the middle of its first curved edge on the
// circle round the record's arc centre; none without a curved edge.
std::optional<GeoPoint> ThickenedEdgePoint(const MashiconRecord& copy);

// The first plan shape of a thickening in its colour: filled (type 0), or outlined two pixels
// wide with arcs and a dot on its thickened edge (type 2); other types draw nothing. Drawing a
// copy leaves the stored records as they are.
void DrawThickeningShape(Canvas& canvas, const ComplexView& view, const MashiconRecord& copy);

// Every stored thickening of the floor (lime when marked), then the one being entered, each
// only when its beam is one of the floor's `objectCount` objects; `representativeBeam` is the
// beam of the one being entered.
void DrawThickeningsInPlan(Canvas& canvas, const ComplexView& view,
                           std::span<const MashiconRecord> thickenings, const MashiconRecord& work,
                           int32_t representativeBeam, std::size_t objectCount);

// The faces picked for the thickening being entered, filled in its colour over the detail cut.
void DrawDetailThickeningFaces(Canvas& canvas, const ComplexView& view, const MashiconRecord& work);

}  // namespace tesk
