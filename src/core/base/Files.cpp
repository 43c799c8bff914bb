#include "core/base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <random>
#include <set>
#include <tuple>

#include "core/base/Messages.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

constexpr const char* kTempMark = ".tmp";
// From this many files on, a commit syncs their file systems once instead of each file.
constexpr std::size_t kOneSyncFiles = 32;

fs::path TempNameBeside(const fs::path& path) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    return path.parent_path() /
           ("." + path.filename().string() + kTempMark + std::to_string(rng() % 1000000000));
}

// ".name.tmp<digits>": what TempNameBeside makes.
bool IsTempName(std::string_view name) {
    auto mark = name.rfind(kTempMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return false;
    std::string_view digits = name.substr(mark + std::strlen(kTempMark));
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The temporaries of sets still alive in this process, which a recovery must not take for
// leftovers of a crash.
std::mutex liveMutex;
std::set<std::string> liveTemps;

void SetLive(const fs::path& temp, bool live) {
    std::lock_guard lock(liveMutex);
    if (live)
        liveTemps.insert(temp.filename().string());
    else
        liveTemps.erase(temp.filename().string());
}

bool IsLive(const std::string& name) {
    std::lock_guard lock(liveMutex);
    return liveTemps.contains(name);
}

[[noreturn]] void ThrowWrite(const fs::path& path, int err) {
    throw FileError(WriteErrorKind(err), path, "cannot write " + path.string() + ": " + std::strerror(err));
}

int WriteAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Reads up to `size` bytes, fewer at the end of the file or on an error; the count read.
std::size_t ReadUpTo(int fd, char* p, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, p + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Checks that the new file holds `size` bytes, starts putting it on the disk when `early` (the
// set waits for all its files at once) and closes it.
int FinishNewFile(int fd, std::uintmax_t size, int err, bool early) {
    struct stat st {};
    if (err == 0 && ::fstat(fd, &st) != 0) err = errno;
    if (err == 0 && static_cast<std::uintmax_t>(st.st_size) != size) err = ENOSPC;
    if (err == 0 && early) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

int CreateTemp(const fs::path& temp, const fs::path& target) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowWrite(target, errno);
    SetLive(temp, true);
    return fd;
}

[[noreturn]] void DropTemp(const fs::path& temp, const fs::path& target, int err) {
    ::unlink(temp.c_str());
    SetLive(temp, false);
    ThrowWrite(target, err);
}

// Writes a new file of the pieces one after the other; removes it again on failure.
std::uintmax_t WriteNewFile(const fs::path& temp, const fs::path& target,
                            std::initializer_list<std::string_view> pieces, bool early) {
    int fd = CreateTemp(temp, target);
    std::uintmax_t size = 0;
    int err = 0;
    for (const std::string_view piece : pieces) {
        if (err == 0) err = WriteAll(fd, piece.data(), piece.size());
        size += piece.size();
    }
    err = FinishNewFile(fd, size, err, early);
    if (err != 0) DropTemp(temp, target, err);
    return size;
}

// The errors of a copy in the kernel that the file systems do not allow.
bool KernelCopyRefused(int err) {
    return err == EXDEV || err == ENOSYS || err == EINVAL || err == EOPNOTSUPP;
}

// Copies the rest of `in` to `out` without the bytes passing through this process (the file
// system may share or copy the blocks itself). The error, else 0; one that KernelCopyRefused
// comes only before the first byte.
int CopyInKernel(int in, int out, std::uintmax_t& copied) {
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return KernelCopyRefused(errno) && copied > 0 ? EIO : errno;
        if (n == 0) return 0;
        copied += static_cast<std::uintmax_t>(n);
    }
}

int CopyThroughBuffer(int in, int out, off_t size, std::uintmax_t& copied) {
    std::vector<char> buffer(std::min<std::size_t>(static_cast<std::size_t>(size) + 1, 1 << 20));
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (const int err = WriteAll(out, buffer.data(), static_cast<std::size_t>(n)); err != 0) return err;
        copied += static_cast<std::uintmax_t>(n);
    }
}

// Copies `from` into a new file with the source's modification time, checking every write
// and the final size; removes the copy again on failure.
std::uintmax_t CopyNewFile(const fs::path& from, const fs::path& temp, const fs::path& target, bool early) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw FileError(FileError::Kind::Read, from,
                        "cannot read " + from.string() + ": " + std::strerror(errno));
    struct stat src {};
    if (::fstat(in, &src) != 0) {
        int err = errno;
        ::close(in);
        throw FileError(FileError::Kind::Read, from,
                        "cannot read " + from.string() + ": " + std::strerror(err));
    }
    int out = CreateTemp(temp, target);
    std::uintmax_t copied = 0;
    int err = CopyInKernel(in, out, copied);
    if (KernelCopyRefused(err)) err = CopyThroughBuffer(in, out, src.st_size, copied);
    ::close(in);
    // A source that changed its length while it was read is no whole copy either.
    if (err == 0 && copied != static_cast<std::uintmax_t>(src.st_size)) err = EIO;
    const struct timespec times[2] = {{0, UTIME_OMIT}, src.st_mtim};
    if (err == 0 && ::futimens(out, times) != 0) err = errno;
    err = FinishNewFile(out, copied, err, early);
    if (err != 0) DropTemp(temp, target, err);
    return copied;
}

int SyncPath(const fs::path& path, bool folder) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

fs::path FolderOf(const fs::path& p) {
    fs::path parent = p.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The listings of FolderListingScope, by folder.
struct KeptListing {
    fs::path dir;
    std::string given;  // the folder as the first scope named it: found without normalizing
    FolderListing listing;
    int scopes;
};
std::mutex keptMutex;
std::vector<KeptListing> keptListings;

fs::path ListingKey(const fs::path& dir) {
    fs::path key = dir.lexically_normal();
    if (!key.has_filename() && key.has_parent_path()) key = key.parent_path();
    return key.empty() ? fs::path(".") : key;
}

// The folders of the derived-file runs under way in this process.
std::mutex runsMutex;
std::vector<fs::path> runFolders;

bool InDerivedRun(const fs::path& folder) {
    std::lock_guard lock(runsMutex);
    return std::find(runFolders.begin(), runFolders.end(), ListingKey(folder)) != runFolders.end();
}

KeptListing* KeptListingOf(const fs::path& key) {
    for (KeptListing& k : keptListings)
        if (k.dir == key) return &k;
    return nullptr;
}

// The kept listing of `dir` however it is spelled; the spelling of the first scope is tried
// before the normal form is made.
const KeptListing* KeptListingFor(const fs::path& dir) {
    for (const KeptListing& k : keptListings)
        if (k.given == dir.native()) return &k;
    return KeptListingOf(ListingKey(dir));
}

// Brings the kept listing of the file's folder, if any, up to date with a commit's change.
void NoteCommitted(const fs::path& file, bool added) {
    std::lock_guard lock(keptMutex);
    if (keptListings.empty()) return;
    KeptListing* k = KeptListingOf(ListingKey(FolderOf(file)));
    if (!k) return;
    const std::string name = file.filename().string();
    if (added)
        k->listing.Added(name, !name.starts_with('.'));
    else
        k->listing.Removed(name);
}

// The commit file of a folder records that folder's part of a commit by plain names: for
// each rename 'R' temp NUL target NUL, for each removal 'D' name NUL, and last "E" NUL. Only
// a file that ends so is complete.
struct CommitRecord {
    std::vector<std::pair<fs::path, fs::path>> renames;  // temp, target
    std::vector<fs::path> removals;
};

std::string EncodeCommit(const CommitRecord& c, const fs::path& folder) {
    std::string out;
    for (const auto& [temp, target] : c.renames) {
        if (FolderOf(target) != folder) continue;
        out += 'R';
        (out += temp.filename().string()) += '\0';
        (out += target.filename().string()) += '\0';
    }
    for (const auto& path : c.removals)
        if (FolderOf(path) == folder) (out += 'D' + path.filename().string()) += '\0';
    out += std::string_view("E\0", 2);
    return out;
}

enum class CommitState { Complete, Incomplete, Refused };

// A plain name of a file in the folder that is no commit file or temporary, and not a link.
bool PlainEntry(const fs::path& dir, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos ||
        IsCommitFileOrTemp(name))
        return false;
    struct stat st {};
    return ::lstat((dir / fs::path(std::string(name))).c_str(), &st) != 0 || !S_ISLNK(st.st_mode);
}

// The temporary that a set writes for `target`, a regular file or gone (renamed before).
bool OwnTemp(const fs::path& dir, std::string_view temp, std::string_view target) {
    const std::string prefix = "." + std::string(target) + kTempMark;
    if (!temp.starts_with(prefix)) return false;
    const std::string_view digits = temp.substr(prefix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    struct stat st {};
    return ::lstat((dir / fs::path(std::string(temp))).c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

// Reads the commit file of `dir`. A complete one is carried out only when each entry names a
// file of `dir` itself and each temporary is a set's own: a commit file that came with a
// folder from elsewhere must never reach beyond it.
CommitState DecodeCommit(std::string_view bytes, const fs::path& dir, CommitRecord& c) {
    bool plain = true;
    auto field = [&](std::size_t& pos) -> std::optional<std::string_view> {
        auto end = bytes.find('\0', pos);
        if (end == std::string_view::npos || end == pos) return std::nullopt;
        std::string_view name = bytes.substr(pos, end - pos);
        pos = end + 1;
        return name;
    };
    auto in = [&](std::string_view name) { return dir / fs::path(std::string(name)); };
    for (std::size_t pos = 0; pos < bytes.size();) {
        char kind = bytes[pos++];
        if (kind == 'E') {
            if (pos + 1 != bytes.size() || bytes[pos] != '\0') return CommitState::Incomplete;
            return plain ? CommitState::Complete : CommitState::Refused;
        }
        auto first = field(pos);
        if (!first) return CommitState::Incomplete;
        if (kind == 'D') {
            plain = plain && PlainEntry(dir, *first);
            c.removals.push_back(in(*first));
        } else if (kind == 'R') {
            auto second = field(pos);
            if (!second) return CommitState::Incomplete;
            plain = plain && PlainEntry(dir, *second) && OwnTemp(dir, *first, *second);
            c.renames.emplace_back(in(*first), in(*second));
        } else {
            return CommitState::Incomplete;
        }
    }
    return CommitState::Incomplete;
}

std::vector<fs::path> FoldersOf(const CommitRecord& c) {
    std::vector<fs::path> folders;
    auto add = [&](const fs::path& p) {
        fs::path f = FolderOf(p);
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    };
    for (const auto& r : c.renames) add(r.second);
    for (const auto& d : c.removals) add(d);
    return folders;
}

// Does what a complete commit file records; a temporary already gone was renamed before.
// `removed` turns false when a removal fails. The error of a failed rename, else 0.
int ApplyCommit(const CommitRecord& c, bool& removed) {
    for (const auto& [temp, target] : c.renames) {
        if (::rename(temp.c_str(), target.c_str()) == 0) {
            SetLive(temp, false);
            NoteCommitted(target, true);
        } else if (errno != ENOENT) {
            return errno;
        }
    }
    for (const auto& path : c.removals) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) removed = false;
        NoteCommitted(path, false);
    }
    // The renames reach the disk before the commit file goes.
    for (const auto& folder : FoldersOf(c)) SyncPath(folder, true);
    for (const auto& folder : FoldersOf(c)) ::unlink((folder / kCommitFileName).c_str());
    return 0;
}

// A refused commit file is told once for each folder and content, however often the folder
// is recovered in the same open or save.
bool FirstRefusal(const fs::path& dir, const std::string& bytes) {
    static std::mutex toldMutex;
    static std::set<std::string> told;
    std::lock_guard lock(toldMutex);
    std::error_code ec;
    return told.insert(fs::absolute(dir, ec).lexically_normal().string() + '\0' + bytes).second;
}

}  // namespace

FolderListingScope::FolderListingScope(const fs::path& dir) : dir_(ListingKey(dir)) {
    std::lock_guard lock(keptMutex);
    if (KeptListing* k = KeptListingOf(dir_))
        ++k->scopes;
    else
        keptListings.push_back({dir_, dir.native(), FolderListing(dir), 1});
}

FolderListingScope::~FolderListingScope() {
    std::lock_guard lock(keptMutex);
    for (auto it = keptListings.begin(); it != keptListings.end(); ++it)
        if (it->dir == dir_ && --it->scopes == 0) {
            keptListings.erase(it);
            return;
        }
}

FileError::Kind WriteErrorKind(int err) {
    // A file-size limit stops a write as a full disk does.
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) return FileError::Kind::DiskFull;
    if (err == EROFS || err == EACCES || err == EPERM) return FileError::Kind::NotWritable;
    return FileError::Kind::Write;
}

