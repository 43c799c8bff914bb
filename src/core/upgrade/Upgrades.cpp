#include "core/upgrade/Upgrades.h"

#include <vector>

#include "core/upgrade/LstUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/OptUpgrade.h"

namespace tesk {

bool RunUpgradeSequence(UpgradeSequence sequence, const std::filesystem::path& workDir) {
    using Step = void (*)(const std::filesystem::path&);
    std::vector<Step> steps;
    switch (sequence) {
        case UpgradeSequence::L1:
        case UpgradeSequence::L2:
            steps = {LstDataConvertToNew, HoopLstDataConvert, SlabVoidLstDataConvert, RPlateVoidLstDataConvert,
                     LstDataConvertToNew2};
            break;
        case UpgradeSequence::O: steps = {OptDataConvertToNew, OptDataConvertToNew2}; break;
    }
    for (Step step : steps)
        if (!RunConversion(step, workDir)) return false;
    return true;
}

}  // namespace tesk
