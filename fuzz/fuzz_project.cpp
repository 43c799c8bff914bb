// The project's and the installation's small files: floor names and areas, the input
// defaults, the input settings and the display colours.
#include "FuzzSupport.h"
#include "core/project/InputDefaults.h"
#include "core/state/ColorSettings.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::ReadFloorNames(dir);
    tesk::ReadRangeMax(dir);
    tesk::ReadBarGrades(dir);
    tesk::ReadBelowItems(dir);
    tesk::ReadZatsuNames(dir);
    tesk::ReadJointString(dir);
    tesk::ReadInputCondition(dir);
    tesk::ReadColorSettings(dir);
    return 0;
}
