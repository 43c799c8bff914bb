// The files of one floor plan (floor 2 of three) as the plan window reads them.
#include <memory>

#include "FuzzSupport.h"
#include "core/plan/FszFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::fuzz::SetFloors(3, 0, 2);
    auto plan = std::make_unique<tesk::FszPlan>();
    tesk::ReadFloorPlan(*plan, dir);
    return 0;
}
