// The merge of another project's data into the open one (three floors): the ticks the user
// gave, from the bytes of "ticks" (pairs of list and item, ticked unless the list byte's high
// bit is set), and the source folder "src", small changes to valid ones; the open project is
// written afresh for each input, as the merge writes into it.
#include <string>

#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/app/TougouNew.h"
#include "core/base/Files.h"

namespace {

using namespace tesk;

// The open project's files, packed.
std::string& WorkImage() {
    static std::string image;
    return image;
}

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

// The ticks and the source, and the open project packed aside.
void MergeFolder(const std::filesystem::path& dir) {
    fuzz::SetFloors(3, 0, 1);
    fuzz::MergeFiles(dir);
    const auto work = dir / ".work";
    std::filesystem::create_directory(work);
    fuzz::MergeWorkFiles(work);
    WorkImage() = fuzz::PackFolder(work);
    std::filesystem::remove_all(work);
}

}  // namespace

TESK_FUZZ_PATCHES_ON(MergeFolder)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = Files().Apply(fuzz::Bytes(data, size));
    const std::filesystem::path workDir = dir / ".work";
    fuzz::SetFloors(3, 0, 1);
    std::filesystem::create_directory(workDir);
    fuzz::WriteEntries(workDir, WorkImage());
    const MergeTicks ticks = TicksOf(dir / "ticks", 3);
    ReadMergeChoices(ticks, 3);
    if (RunMerge(ticks, dir / "src", workDir)) ReloadMergedDefaults(workDir);
    std::filesystem::remove_all(workDir);
    Files().Restore();
    return 0;
}
