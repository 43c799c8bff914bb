#pragma once
// What every upgrade of older project files shares: reading an old file whose records are
// counted elsewhere, copying fields between the old and the new record images, and the one
// set of new files a conversion writes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Files.h"

namespace tesk {

// An old file that is too short or counts more than it or the tables hold. `message` is the
// data-broken message of its kind; the conversion writes nothing.
class OldFileBroken : public std::runtime_error {
  public:
    OldFileBroken(const char* message, std::string file)
        : std::runtime_error(file), message_(message), file_(std::move(file)) {}
    const char* message() const { return message_; }
    const std::string& file() const { return file_; }

  private:
    const char* message_;
    std::string file_;
};

// An old file read whole, cut into records from the front.
class OldFile {
  public:
    OldFile(std::string bytes, std::string name, const char* brokenMessage)
        : bytes_(std::move(bytes)), name_(std::move(name)), broken_(brokenMessage) {}

    // The next `count` records of `size` bytes; refuses a count below 0 or above
    // `capacity`, or more records than the file still holds.
    std::vector<std::string_view> Take(int64_t count, std::size_t size, int64_t capacity);
    // The first `size` bytes; refuses a shorter file.
    std::string_view Head(std::size_t size) const;
    bool Empty() const { return bytes_.empty(); }
    [[noreturn]] void Broken() const { throw OldFileBroken(broken_, name_); }

  private:
    std::string bytes_;
    std::string name_;
    const char* broken_;
    std::size_t pos_ = 0;
};

// The file `name` of `dir` when it is there (FileError when it cannot be read).
std::optional<OldFile> ReadOldFile(const std::filesystem::path& dir, const char* name,
                                   const char* brokenMessage);

int32_t Int32At(std::string_view image, std::size_t offset);
void PutInt32(std::string& image, std::size_t offset, int32_t value);
void PutFloat(std::string& image, std::size_t offset, float value);
void CopyBytes(std::string_view from, std::size_t fromOffset, std::string& to, std::size_t toOffset,
               std::size_t n);
// A short string of capacity `fromCap` into a larger one at `toOffset`; the bytes after the
// text stay as `to` holds them.
void CopyShortString(std::string_view from, std::size_t fromOffset, std::size_t fromCap, std::string& to,
                     std::size_t toOffset);

// The new files of one conversion, put in place together by Commit; until then the project is
// as it was. Names are resolved in the folder without regard to case.
class NewFiles {
  public:
    explicit NewFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}
    const std::filesystem::path& Dir() const { return dir_; }
    bool Has(const char* name) const { return FileExistsNoCase(dir_, name); }
    void Add(const char* name, std::string_view bytes) { set_.Add(ResolveFileNoCase(dir_, name), bytes); }
    // A copy of `from` over `to` when `from` is there; a copy that fails throws FileError.
    void AddCopy(const char* from, const char* to);
    void Commit() { set_.Commit(); }

  private:
    std::filesystem::path dir_;
    AtomicFileSet set_;
};

// Runs `work`; a broken old file or a file error is shown as its message and gives false.
bool RunChecked(const std::function<void()>& work);
// Runs one conversion as RunChecked; false when it failed (it wrote nothing then).
bool RunConversion(void (*convert)(const std::filesystem::path&), const std::filesystem::path& dir);

}  // namespace tesk
