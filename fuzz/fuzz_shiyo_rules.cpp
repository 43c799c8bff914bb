// The rule file of the specification sheet read as each of its three generations.
#include <memory>

#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/shiyo/ShiyoFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto bytes = tesk::fuzz::Bytes(data, size);
    for (auto read : {tesk::ReadShiyoKikaku, tesk::ReadShiyoKikaku3X, tesk::ReadShiyoKikakuTei}) {
        auto shiyo = std::make_unique<tesk::ShiyoData>();
        try {
            read(bytes, *shiyo);
        } catch (const tesk::RecordError&) {
        }
    }
    return 0;
}
