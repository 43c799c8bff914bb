// The specification sheet's files, every generation of the rule file included.
#include <memory>

#include "FuzzSupport.h"
#include "core/shiyo/ShiyoFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One sheet for every input, set back to the state it was built in.
    static const auto built = std::make_unique<const tesk::ShiyoData>();
    static const auto shiyo = std::make_unique<tesk::ShiyoData>(*built);
    static tesk::FootingJointTable joints;
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::ReadShiyoTypeFiles(*shiyo, dir);
    tesk::ReadShiyoKikakuFiles(*shiyo, joints, dir);
    *shiyo = *built;
    joints = {};
    return 0;
}
