// Grid.tes.
#include <memory>

#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/grid/GridModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto m = std::make_unique<tesk::GridModel>();
    try {
        tesk::ReadGridBytes(tesk::fuzz::Bytes(data, size), *m);
    } catch (const tesk::RecordError&) {
    }
    return 0;
}
