// Bukken.tes, the project header: the record and the floor names built from its counts, and
// the file as a project's opening reads it, with the check of its floor counts.
#include <fstream>

#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/project/HeadData.h"
#include "core/state/Global.h"
#include "core/state/ProjectHeaderRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::ScratchFolder();
    std::ofstream(dir / tesk::kHeaderFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    tesk::ProjectHeaderRecord read;
    if (tesk::ReadHeaderFile(dir, read) == tesk::HeaderRead::Read) tesk::HeaderFloorCountsValid(read);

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
