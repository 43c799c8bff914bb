// The upgrades of older project files: every sequence and the default upgrades on one folder
// (five floors, one basement).
#include "FuzzSupport.h"
#include "core/upgrade/DefaultsUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/Upgrades.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size));
    fuzz::SetFloors(5, 1, 2);
    RunConversion(MxRangeDataConvertForData, dir);
    RunConversion(MxRangeDataConvertForProg, dir);
    RunUpgradeSequence(UpgradeSequence::O, dir);
    RunUpgradeSequence(UpgradeSequence::L2, dir);
    CheckOpeningNames(dir);
    return 0;
}
