#include "Patches.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "FuzzSupport.h"
#include "core/base/Files.h"

namespace tesk::fuzz {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHead = 6;         // kind and file, offset, length
constexpr std::size_t kMostPatches = 8;  // a few changes at a time, as the seeds are valid

// Where an input's patches leave one file: the writes, the length it is cut to, and whether
// it is gone.
struct FileChange {
    std::vector<std::pair<std::size_t, std::string>> writes;
    std::size_t length;
    bool removed = false;
};

std::vector<FileChange> ChangesOf(std::string_view input, const std::vector<std::size_t>& sizes) {
    std::vector<FileChange> changes;
    for (std::size_t size : sizes) changes.push_back({{}, size, false});
    if (sizes.empty()) return changes;
    for (auto& p : ParsePatches(input)) {
        const std::size_t file = p.file % sizes.size();
        const std::size_t size = sizes[file];
        FileChange& c = changes[file];
        if (p.kind == Patch::Cut) {
            c.length = std::min<std::size_t>(c.length, p.offset % (size + 1));
        } else if (p.kind == Patch::Remove) {
            c.removed = true;
        } else if (size > 0 && !p.bytes.empty()) {
            const std::size_t at = p.offset % size;
            p.bytes.resize(std::min(p.bytes.size(), size - at));
            c.writes.emplace_back(at, std::move(p.bytes));
        }
    }
    return changes;
}

void WriteAt(int fd, std::string_view bytes, std::size_t at) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) std::abort();  // the scratch folder is the harness's own
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
        at += static_cast<std::size_t>(wrote);
    }
}

// New bytes for a write at `offset`, which a number's write aligns: the values the readers
// test for (lengths of short strings, rows, counts, reals that are no numbers) or any.
std::string NewBytes(std::minstd_rand& rng, uint32_t& offset) {
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    static constexpr std::array<uint8_t, 10> bytes{0, 1, 2, 9, 10, 11, 12, 0x7f, 0x80, 0xff};
    static constexpr std::array<int32_t, 9> ints{0,
                                                 1,
                                                 -1,
                                                 2,
                                                 100,
                                                 101,
                                                 9999,
                                                 std::numeric_limits<int32_t>::max(),
                                                 std::numeric_limits<int32_t>::min()};
    static constexpr std::array<float, 5> reals{std::numeric_limits<float>::quiet_NaN(),
                                                std::numeric_limits<float>::infinity(), 9999.0f, -1.0f,
                                                0.05f};
    static constexpr std::array<std::string_view, 6> texts{
        "\x03"
        "40d",
        "\x02"
        "15",
        "\x04"
        "0.30",
        "\x01"
        "0",
        "\x0a"
        "1234567890",
        "\x02"
        "\x82\xa0"};
    std::string out;
    switch (below(5)) {
        case 0:
            out += static_cast<char>(bytes[below(bytes.size())]);
            break;
        case 1: {
            offset &= ~3u;
            const int32_t v = ints[below(ints.size())];
            out.append(reinterpret_cast<const char*>(&v), 4);
            break;
        }
        case 2: {
            offset &= ~3u;
            const float v = reals[below(reals.size())];
            out.append(reinterpret_cast<const char*>(&v), 4);
            break;
        }
        case 3:
            out = texts[below(texts.size())];
            break;
        default:
            for (std::size_t n = 1 + below(4); n > 0; --n) out += static_cast<char>(below(256));
    }
    return out;
}

// 0 when there is no such file.
uint64_t InodeOf(const fs::path& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_ino) : 0;
}

}  // namespace

std::vector<Patch> ParsePatches(std::string_view input) {
    std::vector<Patch> patches;
    while (input.size() >= kHead) {
        Patch p;
        const auto what = static_cast<uint8_t>(input[0]);
        const std::size_t kind = what & 3;
        p.kind = kind == Patch::Cut || kind == Patch::Remove ? static_cast<Patch::Kind>(kind) : Patch::Write;
        p.file = static_cast<uint8_t>(what >> 2);
        std::memcpy(&p.offset, input.data() + 1, 4);
        const std::size_t length =
            std::min<std::size_t>(static_cast<uint8_t>(input[5]), input.size() - kHead);
        p.bytes = input.substr(kHead, length);
        input.remove_prefix(kHead + length);
        patches.push_back(std::move(p));
    }
    return patches;
}

