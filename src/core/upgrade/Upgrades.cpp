#include "core/upgrade/Upgrades.h"

#include <vector>

#include "core/upgrade/LstUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/OptUpgrade.h"
#include "core/upgrade/PlanUpgrade.h"

namespace tesk {

bool RunUpgradeSequence(UpgradeSequence sequence, const std::filesystem::path& workDir) {
    using Step = void (*)(const std::filesystem::path&);
    std::vector<Step> steps;
    switch (sequence) {
        case UpgradeSequence::L1:
            steps = {MashiconDataConvert,    LstDataConvertToNew,      HoopLstDataConvert,
                     SlabVoidLstDataConvert, RPlateVoidLstDataConvert, LstDataConvertToNew2,
                     FszDataConvertToFixAll};
            break;
        case UpgradeSequence::L2:
            steps = {LstDataConvertToNew,    HoopLstDataConvert,       MashiconDataConvert,
                     SlabVoidLstDataConvert, RPlateVoidLstDataConvert, LstDataConvertToNew2,
                     FszDataConvertToFixAll};
            break;
        case UpgradeSequence::O:
            steps = {OptDataConvertToNew, OptDataConvertToNew2};
            break;
    }
    for (Step step : steps)
        if (!RunConversion(step, workDir)) return false;
    return true;
}

bool CheckOpeningNames(const std::filesystem::path& workDir) {
    bool named = false;
    return RunChecked([&] { named = TateguNameCheck(workDir); }) && named;
}

}  // namespace tesk