std::optional<fs::path> FindFileNoCase(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    // dir / name made as a plain string: most names looked for are absent, and the parts of
    // a path would be made for nothing.
    std::string exact = name.starts_with('/') || dir.empty() ? std::string() : dir.native();
    if (!exact.empty() && exact.back() != '/') exact += '/';
    exact += name;
    struct stat st {};
    if (::stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return fs::path(std::move(exact));
    {
        std::unique_lock lock(keptMutex);
        if (const KeptListing* k = keptListings.empty() ? nullptr : KeptListingFor(dir)) {
            std::optional<fs::path> found = k->listing.Find(name);
            lock.unlock();
            if (found && fs::is_regular_file(*found, ec)) return dir / found->filename();
            return std::nullopt;
        }
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualNoCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

bool FileExistsNoCase(const fs::path& dir, std::string_view name) {
    return FindFileNoCase(dir, name).has_value();
}

fs::path ResolveFileNoCase(const fs::path& dir, std::string_view name) {
    auto found = FindFileNoCase(dir, name);
    return found ? *found : dir / fs::path(name);
}

std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& dir, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
        return std::nullopt;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos)
            return std::nullopt;
    }
    // Without separators the name can only stay in the folder; the last test is for the record.
    const std::filesystem::path file(std::string{name});
    if (file.has_parent_path() || file.filename() != file) return std::nullopt;
    return dir / file;
}

