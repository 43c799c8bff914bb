#pragma once
// The concrete and formwork of the girder member being computed: the body, the haunch zones,
// the correction at an end that rests on a footing (one of seven footing-end cases), the
// footing faces the girder covers, and the over-pour rows of the member's beam thickenings.
// Each routine writes its memo row (formula, count and value texts) and, for concrete and
// formwork, its formula parts in SubWork.

#include <cstdint>
#include <vector>

#include "core/calc/CalcMenu.h"

namespace tesk {

// The concrete row: [A]*[B]*[body length], one part per haunch zone with the mean section,
// and the footing-end corrections; StartFootingCase, EndFootingCase and GirderConcreteVolume
// (one piece) of the member. The value is that of one piece, of all pieces for a wall girder.
// At a corrected end the width, the over-footing length and the footing's slope height are
// left at their two-decimal values. With the list's concrete flag off the value is empty and
// the volume 0.
void CalcGirderConcrete(TCalcMenu& menu);

// The formwork row: both sides, the soffit (none for foundation girders, the top face of a
// steep member when the run counts it), the haunch faces and the footing-end corrections;
// the footing faces covered at an end go to GirderFootingDeduction by the run's deduction
// mode. The value is that of all pieces.
void CalcGirderFormwork(TCalcMenu& menu);

// Rows 10 + q of the concrete (formwork) part: one per thickening q of SpanAddOnIndexes with
// a depth or width and its concrete (formwork) switch on, its length from its formula and,
// for a thickening over the whole member or at one end, shortened by the stretch over a
// footing by its type and the footing-end case.
void CalcOverpourConcrete(TCalcMenu& menu);
void CalcOverpourFormwork(TCalcMenu& menu);
inline constexpr const char* kOverpourKindMessage = "打増しの種類が範囲外です（梁の種類で計算します）：";

}  // namespace tesk
