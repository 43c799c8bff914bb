#pragma once
// The generation of stair and parapet entries from their section records: every cell goes
// through the checks and stores of typed input.

#include <cstdint>
#include <string_view>

#include "core/options/Mice_Var.h"
#include "core/options/OptCalSub.h"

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

// The cells a generator writes.
inline constexpr int32_t kTypeCell = 1, kDiaCell = 2, kFormulaCell = 3, kCountCell = 4, kMemoCell = 8;

// A generated text longer than its field: not stored cut, the row is named.
inline constexpr const char* kGeneratedTooLong = "計算式が長すぎるため書き込めませんでした。";

// Writes one cell of row `row` (0-based) of row kind 1 concrete, 2 formwork or 3 rebar into
// the working entry and its grid, as typed input would: a refused or over-long formula leaves
// the cell empty. A rebar formula also gives the row its number of joints.
void PutFormulaCell(OptCalState& s, std::string_view text, int32_t rowKind, int32_t cellCode, int32_t row);

// The concrete, formwork and rebar rows of the working entry (its rows cleared before) from
// the working stair section, and from the working parapet section.
void MakeStepFormulas(OptCalState& s);
void MakeParaFormulas(OptCalState& s);

}  // namespace tesk
