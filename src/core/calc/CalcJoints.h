#pragma once
// Small numeric rules every engine's bar and earthwork rows share: joints of a bar by its stock
// length, bars by pitch, the span line of a flat span index, the slot of a weld label, the
// length and rise of an arc member and the excavation margin for a depth.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"

namespace tesk {

inline constexpr const char* kNoStockLengthMessage = "定尺長さが設定されていない径があります（継手数 0）：";

// Joints of a bar of `length` m on bar row `row`: the length over the longest stock length the
// row allows, truncated (a bar of exactly one stock length has one joint, as results have
// always counted it). `welded` is set when the bar's diameter reaches that of the threshold
// row; a threshold row without a name welds nothing. A row or stock length out of the tables
// gives 0; a bar row 1..100 without a stock length is named once per run
// (kNoStockLengthMessage).
// The longest stock length bar row `row` allows; 0 when the row or its index is out of range.
float LongestStock(int32_t row);
int32_t JointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length);
// One bar more than the pitches over `length` m at `pitch` (> 0) mm, the last pitch rounded
// up, the length in whole mm (halves to the even one).
int32_t BarsAtPitch(float length, int32_t pitch);
// The same every 1.5 m.
int32_t JointCountFixed15(int32_t row, int32_t thresholdRow, uint8_t& welded, float length);
float SlabJointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length);
float GirderJointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length);

inline constexpr const char* kCentreOutToleranceMessage = "中心振り分けの許容値が数値ではありません：";

// Bars over `length` m at `pitch` mm, the one at the start included. Slabs and pressure
// slabs with the centre-out rule count each half from a shared centre bar, the last one only
// when its rest exceeds the tolerance. A tolerance that is not a number is shown once and
// stops the run after the engine (CalcCancel); it counts as 0 then.
int32_t BarCountByPitch(float length, int32_t pitch, const CalcWork& w);

// Spans of a floor are numbered flat, line after line; `spanCounts` holds the spans of each
// line. The line of span n (0 beyond the last), the index of n within its line (which also
// gives its line in `spanLineNo`), and the flat index of the first span of line k.
int32_t GetSpanLine(int32_t n, std::span<const int32_t> spanCounts);
int32_t GetSpanInLine(int32_t n, std::span<const int32_t> spanCounts, int32_t& spanLineNo);
int32_t GetLineFirstSpan(int32_t k, std::span<const int32_t> spanCounts);

// The slot 1..57 of a weld label: its own when the table holds it, else the highest free slot,
// which takes the label. 0 when every slot is taken.
int32_t GasStringSlot(CalcGasStrings& slots, std::string_view label);

// Length and rise of an arc member from the first point round the centre to the second.
float ArcLength(float x1, float y1, float cx, float cy, float x2, float y2, float r);
float ArcRise(float x1, float y1, float cx, float cy, float x2, float y2, float r);

inline constexpr int32_t kYoboriFixed = 4;  // the pattern with one margin for every depth
inline constexpr const char* kYoboriFixMessage = "余掘りの固定値が数値ではありません：";

// The excavation margin in m for a depth of `depth` m under pattern 1..6; pattern 4 takes the
// fixed margin (0 when it is not a number), other patterns give 0.
float YoboriMargin(float depth, int32_t pattern, std::string_view yoboriFix);
// Before a run: false after the message when pattern 4's fixed margin is not a number.
bool CheckYoboriFix(int32_t pattern, std::string_view yoboriFix);

}  // namespace tesk
