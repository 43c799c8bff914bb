#include <gtest/gtest.h>

#include <cmath>

#include "core/base/LineDirection.h"

namespace tesk {
namespace {

struct Case {
    float x1, y1, x2, y2;
    float expected;
};

TEST(LineDirection, GivesTheSlopeAsAFractionOfATurn) {
    const Case cases[] = {
        {0, 0, 0, 0, 0.25f},  // no length counts as vertical
        {0, 0, 1, 1, 0.125f},
        {1, 1, 0, 0, 0.125f},  // both senses give the same value
        {0, 0, 1, -1, -0.125f},
        {0, 0, -1, 1, -0.125f},
        {0, 0, 0.00005f, 3, 0.25f},  // within 0.0001 of vertical
        {0, 0, 5, 0.00005f, 0.0f},   // within 0.0001 of horizontal
        {2, 3, 2, -7, 0.25f},
        {-4, 2, 6, 2, 0.0f},
        {0, 0, 1, std::sqrt(3.0f), 1.0f / 6},
        {0, 0, 0.0002f, 3, 0.2499894f},  // just outside the vertical tolerance
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LineDirection(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-7)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(LineDirection, NormalIsPerpendicularToTheSegment) {
    const Case cases[] = {
        {0, 0, 0, 1, 0.0f},
        {0, 0, 1, 0, 0.25f},
        {0, 0, 1, 1, -0.125f},
        {0, 0, 1, -1, 0.125f},
        {0, 0, -1, 0, 0.25f},
        {0, 0, 0, 0, 0.0f},
        {3, 4, 3, -2, 0.0f},
        {0, 0, 1, std::sqrt(3.0f), -1.0f / 12},
        // No tolerance here: only an exact zero difference is special.
        {0, 0, 0.00005f, 1, -0.0000079577f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(NormalDirection(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-7)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

}  // namespace
}  // namespace tesk
