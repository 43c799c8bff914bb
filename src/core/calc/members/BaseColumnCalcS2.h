#pragma once
// The concrete, formwork, surplus-soil and backfill lines of a base column, thickened by the
// ﾌｶｼ of its rule, and its bar rows (those of a column, with their own ends).

#include <cstdint>
#include <string_view>

#include "core/base/Formula.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcWork.h"
#include "core/calc/members/ColumnCalcS2.h"

namespace tesk {

// The concrete line, and the section-area part of the 残土 formula; a shape outside 1..4, or
// the entry's switch off, leaves the line without a value.
void BaseColumnConcrete(CalcWork& w, TFormula& f);
void BaseColumnFormwork(CalcWork& w, TFormula& f);
// 残土 over the buried length and 埋戻 its negative; nothing without the footing's switch 土.
void BaseColumnEarthwork(CalcWork& w, TFormula& f);

// The pass's main bars of the base column split by kind, against no member below and the
// column above, as a column's.
ColumnBarGroups PrepareBaseColumnBarGroups(MemberWork& c);
// The independent and starting rows of the groups (four hooked corners at the top of a stack,
// in both passes); run.Member is set to the base column.
void CalcBaseColumnMainBars(TCalcMenu& m, ColumnBarGroups& g, MainBarRun run);
// EvalEndBarExtension, CalcColumnEndBars and CalcWrappedColumnBars for the base column.
float EvalBaseEndBarExtension(CalcWork& w, std::string_view text, int32_t diameter);
void CalcBaseColumnEndBars(TCalcMenu& m);
void CalcWrappedBaseColumnBars(TCalcMenu& m);

}  // namespace tesk
