#pragma once
// View transforms of the composite window with round numbers, for hand-worked positions.

#include <string>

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

// The opening size "AW1": a rectangle of 0.8 by 1.0 round its centre, with these size texts.
inline FixSizeRecord WindowSize(const std::string& w = "0.8", const std::string& h = "1.0") {
    FixSizeRecord r;
    r.ShapeKind = 1;
    r.Name.Set("AW1");
    r.PointCount = 4;
    r.X = {-0.4f, -0.4f, 0.4f, 0.4f};
    r.Y = {-0.5f, 0.5f, 0.5f, -0.5f};
    r.Sizes[0].Set(w);
    r.Sizes[1].Set(h);
    return r;
}

}  // namespace tesk::test
