#include "core/base/LineDirection.h"

#include <cmath>
#include <numbers>

namespace tesk {
namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

}  // namespace

float LineDirection(float x1, float y1, float x2, float y2) {
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    if (std::fabs(dx) < 0.0001L) return 0.25f;
    if (std::fabs(dy) < 0.0001L) return 0;
    return static_cast<float>(std::atan(dy / dx) / kTwoPi);
}

float NormalDirection(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0) return 0;
    if (dy == 0) return 0.25f;
    return static_cast<float>(std::atan(-static_cast<long double>(dx) / dy) / kTwoPi);
}

}  // namespace tesk
