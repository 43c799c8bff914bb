#include "core/composite/ComplexData.h"

#include <string>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

bool LoadMashicon(std::vector<MashiconRecord>& list, int floor, std::size_t objectCount,
                  const std::filesystem::path& workDir) {
    list.clear();
    if (floor < 1 || floor > kMaxFloors) return true;
    const auto bytes = ReadIfPresent(workDir, MashiconFileName(floor));
    if (!bytes) return true;
    std::vector<MashiconRecord> read;
    try {
        read = ReadCountedRecords<MashiconRecord>(*bytes);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
        return false;
    }
    std::size_t dropped = 0;
    for (MashiconRecord& r : read) {
        if (r.ObjectIndex >= 0 && static_cast<std::size_t>(r.ObjectIndex) < objectCount)
            list.push_back(std::move(r));
        else
            ++dropped;
    }
    if (dropped > 0)
        Messages().Notice(std::to_string(dropped) + kThickeningsDroppedMessage + "(" +
                          Building().FloorNames[static_cast<std::size_t>(floor)] + ")");
    return true;
}

}  // namespace tesk
