#pragma once
// The bar counts of the section records from which stair and parapet entries are generated.

#include <cstdint>

#include "core/options/Mice_Var.h"

namespace tesk {

// The bars over `length` metres at `pitch` mm: one more than the pitches, the last pitch
// rounded up, the length taken in whole millimetres (halves to the even one); 0 without a
// pitch.
int32_t PitchBarCount(float length, int32_t pitch);

// The first and the second diameter of a bar row with their numbers of bars.
struct BarRowResult {
    int32_t RowDiaA = 0, RowCountA = 0, RowDiaB = 0, RowCountB = 0;
    bool operator==(const BarRowResult&) const = default;
};

// The bars of a bar row: as typed in count mode; in pitch mode spread over `pitchLength`
// metres, the first diameter of a pair taking the odd bar.
BarRowResult BarRowCounts(const SectionBarRow& bar, float pitchLength);

}  // namespace tesk
