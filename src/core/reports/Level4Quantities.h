#pragma once
// The level-4 concrete and formwork totals by member type and by floor: every kind with its
// share of the kind's building total, wide pages of 22 kinds or, with at most five kinds of
// each, the compact page with both side by side; then the earthwork tables.

#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/Level4Earthwork.h"

namespace tesk {

struct QuantityOptions {
    bool Concrete = true, Formwork = true;  // "コンクリート", "型枠" of the families
    EarthworkOptions Earth;
};

std::vector<ReportPage> PrintLevel4ByPart(const TCalcMenu& menu, const QuantityOptions& o);
std::vector<ReportPage> PrintLevel4ByPartCompact(const TCalcMenu& menu, const QuantityOptions& o);
// The integrated print's page: the concrete and formwork slots 0..4 of the summed tables with
// the first project's names, their sums per member type, the earthwork table below.
std::vector<ReportPage> PrintLevel4ByPartCompact(const AllPrintSums& integrated);
std::vector<ReportPage> PrintLevel4ByFloor(const TCalcMenu& menu, const QuantityOptions& o);
std::vector<ReportPage> PrintLevel4ByFloorCompact(const TCalcMenu& menu, const QuantityOptions& o);

}  // namespace tesk
