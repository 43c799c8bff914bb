#pragma once
// Whole-file reads and writes of project files. Writes go to a temporary name in the same
// folder and are renamed over the old file only when complete, so that a crash or a full disk
// never leaves a half-written file behind. Names are looked up without regard to case.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tesk {

class FileError : public std::runtime_error {
  public:
    // NotWritable: the folder refuses writes (a read-only medium, no permission).
    enum class Kind { NotFound, Read, Write, DiskFull, NotWritable };
    FileError(Kind kind, const std::filesystem::path& path, const std::string& what)
        : std::runtime_error(what), kind_(kind), path_(path) {}
    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    Kind kind_;
    std::filesystem::path path_;
};

// The kind of a failed write with this errno.
FileError::Kind WriteErrorKind(int err);

// The file `name` in `dir`, matched without regard to case; nullopt when there is none.
// An exact match wins over other spellings.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir, std::string_view name);
bool FileExistsNoCase(const std::filesystem::path& dir, std::string_view name);
// The path to use for `name` in `dir`: an existing file of any spelling, else dir/name.
std::filesystem::path ResolveFileNoCase(const std::filesystem::path& dir, std::string_view name);

// The file `name` (UTF-8) directly in `dir`, for names built from a project or floor name:
// nullopt unless it is one plain file-name component (not empty, no separator, ":", wildcard,
// quote, angle bracket, bar or control character, not "." or "..", no trailing dot or blank).
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& dir, std::string_view name);
inline constexpr const char* kBadFileNameMessage = "ファイル名に使えない文字が含まれています。";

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

// One listing of a folder, for many lookups of names without regard to case (as
// FindFileNoCase, without reading the folder again for each name).
class FolderListing {
  public:
    explicit FolderListing(const std::filesystem::path& dir);
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::filesystem::path Resolve(std::string_view name) const;
    // The files that are neither hidden nor symbolic links (as PlainFiles lists them).
    std::vector<std::filesystem::path> PlainFiles() const;
    // What a commit changed: a file put in place, a file removed.
    void Added(const std::string& name, bool plain);
    void Removed(const std::string& name);

  private:
    struct Entry {
        std::string key, name;  // key: the lower-case spelling; entries sorted by it
        bool plain;
    };
    // By key, then name; a bare key finds the first entry of that key. A folder's names are
    // unique, so an entry is its key and name.
    struct ByKey {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const {
            return std::tie(a.key, a.name) < std::tie(b.key, b.name);
        }
        bool operator()(const Entry& a, std::string_view key) const { return a.key < key; }
        bool operator()(std::string_view key, const Entry& b) const { return key < b.key; }
    };
    std::filesystem::path dir_;
    // A set: a run adds thousands of files to a kept listing, each in its place.
    std::set<Entry, ByKey> entries_;
};

// A listing of a folder kept while the scope lives, for FindFileNoCase and what is built on it:
// a name not there in its own spelling is looked up in the listing instead of the folder being
// read again. The commits of AtomicFileSet keep it up to date; a listed file removed by other
// means is seen gone at its lookup. Scopes of the same folder share the first one's listing.
class FolderListingScope {
  public:
    explicit FolderListingScope(const std::filesystem::path& dir);
    ~FolderListingScope();
    FolderListingScope(const FolderListingScope&) = delete;
    FolderListingScope& operator=(const FolderListingScope&) = delete;

  private:
    std::filesystem::path dir_;
};

// ReadIfPresent in a folder listed before.
std::optional<std::string> ReadIfPresent(const FolderListing& dir, std::string_view name);

