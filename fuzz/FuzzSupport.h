#pragma once
// What the fuzz targets and their seed generator share. Readers that take a folder are fed a folder packed
// into one input: entries of a name-length byte, the name, a 32-bit little-endian length and that many bytes
// (cut to what is left). The seed generator packs the folders the writers leave, so the fuzzer starts from
// valid projects and may also rename, drop or repeat files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesk::fuzz {

std::string PackFolder(const std::filesystem::path& dir);
// Empties the process's scratch folder, writes the entries of `input` into it and returns it.
// Names that could leave the folder ("", ".", "..", a '/' or a NUL) are skipped.
const std::filesystem::path& UnpackFolder(std::string_view input);
// The process's scratch folder, emptied; removed when the process ends.
const std::filesystem::path& ScratchFolder();

// The building the list and plan readers work in: its floor count, basements and the floor
// being read.
void SetFloors(int32_t floors, int32_t basements, int32_t current);

inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tesk::fuzz
