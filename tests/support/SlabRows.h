#pragma once
// Bar rows of slab list entries, for the slab engine's tests.

#include <cstdint>

#include "core/lists/LstRecords.h"

namespace tesk::test {

// A row of bar 1 alone at a pitch in mm.
inline IronRow PitchRow(int32_t diaRow, int32_t pitch) {
    IronRow r;
    r.Dia1 = diaRow;
    r.Number1 = pitch;
    r.PitchMode = 1;
    r.NumberKind = 1;
    return r;
}

}  // namespace tesk::test
