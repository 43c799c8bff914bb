#pragma once
// What the fuzz targets and their seed generator share. Readers that take a folder are fed a folder packed
// into one input: entries of a name-length byte, the name, a 32-bit little-endian length and that many bytes
// (cut to what is left). The seed generator packs the folders the writers leave, so the fuzzer starts from
// valid projects and may also rename, drop or repeat files. Readers of several folders (projects side by
// side) take names of one folder level, "a/Bukken.tes".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::fuzz {

// With `subfolders`, the files of the folders in `dir` too, named "<folder>/<file>".
std::string PackFolder(const std::filesystem::path& dir, bool subfolders = false);
// The regular files of a folder, sorted by name: the order they are packed and patched in.
// With `subfolders`, then those of each of its folders (but hidden ones), sorted by name.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& dir, bool subfolders = false);
// Empties the process's scratch folder, writes the entries of `input` into it and returns it.
// Names that could leave the folder ("", ".", "..", a '/' or a NUL) are skipped; with `subfolders`
// one '/' between two such names is taken, and the folder is made.
const std::filesystem::path& UnpackFolder(std::string_view input, bool subfolders = false);
// The entries of `input` written into `dir` as UnpackFolder writes them.
void WriteEntries(const std::filesystem::path& dir, std::string_view input, bool subfolders = false);
// The process's scratch folder, emptied; removed when the process ends.
const std::filesystem::path& ScratchFolder();

// The building the list and plan readers work in: its floor count, basements and the floor
// being read.
void SetFloors(int32_t floors, int32_t basements, int32_t current);

inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A private mapping of `size` bytes (a multiple of the page size) whose pages start as
// `build` left them; DropChangedPages brings every page an input wrote back to that.
void* MapFirstState(std::size_t size, void (*build)(void*));
void DropChangedPages(void* at, std::size_t size);

// One object of T for every input, brought back after each to the state it was built in,
// at the cost of the pages the input touched only: a large object is built once, not for
// each input. The built state must own no heap memory (empty strings and containers own
// none); `shed` lets a target drop what its T owns as built and its readers never use.
template <class T>
class Reused {
  public:
    using Shed = void (*)(T&);
    explicit Reused(Shed shed = nullptr) : size_(PageMultiple(sizeof(T))) {
        shed_ = shed;
        object_ = static_cast<T*>(MapFirstState(size_, [](void* at) {
            T* built = new (at) T();
            if (shed_) shed_(*built);
        }));
    }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;

    T& operator*() { return *object_; }
    T* operator->() { return object_; }
    // Frees what the input made the object take, and brings its built state back.
    void Reset() {
        object_->~T();
        DropChangedPages(object_, size_);
    }

  private:
    static std::size_t PageMultiple(std::size_t n);
    static inline Shed shed_ = nullptr;  // for the build, which takes no capture
    std::size_t size_;
    T* object_;
};

std::size_t PageSize();

}  // namespace tesk::fuzz

namespace tesk {
struct FszPlan;
struct ShiyoData;
}  // namespace tesk

namespace tesk::fuzz {

// The one text a plan owns as built: its panel's button caption, which no reader uses.
void ShedPlanCaption(FszPlan& plan);

// The specification sheet the sheet targets start from: the default names, a concrete name,
// two grades, a rule text and a marker.
std::unique_ptr<ShiyoData> SampleShiyo();
// Its files as the window saves them.
void WriteSampleShiyoFiles(const std::filesystem::path& dir);
// Empties the names of the name pages, as a new sheet has them.
void ClearPageNames(ShiyoData& d);

// The place of a file among the files `write` leaves in an empty folder, in patch order.
uint8_t FileIndex(void (*write)(const std::filesystem::path& dir), const char* name);

template <class T>
std::size_t Reused<T>::PageMultiple(std::size_t n) {
    const std::size_t page = PageSize();
    return (n + page - 1) / page * page;
}

}  // namespace tesk::fuzz
