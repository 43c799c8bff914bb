#pragma once
// Inputs that change a fixed, valid set of files a little: a sheet of megabytes is read whole
// for every input, while libFuzzer handles only the few bytes that differ. An input is a list
// of patches, each a byte whose low two bits are the kind (1 cuts the file, 2 removes it,
// 0 and 3 write bytes) and whose other bits pick the file, a 32-bit little-endian
// offset, a length byte and that many bytes (cut to what is left). A write lands at the offset
// modulo the file's size and ends at the file's end; a cut leaves the offset modulo the size
// plus one. Every write is made before the shortest cut, and a removal wins over both.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::fuzz {

struct Patch {
    enum Kind : uint8_t { Write = 0, Cut = 1, Remove = 2 };
    Kind kind = Write;
    uint8_t file = 0;
    uint32_t offset = 0;
    std::string bytes;
};

std::vector<Patch> ParsePatches(std::string_view input);
std::string EncodePatches(const std::vector<Patch>& patches);

// A libFuzzer custom mutator for patches on files of these sizes: it adds, changes, moves or
// drops one patch at a time and keeps the list short.
std::size_t MutatePatches(uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                          const std::vector<std::size_t>& fileSizes);

// One file's bytes with an input's patches made on them in place; Restore brings back the seed.
class PatchedBytes {
  public:
    explicit PatchedBytes(std::string seed);
    // The patched bytes, valid until Restore.
    std::string_view Apply(std::string_view input);
    void Restore();
    std::size_t Size() const { return seed_.size(); }

  private:
    std::string seed_, bytes_;
    std::vector<std::pair<std::size_t, std::size_t>> written_;  // (offset, length)
};

// The files a writer leaves in the scratch folder (and in folders of it), kept there: an input's
// patches are made on the files themselves and taken back afterwards, so that a sheet is not
// written anew for each input. A cut file is a copy of the seed's start, kept for the next input
// that cuts the file there: the inputs of a corpus entry share its cuts. A file a reader writes
// anew (a companion it makes when it is missing) is brought back too.
class PatchedFolder {
  public:
    explicit PatchedFolder(void (*write)(const std::filesystem::path& dir));
    const std::filesystem::path& Apply(std::string_view input);
    void Restore();
    const std::vector<std::size_t>& Sizes() const { return sizes_; }

  private:
    enum class Change { None, InPlace, Cut, Removed };
    struct CutCopy {
        std::size_t length;
        std::filesystem::path path;
    };
    struct File {
        std::filesystem::path path, kept;
        std::string seed;
        std::vector<std::pair<std::size_t, std::size_t>> written;
        Change change;
        std::vector<CutCopy> cuts;  // the one used last at the end
        uint64_t keptInode = 0;
    };
    // The copy of the file's first `length` bytes, made when there is none.
    const std::filesystem::path& CutCopyOf(File& f, std::size_t length);

    std::filesystem::path dir_;
    std::vector<File> files_;
    std::vector<std::size_t> sizes_;  // of the seeds, in file order
};

}  // namespace tesk::fuzz

// For a target whose inputs are patches on the files `write` leaves: Files(), the folder of
// those files, and the libFuzzer mutator of the patches.
#define TESK_FUZZ_PATCHES_ON(write)                                                                      \
    namespace {                                                                                          \
    tesk::fuzz::PatchedFolder& Files() {                                                                 \
        static tesk::fuzz::PatchedFolder folder(write);                                                  \
        return folder;                                                                                   \
    }                                                                                                    \
    }                                                                                                    \
    extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size, std::size_t maxSize, \
                                                   unsigned seed) {                                      \
        static const auto sizes = Files().Sizes();                                                       \
        return tesk::fuzz::MutatePatches(data, size, maxSize, seed, sizes);                              \
    }
