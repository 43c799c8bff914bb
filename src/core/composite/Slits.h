#pragma once
// Structural slits drawn along an edge of a wall part or of an opening in the section: the slit
// line is cut where it meets the wall's openings and slits, and each piece becomes a record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/composite/PlacedOpenings.h"

namespace tesk {

struct SlitEdge {
    float SlitLineX1 = 0, SlitLineY1 = 0, SlitLineX2 = 0, SlitLineY2 = 0;
    int32_t SlitPositionCode = 0;
    int32_t Pattern = 0;   // 0 パタン１, 1 パタン２
    std::string TypeName;  // empty when no slit type is chosen
};

struct SlitPiece {
    GeoPoint Start{}, End{};
};

// The pieces of the edge's slit line; none when an opening edge's line meets the part nowhere.
std::vector<SlitPiece> SplitSlitLine(const ComplexStore& store, const SectionModel& model,
                                     const SectionWallPick& pick, SlitEdge& edge);

void RegisterSlit(ComplexStore& store, const SectionSource& source, const SectionModel& model,
                  const SectionWallPick& pick, SlitEdge edge, bool draw, SectionEditView& view);

// The plan point `distance` along the picked part's wall object; none as PointOnWall.
std::optional<GeoPoint> PointAlongWall(const ComplexStore& store, const SectionSource& source,
                                       const SectionModel& model, const SectionWallPick& pick,
                                       float distance);

}  // namespace tesk
