#pragma once
// The short bar texts of thickenings and slit patterns: a size "D13" or "D13.D10", a count
// "本2" or "本2.1" or a pitch "@200", turned into bar rows and back.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/CompositeFiles.h"
#include "core/lists/LstRecords.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

// A bar row's code: 1..5 the bars of the thickening being entered (corner bars, extra
// stirrups, extra web bars, additional bars 1 and 2); 9 + k, 17 + k and 25 + k the first,
// second and third row of slit pattern k (1..8). Other codes address no row.
using BarSlot = int32_t;

// The records whose rows the slots address.
struct BarRows {
    MashiconRecord& WorkMashicon;
    SlitPatternTable& SlitPatterns;

    IronRow* Row(BarSlot slot) const;  // nullptr for a code that addresses no row
};

// The size text as its diameter indexes; returns the normalised text ("D" when no size).
std::string ParseBarName(const BarRows& rows, std::string_view text, BarSlot slot);
// The count or pitch text read in the row's notation; returns the normalised text.
std::string ParseCountPitch(const BarRows& rows, std::string_view text, BarSlot slot);
// "本" + count 1 (+ "." + count 2 with two sizes) or "@" + pitch; without a size the numbers
// are left out and the row takes its slot's own notation.
std::string FormatCountPitch(const BarRows& rows, int32_t count1, int32_t count2, int32_t sizes,
                             uint8_t pitchFlag, BarSlot slot);
// Switches the row between count and pitch (rows that allow no pitch stay counts); returns
// "@" or "本" for the notation stored.
std::string ToggleCountPitch(const BarRows& rows, BarSlot slot);
void StoreBarDiameters(const BarRows& rows, int32_t dia1, int32_t dia2, BarSlot slot);
void StoreBarCounts(const BarRows& rows, int32_t count1, int32_t count2, BarSlot slot);
void SetCountPitchFlag(const BarRows& rows, BarSlot slot, uint8_t flag);

}  // namespace tesk
