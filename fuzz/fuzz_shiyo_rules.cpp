// The rule file of the specification sheet read as one of its three generations: the first
// byte picks the generation, the rest are small changes to a valid rule file, read whole.
#include <memory>
#include <random>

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
    if (maxSize == 0) return 0;
    std::minstd_rand rng(seed);
    if (size == 0 || rng() % 16 == 0) {
        data[0] = static_cast<uint8_t>(rng() % 3);
        return std::max<std::size_t>(size, 1);
    }
    return 1 + tesk::fuzz::MutatePatches(data + 1, size - 1, maxSize - 1, static_cast<unsigned>(rng()),
                                         {Sheet().Size()});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One sheet for every input, set back after it to no symbol, marker or page name. The rules
    // are left as the input made them: a reader sets every rule it takes before looking at it,
    // so what an earlier input left in them cannot steer the next.
    static const auto shiyo = std::make_unique<tesk::ShiyoData>();
    static constexpr void (*kReaders[])(std::string_view, tesk::ShiyoData&) = {
        tesk::ReadShiyoKikaku, tesk::ReadShiyoKikaku3X, tesk::ReadShiyoKikakuTei};
    const auto input = tesk::fuzz::Bytes(data, size);
    const auto read = kReaders[input.empty() ? 0 : static_cast<uint8_t>(input[0]) % 3];
    try {
        read(Sheet().Apply(input.empty() ? input : input.substr(1)), *shiyo);
    } catch (const tesk::RecordError&) {
    }
    Sheet().Restore();
    for (auto& t : shiyo->Symbols) t.Clear();
    shiyo->Markers = {};
    tesk::fuzz::ClearPageNames(*shiyo);
    return 0;
}
