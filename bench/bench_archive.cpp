// Storing and extracting a project folder of about 200 files / 5 MB of project-like records,
// against a plain copy of the same folder. Counters: ratio = archive size / data size,
// vs_gzip = archive size / the sum of `gzip -6` sizes of the files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/base/Archive.h"
#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// Fixed-size records of one layout: counters, standard sizes, measured lengths, member
// names in Shift-JIS padded with zeros.
std::string Records(std::size_t bytes, std::size_t recordSize, std::mt19937& rng) {
    static const char* const kNames[] = {"大梁G1",    "小梁B3", "柱C12",    "基礎F2",
                                         "スラブS15", "壁W18",  "地中梁FG1"};
    static const float kSizes[] = {300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
    std::string out;
    for (int32_t no = 1; out.size() < bytes; ++no) {
        std::string rec(recordSize, '\0');
        auto put = [&rec](std::size_t at, const auto& v) {
            if (at + sizeof v <= rec.size()) std::memcpy(rec.data() + at, &v, sizeof v);
        };
        put(0, no);
        put(4, static_cast<int16_t>(1 + rng() % 8));
        const std::string name = Utf8ToSjis(kNames[rng() % std::size(kNames)]) + std::to_string(rng() % 20);
        rec[8] = static_cast<char>(name.size());
        std::memcpy(rec.data() + 9, name.data(), name.size());
        for (std::size_t at = 32; at + 4 <= 56 && at + 4 <= recordSize; at += 4)
            put(at, kSizes[rng() % std::size(kSizes)]);
        put(56, static_cast<float>(rng() % 90000) / 10.0f);
        put(64, static_cast<double>(rng() % 1000) * 0.125);
        for (std::size_t at = 72; at + 2 <= recordSize && at < 96; at += 2)
            put(at, static_cast<int16_t>(rng() % 3 == 0 ? 13 + 3 * (rng() % 5) : 0));
        out += rec;
    }
    out.resize(bytes);
    return out;
}

struct Folder {
    fs::path root;
    fs::path work;
    std::size_t bytes = 0;
    double gzipBytes = 0;

    Folder() {
        root = fs::temp_directory_path() / ("tesk-bench-archive-" + std::to_string(getpid()));
        work = root / "Tmp";
        fs::create_directories(work);
        std::mt19937 rng(42);
        static const std::size_t kLayouts[] = {64, 112, 200, 256, 1436};
        for (int i = 0; i < 200; ++i) {
            // Mostly small tables, a few large ones: about 5 MB in all.
            const std::size_t size = i % 20 == 0 ? 150000 + rng() % 100000 : 2000 + rng() % 30000;
            const std::string data = Records(size, kLayouts[rng() % std::size(kLayouts)], rng);
            const fs::path p = work / ("Data" + std::to_string(i) + ".tes");
            std::ofstream(p, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
            bytes += data.size();
            if (std::FILE* gz = popen(("gzip -6 -c '" + p.string() + "' 2>/dev/null").c_str(), "r")) {
                char buf[65536];
                std::size_t got;
                while ((got = std::fread(buf, 1, sizeof buf, gz)) > 0) gzipBytes += static_cast<double>(got);
                pclose(gz);
            }
        }
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

void BM_Store(benchmark::State& state) {
    Folder& f = TheFolder();
    const fs::path archive = f.root / "TeskData.Lzh";
    for (auto _ : state)
        if (LhaStoreFolder(archive, f.work) != kLhaOk) state.SkipWithError("store failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
    const double size = static_cast<double>(fs::file_size(archive));
    state.counters["ratio"] = size / static_cast<double>(f.bytes);
    if (f.gzipBytes > 0) state.counters["vs_gzip"] = size / f.gzipBytes;
}
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Extract(benchmark::State& state) {
    Folder& f = TheFolder();
    const fs::path archive = f.root / "TeskData.Lzh";
    if (LhaStoreFolder(archive, f.work) != kLhaOk) state.SkipWithError("store failed");
    for (auto _ : state)
        if (LhaExtractArchive(archive, f.root / "Out") != kLhaOk) state.SkipWithError("extract failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_Extract)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCopy(benchmark::State& state) {
    Folder& f = TheFolder();
    const fs::path target = f.root / "Copy";
    fs::create_directories(target);
    for (auto _ : state)
        for (const auto& e : fs::directory_iterator(f.work))
            fs::copy_file(e.path(), target / e.path().filename(), fs::copy_options::overwrite_existing);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tesk
