#pragma once
// The added formulas of a member-list entry (リスト部追加式): ten concrete, ten formwork and ten
// bar lines evaluated for the current member into rows 0..9 of its memo. Concrete and formwork
// lines are a formula in the member letters times a multiplier; bar lines a length and a count,
// with shiyo symbols and "d" resolved for the bar and, where the project asks for it, joints by
// the bar's stock length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/CalcLength.h"
#include "core/calc/CalcRecords.h"
#include "core/shiyo/ShiyoRules.h"

namespace tesk {

// They read the member's added lines (Setup.AddPart), its pieces and, for bars, the weld
// threshold rows and lap texts of its rule.
void CalcAddConFormulas(CalcWork& w, MemoBlock& memo);
void CalcAddKataFormulas(CalcWork& w, MemoBlock& memo);
// Sets KikakuNo for each bar line.
void CalcAddIronFormulas(CalcWork& w, MemoBlock& memo);
// The three of them into MemoWork, the bars with the weld thresholds and laps of the rule the
// member's page gave (SpecWeldFrom, SpecLap).
void CalcAddFormulasByPageRule(CalcWork& w);
// Grade column k of the page rule every bar engine keeps: grade, cover (at `coverAt`), weld
// threshold row, lap and hook.
void LoadPageJointRule(MemberSetup& s, std::size_t k, const ShiyoRule& r, std::size_t coverAt);

// An added bar formula with its symbols, "d" and larger-of/smaller-of tokens resolved for a
// bar of `diameter` mm and its member letters replaced.
std::string ExpandIronFormula(CalcWork& w, std::string_view formula, int32_t diameter);
// One token of it: with "&" or "#" the chosen part's value, else the token expanded.
std::string ExpandMinMaxToken(CalcWork& w, std::string_view token, int32_t diameter);
// Asks whether to go on when the token still holds a member letter with a digit: a symbol the
// shiyo does not know.
void CheckUnresolvedLetters(const CalcWork& w, std::string_view token);

}  // namespace tesk
