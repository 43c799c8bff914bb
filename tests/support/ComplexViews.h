#pragma once
// View transforms of the composite window with round numbers, for hand-worked positions.

#include "core/composite/ComplexDraw.h"

namespace tesk::test {

// 10 pixels a metre, plan origin at (100, 500): x = 10 X + 100, y = 500 - 10 Y.
inline ComplexView TenPixelsAMetre() {
    ComplexView v;
    v.PlanScale = 0.01f;
    v.PlanPixelsPerMetre = 10;
    v.PlanOriginX = 100;
    v.PlanOriginY = 500;
    return v;
}

}  // namespace tesk::test
