#include "core/upgrade/OptUpgrade.h"

#include <array>

#include "core/upgrade/OldFiles.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr std::array<const char*, 11> kOptTypes{"Footing", "BaseColumn", "Column", "Girder", "RPlate", "Slab",
                                                "Wall",    "Stair",      "Zatu1",  "Zatu2",  "Zatu3"};
constexpr std::size_t kCountSize = 11 * 4;
constexpr std::size_t kFirstSize = 3392, kSecondSize = 8200;

// One generation step: every type's file from `from` to `to`, then the count table.
void ConvertGeneration(const fs::path& dir, const char* fromSuffix, const char* toSuffix, std::size_t oldSize,
                       std::string (*convert)(std::string_view)) {
    const std::string fromCounts = std::string("OptSecNum") + fromSuffix + ".tes";
    const std::string toCounts = std::string("OptSecNum") + toSuffix + ".tes";
    NewFiles out(dir);
    if (out.Has(toCounts.c_str())) return;
    auto countFile = ReadOldFile(dir, fromCounts.c_str(), kOptDataBroken);
    if (!countFile) return;
    std::string_view counts = countFile->Head(kCountSize);
    for (std::size_t j = 0; j < kOptTypes.size(); ++j) {
        const std::string type = kOptTypes[j];
        std::string image;
        // A type without its older file still gets an empty newer one, under the old count; the
        // next step takes that empty file for a missing one.
        auto old = ReadOldFile(dir, (type + "Opt" + fromSuffix + ".tes").c_str(), kOptDataBroken);
        if (old && !old->Empty())
            for (auto entry : old->Take(Int32At(counts, 4 * j), oldSize, kMaxOptEntries))
                image += convert(entry);
        out.Add((type + "Opt" + toSuffix + ".tes").c_str(), image);
    }
    out.Add(toCounts.c_str(), counts);
    out.Commit();
}

}  // namespace

std::string OptEntrySecondImage(std::string_view first) {
    std::string e(kSecondSize, '\0');
    CopyBytes(first, 0, e, 8, 7);      // name
    CopyBytes(first, 8, e, 16, 40);    // int32 x 10
    CopyBytes(first, 48, e, 56, 101);  // string[100]
    for (std::size_t j = 0; j < 20; ++j) {
        std::size_t from = 152 + 32 * j, to = 160 + 60 * (j < 10 ? j : j + 10);
        CopyBytes(first, from, e, to, 4);
        CopyShortString(first, from + 4, 15, e, to + 4);
        CopyShortString(first, from + 20, 11, e, to + 30);
    }
    for (std::size_t j = 0; j < 10; ++j) {
        std::size_t from = 792 + 44 * j, to = 2560 + 76 * j;
        CopyBytes(first, from, e, to, 4);
        CopyShortString(first, from + 4, 15, e, to + 4);
        CopyBytes(first, from + 20, e, to + 32, 12);
        CopyShortString(first, from + 32, 11, e, to + 44);
    }
    for (std::size_t row = 0; row < 80; ++row) {  // 8 blocks of 10 rows
        CopyShortString(first, 1232 + 27 * row, 15, e, 4840 + 42 * row);
        CopyShortString(first, 1232 + 27 * row + 16, 10, e, 4840 + 42 * row + 26);
    }
    return e;
}

std::string OptEntryImage(std::string_view second) {
    // The second generation is the current layout up to its end, less the two head words.
    std::string image(OptEntryRecord::Size, '\0');
    CopyBytes(second, 8, image, 8, kSecondSize - 8);
    auto e = RecordFromImage<OptEntryRecord>(image);
    for (std::size_t b = 0; b < e.Categories.size(); ++b) e.Categories[b] = static_cast<int32_t>(b + 1);
    return RecordImage(e);
}

void OptDataConvertToNew(const fs::path& dir) {
    ConvertGeneration(dir, "", "New", kFirstSize, OptEntrySecondImage);
}

void OptDataConvertToNew2(const fs::path& dir) {
    ConvertGeneration(dir, "New", "New2", kSecondSize, OptEntryImage);
}

}  // namespace tesk
