// The merge of another project's data into the open one (three floors): the ticks the user
// gave, from the bytes of "ticks" (pairs of list and item, ticked unless the list byte's high
// bit is set), over the source folder "src" and the work folder "work" of the input.
#include "FuzzSupport.h"
#include "core/app/TougouNew.h"
#include "core/base/Files.h"

namespace {

using namespace tesk;

MergeTicks TicksOf(const std::filesystem::path& file, int32_t floors) {
    MergeTicks ticks = NewMergeTicks(floors);
    const std::string bytes = TryReadWholeFile(file).value_or(std::string());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto list = static_cast<uint8_t>(bytes[i]);
        const auto which = static_cast<MergeList>(list % ticks.Items.size());
        const std::size_t items = ticks[which].size();
        if (items == 0) continue;
        ClickMergeTick(ticks, which, static_cast<int32_t>(static_cast<uint8_t>(bytes[i + 1]) % items),
                       (list & 0x80) == 0);
    }
    return ticks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size), true);
    fuzz::SetFloors(3, 0, 1);
    const MergeTicks ticks = TicksOf(dir / "ticks", 3);
    ReadMergeChoices(ticks, 3);
    if (RunMerge(ticks, dir / "src", dir / "work")) ReloadMergedDefaults(dir / "work");
    return 0;
}