std::string FloorFileName(std::string_view prefix, int floor) {
    return std::string(prefix) + std::to_string(floor) + ".tes";
}

std::optional<std::string> TryReadWholeFile(const fs::path& path) {
    // Straight from the descriptor: a stream's buffer would be one more copy of every file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size >= 0 && ::lseek(fd, 0, SEEK_SET) == 0) {
        std::string all(static_cast<std::size_t>(size), '\0');
        if (ReadUpTo(fd, all.data(), all.size()) == all.size()) bytes = std::move(all);
    }
    ::close(fd);
    return bytes;
}

std::string ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) throw FileError(FileError::Kind::NotFound, path, "missing " + path.string());
    auto bytes = TryReadWholeFile(path);
    if (!bytes) throw FileError(FileError::Kind::Read, path, "cannot read " + path.string());
    return std::move(*bytes);
}

namespace {

std::optional<std::string> ReadFound(const std::optional<fs::path>& path) {
    if (!path) return std::nullopt;
    auto bytes = TryReadWholeFile(*path);
    if (!bytes) throw FileError(FileError::Kind::Read, *path, "cannot read " + path->string());
    return bytes;
}

}  // namespace

std::optional<std::string> ReadIfPresent(const fs::path& dir, std::string_view name) {
    return ReadFound(FindFileNoCase(dir, name));
}

