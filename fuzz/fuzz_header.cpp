// Bukken.tes, the project header, and the floor names built from its counts.
#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/state/Global.h"
#include "core/state/ProjectHeaderRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tesk::RecordReader in(tesk::fuzz::Bytes(data, size));
    tesk::ProjectHeaderRecord h;
    try {
        h.Read(in);
    } catch (const tesk::RecordError&) {
        return 0;
    }
    tesk::BuildFloorNames(h.FloorsBelow, h.FloorsAbove, h.PenthouseFloors);
    return 0;
}
