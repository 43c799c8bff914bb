#include "core/options/Mice_Step.h"

#include <cmath>

namespace tesk {

int32_t PitchBarCount(float length, int32_t pitch) {
    if (pitch <= 0) return 0;
    const auto mm = static_cast<int64_t>(std::nearbyint(static_cast<double>(length) * 1000));
    const int64_t bars = mm / pitch + (mm % pitch > 0 ? 1 : 0) + 1;
    return static_cast<int32_t>(bars);
}

BarRowResult BarRowCounts(const SectionBarRow& bar, float pitchLength) {
    BarRowResult r;
    if (bar.DiaCount == 0) return r;
    int32_t a = 0, b = 0;
    if (bar.PitchMode == 0) {
        a = bar.Count1;
        b = bar.Count2;
    } else if (bar.PitchMode == 1 && (bar.DiaCount == 1 || bar.DiaCount == 2)) {
        const int32_t c = PitchBarCount(pitchLength, bar.Count1);
        b = bar.DiaCount == 2 ? c / 2 : 0;
        a = c - b;
    }
    r.RowDiaA = bar.Dia1;
    r.RowCountA = a;
    if (bar.DiaCount == 2) {
        r.RowDiaB = bar.Dia2;
        r.RowCountB = b;
    }
    return r;
}

}  // namespace tesk
