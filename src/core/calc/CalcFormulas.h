#pragma once
// The added formulas of a member-list entry (リスト部追加式): ten concrete, ten formwork and ten
// bar lines evaluated for the current member into rows 0..9 of its memo. Concrete and formwork
// lines are a formula in the member letters times a multiplier; bar lines a length and a count,
// with shiyo symbols and "d" resolved for the bar and, where the project asks for it, joints by
// the bar's stock length.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/CalcLength.h"
#include "core/calc/CalcRecords.h"
#include "core/lists/LstRecords.h"

namespace tesk {

// The fields of the work store the added formulas read besides the length work, as the store
// names them.
struct AddFormulaWork {
    AddPartBlock AddPart;  // the member's added lines
    int32_t MemberPieces = 0;
    // Of the member's rule, per grade column 0..9: the weld threshold row and the lap text.
    std::array<int32_t, 10> GasFromRow{};
    std::array<std::string, 10> LapText;
};

void CalcAddConFormulas(LengthWork& w, const AddFormulaWork& a, MemoBlock& memo);
void CalcAddKataFormulas(LengthWork& w, const AddFormulaWork& a, MemoBlock& memo);
// Sets KikakuNo for each bar line.
void CalcAddIronFormulas(LengthWork& w, const AddFormulaWork& a, MemoBlock& memo);

// An added bar formula with its symbols, "d" and larger-of/smaller-of tokens resolved for a
// bar of `diameter` mm and its member letters replaced.
std::string ExpandIronFormula(LengthWork& w, std::string_view formula, int32_t diameter);
// One token of it: with "&" or "#" the chosen part's value, else the token expanded.
std::string ExpandMinMaxToken(LengthWork& w, std::string_view token, int32_t diameter);
// Asks whether to go on when the token still holds a member letter with a digit: a symbol the
// shiyo does not know.
void CheckUnresolvedLetters(const LengthWork& w, std::string_view token);

}  // namespace tesk
