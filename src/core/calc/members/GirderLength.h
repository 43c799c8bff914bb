#pragma once
// The lengths of the line member being computed, from its clear outline on this floor and on
// the floor above: the sloped clear length, the clear length between this floor's faces, the
// steep and over-footing lengths and the haunch zones of its list entry.

#include <cstdint>
#include <string_view>

#include "core/base/Formula.h"
#include "core/calc/members/LineMemberEnds.h"

namespace tesk {

// Sets SpanL (the clear length), SlopeFactor, FloorClearLength, SteepLength, the two
// over-footing lengths and the haunch lengths, then ClearLengthDeductions. At an end whose node
// holds no column but a named point member the clear length runs to the corners found on the
// floor above; without a floor above this floor's corners serve and the over-footing lengths
// are 0. Arc faces are measured along their arcs.
void CalcLineMemberLength(LineMemberScene& s);

// The concrete and formwork length deductions of the member: both 0.
void ClearLengthDeductions(CalcWork& w);

// b × a ÷ c, or 0 when c is 0.
float RatioOrZero(float a, float b, float c);

// The value of a formula in the girder letters (A, B, E, F and L, the clear length) of the
// member; an empty text is worth 0. A text that does not parse or divides by zero is worth 0, and the run's
// messages name the member, the text and the fault, once per text and floor (ReportedFormulaTexts).
float EvalMemberFormula(CalcWork& w, std::string_view text);
// The same with L standing for `length` instead of the member's clear length.
float EvalMemberFormula(CalcWork& w, std::string_view text, float length);

// A length text of the girder's rules for a bar of `diameter` mm (EvalLengthText); an empty
// text is worth 0. A text with a part that does not parse or divides by zero is worth 0 and
// reported as EvalMemberFormula reports it.
float EvalGirderLengthText(CalcWork& w, std::string_view text, int32_t diameter);

// The message of a formula text of the member that gave `outcome`, once per text and floor.
void ReportFormulaFault(CalcWork& w, std::string_view text, FormulaOutcome outcome);

inline constexpr const char* kMemberFormulaMessage = "部材の式が計算できません：";

}  // namespace tesk
