#pragma once
// Length texts of the shiyo and the member lists ("40d&0.5", "L1+2*h", "N1"): their value in
// metres for a bar of a given diameter, and the bar-table and grade lookups they need. Every
// text goes through the work store's one evaluator; a text that does not parse, or divides by
// zero, is worth 0. Questions are confirmations: any answer but Yes sets CalcCancel.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Formula.h"
#include "core/calc/CalcWork.h"

namespace tesk {

// The value of `text` in metres for a bar of `diameter` mm.
float EvalLengthText(CalcWork& w, std::string_view text, int32_t diameter);
// The same; `fault` (when given, and Value before) takes the first fault of the evaluator among
// the parts of the text.
float EvalLengthText(CalcWork& w, std::string_view text, int32_t diameter, FormulaOutcome* fault);

// The member letters of a length text ("h", "g", ... by member type, either case) replaced
// by the values; walls also replace "j" when `withJ`. A slab's "g" is spent by its first use.
// Here and in SubstMemberLetters a letter next to a digit gets a "*" between, so that "2h"
// means 2 times h.
std::string SubstLengthLetters(CalcWork& w, std::string_view text, bool withJ);

// The value of a text with "#" (the smaller of) and "&" (the larger of): split at the first
// "#", each part at its first "&", the smaller of the two larger halves. Each piece has its
// letters replaced and, given a diameter, is expanded as one token before it is evaluated.
float LargerSmallerValue(CalcWork& w, std::string_view text, bool withJ,
                         std::optional<int32_t> expandDiameter);

// One token: a shiyo symbol becomes its coefficient text for the bar's grade, "40d" the value
// of 40 diameters; a trailing "m" is dropped.
std::string ExpandBarToken(CalcWork& w, std::string_view token, int32_t diameter);

// `text` with the upper-case `letter`, and then its lower case, replaced by the text of `value`,
// at most 100 times each; next to a digit a "*" goes between.
std::string SubstLetterValue(std::string_view text, char letter, float value);

// The member letters of an added formula (A, B, L, ... by member type, either case) replaced
// by the values.
std::string SubstMemberLetters(const CalcWork& w, std::string_view text);

// The value of `text`, innermost parentheses first.
float EvalParenFormula(CalcWork& w, std::string_view text);

// The diameter in whole mm written in the name of a bar row (D12.7: 12); 0 (DiameterOfRowOr100:
// 100) when the name holds no digit before a point.
int32_t DiameterOfRow(int32_t row);
int32_t DiameterOfRowOr100(int32_t row);
// The last bar row 1..100 named `name`; 0 for none.
int32_t DiameterRowOfName(std::string_view name);

// The grade column 1..9 of the row's bar grade in the member's rule; 0 when the row has no
// grade, or (after the question) when the rule lacks it.
int32_t GetKikakuNo(const CalcWork& w, int32_t shiyoKind, int32_t row);

// The value of a formula text with the store's evaluator: 0 for a text that does not parse
// or divides by zero.
double FormulaValue(TFormula& f, std::string_view text);

// Asks the confirmation of a calculation routine; false (and CalcCancel set) unless Yes.
bool ConfirmContinue(const std::string& text);

}  // namespace tesk