std::optional<std::string> ReadIfPresent(const FolderListing& dir, std::string_view name) {
    return ReadFound(dir.Find(name));
}

FolderListing::FolderListing(const fs::path& dir) : dir_(dir) {
    // The system's own calls: a directory iterator makes a path of parts for every entry, and
    // a folder is listed for every read of a sheet or a project.
    DIR* const folder = ::opendir(dir.c_str());
    if (!folder) return;
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = e->d_type;
        struct stat st {};
        if (type == DT_UNKNOWN)
            type = ::fstatat(::dirfd(folder), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ? DT_UNKNOWN
                   : S_ISLNK(st.st_mode)                                                ? DT_LNK
                   : S_ISREG(st.st_mode)                                                ? DT_REG
                                                                                        : DT_UNKNOWN;
        // A link counts as the file it leads to, but is never plain.
        const bool link = type == DT_LNK;
        if (link && (::fstatat(::dirfd(folder), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))) continue;
        if (!link && type != DT_REG) continue;
        entries_.insert({LowerAscii(std::string(name)), std::string(name), !name.starts_with('.') && !link});
    }
    ::closedir(folder);
}

std::optional<fs::path> FolderListing::Find(std::string_view name) const {
    const std::string key = LowerAscii(std::string(name));
    auto first = entries_.lower_bound(std::string_view(key));
    const Entry* pick = nullptr;
    for (auto it = first; it != entries_.end() && it->key == key; ++it)
        if (!pick || it->name == name) pick = &*it;  // an exact match wins
    if (!pick) return std::nullopt;
    return dir_ / pick->name;
}

