#pragma once
// What the engine benchmarks share: a work folder of their own, and the frame alone on as many
// members as an engine computes, to set the engine's rate against.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/CalcFrame.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"

namespace tesk::bench {

// A new folder under the system's temporary folder, the project's work folder while it lives,
// removed with what the engines wrote into it.
class BenchWorkDir {
  public:
    explicit BenchWorkDir(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        AppState().WorkDir = dir_;
    }
    ~BenchWorkDir() { std::filesystem::remove_all(dir_); }
    BenchWorkDir(const BenchWorkDir&) = delete;
    BenchWorkDir& operator=(const BenchWorkDir&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

// The baseline of the benchmarks that write many files: each written plainly into `dir` (open,
// write, close), then one sync of its file system.
inline void WritePlainlyWithOneSync(const std::filesystem::path& dir,
                                    const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, bytes] : files) {
        const int out = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        ::close(out);
    }
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::syncfs(folder);
    ::close(folder);
}

// The stock lengths and ranges a run sets for a project without its own ranges: the engines
// count joints against them.
inline void SetRunStockLengths() {
    SetTeiLengths();
    SetDefaultTeiRanges(Defaults().TeiRange);
}

// The frame of the store's type and floor on `members` members of one name: the prologue, a
// fresh memo and the close of each, the epilogue.
inline void RunFrameAlone(TCalcMenu& m, int members, const char* name) {
    CalcWork& w = *m.Work;
    FramePrologue(w);
    CalcRunSettings run = m.RunSettings(AppState().WorkDir);
    w.Member.MemberName = name;
    w.Member.MemberPieces = 1;
    for (int i = 0; i < members; ++i) FrameMember(w, [&] { CloseMember(w, run, MemberAmounts{}); });
    FrameEpilogue(w, run, {});
}

}  // namespace tesk::bench
