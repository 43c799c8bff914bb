// The member lists of every type and their count table (five floors, one basement), as the
// calculation and as the list window read them.
#include <memory>

#include "FuzzSupport.h"
#include "core/lists/LstFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::fuzz::SetFloors(5, 1, 2);
    auto lists = std::make_unique<tesk::LstData>();
    for (int32_t kind = tesk::kLstFooting; kind <= tesk::kLstVoidSlab; ++kind) {
        tesk::ReadLstData(*lists, dir, kind);
        tesk::ReadLstDataToEdit(*lists, dir, kind);
    }
    return 0;
}
