#pragma once
// The bar table the calculation tests work with: stock lengths 3.5 + 0.5 i m as a run sets
// them, and bar rows 1..7 named D10, D13, D16, D19, D22, D25, D29.

#include <cstddef>
#include <iterator>

#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"

namespace tesk::test {

// The stock lengths and the ranges of a project without its own: up to 6 m for rows 1 and 2,
// up to 8 m for the others.
inline void SetDefaultStockLengths() {
    SetTeiLengths();
    SetDefaultTeiRanges(Defaults().TeiRange);
}

inline void SetBarTable() {
    SetTeiLengths();
    InputDefaultsState& d = Defaults();
    const char* names[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29"};
    for (std::size_t r = 1; r <= std::size(names); ++r) d.MxRangeData.DiaNames[r] = names[r - 1];
}

}  // namespace tesk::test
