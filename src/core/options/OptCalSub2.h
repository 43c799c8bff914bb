#pragma once
// The formulas of the option formula window: which texts a grid accepts and the value of a
// row, on the window's evaluator. A d stands for the bar diameter: d is replaced by "*t",
// t being the diameter of the rebar row in metres.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kOptValueTooLarge = "値が大きすぎます。結果の値は9999999まで有効です。";

// The typed text when the current grid accepts it, "DEL" for an empty text, else an empty
// text after the message of the refusal. A d is checked as the evaluation reads it, with a
// diameter of 0: a d after no operand (d*40) does not parse and is refused.
std::string CheckOptionFormula(OptCalState& s, std::string_view text);

// The value of one row of the current grid as three decimals: rebar rows (`row` 0-based in
// the working entry) get the entry's anchorage, extra and lap terms and round a divided count
// up. The formula is changed. Throws TEEvaluateError on a division by zero.
std::string EvalOptionRow(OptCalState& s, std::string& formula, std::string_view count, int32_t row);

// The result cell of row `row` (0-based) of the current grid from its two formula cells;
// empty when the row no longer evaluates. The weld grid computes nothing.
void EvalGridRow(OptCalState& s, int32_t row);

// The diameter in mm of the bar of rebar row `row` of the working entry (0 for none), and of
// row n of the bar table (100 for a name without digits).
int32_t RowBarDiameter(const OptCalState& s, int32_t row);
int32_t BarRowDiameter(int32_t n);

// The symbols A to C (either case) from the numerals of the working entry.
void SetNumeralSymbols(OptCalState& s);

}  // namespace tesk
