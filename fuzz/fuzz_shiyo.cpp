// The specification sheet's files: small changes to a valid sheet, read whole each time.
#include <memory>

#include "FuzzSupport.h"
#include "Patches.h"
#include "core/base/Files.h"
#include "core/shiyo/ShiyoFiles.h"

namespace {

// Sets back what the readers take without emptying it first (they empty the rules, the
// symbols and the markers themselves).
void Reset(tesk::ShiyoData& d, const tesk::ShiyoData& built) {
    d.Types = built.Types;
    d.Names = built.Names;
    d.BigColumn = built.BigColumn;
    d.EG = built.EG;
    tesk::fuzz::ClearPageNames(d);
}

}  // namespace

TESK_FUZZ_PATCHES_ON(tesk::fuzz::WriteSampleShiyoFiles)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One sheet for every input, set back to the state it was built in.
    static const auto built = std::make_unique<const tesk::ShiyoData>();
    static const auto shiyo = std::make_unique<tesk::ShiyoData>(*built);
    static tesk::FootingJointTable joints;
    const auto& dir = Files().Apply(tesk::fuzz::Bytes(data, size));
    {
        const tesk::FolderListingScope listing(dir);  // as a load of the sheet lists it once
        tesk::ReadShiyoTypeFiles(*shiyo, dir);
        tesk::ReadShiyoKikakuFiles(*shiyo, joints, dir);
    }
    Files().Restore();
    Reset(*shiyo, *built);
    joints = {};
    return 0;
}
