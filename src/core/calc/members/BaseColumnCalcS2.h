#pragma once
// The concrete, formwork, surplus-soil and backfill lines of a base column, thickened by the
// ﾌｶｼ of its rule.

#include "core/base/Formula.h"
#include "core/calc/CalcWork.h"

namespace tesk {

// The concrete line, and the section-area part of the 残土 formula; a shape outside 1..4, or
// the entry's switch off, leaves the line without a value.
void BaseColumnConcrete(CalcWork& w, TFormula& f);
void BaseColumnFormwork(CalcWork& w, TFormula& f);
// 残土 over the buried length and 埋戻 its negative; nothing without the footing's switch 土.
void BaseColumnEarthwork(CalcWork& w, TFormula& f);

}  // namespace tesk
