#pragma once
// A small floor plan built in code: a grid of 2 x 1 bays (points 0..2 on Y1, 3..5 on Y2;
// streets Y1, Y2, X1, X2, X3) with footings and columns on the points, beams on every span,
// a wall on Y1, an opening in it, two slabs, one pressure slab, end bars, rubble heights and
// outline flags.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/plan/FszModel.h"

namespace tesk::test {

inline constexpr int kFixtureStreetY1 = 0;
inline constexpr int kFixtureStreetY2 = 1;
inline constexpr int kFixtureStreetX1 = 2;
inline constexpr int kFixtureStreetX2 = 3;
inline constexpr int kFixtureStreetX3 = 4;

std::unique_ptr<FszPlan> FixturePlan();

struct PlanPt {
    float x, y;
};

// A floor of free points and straight streets, each street a chain of point indices, with its
// spans set on the segments (walls along them, outer ends at the street ends) and streets
// named S0, S1, ...
std::unique_ptr<FszPlan> StreetPlan(const std::vector<PlanPt>& pts,
                                    const std::vector<std::vector<int32_t>>& streets);

}  // namespace tesk::test
