// Fsz<floor>.tes, the main file of a floor plan.
#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static tesk::fuzz::Reused<tesk::FszPlan> plan(tesk::fuzz::ShedPlanCaption);
    try {
        tesk::ReadFszBytes(tesk::fuzz::Bytes(data, size), *plan);
    } catch (const tesk::RecordError&) {
    }
    plan.Reset();
    return 0;
}
