// Fsz<floor>.tes, the main file of a floor plan.
#include <memory>

#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto plan = std::make_unique<tesk::FszPlan>();
    try {
        tesk::ReadFszBytes(tesk::fuzz::Bytes(data, size), *plan);
    } catch (const tesk::RecordError&) {
    }
    return 0;
}
