#pragma once
// Whole-file reads and writes of project files. Writes go to a temporary name in the same
// folder and are renamed over the old file only when complete, so that a crash or a full disk
// never leaves a half-written file behind. Names are looked up without regard to case.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class FileError : public std::runtime_error {
public:
    enum class Kind { NotFound, Read, Write, DiskFull };
    FileError(Kind kind, const std::filesystem::path& path, const std::string& what)
        : std::runtime_error(what), kind_(kind), path_(path) {}
    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }

private:
    Kind kind_;
    std::filesystem::path path_;
};

// The file `name` in `dir`, matched without regard to case; nullopt when there is none.
// An exact match wins over other spellings.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir, std::string_view name);
bool FileExistsNoCase(const std::filesystem::path& dir, std::string_view name);
// The path to use for `name` in `dir`: an existing file of any spelling, else dir/name.
std::filesystem::path ResolveFileNoCase(const std::filesystem::path& dir, std::string_view name);

// Per-floor file name: prefix + floor in decimal + ".tes" ("Fsz" and 3 give "Fsz3.tes").
std::string FloorFileName(std::string_view prefix, int floor);

// Reads a whole file; throws FileError (NotFound or Read).
std::string ReadWholeFile(const std::filesystem::path& path);
// Reads a whole file; nullopt when it does not exist or cannot be read.
std::optional<std::string> TryReadWholeFile(const std::filesystem::path& path);
// The whole file `name` in `dir` (matched without regard to case), or nullopt when there is
// none. A file that is there but cannot be read throws FileError (Read): it is not taken for
// missing, so that its reader never overwrites or defaults what it could not see.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& dir, std::string_view name);

// Writes the bytes to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On failure the old file is untouched, the temporary is removed, and FileError is
// thrown (DiskFull when the disk ran out of space).
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Several files that must change together: each is written to its temporary name first, and
// only when all of them were written are they renamed into place.
class AtomicFileSet {
public:
    AtomicFileSet() = default;
    ~AtomicFileSet();
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;

    // Writes the temporary file at once; throws FileError and removes what it wrote so far.
    void Add(const std::filesystem::path& path, std::string_view bytes);
    // Renames every temporary into place; throws FileError when a rename fails.
    void Commit();

private:
    struct Pending {
        std::filesystem::path target, temp;
    };
    void Discard() noexcept;
    std::vector<Pending> pending_;
};

}  // namespace tesk
