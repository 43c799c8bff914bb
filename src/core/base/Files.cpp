#include "core/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace tesk {
namespace fs = std::filesystem;
namespace {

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

fs::path TempNameBeside(const fs::path& path) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    return path.parent_path() / ("." + path.filename().string() + ".tmp" + std::to_string(rng() % 1000000000));
}

[[noreturn]] void ThrowWrite(const fs::path& path, int err) {
    auto kind = (err == ENOSPC || err == EDQUOT) ? FileError::Kind::DiskFull : FileError::Kind::Write;
    throw FileError(kind, path, "cannot write " + path.string() + ": " + std::strerror(err));
}

// Writes a new file (not yet synced: the set syncs all its files at once); removes it again
// on failure.
void WriteNewFile(const fs::path& temp, const fs::path& target, std::string_view bytes) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowWrite(target, errno);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    int err = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        ThrowWrite(target, err);
    }
}

}  // namespace

std::optional<fs::path> FindFileNoCase(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    fs::path exact = dir / fs::path(name);
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualNoCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

bool FileExistsNoCase(const fs::path& dir, std::string_view name) { return FindFileNoCase(dir, name).has_value(); }

fs::path ResolveFileNoCase(const fs::path& dir, std::string_view name) {
    auto found = FindFileNoCase(dir, name);
    return found ? *found : dir / fs::path(name);
}

std::string FloorFileName(std::string_view prefix, int floor) {
    return std::string(prefix) + std::to_string(floor) + ".tes";
}

std::optional<std::string> TryReadWholeFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    f.seekg(0, std::ios::end);
    auto size = f.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    f.seekg(0);
    f.read(bytes.data(), size);
    if (!f) return std::nullopt;
    return bytes;
}

std::string ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) throw FileError(FileError::Kind::NotFound, path, "missing " + path.string());
    auto bytes = TryReadWholeFile(path);
    if (!bytes) throw FileError(FileError::Kind::Read, path, "cannot read " + path.string());
    return std::move(*bytes);
}

std::optional<std::string> ReadIfPresent(const fs::path& dir, std::string_view name) {
    auto path = FindFileNoCase(dir, name);
    if (!path) return std::nullopt;
    auto bytes = TryReadWholeFile(*path);
    if (!bytes) throw FileError(FileError::Kind::Read, *path, "cannot read " + path->string());
    return bytes;
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    AtomicFileSet set;
    set.Add(path, bytes);
    set.Commit();
}

AtomicFileSet::~AtomicFileSet() { Discard(); }

void AtomicFileSet::Discard() noexcept {
    for (const auto& p : pending_) ::unlink(p.temp.c_str());
    pending_.clear();
}

void AtomicFileSet::Add(const fs::path& path, std::string_view bytes) {
    fs::path temp = TempNameBeside(path);
    try {
        WriteNewFile(temp, path, bytes);
    } catch (...) {
        Discard();
        throw;
    }
    pending_.push_back({path, temp});
}

// Puts the temporaries on the disk before any of them replaces a file: one file by itself, a
// set by one sync of its file system (one journal commit instead of one per file).
static int SyncTemporaries(const std::vector<fs::path>& temps) {
    const bool one = temps.size() == 1;
    int fd = one ? ::open(temps[0].c_str(), O_RDONLY | O_CLOEXEC)
                 : ::open(temps[0].parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if ((one ? ::fsync(fd) : ::syncfs(fd)) != 0) err = errno;
    ::close(fd);
    return err;
}

void AtomicFileSet::Commit() {
    if (pending_.empty()) return;
    {
        std::vector<fs::path> temps;
        for (const auto& p : pending_) temps.push_back(p.temp);
        // A set spread over several folders syncs each file alone.
        bool sameFolder = true;
        for (const auto& t : temps) sameFolder = sameFolder && t.parent_path() == temps[0].parent_path();
        int err = 0;
        if (sameFolder) {
            err = SyncTemporaries(temps);
        } else {
            for (const auto& t : temps)
                if (err == 0) err = SyncTemporaries({t});
        }
        if (err != 0) {
            auto target = pending_.front().target;
            Discard();
            ThrowWrite(target, err);
        }
    }
    if (pending_.size() == 1) {  // one file: the rename alone is atomic
        if (::rename(pending_[0].temp.c_str(), pending_[0].target.c_str()) != 0) {
            int err = errno;
            auto target = pending_[0].target;
            Discard();
            ThrowWrite(target, err);
        }
        pending_.clear();
        return;
    }
    // Several files: keep a hard link to each old file, so that a rename failing half-way can
    // put back the files already replaced.
    std::vector<fs::path> backups(pending_.size());
    auto dropBackups = [&] {
        for (const auto& b : backups)
            if (!b.empty()) ::unlink(b.c_str());
    };
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        std::error_code ec;
        if (!fs::exists(pending_[i].target, ec)) continue;
        backups[i] = TempNameBeside(pending_[i].target);
        if (::link(pending_[i].target.c_str(), backups[i].c_str()) != 0) {
            int err = errno;
            backups[i].clear();
            dropBackups();
            auto target = pending_[i].target;
            Discard();
            ThrowWrite(target, err);
        }
    }
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (::rename(pending_[i].temp.c_str(), pending_[i].target.c_str()) == 0) continue;
        int err = errno;
        for (std::size_t j = 0; j < i; ++j) {
            if (backups[j].empty()) {
                ::unlink(pending_[j].target.c_str());  // it did not exist before
            } else if (::rename(backups[j].c_str(), pending_[j].target.c_str()) == 0) {
                backups[j].clear();
            }
        }
        dropBackups();
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
        auto target = pending_.front().target;
        Discard();
        ThrowWrite(target, err);
    }
    dropBackups();
    pending_.clear();
}

}  // namespace tesk
