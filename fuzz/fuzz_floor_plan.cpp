// The files of one floor plan (floor 2 of three) as the plan window reads them.
#include "FuzzSupport.h"
#include "core/plan/FszFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static tesk::fuzz::Reused<tesk::FszPlan> plan(tesk::fuzz::ShedPlanCaption);
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::fuzz::SetFloors(3, 0, 2);
    tesk::ReadFloorPlan(*plan, dir);
    plan.Reset();
    return 0;
}