// Whether the file is there and holds exactly these bytes (a write of them would change
// nothing).
bool FileHolds(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On failure the old file is untouched, the temporary is removed, and FileError is
// thrown (DiskFull when the disk ran out of space or the file-size limit was reached).
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// Copies `from` over `to` in the same way, keeping the source's modification time.
void CopyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// The commit file of a folder: the hidden file that records a commit of several files.
inline constexpr const char* kCommitFileName = ".tesk-commit";

// Several files that must change together, as one commit: each new file is written to a
// temporary beside its target; Commit syncs them all at once (many files by one sync of each
// folder's file system), records each folder's renames and removals by plain names in that
// folder's commit file, syncs it, renames, removes, and only then deletes the commit file. A
// crash before a folder's commit file is complete leaves its old files; after it,
// RecoverFolder finishes that folder's part (roll forward). Every commit file is complete
// before the first rename, so a commit over several folders (a project's files and the
// archive removed beside them) is torn only by a crash while its commit files are written.
class AtomicFileSet {
  public:
    AtomicFileSet() = default;
    ~AtomicFileSet();
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;

    // Writes the temporary file at once; throws FileError and removes what it wrote so far.
    void Add(const std::filesystem::path& path, std::string_view bytes);
    // The same for a file of `head` and then `body`, so that a large body is written from where
    // it lies instead of being copied behind its head first.
    void Add(const std::filesystem::path& path, std::string_view head, std::string_view body);
    // Copies `from` to a temporary for `to`, keeping its modification time; checked like Add.
    // Returns the temporary, which can be read back before Commit.
    std::filesystem::path AddCopy(const std::filesystem::path& from, const std::filesystem::path& to);
    // Deletes `path` in the same commit, after the renames.
    void AddRemoval(const std::filesystem::path& path);
    // Puts every temporary in place and deletes the removals. Throws FileError, with the old
    // files untouched, when a temporary cannot be synced or is no longer whole; a rename that
    // fails after the commit was recorded throws too and is finished by RecoverFolder. False
    // when a removal failed (the new files are in place).
    bool Commit();

  private:
    struct Pending {
        std::filesystem::path target, temp;
        std::uintmax_t size;
    };
    void Discard() noexcept;
    // Writes a temporary for `target` with write(temp, early), which returns its size and starts
    // putting the file on the disk when `early`.
    template <class Write>
    std::filesystem::path AddWith(const std::filesystem::path& target, Write write);
    void EnterFolder(const std::filesystem::path& folder);
    std::vector<Pending> pending_;
    std::vector<std::filesystem::path> removals_;
    std::vector<std::filesystem::path> folders_;
    std::vector<int> folderFds_;  // open from the first write into each folder, for its sync
};

// An AtomicFileSet that writes nothing when every file already holds its bytes; once one
// differs all are written, so that the files stay those of one commit.
class UnchangedSkippingFileSet {
  public:
    void Add(const std::filesystem::path& path, std::string_view bytes);
    bool Commit() { return set_.Commit(); }

  private:
    AtomicFileSet set_;
    bool changed_ = false;
    std::vector<std::pair<std::filesystem::path, std::string>> held_;  // unchanged so far
};

// The mark of a folder whose derived files (a calculation's results, the stock-length files,
// the composite input files) are being written: every reader of them refuses a marked folder.
// It holds one letter for each kind of files left unfinished; an empty one marks results.
inline constexpr const char* kRunUnfinishedFile = "CalcUnfinished.tes";
enum class DerivedKind : char { Results = 'R', StockLengths = 'S', Composite = 'C' };
// Whether the folder is marked for any kind, or for `kind`.
bool RunUnfinished(const std::filesystem::path& dir);
bool RunUnfinished(const std::filesystem::path& dir, DerivedKind kind);

// The files a run derives from the project are no user's data: instead of a commit each, the
// run marks its folder unfinished for their kind, durably, before its first write, writes each
// file in place (WriteDerivedFile), syncs the file system once at the end and only then takes
// its kind off the mark (the mark goes with its last kind). A run that fails or is killed leaves
// the mark, so that it is run again instead of read half done. A run of a folder already under
// way in this process only adds its kind to the mark and leaves the end to that one.
class DerivedFilesRun {
  public:
    // `alsoClears`: kinds that this run's end takes off the mark with its own, because their
    // files are derived again from this run's before they are read.
    DerivedFilesRun(const std::filesystem::path& dir, DerivedKind kind,
                    std::initializer_list<DerivedKind> alsoClears = {});
    ~DerivedFilesRun();
    DerivedFilesRun(const DerivedFilesRun&) = delete;
    DerivedFilesRun& operator=(const DerivedFilesRun&) = delete;
    // One sync of the folder's file system, then the run ends and its kinds leave the mark.
    // Throws FileError when the sync fails; the mark stays then.
    void Finish();

  private:
    void End() noexcept;
    std::filesystem::path dir_;
    std::string clears_;  // the letters Finish takes off the mark
    int folderFd_ = -1;   // open from before the first write, for the sync
    bool owner_ = false;  // false inside a run under way
};

// Writes `bytes` to `path` unless it holds them already: in place while a DerivedFilesRun of
// its folder is under way, else as WriteFileAtomic. True when the file was written.
bool WriteDerivedFile(const std::filesystem::path& path, std::string_view bytes);
// The same for a file of `head` and then `body`, written from where they lie.
bool WriteDerivedFile(const std::filesystem::path& path, std::string_view head, std::string_view body);

// True for the name of a commit file or of a write's temporary: never a project file.
bool IsCommitFileOrTemp(std::string_view name);

// The program's words for a damaged project; a folder's path may follow.
inline constexpr const char* kDataDamagedMessage = "データが異常です。\r\r";

// Finishes a commit that a crash left in `dir` when its commit file is complete, else drops
// it, and removes stray temporaries of interrupted writes. Run on opening a folder and
// before saving into it. A complete commit file that names anything but plain files of `dir`
// (or temporaries not of this program's naming, or links) is not carried out: it stays with
// its temporaries, and the user is told (once) which folder holds it. False then, and when a
// recorded rename still cannot be done.
bool RecoverFolder(const std::filesystem::path& dir);

}  // namespace tesk
