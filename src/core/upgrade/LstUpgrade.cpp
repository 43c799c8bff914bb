#include "core/upgrade/LstUpgrade.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/Messages.h"
#include "core/lists/LstFiles.h"
#include "core/project/InputDefaults.h"
#include "core/state/Global.h"
#include "core/upgrade/OldFiles.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSecNumOld = "SecNumLst.tes";
constexpr const char* kSecNumSecond = "SecNumLstNew.tes";
constexpr std::size_t kSecondCountSize = 205 * 4;  // the second generation has no void-slab count

// Where a first-generation record keeps its parts, and the current record it becomes.
struct OldLayout {
    int32_t kind;
    const char* oldFile;
    const char* newFile;  // the second generation
    std::size_t oldSize, fixed, formulas, multipliers, values;
    std::size_t newSize, block;  // the current size and the start of its additional-part block
};

constexpr std::array<OldLayout, 6> kOldLayouts{{
    {kLstFooting, "FootingLst.tes", "FootingLstNew.tes", 1228, 256, 256, 736, 1188, FootingLstRecord::Size,
     260},
    {kLstColumn, "ColumnLst.tes", "ColumnLstNew.tes", 1268, 296, 296, 776, 1228, ColumnLstRecord::Size, 332},
    {kLstGirder, "GirderLst.tes", "GirderLstNew.tes", 1524, 552, 552, 1032, 1484, GirderLstRecord::Size, 556},
    {kLstRPlate, "RPlateLst.tes", "RPlateLstNew.tes", 1400, 428, 428, 908, 1360, RPlateLstRecord::Size, 432},
    {kLstSlab, "SlabLst.tes", "SlabLstNew.tes", 1400, 428, 428, 908, 1360, SlabLstRecord::Size, 432},
    {kLstWall, "WallLst.tes", "WallLstNew.tes", 1300, 328, 328, 808, 1260, WallLstRecord::Size, 332},
}};

const OldLayout& LayoutOf(int32_t kind) {
    return *std::find_if(kOldLayouts.begin(), kOldLayouts.end(),
                         [&](const OldLayout& l) { return l.kind == kind; });
}

int32_t Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

// The counts of one kind's file in file order: floor after floor for columns and girders.
std::vector<int32_t> CountsOf(int32_t kind, const SecNumTable& t) {
    const auto& c = t.Counts;
    std::vector<int32_t> counts;
    switch (kind) {
        case kLstFooting:
            return {c[SecNumTable::kFooting]};
        case kLstColumn:
            for (int f = 2; f <= Floors(); ++f) counts.push_back(c[SecNumTable::Column(f)]);
            return counts;
        case kLstGirder:
            for (int f = 1; f <= Floors(); ++f) counts.push_back(c[SecNumTable::Girder(f)]);
            return counts;
        case kLstRPlate:
            return {c[SecNumTable::kRPlate]};
        case kLstSlab:
            return {c[SecNumTable::kSlab]};
        default:
            return {c[SecNumTable::kWall]};
    }
}

SecNumTable CountTable(const OldFile& file, std::size_t size) {
    std::string image(file.Head(size));
    image.resize(SecNumTable::Size, '\0');
    return RecordFromImage<SecNumTable>(image);
}

// The records of one kind, `size` bytes each, in file order, with the floor each belongs to
// (0 for kinds without floors).
struct Counted {
    std::string_view bytes;
    int32_t floor;
};

std::vector<Counted> TakeKind(OldFile& file, int32_t kind, const SecNumTable& t, std::size_t size) {
    std::vector<Counted> records;
    auto counts = CountsOf(kind, t);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        int32_t floor = kind == kLstColumn   ? static_cast<int32_t>(i) + 2
                        : kind == kLstGirder ? static_cast<int32_t>(i) + 1
                                             : 0;
        for (auto r : file.Take(counts[i], size, kMaxLstEntries)) records.push_back({r, floor});
    }
    return records;
}

std::optional<SecNumTable> SecondCounts(const fs::path& dir) {
    auto file = ReadOldFile(dir, kSecNumSecond, kLstDataBroken);
    if (!file) return std::nullopt;
    return CountTable(*file, kSecondCountSize);
}

// A zero-filled companion file: `records` of `size` bytes for each floor of the range.
std::string ZeroRecords(const SecNumTable& t, int32_t firstFloor, std::size_t size) {
    std::size_t total = 0;
    for (int f = firstFloor; f <= Floors(); ++f) {
        int32_t n = t.Counts[f];
        if (n < 0 || n > kMaxLstEntries) throw OldFileBroken(kLstDataBroken, kSecNumSecond);
        total += static_cast<std::size_t>(n) * size;
    }
    return std::string(total, '\0');
}

