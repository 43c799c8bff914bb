#pragma once
// The level-4 one-sheet table (一括表): concrete, formwork, rebar by bar size, pressure welds
// and the ratios per member type or per floor, the project's rebar weights, the earthwork
// table (by member type) and the building data with the structure ratios.

#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/AllPrintRun.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

struct Level4SheetOptions {
    bool ByFloor = false;
    bool Scrap = false;  // "総集計/ｽｸﾗｯﾌﾟ控除を表示する"
};

// The pages of the table from the totals of `menu`; ReportTextError when a text is no number.
std::vector<ReportPage> PrintLevel4Sheet(const TCalcMenu& menu, const Level4SheetOptions& o);
// The one page of the integrated print of several projects, by member type: the summed tables
// as their stored texts in wider cells, spec rows 1..20, the first project's settings.
std::vector<ReportPage> PrintLevel4Sheet(const AllPrintSums& integrated);

}  // namespace tesk
