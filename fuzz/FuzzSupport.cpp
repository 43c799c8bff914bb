#include "FuzzSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/base/Files.h"
#include "core/plan/FszModel.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/Global.h"

namespace tesk::fuzz {
namespace fs = std::filesystem;

namespace {

fs::path MakeScratch() {
    // On a memory file system when there is one: a folder input is written for each run.
    std::error_code shm;
    const fs::path base = fs::is_directory("/dev/shm", shm) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    constexpr std::string_view kPrefix = "tesk-fuzz-";
    // libFuzzer may end a process without its exit handlers: the folders of ended ones go here.
    for (const auto& e : fs::directory_iterator(base, shm)) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with(kPrefix)) continue;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        std::error_code ec;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(e.path(), ec);
    }
    fs::path dir = base / (std::string(kPrefix) + std::to_string(::getpid()));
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
    // The readers leave files only; anything else is removed whole.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (::unlink(e.path().c_str()) != 0) fs::remove_all(e.path(), ec);
    return dir;
}

std::vector<fs::path> SortedFiles(const fs::path& dir, bool subfolders) {
    std::vector<fs::path> files, folders;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            files.push_back(e.path());
        else if (subfolders && e.is_directory() && !e.path().filename().string().starts_with("."))
            folders.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& d : folders)
        for (auto& f : SortedFiles(d)) files.push_back(std::move(f));
    return files;
}

std::string PackFolder(const fs::path& dir, bool subfolders) {
    std::string out;
    for (const auto& f : SortedFiles(dir, subfolders)) {
        const std::string name = fs::relative(f, dir).generic_string();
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

const fs::path& UnpackFolder(std::string_view input, bool subfolders) {
    const fs::path& dir = ScratchFolder();
    WriteEntries(dir, input, subfolders);
    return dir;
}

void WriteEntries(const fs::path& dir, std::string_view input, bool subfolders) {
    while (!input.empty()) {
        const std::size_t nameLength = static_cast<unsigned char>(input[0]);
        if (input.size() < 1 + nameLength + 4) break;
        const std::string_view name = input.substr(1, nameLength);
        uint32_t n;
        std::memcpy(&n, input.data() + 1 + nameLength, 4);
        input.remove_prefix(1 + nameLength + 4);
        const std::string_view bytes = input.substr(0, std::min<std::size_t>(n, input.size()));
        input.remove_prefix(bytes.size());
        const std::size_t slash = subfolders ? name.find('/') : name.npos;
        if (slash != name.npos) {
            const std::string_view folder = name.substr(0, slash);
            if (!SafeName(folder) || !SafeName(name.substr(slash + 1))) continue;
            std::error_code ec;
            fs::create_directory(dir / std::string(folder), ec);
        } else if (!SafeName(name)) {
            continue;
        }
        // Without a stream: its buffer would cost more than the write of a small file.
        const int fd =
            ::open((dir / std::string(name)).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) continue;
        for (std::string_view left = bytes; !left.empty();) {
            const ssize_t wrote = ::write(fd, left.data(), left.size());
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(wrote));
        }
        ::close(fd);
    }
}

void SetFloors(int32_t floors, int32_t basements, int32_t current) {
    Building().FloorCount = floors;
    Building().ProjectHeader.FloorsBelow = basements;
    AppState().CurrentFloor = current;
}

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

void* MapFirstState(std::size_t size, void (*build)(void*)) {
    const int fd = ::memfd_create("tesk-fuzz-object", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) std::abort();
    void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (at == MAP_FAILED) std::abort();
    build(at);  // into the memory file
    // The same bytes, at the same place (the object may point into itself), written privately.
    if (::mmap(at, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) != at) std::abort();
    ::close(fd);
    return at;
}

void DropChangedPages(void* at, std::size_t size) {
    // Written pages of a private file mapping go; their next use reads the file again.
    if (::madvise(at, size, MADV_DONTNEED) != 0) std::abort();
}

void ShedPlanCaption(FszPlan& plan) { std::string().swap(plan.Panel.Button1Caption); }

std::unique_ptr<ShiyoData> SampleShiyo() {
    auto d = std::make_unique<ShiyoData>();
    d->Names = ShiyoNames::Defaults();
    d->Types.ConcreteNames[2] = "Fc24";
    d->GradeList = {"SD295A", "SD345"};
    d->Rules.At(ShiyoPage::Column, 4, 1, 0).SetText(ColumnFields::ExtraMain, "15d");
    d->EG[4].Rows[0].Markers[2] = 1;
    return d;
}

void ClearPageNames(ShiyoData& d) {
    for (int s = 0; s < kShiyoSpecCount; ++s)
        for (int n = 0; n < kShiyoNamePages; ++n)
            for (const auto& p : kShiyoPages) d.Rules.PageName(p.page, s, n).clear();
}

void WriteSampleShiyoFiles(const fs::path& dir) {
    auto joints = std::make_unique<FootingJointTable>();
    SaveShiyoFiles(*SampleShiyo(), *joints, dir);
}

uint8_t FileIndex(void (*write)(const fs::path& dir), const char* name) {
    const fs::path& dir = ScratchFolder();
    write(dir);
    const auto files = SortedFiles(dir, true);
    return static_cast<uint8_t>(std::find(files.begin(), files.end(), dir / name) - files.begin());
}

}  // namespace tesk::fuzz