void ConvertVoidParts(const fs::path& dir, const char* voidFile, const char* listFile, int countIndex) {
    NewFiles out(dir);
    if (out.Has(voidFile)) return;
    auto counts = SecondCounts(dir);
    auto list = ReadOldFile(dir, listFile, kLstDataBroken);
    if (!counts || !list) return;
    std::string image;
    for (auto r : list->Take(counts->Counts[countIndex], SlabLstRecord::Size, kMaxLstEntries))
        image += SlabVoidPartImage(r);
    out.Add(voidFile, image);
    out.Commit();
}

// A second-generation kind with its below-member thicknesses, which the current file turns
// into the location number.
struct BelowKind {
    int32_t kind;
    const char* from;
    const char* to;
    std::size_t size, lean;  // the lean-concrete thickness, followed by the sub-base
    int32_t home;            // the kind's row of the location table
};

constexpr std::array<BelowKind, 5> kBelowKinds{{
    {kLstFooting, "FootingLstNew.tes", kFootingLstFile, FootingLstRecord::Size, 236, 1},
    {kLstGirder, "GirderLstNew.tes", kGirderLstFile, GirderLstRecord::Size, 536, 2},
    {kLstRPlate, "RPlateLstNew.tes", kRPlateLstFile, RPlateLstRecord::Size, 412, 3},
    {kLstSlab, "SlabLstNew.tes", kSlabLstFile, SlabLstRecord::Size, 412, 4},
    {kLstWall, "WallLstNew.tes", kWallLstFile, WallLstRecord::Size, 312, 5},
}};

float FloatAt(std::string_view image, std::size_t offset) {
    float v = 0;
    std::memcpy(&v, image.data() + offset, sizeof v);
    return v;
}

}  // namespace

std::string UpgradeLstImage(int32_t kind, std::string_view old) {
    const OldLayout& l = LayoutOf(kind);
    std::string image(l.newSize, '\0');
    CopyBytes(old, 0, image, 0, l.fixed);
    if (kind == kLstColumn) {
        // The current column record has a tenth bar row, which starts as a copy of the sixth.
        CopyBytes(old, 172, image, 284, IronRow::Size);
        PutInt32(image, 312, 0);
        CopyBytes(old, 284, image, 316, 4);
        CopyBytes(old, 288, image, 320, 2);
        CopyBytes(old, 292, image, 324, 4);
    }
    PutInt32(image, l.block - 4, 0);
    bool footing = kind == kLstFooting;
    std::size_t formulas = l.block + (footing ? 480 : 0), multipliers = l.block + (footing ? 0 : 780);
    for (std::size_t g = 0; g < 3; ++g)
        for (std::size_t i = 0; i < 10; ++i) {
            CopyShortString(old, l.formulas + 160 * g + 16 * i, 15, image, formulas + 260 * g + 26 * i);
            CopyShortString(old, l.multipliers + 110 * g + 11 * i, 10, image, multipliers + 160 * g + 16 * i);
        }
    CopyBytes(old, l.values, image, l.block + 1852, 40);
    return image;
}

std::string SlabVoidPartImage(std::string_view slab) {
    std::string image(SlabVoidPartRecord::Size, '\0');
    constexpr std::size_t rows[] = {68, 152, 236, 320};  // bar rows 3, 6, 9 and 12 of the slab
    for (std::size_t i = 0; i < 4; ++i) CopyBytes(slab, rows[i], image, 4 + 28 * i, IronRow::Size);
    for (std::size_t tie : {180, 208, 236, 264, 356, 384, 412, 440}) image[tie + 16] = 1;  // by pitch
    for (std::size_t end : {468, 479, 490, 501}) {
        image[end] = 3;
        image.replace(end + 1, 3, kDefaultEndText);
    }
    return image;
}

void BelowLocator::SetRow(int32_t row, bool footing, float lean, float subBase) {
    auto& r = layers_[static_cast<std::size_t>(row)];
    r = BelowLayerRecord{};
    r.Items[0] = 1;
    r.Items[1] = 2;
    if (footing) r.Items[2] = 3;
    r.Thickness[0] = lean;
    r.Thickness[1] = subBase;
}

std::optional<int32_t> BelowLocator::Locate(int32_t home, bool footing, float lean, float subBase) {
    if (first_) {
        first_ = false;
        firstLean_ = lean;
        firstSubBase_ = subBase;
        SetRow(home, footing, lean, subBase);
        return home;
    }
    if (lean == firstLean_ && subBase == firstSubBase_) return home;
    for (int32_t r = 6; r <= otherCount_ + 5; ++r) {
        const auto& t = layers_[static_cast<std::size_t>(r)].Thickness;
        if (t[0] == lean && t[1] == subBase && t[2] == 0) return r;
    }
    if (otherCount_ == 10) return std::nullopt;
    int32_t row = ++otherCount_ + 5;
    SetRow(row, footing, lean, subBase);
    return row;
}

