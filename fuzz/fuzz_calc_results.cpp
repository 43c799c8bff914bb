// The calculation's result files as the memo and the totals read them: the level-1 and level-2
// files of every member type on floor 1, the level-2 totals of every report row, the rebar
// totals of every stock-length row and the weights kept at actual length.
#include "FuzzSupport.h"
#include "core/base/Files.h"
#include "core/calc/CalcMenu.h"
#include "core/results/CalcMemoView.h"
#include "core/results/LevelTotals.h"
#include "core/results/StockTotalPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const tesk::CalcMenuLifetime store{0};
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    // As a caller reading many result files holds it: each absent name costs no listing.
    const tesk::FolderListingScope listed(dir);
    tesk::TCalcMenu& m = tesk::CalcMenu();
    m.FloorCount = 1;
    tesk::CalcWork& w = *m.Work;
    w.CalcFloor = 1;
    for (int32_t type = 1; type <= tesk::kMemberTypeCount; ++type) {
        w.CalcType = type;
        tesk::ClearLevelLists(w);
        tesk::LoadLevelFiles(w, dir);
        tesk::ReadLevel2Sprl(type, 1, dir);
        tesk::ReadLevel2Urubon(type, 1, dir);
    }
    const tesk::FolderListing listing(dir);
    for (int32_t row = 0; row < tesk::kReportRows; ++row) {
        tesk::ReadLevel2Totals(m, row, 1, listing);
        tesk::ReadLevel2RebarTotals(m, row, 1, listing);
    }
    tesk::ClearLevelLists(w);
    return 0;
}
