// The rule file of the specification sheet read as each of its three generations: small
// changes to a valid rule file, read whole each time.
#include <memory>

#include "FuzzSupport.h"
#include "Patches.h"
#include "core/base/RecordStream.h"
#include "core/shiyo/ShiyoFiles.h"

namespace {

tesk::fuzz::PatchedBytes& Sheet() {
    static tesk::fuzz::PatchedBytes bytes(tesk::WriteShiyoKikaku(*tesk::fuzz::SampleShiyo()));
    return bytes;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return tesk::fuzz::MutatePatches(data, size, maxSize, seed, {Sheet().Size()});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One sheet for every input, set back to the state it was built in: no rule, symbol,
    // marker or page name.
    static const auto built = std::make_unique<const tesk::ShiyoData>();
    static const auto shiyo = std::make_unique<tesk::ShiyoData>(*built);
    const auto bytes = Sheet().Apply(tesk::fuzz::Bytes(data, size));
    for (auto read : {tesk::ReadShiyoKikaku, tesk::ReadShiyoKikaku3X, tesk::ReadShiyoKikakuTei}) {
        try {
            read(bytes, *shiyo);
        } catch (const tesk::RecordError&) {
        }
        shiyo->Rules.ClearRules();
        for (auto& t : shiyo->Symbols) t.Clear();
        shiyo->Markers = {};
        tesk::fuzz::CopyPageNames(*shiyo, *built);
    }
    Sheet().Restore();
    return 0;
}