void BelowLocator::ClearEmptyThirdLayers() {
    for (std::size_t r = 1; r <= 15; ++r)
        if (layers_[r].Thickness[2] == 0) layers_[r].Items[2] = 0;
}

void LstDataConvertToNew(const fs::path& dir) {
    NewFiles out(dir);
    if (out.Has(kSecNumSecond)) return;
    auto countFile = ReadOldFile(dir, kSecNumOld, kLstDataBroken);
    if (!countFile) return;
    SecNumTable counts = CountTable(*countFile, SecNumTable::Size);
    for (const auto& l : kOldLayouts) {
        auto old = ReadOldFile(dir, l.oldFile, kLstDataBroken);
        if (!old) continue;
        std::string image;
        for (const auto& r : TakeKind(*old, l.kind, counts, l.oldSize))
            image += UpgradeLstImage(l.kind, r.bytes);
        out.Add(l.newFile, image);
    }
    out.Add(kSecNumSecond, RecordImage(counts));
    out.Commit();
}

void HoopLstDataConvert(const fs::path& dir) {
    auto counts = SecondCounts(dir);
    if (!counts) return;
    NewFiles out(dir);
    bool any = false;
    auto create = [&](const char* name, int32_t firstFloor, std::size_t size) {
        if (out.Has(name)) return;
        out.Add(name, ZeroRecords(*counts, firstFloor, size));
        any = true;
    };
    create("HoopLstNew.tes", 2, ColumnHoopRecord::Size);
    create("HoopLstNewB.tes", 2, BaseColumnHoopRecord::Size);
    create("STRLstNew.tes", 1, 80);
    if (any) out.Commit();
}

void SlabVoidLstDataConvert(const fs::path& dir) {
    ConvertVoidParts(dir, "SlabVoidLstNew.tes", "SlabLstNew.tes", SecNumTable::kSlab);
}

void RPlateVoidLstDataConvert(const fs::path& dir) {
    ConvertVoidParts(dir, "RPlateVoidLstNew.tes", "RPlateLstNew.tes", SecNumTable::kRPlate);
}

void LstDataConvertToNew2(const fs::path& dir) {
    NewFiles out(dir);
    if (out.Has(kSecNumFile)) return;
    BelowLocator locator(Defaults().BelowLayers);
    if (auto counts = SecondCounts(dir)) {
        out.Add(kSecNumFile, RecordImage(*counts));
        for (const auto& k : kBelowKinds) {
            std::string image;
            locator.StartKind();
            if (auto old = ReadOldFile(dir, k.from, kLstDataBroken)) {
                for (const auto& r : TakeKind(*old, k.kind, *counts, k.size)) {
                    std::string rec(r.bytes);
                    std::optional<int32_t> location = 1;
                    if (k.kind != kLstGirder || r.floor == 1)
                        location = locator.Locate(k.home, k.kind == kLstFooting, FloatAt(rec, k.lean),
                                                  FloatAt(rec, k.lean + 4));
                    if (!location) {
                        Messages().Show(MsgKind::Information, kBelowConvertFailed, MsgButtons::Ok,
                                        MsgResult::Ok);
                        location = k.home;  // no row of its own is left: it takes its kind's
                    }
                    PutFloat(rec, k.lean, static_cast<float>(*location));
                    image += rec;
                }
            }
            out.Add(k.to, image);
            if (k.kind == kLstFooting) locator.ClearEmptyThirdLayers();
        }
    }
    // The location table is written from the tables, with the rows this run filled.
    auto held = Defaults().BelowLayers;
    Defaults().BelowLayers = locator.Layers();
    try {
        out.Add(kBelowItemFile, BelowItemImage());
        if (Building().FloorCount >= 2) {
            out.AddCopy("ColumnLstNew.tes", kColumnLstFile);
            out.AddCopy("BColumnLstNew.tes", kBaseColumnLstFile);
            out.AddCopy("HoopLstNew.tes", kColumnHoopFile);
            out.AddCopy("HoopLstNewB.tes", kBaseColumnHoopFile);
            out.AddCopy("RPlateVoidLstNew.tes", kRPlateVoidFile);
            out.AddCopy("SlabVoidLstNew.tes", kSlabVoidFile);
        }
        out.Commit();
    } catch (...) {
        Defaults().BelowLayers = held;
        throw;
    }
}

}  // namespace tesk
