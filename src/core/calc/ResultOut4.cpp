#include "core/calc/ResultOut4.h"

#include "core/base/Files.h"
#include "core/lists/LstRecords.h"

namespace tesk {

namespace {

void CopyCells(const TotalCell& from, ResultOut4Record::Cell& to) { to.Set(from.View()); }

template <class From, class To, std::size_t N>
void CopyCells(const std::array<From, N>& from, std::array<To, N>& to) {
    for (std::size_t i = 0; i < N; ++i) CopyCells(from[i], to[i]);
}

}  // namespace

void FillResultOut4(const TotalTables& t, ResultOut4Record& r) {
    CopyCells(t.ConcreteTypeTotal, r.ConcreteTypeTotal);
    CopyCells(t.FormworkTypeTotal, r.FormworkTypeTotal);
    CopyCells(t.RebarTypeTotal, r.RebarTypeTotal);
    CopyCells(t.WeldTypeTotal, r.WeldTypeTotal);
    CopyCells(t.EarthworkTypeTotals, r.EarthworkTypeTotals);
    CopyCells(t.EarthworkGrandTotals, r.EarthworkGrandTotals);
    CopyCells(t.ConcreteGrandTotal, r.ConcreteGrandTotal);
    CopyCells(t.FormworkGrandTotal, r.FormworkGrandTotal);
    CopyCells(t.RebarGrandTotal, r.RebarGrandTotal);
    CopyCells(t.RebarGrandKg, r.RebarGrandKg);
    CopyCells(t.RebarGrandTons, r.RebarGrandTons);
    CopyCells(t.RebarGrandTonsLoss, r.RebarGrandTonsLoss);
    CopyCells(t.RebarGrandKgLoss, r.RebarGrandKgLoss);
    CopyCells(t.WeldGrandTotal, r.WeldGrandTotal);
    CopyCells(t.ConcreteSumByType, r.ConcreteSumByType);
    CopyCells(t.FormworkSumByType, r.FormworkSumByType);
    CopyCells(t.RebarSumByType, r.RebarSumByType);
    CopyCells(t.WeldSumByType, r.WeldSumByType);
    CopyCells(t.ConcreteSum, r.ConcreteSum);
    CopyCells(t.FormworkSum, r.FormworkSum);
    CopyCells(t.RebarSumKg, r.RebarSumKg);
    CopyCells(t.RebarSumKg2, r.RebarSumKg2);
    CopyCells(t.RebarSumTons, r.RebarSumTons);
    CopyCells(t.RebarSumTonsLoss, r.RebarSumTonsLoss);
    CopyCells(t.RebarSumKgLoss, r.RebarSumKgLoss);
    CopyCells(t.WeldSum, r.WeldSum);
}

void WriteResultOut4(const ResultOut4Record& r, const std::filesystem::path& workDir) {
    WriteFileAtomic(ResolveFileNoCase(workDir, kResultOut4File), RecordImage(r));
}

}  // namespace tesk
