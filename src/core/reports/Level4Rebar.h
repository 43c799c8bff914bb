#pragma once
// The level-4 rebar and pressure-weld pages (総集計表): every bar size with its grade,
// quantity and weight per member type or per floor, the project's weights, and below them the
// pressure welds per weld kind, ten columns a page.

#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/AllPrintRun.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

// The pages from the totals of `menu`, by member type or by floor; WeldSum is made again from
// the weld totals first. No page without rebar. ReportTextError when a text is no number.
std::vector<ReportPage> PrintLevel4Rebar(TCalcMenu& menu, bool byFloor);
// The integrated print's pages by member type: spec rows 1..20 (ten a page, two pages at most),
// the weld kinds in kind order (ten a page, six pages at most), the pages past the bars with
// the weld half alone and no title; every figure its stored text.
std::vector<ReportPage> PrintLevel4Rebar(AllPrintSums& integrated);

}  // namespace tesk
