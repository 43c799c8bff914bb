// The stock-length settings of a project (two floors) and the spiral request built on them:
// the stock-length ranges, the bars weighed at actual length, the spiral limits and joint
// formulas, and the spiral lists of base columns, columns and girders.
#include "FuzzSupport.h"
#include "core/base/Files.h"
#include "core/calc/CalcMenu.h"
#include "core/project/InputDefaults.h"
#include "core/results/SpiralRequest.h"
#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    static const CalcMenuLifetime store{0};
    // The bar table the lines name.
    [[maybe_unused]] static const bool defaults = (SetMxRangeDefaults(), true);
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size));
    const auto program = dir / "program";
    fuzz::SetFloors(2, 0, 1);
    const FolderListingScope listed(dir);  // the writes of the request keep it up to date
    LoadTeiRangeGrid(dir, program);
    LoadTeiRange(dir, program);
    ReadTeiCheckedIron(dir, program);
    TCalcMenu& m = CalcMenu();
    m.FloorCount = 2;
    SpiralWeightTable weights;
    BuildSpiralRequest(m, weights, dir, program);
    SpiralRequestSheets(m, 1, 3, false, dir, program);
    SpiralRequestSheets(m, 2, 4, true, dir, program);
    return 0;
}