std::string EncodePatches(const std::vector<Patch>& patches) {
    std::string out;
    for (const auto& p : patches) {
        out += static_cast<char>((p.file << 2) | p.kind);
        out.append(reinterpret_cast<const char*>(&p.offset), 4);
        const std::size_t length = std::min<std::size_t>(p.bytes.size(), 255);
        out += static_cast<char>(length);
        out.append(p.bytes, 0, length);
    }
    return out;
}

std::size_t MutatePatches(uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                          const std::vector<std::size_t>& fileSizes) {
    std::minstd_rand rng(seed);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    auto patches = ParsePatches(Bytes(data, size));
    const auto largest =
        static_cast<std::size_t>(std::max_element(fileSizes.begin(), fileSizes.end()) - fileSizes.begin());
    const auto add = [&](Patch::Kind kind) {
        Patch p;
        p.kind = kind;
        // Half of them to the largest file: it holds most of what is read.
        p.file = static_cast<uint8_t>(below(2) == 0 ? largest : below(fileSizes.size()));
        const std::size_t size = fileSizes[p.file];
        p.offset = static_cast<uint32_t>(below(size + 1));
        if (kind == Patch::Write) p.bytes = NewBytes(rng, p.offset);
        patches.push_back(std::move(p));
    };
    // Mostly new and changed writes: a new cut costs a copy of the file's start, a removal the
    // emptying of what the file held.
    const std::size_t action = patches.empty() ? 0 : below(20);
    if (action <= 8) {
        add(Patch::Write);
    } else if (action <= 12) {
        Patch& p = patches[below(patches.size())];
        if (p.bytes.empty()) p.bytes.resize(1);
        auto& b = reinterpret_cast<unsigned char&>(p.bytes[below(p.bytes.size())]);
        switch (below(3)) {
            case 0:
                b = static_cast<unsigned char>(b ^ (1u << below(8)));
                break;
            case 1:
                b = static_cast<unsigned char>(b + below(9) - 4);
                break;
            default:
                b = static_cast<unsigned char>(below(256));
        }
    } else if (action <= 14) {
        Patch& p = patches[below(patches.size())];
        p.offset += static_cast<uint32_t>(below(33)) - 16u;
    } else if (action <= 17) {
        patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(below(patches.size())));
    } else {
        add(action == 18 ? Patch::Cut : Patch::Remove);
    }
    if (patches.size() > kMostPatches) patches.erase(patches.begin());
    std::string out = EncodePatches(patches);
    while (out.size() > maxSize && !patches.empty()) {
        patches.erase(patches.begin());
        out = EncodePatches(patches);
    }
    if (out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

PatchedBytes::PatchedBytes(std::string seed) : seed_(std::move(seed)), bytes_(seed_) {}

std::string_view PatchedBytes::Apply(std::string_view input) {
    const FileChange c = ChangesOf(input, {seed_.size()})[0];
    for (const auto& [at, bytes] : c.writes) {
        std::memcpy(bytes_.data() + at, bytes.data(), bytes.size());
        written_.emplace_back(at, bytes.size());
    }
    return std::string_view(bytes_).substr(0, c.removed ? 0 : c.length);
}

void PatchedBytes::Restore() {
    for (const auto& [at, length] : written_) std::memcpy(bytes_.data() + at, seed_.data() + at, length);
    written_.clear();
}

PatchedFolder::PatchedFolder(void (*write)(const fs::path& dir)) : dir_(ScratchFolder()) {
    write(dir_);
    // A second name for each seed file, outside what the readers look at: a removed or cut
    // file comes back by a link instead of a write of its bytes.
    const fs::path kept = dir_ / ".kept";
    const auto files = SortedFiles(dir_, true);
    fs::create_directory(kept);
    for (const auto& path : files) {
        // A file of a folder is kept as "<folder>%<file>".
        std::string name = fs::relative(path, dir_).generic_string();
        std::replace(name.begin(), name.end(), '/', '%');
        File f{path, kept / name, ReadWholeFile(path), {}, Change::None, {}, 0};
        fs::create_hard_link(f.path, f.kept);
        f.keptInode = InodeOf(f.kept);
        sizes_.push_back(f.seed.size());
        files_.push_back(std::move(f));
    }
}

const fs::path& PatchedFolder::CutCopyOf(File& f, std::size_t length) {
    // Enough for most inputs to find theirs: a new copy costs up to the seed's size in new pages.
    constexpr std::size_t kMostCuts = 32;
    const auto found =
        std::find_if(f.cuts.begin(), f.cuts.end(), [length](const CutCopy& c) { return c.length == length; });
    if (found != f.cuts.end()) {
        std::rotate(found, found + 1, f.cuts.end());
        return f.cuts.back().path;
    }
    // The copy used longest ago becomes the new one: only the bytes between the two cuts
    // are written or dropped.
    if (f.cuts.size() == kMostCuts)
        std::rotate(f.cuts.begin(), f.cuts.begin() + 1, f.cuts.end());
    else
        f.cuts.push_back({0, f.kept.string() + ".cut" + std::to_string(f.cuts.size())});
    CutCopy& c = f.cuts.back();
    const int fd = ::open(c.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    if (length < c.length) {
        if (::ftruncate(fd, static_cast<off_t>(length)) != 0) std::abort();
    } else {
        WriteAt(fd, std::string_view(f.seed).substr(c.length, length - c.length), c.length);
    }
    ::close(fd);
    c.length = length;
    return c.path;
}

const fs::path& PatchedFolder::Apply(std::string_view input) {
    const auto changes = ChangesOf(input, Sizes());
    for (std::size_t i = 0; i < files_.size(); ++i) {
        File& f = files_[i];
        const FileChange& c = changes[i];
        if (c.removed) {
            if (::unlink(f.path.c_str()) != 0) std::abort();
            f.change = Change::Removed;
            continue;
        }
        const bool cut = c.length < f.seed.size();
        if (c.writes.empty() && !cut) continue;
        if (cut &&
            (::unlink(f.path.c_str()) != 0 || ::link(CutCopyOf(f, c.length).c_str(), f.path.c_str()) != 0))
            std::abort();
        f.change = cut ? Change::Cut : Change::InPlace;
        if (c.writes.empty()) continue;
        // The writes go into the file, a cut copy included, and are taken back from the seed.
        const int fd = ::open(f.path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) std::abort();
        for (const auto& [at, bytes] : c.writes) {
            if (at >= c.length) continue;
            const std::size_t n = std::min(bytes.size(), c.length - at);
            WriteAt(fd, std::string_view(bytes).substr(0, n), at);
            f.written.emplace_back(at, n);
        }
        ::close(fd);
    }
    return dir_;
}

void PatchedFolder::Restore() {
    for (File& f : files_) {
        if (!f.written.empty()) {
            const int fd = ::open(f.path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) std::abort();
            for (const auto& [at, length] : f.written)
                WriteAt(fd, std::string_view(f.seed).substr(at, length), at);
            ::close(fd);
        }
        // A cut or removed file, or one written anew, is the seed's own file again.
        if (f.change == Change::Cut || f.change == Change::Removed || InodeOf(f.path) != f.keptInode) {
            if (::unlink(f.path.c_str()) != 0 && errno != ENOENT) std::abort();
            if (::link(f.kept.c_str(), f.path.c_str()) != 0) std::abort();
        }
        f.written.clear();
        f.change = Change::None;
    }
}

}  // namespace tesk::fuzz