void FolderListing::Added(const std::string& name, bool plain) {
    entries_.insert({LowerAscii(name), name, plain});
}

void FolderListing::Removed(const std::string& name) { entries_.erase(Entry{LowerAscii(name), name, false}); }

fs::path FolderListing::Resolve(std::string_view name) const {
    auto found = Find(name);
    return found ? *found : dir_ / fs::path(name);
}

std::vector<fs::path> FolderListing::PlainFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : entries_)
        if (e.plain) out.push_back(dir_ / e.name);
    return out;
}

namespace {

// Whether the file holds exactly the pieces one after the other.
bool HoldsPieces(const fs::path& path, std::string_view head, std::string_view body) {
    const std::size_t size = head.size() + body.size();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) != size)
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string held(size + 1, '\0');  // one more: a file that grew meanwhile differs
    const std::size_t got = ReadUpTo(fd, held.data(), held.size());
    ::close(fd);
    const std::string_view h(held.data(), got);
    return got == size && h.substr(0, head.size()) == head && h.substr(head.size()) == body;
}

}  // namespace

bool FileHolds(const fs::path& path, std::string_view bytes) { return HoldsPieces(path, bytes, {}); }

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    AtomicFileSet set;
    set.Add(path, bytes);
    set.Commit();
}

void CopyFileAtomic(const fs::path& from, const fs::path& to) {
    AtomicFileSet set;
    set.AddCopy(from, to);
    set.Commit();
}

AtomicFileSet::~AtomicFileSet() {
    Discard();
    for (const int fd : folderFds_)
        if (fd >= 0) ::close(fd);
}

void AtomicFileSet::Discard() noexcept {
    for (const auto& p : pending_) {
        ::unlink(p.temp.c_str());
        SetLive(p.temp, false);
    }
    pending_.clear();
    removals_.clear();
}

