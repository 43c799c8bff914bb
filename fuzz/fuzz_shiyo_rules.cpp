// The rule file of the specification sheet read as each of its three generations.
#include <memory>

#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/shiyo/ShiyoFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One sheet for every input, set back to the state it was built in (its rules are held
    // in its own storage, which the copy reuses).
    static const auto built = std::make_unique<const tesk::ShiyoData>();
    static const auto shiyo = std::make_unique<tesk::ShiyoData>(*built);
    const auto bytes = tesk::fuzz::Bytes(data, size);
    for (auto read : {tesk::ReadShiyoKikaku, tesk::ReadShiyoKikaku3X, tesk::ReadShiyoKikakuTei}) {
        try {
            read(bytes, *shiyo);
        } catch (const tesk::RecordError&) {
        }
        *shiyo = *built;
    }
    return 0;
}
