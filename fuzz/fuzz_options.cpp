// The option formula files as the formula window reads them for a type with entries, one
// without and a miscellaneous group with its sections: small changes to a valid set of
// entries, counts and section records.
#include <memory>

#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/base/Files.h"
#include "core/options/OptCalSub.h"

TESK_FUZZ_PATCHES_ON(tesk::fuzz::WriteSampleOptionFiles)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto state = std::make_unique<tesk::OptCalState>();
    state->WorkDir = Files().Apply(tesk::fuzz::Bytes(data, size));
    {
        // As the window's reads of one type after another could hold it: each absent name costs
        // no listing.
        const tesk::FolderListingScope listed(state->WorkDir);
        for (int32_t type : {1, 2, tesk::kFirstZatsuType}) {
            state->CurMemberType = type;
            tesk::ReadOptionFiles(*state);
        }
    }
    Files().Restore();
    return 0;
}