// A commit left behind in a folder is finished before this set writes into it, so that it
// cannot later put older files over this set's.
void AtomicFileSet::EnterFolder(const fs::path& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return;
    folders_.push_back(folder);
    // Opened before the set writes there, so that the folder's sync reports what went wrong since.
    folderFds_.push_back(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::error_code ec;
    if (fs::exists(folder / kCommitFileName, ec)) RecoverFolder(folder);
}

template <class Write>
fs::path AtomicFileSet::AddWith(const fs::path& target, Write write) {
    EnterFolder(FolderOf(target));
    fs::path temp = TempNameBeside(target);
    try {
        // The files of a set synced file by file are started on their way as they come; those
        // of one sync of the file system go together, as the kernel sees fit.
        pending_.push_back({target, temp, write(temp, pending_.size() + 1 < kOneSyncFiles)});
    } catch (...) {
        Discard();
        throw;
    }
    return temp;
}

void AtomicFileSet::Add(const fs::path& path, std::string_view bytes) {
    AddWith(path, [&](const fs::path& temp, bool early) { return WriteNewFile(temp, path, {bytes}, early); });
}

void AtomicFileSet::Add(const fs::path& path, std::string_view head, std::string_view body) {
    AddWith(path, [&](const fs::path& temp, bool early) {
        return WriteNewFile(temp, path, {head, body}, early);
    });
}

fs::path AtomicFileSet::AddCopy(const fs::path& from, const fs::path& to) {
    return AddWith(to, [&](const fs::path& temp, bool early) { return CopyNewFile(from, temp, to, early); });
}

void AtomicFileSet::AddRemoval(const fs::path& path) {
    EnterFolder(FolderOf(path));
    removals_.push_back(path);
}

bool AtomicFileSet::Commit() {
    auto fail = [&](fs::path target, int err) {  // a copy: Discard drops the pending entries
        Discard();
        ThrowWrite(target, err);
    };
    // Every temporary is still whole and can replace its target.
    for (const auto& p : pending_) {
        struct stat st {};
        if (::lstat(p.temp.c_str(), &st) != 0) fail(p.target, errno);
        if (static_cast<std::uintmax_t>(st.st_size) != p.size) fail(p.target, EIO);
        if (::stat(p.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) fail(p.target, EISDIR);
    }
    // One pass over the temporaries at the end: their writing was started as each was done.
    // Many files take one sync of each folder's file system, cheaper than a sync per file; so
    // do files in folders that a derived run syncs anyway.
    const bool oneSync =
        (pending_.size() >= kOneSyncFiles || std::all_of(folders_.begin(), folders_.end(), InDerivedRun)) &&
        std::none_of(folderFds_.begin(), folderFds_.end(), [](int fd) { return fd < 0; });
    if (oneSync) {
        for (const int fd : folderFds_)
            if (::syncfs(fd) != 0) fail(pending_.front().target, errno);
    } else {
        for (const auto& p : pending_)
            if (int err = SyncPath(p.temp, false); err != 0) fail(p.target, err);
    }

    CommitRecord record;
    for (const auto& p : pending_) record.renames.emplace_back(p.temp, p.target);
    record.removals = removals_;
    bool removed = true;
    if (record.renames.size() + record.removals.size() <= 1) {  // one change is atomic by itself
        if (!pending_.empty() && ::rename(pending_[0].temp.c_str(), pending_[0].target.c_str()) != 0)
            fail(pending_[0].target, errno);
        if (!removals_.empty() && ::unlink(removals_[0].c_str()) != 0 && errno != ENOENT) removed = false;
        if (!pending_.empty()) NoteCommitted(pending_[0].target, true);
        if (!removals_.empty()) NoteCommitted(removals_[0], false);
        for (const auto& p : pending_) SetLive(p.temp, false);
        pending_.clear();
        removals_.clear();
        return removed;
    }

    const auto folders = FoldersOf(record);
    for (const auto& folder : folders) {
        const std::string bytes = EncodeCommit(record, folder);
        const fs::path file = folder / kCommitFileName;
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        int err = fd < 0 ? errno : WriteAll(fd, bytes.data(), bytes.size());
        if (fd >= 0 && err == 0 && ::fsync(fd) != 0) err = errno;
        if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
        if (err == 0) err = SyncPath(folder, true);
        if (err != 0) {
            for (const auto& f : folders) ::unlink((f / kCommitFileName).c_str());
            fail(file, err);
        }
    }
    // From here on the commit goes forward: a failed rename leaves the commit file for
    // RecoverFolder to finish.
    pending_.clear();
    removals_.clear();
    if (int err = ApplyCommit(record, removed); err != 0) ThrowWrite(folders.front() / kCommitFileName, err);
    return removed;
}

bool IsCommitFileOrTemp(std::string_view name) {
    return EqualNoCase(name, kCommitFileName) || IsTempName(name);
}

void UnchangedSkippingFileSet::Add(const fs::path& path, std::string_view bytes) {
    if (!changed_ && FileHolds(path, bytes)) {
        held_.emplace_back(path, bytes);
        return;
    }
    if (!changed_) {
        changed_ = true;
        for (const auto& [heldPath, heldBytes] : held_) set_.Add(heldPath, heldBytes);
        held_.clear();
    }
    set_.Add(path, bytes);
}

namespace {

// The kinds a mark holds; an empty mark is the results' (as the calculation wrote it).
std::optional<std::string> MarkedKinds(const fs::path& dir) {
    const std::optional<fs::path> mark = FindFileNoCase(dir, kRunUnfinishedFile);
    if (!mark) return std::nullopt;
    std::string kinds = TryReadWholeFile(*mark).value_or("");
    if (kinds.empty()) kinds = static_cast<char>(DerivedKind::Results);
    return kinds;
}

}  // namespace

bool RunUnfinished(const fs::path& dir) { return FileExistsNoCase(dir, kRunUnfinishedFile); }

bool RunUnfinished(const fs::path& dir, DerivedKind kind) {
    const std::optional<std::string> kinds = MarkedKinds(dir);
    return kinds && kinds->find(static_cast<char>(kind)) != std::string::npos;
}

namespace {

enum class InPlace { Written, Declined };

// Writes the file over its old bytes, checking every write and the final size. A link or a
// file of several names is declined: the write would reach another file than this one.
InPlace WriteInPlace(const fs::path& path, std::string_view head, std::string_view body) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ELOOP) return InPlace::Declined;
    if (fd < 0) ThrowWrite(path, errno);
    struct stat st {};
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && st.st_nlink > 1) {
        ::close(fd);
        return InPlace::Declined;
    }
    const bool added = err == 0 && st.st_size == 0;
    if (err == 0) err = WriteAll(fd, head.data(), head.size());
    if (err == 0) err = WriteAll(fd, body.data(), body.size());
    // Cut what a longer old file leaves beyond the new end. Not truncated first: a file cut to
    // nothing and written again is flushed by the file system when it is closed.
    const auto size = static_cast<off_t>(head.size() + body.size());
    if (err == 0 && st.st_size > size && ::ftruncate(fd, size) != 0) err = errno;
    if (err == 0 && ::fstat(fd, &st) != 0) err = errno;
    if (err == 0 && st.st_size != size) err = ENOSPC;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ThrowWrite(path, err);
    if (added) NoteCommitted(path, true);
    return InPlace::Written;
}

}  // namespace

