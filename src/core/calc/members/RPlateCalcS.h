#pragma once
// The pressure-slab engine (member type 5). A pressure slab is computed by the slab engine's
// bodies on a data set of its own (plan slots, list, outer ends, tables), with the departures
// the data set's member switches on: its own list switches, no bar-end members for outlines of
// two or three edges, the excavation margin before the strip footing, the tallies only from the
// main outline. Per floor: a pre-pass that registers every slab on the segments of its outline,
// then per named slab the rows, the outline with every member carrying it, the excavation
// outline, the earthwork and the close, and the floor's result files with
// R-HonsuNumberData<floor>.tes and RAreaLen_<floor>.tes.

#include <cstdint>

#include "core/calc/CalcMenu.h"
#include "core/calc/members/SlabCalcS.h"

namespace tesk {

inline constexpr const char* kRPlateNotListedMessage = "耐圧版リストにない耐圧版は計算しません：";

// The rule of the pressure slab's name page (no slab-on-grade page, whatever the name).
void RPlateSpecLookup(CalcWork& w, const ShiyoData& shiyo);

// The list entry of MemberName as SlabListEntry copies it, with the pressure slab's switches:
// earthwork from the entry's second flag, formwork from the void part's first flag and the void
// slab from its second. False, and nothing copied, when the list has no such name.
bool RPlateListEntry(CalcWork& w, const SlabDataSet& data, int32_t bottomCode, const ShiyoData& shiyo);

// The pressure slabs of the store's CalcFloor, their result files, R-HonsuNumberData<floor>.tes
// and RAreaLen_<floor>.tes in the work folder; RPlateGirderTallies left for the girder engine.
// Throws FileError when a file cannot be written.
void CalcRPlateFloor(TCalcMenu& menu);
// Enters CalcRPlateFloor in the store's engine table as member type 5.
void RegisterRPlateEngine(TCalcMenu& menu);

}  // namespace tesk
