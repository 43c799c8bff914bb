// The specification sheet's files, every generation of the rule file included.
#include <memory>

#include "FuzzSupport.h"
#include "core/shiyo/ShiyoFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    auto shiyo = std::make_unique<tesk::ShiyoData>();
    auto joints = std::make_unique<tesk::FootingJointTable>();
    tesk::ReadShiyoTypeFiles(*shiyo, dir);
    tesk::ReadShiyoKikakuFiles(*shiyo, *joints, dir);
    return 0;
}