DerivedFilesRun::DerivedFilesRun(const fs::path& dir, DerivedKind kind,
                                 std::initializer_list<DerivedKind> alsoClears)
    : dir_(dir), clears_(1, static_cast<char>(kind)) {
    for (const DerivedKind k : alsoClears) clears_ += static_cast<char>(k);
    const bool under = InDerivedRun(dir);
    std::error_code ec;
    // A commit left behind is finished first, so that it cannot later put older files over
    // what the run writes.
    if (!under && fs::exists(dir / kCommitFileName, ec)) RecoverFolder(dir);
    const fs::path mark = ResolveFileNoCase(dir, kRunUnfinishedFile);
    const std::optional<std::string> kinds = MarkedKinds(dir);
    const bool marked = kinds && kinds->find(static_cast<char>(kind)) != std::string::npos;
    if (under && marked) return;
    // Opened before the first write, so that the sync at the end reports what failed since.
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) ThrowWrite(mark, errno);
    int err = 0;
    if (!marked) {
        // Appended: the kinds marked before stay whatever becomes of this write. An empty mark
        // gets the results' letter first, which it stood for.
        struct stat st {};
        const bool empty = kinds && ::stat(mark.c_str(), &st) == 0 && st.st_size == 0;
        std::string add = empty ? *kinds : std::string();
        add += static_cast<char>(kind);
        const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        err = fd < 0 ? errno : WriteAll(fd, add.data(), add.size());
        if (fd >= 0 && err == 0 && ::fsync(fd) != 0) err = errno;
        if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
        if (err == 0 && ::fsync(folder) != 0) err = errno;
    }
    if (err != 0 || under) {
        ::close(folder);
        if (err != 0) ThrowWrite(mark, err);
        return;
    }
    NoteCommitted(mark, true);
    folderFd_ = folder;
    owner_ = true;
    std::lock_guard lock(runsMutex);
    runFolders.push_back(ListingKey(dir));
}

