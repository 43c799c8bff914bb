#pragma once
// Plan points put straight into a calculation store, for the engines' tests.

#include <cstddef>
#include <cstdint>

#include "core/calc/CalcMenu.h"

namespace tesk::test {

// A point of `floor` not yet taken by a run, counted in the floor's plan data.
inline FszPointRecord& AddPlanPoint(TCalcMenu& m, int32_t floor, const char* name, float x, float y,
                                    float level = kPlanUnset) {
    FszPointRecord p;
    p.Name.Set(name);
    p.X = x;
    p.Y = y;
    p.Level = level;
    p.State = 9999;
    auto& points = m.Plans->Floors[static_cast<std::size_t>(floor)].PlanPoints;
    points.push_back(p);
    m.Plans->FszData[static_cast<std::size_t>(floor)].PointCount = static_cast<int32_t>(points.size());
    return points.back();
}

}  // namespace tesk::test
