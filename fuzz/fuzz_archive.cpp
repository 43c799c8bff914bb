// The project archive: listing and extracting any bytes as TeskData.Lzh.
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/base/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::ScratchFolder();
    const auto archive = dir / "TeskData.Lzh";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<std::string> names;
    tesk::LhaListArchive(archive, names);
    tesk::LhaExtractArchive(archive, dir / "out");
    return 0;
}