DerivedFilesRun::~DerivedFilesRun() { End(); }

void DerivedFilesRun::End() noexcept {
    if (!owner_) return;
    owner_ = false;
    ::close(folderFd_);
    std::lock_guard lock(runsMutex);
    runFolders.erase(std::find(runFolders.begin(), runFolders.end(), ListingKey(dir_)));
}

void DerivedFilesRun::Finish() {
    if (!owner_) return;
    const fs::path mark = ResolveFileNoCase(dir_, kRunUnfinishedFile);
    if (::syncfs(folderFd_) != 0) ThrowWrite(mark, errno);
    End();
    std::string kinds = MarkedKinds(dir_).value_or("");
    std::erase_if(kinds, [this](char k) { return clears_.find(k) != std::string::npos; });
    // What stays marked needs no sync: a mark that comes back after a crash only asks for more.
    if (!kinds.empty())
        WriteFileAtomic(mark, kinds);
    else if (::unlink(mark.c_str()) == 0)
        NoteCommitted(mark, false);
}

bool WriteDerivedFile(const fs::path& path, std::string_view bytes) {
    return WriteDerivedFile(path, bytes, {});
}

bool WriteDerivedFile(const fs::path& path, std::string_view head, std::string_view body) {
    if (HoldsPieces(path, head, body)) return false;
    if (!InDerivedRun(FolderOf(path)) || WriteInPlace(path, head, body) == InPlace::Declined) {
        AtomicFileSet set;
        set.Add(path, head, body);
        set.Commit();
    }
    return true;
}

bool RecoverFolder(const fs::path& dir) {
    const fs::path file = dir / kCommitFileName;
    if (auto bytes = TryReadWholeFile(file)) {
        CommitRecord record;
        switch (DecodeCommit(*bytes, dir, record)) {
            case CommitState::Complete: {
                bool removed = true;
                if (ApplyCommit(record, removed) != 0) return false;
                break;
            }
            case CommitState::Incomplete:
                ::unlink(file.c_str());  // never completed: the old files stand
                break;
            case CommitState::Refused:
                // Not this program's: it and its temporaries stay for the user to look at.
                if (FirstRefusal(dir, *bytes)) {
                    Messages().Beep();
                    Messages().Error(std::string(kDataDamagedMessage) + dir.string());
                }
                return false;
        }
    }
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsTempName(name) && !IsLive(name)) ::unlink(it->path().c_str());
    }
    return true;
}

}  // namespace tesk
