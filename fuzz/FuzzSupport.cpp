#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/base/Files.h"
#include "core/state/Global.h"

namespace tesk::fuzz {
namespace fs = std::filesystem;

namespace {

fs::path MakeScratch() {
    fs::path dir = fs::temp_directory_path() / ("tesk-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(ScratchFolder(), ec);
    });
    return dir;
}

bool SafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

}  // namespace

const fs::path& ScratchFolder() {
    static const fs::path dir = MakeScratch();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    return dir;
}

std::string PackFolder(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::string out;
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        const std::string bytes = ReadWholeFile(f);
        const auto n = static_cast<uint32_t>(bytes.size());
        out += static_cast<char>(name.size());
        out += name;
        char len[4];
        std::memcpy(len, &n, 4);
        out.append(len, 4);
        out += bytes;
    }
    return out;
}

const fs::path& UnpackFolder(std::string_view input) {
    const fs::path& dir = ScratchFolder();
    while (!input.empty()) {
        const std::size_t nameLength = static_cast<unsigned char>(input[0]);
        if (input.size() < 1 + nameLength + 4) break;
        const std::string_view name = input.substr(1, nameLength);
        uint32_t n;
        std::memcpy(&n, input.data() + 1 + nameLength, 4);
        input.remove_prefix(1 + nameLength + 4);
        const std::string_view bytes = input.substr(0, std::min<std::size_t>(n, input.size()));
        input.remove_prefix(bytes.size());
        if (!SafeName(name)) continue;
        std::ofstream(dir / std::string(name), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return dir;
}

void SetFloors(int32_t floors, int32_t basements, int32_t current) {
    Building().FloorCount = floors;
    Building().ProjectHeader.FloorsBelow = basements;
    AppState().CurrentFloor = current;
}

}  // namespace tesk::fuzz
