// Reading the specification sheet: the files of a folder whose every rule holds texts, and the
// middle generation of its rule file (converted as it is read).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/shiyo/ShiyoFiles.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

// A sheet with texts in every rule: grade names, laps and the slab bars.
std::unique_ptr<ShiyoData> FilledSheet() {
    auto d = std::make_unique<ShiyoData>();
    for (const auto& p : kShiyoPages)
        for (int g = 0; g < kShiyoGradeColumns; ++g)
            for (int s = 0; s < kShiyoSpecCount; ++s)
                for (int n = 0; n < kShiyoNamePages; ++n) {
                    ShiyoRule& r = d->Rules.At(p.page, g, s, n);
                    r.SetText(shiyo_field::GradeName, g == 0 ? "規格なし" : "SD345");
                    r.SetText(shiyo_field::Lap, "40d");
                    if (IsSlabPage(p.page)) r.SetText(SlabFields::UpperOuter, "D10@200");
                }
    return d;
}

class SheetDir {
  public:
    SheetDir() : path_(fs::temp_directory_path() / ("tesk_bench_shiyo_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        auto joints = std::make_unique<FootingJointTable>();
        SaveShiyoFiles(*FilledSheet(), *joints, path_);
    }
    ~SheetDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void BM_ShiyoRead(benchmark::State& state) {
    const SheetDir dir;
    auto d = std::make_unique<ShiyoData>();
    auto joints = std::make_unique<FootingJointTable>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadShiyoTypeFiles(*d, dir.Path()));
        benchmark::DoNotOptimize(ReadShiyoKikakuFiles(*d, *joints, dir.Path()));
    }
}
BENCHMARK(BM_ShiyoRead)->Unit(benchmark::kMillisecond);

// The middle generation's rule file alone, the same sheet with walls of 320 bytes: the walls
// are converted and the slabs' inner bars filled in.
void BM_ShiyoReadMiddle(benchmark::State& state) {
    const std::string current = WriteShiyoKikaku(*FilledSheet());
    std::string bytes;
    for (std::size_t g = 0; g < kShiyoGroupCount; ++g)
        bytes += current.substr(g * kShiyoGroupSize, kShiyoGroupSize - 64);
    bytes += current.substr(kShiyoGroupCount * kShiyoGroupSize);
    auto d = std::make_unique<ShiyoData>();
    for (auto _ : state) {
        ReadShiyoKikaku3X(bytes, *d);
        benchmark::DoNotOptimize(d->Rules.At(ShiyoPage::Slab, 9, 4, 10).Bytes());
    }
}
BENCHMARK(BM_ShiyoReadMiddle)->Unit(benchmark::kMillisecond);

}  // namespace
