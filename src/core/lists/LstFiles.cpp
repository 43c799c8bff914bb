#include "core/lists/LstFiles.h"

#include <algorithm>
#include <optional>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/ColumnLink.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

// A file that does not match its counts; caught by the read, which refuses the member type.
struct BrokenList {
    std::string file;
};

// What a file that ends before its counts do means.
enum class ShortFile {
    Broken,
    // The base-column files: the floors above the linked ones may have fewer base columns
    // than columns, or none, and the files end there. Such a file gives the whole records it
    // holds; the lists after them stay short.
    Ends,
};

// Reads counts[i] records into slot(i) for each i, checking every count against the table's
// capacity and what the file still holds. A file that ends early must still end on a whole
// record.
template <class R, class Slot>
void ReadCounted(std::string_view bytes, const char* file, const std::vector<int32_t>& counts, Slot slot,
                 ShortFile shortFile = ShortFile::Broken) {
    RecordReader in(bytes);
    try {
        if (shortFile == ShortFile::Ends && bytes.size() % R::Size != 0) throw RecordError("partial record");
        for (std::size_t i = 0; i < counts.size(); ++i) {
            in.CheckCount(counts[i], kMaxLstEntries, 0);
            auto n = static_cast<std::size_t>(counts[i]);
            if (shortFile == ShortFile::Ends) n = std::min(n, in.Remaining() / R::Size);
            slot(i) = ReadRecords<R>(in, n);
        }
    } catch (const RecordError&) {
        throw BrokenList{file};
    }
}

// A list of the whole building.
template <class R>
void ReadWhole(const fs::path& dir, const char* file, int32_t count, std::vector<R>& list) {
    list.clear();
    if (auto bytes = ReadIfPresent(dir, file))
        ReadCounted<R>(*bytes, file, {count}, [&](std::size_t) -> std::vector<R>& { return list; });
}

// A companion list: one record per entry of its main list, zero records when its file is missing.
template <class R>
void ReadCompanion(const fs::path& dir, const char* file, std::size_t count, std::vector<R>& list) {
    if (auto bytes = ReadIfPresent(dir, file))
        ReadCounted<R>(*bytes, file, {static_cast<int32_t>(count)},
                       [&](std::size_t) -> std::vector<R>& { return list; });
    else
        list.assign(count, R{});
}

// Per-floor lists of floors `first`..FloorCount; `counts` per floor. With `missing`, a
// companion list: the records its file lacks (all when it is missing) are `missing`.
template <class R>
bool ReadPerFloor(const fs::path& dir, const char* file, int first, int floors,
                  const std::array<int32_t, kMaxFloors + 1>& counts, PerFloor<R>& lists,
                  const std::optional<R>& missing = std::nullopt, ShortFile shortFile = ShortFile::Broken) {
    for (auto& l : lists) l.clear();
    auto bytes = ReadIfPresent(dir, file);
    if (bytes) {
        std::vector<int32_t> c;
        for (int f = first; f <= floors; ++f) c.push_back(counts[f]);
        auto slot = [&](std::size_t i) -> std::vector<R>& { return lists[first + i]; };
        ReadCounted<R>(*bytes, file, c, slot, shortFile);
    }
    if (missing)
        for (int f = first; f <= floors; ++f) lists[f].resize(static_cast<std::size_t>(counts[f]), *missing);
    return bytes.has_value();
}

template <class R>
std::array<int32_t, kMaxFloors + 1> Lengths(const PerFloor<R>& lists) {
    std::array<int32_t, kMaxFloors + 1> n{};
    for (std::size_t f = 0; f < lists.size(); ++f) n[f] = static_cast<int32_t>(lists[f].size());
    return n;
}

std::array<int32_t, kMaxFloors + 1> ColumnCounts(const SecNumTable& t, int floors) {
    std::array<int32_t, kMaxFloors + 1> n{};
    for (int f = 2; f <= floors; ++f) n[f] = t.Counts[SecNumTable::Column(f)];
    return n;
}

void CheckTableCount(int32_t count) {
    if (count < 0 || count > kMaxLstEntries) throw BrokenList{kSecNumFile};
}

void ReadTables(LstData& d, const fs::path& dir) {
    auto flag = ReadIfPresent(dir, kLinkFlagFile);
    d.LinkFlag = flag && !flag->empty() ? static_cast<uint8_t>((*flag)[0]) : 0;
    if (auto t = ReadIfPresent(dir, kSecNumFile)) {
        // A short table file fills the table from its start.
        std::size_t n = std::min(t->size(), SecNumTable::Size);
        std::memcpy(d.SecNum.Counts.data(), t->data(), n);
    } else {
        d.SecNum.Counts.fill(0);
    }
}

// Reads the base-column files as far as they go; the linkage builds the base columns of the
// linked floors that they lack. `counts` by value: callers pass the data's own
// BaseReadCount, which this sets to the records read.
void ReadBaseColumns(LstData& d, const fs::path& dir, int floors,
                     const std::array<int32_t, kMaxFloors + 1> counts) {
    d.BaseReadCount.fill(0);
    ReadPerFloor(dir, kBaseColumnLstFile, 2, floors, counts, d.BaseColumns,
                 std::optional<BaseColumnLstRecord>(), ShortFile::Ends);
    d.BaseReadCount = Lengths(d.BaseColumns);
    ReadPerFloor(dir, kBaseColumnHoopFile, 2, floors, d.BaseReadCount, d.BaseHoops,
                 std::optional<BaseColumnHoopRecord>(BaseColumnHoopRecord{}), ShortFile::Ends);
    ReadPerFloor(dir, kBaseColumnAddFile, 2, floors, d.BaseReadCount, d.BaseAdds,
                 std::optional<BaseColumnAddRecord>(BaseColumnAddRecord{}), ShortFile::Ends);
}

void ClearKind(LstData& d, int32_t kind) {
    switch (kind) {
        case kLstFooting:
            d.Footings.clear();
            break;
        case kLstColumn:
            for (auto& v : d.Columns) v.clear();
            for (auto& v : d.ColumnHoops) v.clear();
            for (auto& v : d.ColumnAdds) v.clear();
            d.BaseReadCount.fill(0);
            break;
        case kLstGirder:
            for (auto& v : d.Girders) v.clear();
            for (auto& v : d.Nunos) v.clear();
            break;
        case kLstRPlate:
            d.RPlates.clear();
            d.RPlateVoids.clear();
            break;
        case kLstSlab:
            d.Slabs.clear();
            d.SlabVoids.clear();
            break;
        case kLstWall:
            d.Walls.clear();
            break;
        case kLstBaseColumn:
            for (auto& v : d.BaseColumns) v.clear();
            for (auto& v : d.BaseHoops) v.clear();
            for (auto& v : d.BaseAdds) v.clear();
            d.BaseReadCount.fill(0);
            break;
        case kLstVoidSlab:
            d.VoidSlabs.clear();
            break;
        default:
            break;
    }
}

void ReadKind(LstData& d, const fs::path& dir, int32_t kind, int floors) {
    const auto& c = d.SecNum.Counts;
    switch (kind) {
        case kLstFooting:
            CheckTableCount(c[SecNumTable::kFooting]);
            ReadWhole(dir, kFootingLstFile, c[SecNumTable::kFooting], d.Footings);
            break;
        case kLstColumn: {
            auto counts = ColumnCounts(d.SecNum, floors);
            for (int f = 2; f <= floors; ++f) CheckTableCount(counts[f]);
            bool found = ReadPerFloor(dir, kColumnLstFile, 2, floors, counts, d.Columns);
            d.BaseReadCount.fill(0);
            if (found && FindFileNoCase(dir, kBaseColumnLstFile))
                for (int f = 2; f <= floors; ++f) d.BaseReadCount[f] = counts[f];
            auto n = Lengths(d.Columns);
            ReadPerFloor(dir, kColumnHoopFile, 2, floors, n, d.ColumnHoops,
                         std::optional<ColumnHoopRecord>(ColumnHoopRecord{}));
            ReadPerFloor(dir, kColumnAddFile, 2, floors, n, d.ColumnAdds,
                         std::optional<ColumnAddRecord>(ColumnAddRecord{}));
            break;
        }
        case kLstGirder: {
            std::array<int32_t, kMaxFloors + 1> counts{};
            for (int f = 1; f <= floors; ++f) CheckTableCount(counts[f] = c[SecNumTable::Girder(f)]);
            ReadPerFloor(dir, kGirderLstFile, 1, floors, counts, d.Girders);
            NunoLstName none;
            none.Name.text = kNoNuno;
            ReadPerFloor(dir, kNunoLstFile, 1, floors, Lengths(d.Girders), d.Nunos,
                         std::optional<NunoLstName>(none));
            break;
        }
        case kLstRPlate:
            CheckTableCount(c[SecNumTable::kRPlate]);
            ReadWhole(dir, kRPlateLstFile, c[SecNumTable::kRPlate], d.RPlates);
            ReadCompanion(dir, kRPlateVoidFile, d.RPlates.size(), d.RPlateVoids);
            break;
        case kLstSlab:
            CheckTableCount(c[SecNumTable::kSlab]);
            ReadWhole(dir, kSlabLstFile, c[SecNumTable::kSlab], d.Slabs);
            ReadCompanion(dir, kSlabVoidFile, d.Slabs.size(), d.SlabVoids);
            break;
        case kLstWall:
            CheckTableCount(c[SecNumTable::kWall]);
            ReadWhole(dir, kWallLstFile, c[SecNumTable::kWall], d.Walls);
            break;
        case kLstBaseColumn: {
            auto counts = ColumnCounts(d.SecNum, floors);
            for (int f = 2; f <= floors; ++f) CheckTableCount(counts[f]);
            ReadBaseColumns(d, dir, floors, counts);
            break;
        }
        case kLstVoidSlab:
            CheckTableCount(c[SecNumTable::kVoidSlab]);
            ReadWhole(dir, kVoidSlabLstFile, c[SecNumTable::kVoidSlab], d.VoidSlabs);
            break;
        default:
            break;
    }
}

// --- writing ---

template <class R>
std::string Image(std::vector<R>& list, bool clean) {
    RecordWriter w;
    for (auto& r : list) {
        if constexpr (requires { r.Clean(); })
            if (clean) r.Clean();
        r.Write(w);
    }
    return w.Take();
}

template <class R>
std::string Image(PerFloor<R>& lists, int first, bool clean) {
    std::string out;
    for (int f = first; f <= Building().FloorCount; ++f) out += Image(lists[f], clean);
    return out;
}

class SaveSet {
  public:
    SaveSet(const fs::path& dir, AtomicFileSet& set) : dir_(dir), set_(set) {}
    void Add(const char* name, std::string_view bytes) { set_.Add(ResolveFileNoCase(dir_, name), bytes); }

  private:
    fs::path dir_;
    AtomicFileSet& set_;
};

bool BrokenMessage(const BrokenList& b) {
    Messages().Error(std::string(kLstDataBroken) + "\r\n" + b.file);
    return false;
}

// The base-column files are read back floor by floor with the column counts, so a floor may
// hold at most one record per column, and after a floor that holds fewer the files end: the
// records of the floors above would otherwise be read as that floor's. No base column is
// made here; those of the linked floors come from SyncBaseColumnLists.
void FitBaseColumnsToCounts(LstData& d) {
    bool ended = false;
    for (int f = 2; f <= Building().FloorCount; ++f) {
        const auto columns = static_cast<std::size_t>(std::max(d.SecNum.Counts[SecNumTable::Column(f)], 0));
        const std::size_t n = ended ? 0 : std::min(d.BaseColumns[f].size(), columns);
        ended = ended || n < columns;
        d.BaseColumns[f].resize(n);
        d.BaseHoops[f].resize(n);
        d.BaseAdds[f].resize(n);
    }
}

void AddBaseColumnFiles(LstData& d, SaveSet& save, bool cleanAdds) {
    FitBaseColumnsToCounts(d);
    save.Add(kBaseColumnLstFile, Image(d.BaseColumns, 2, true));
    save.Add(kBaseColumnHoopFile, Image(d.BaseHoops, 2, false));
    save.Add(kBaseColumnAddFile, Image(d.BaseAdds, 2, cleanAdds));
    save.Add(kLinkFlagFile, std::string(1, static_cast<char>(d.LinkFlag)));
}

std::string CleanedTable(const SecNumTable& t) {
    SecNumTable out;
    for (int i : {SecNumTable::kFooting, SecNumTable::kRPlate, SecNumTable::kSlab, SecNumTable::kWall,
                  SecNumTable::kVoidSlab})
        out.Counts[i] = t.Counts[i];
    for (int f = 1; f <= Building().FloorCount; ++f) {
        if (f >= 2) out.Counts[SecNumTable::Column(f)] = t.Counts[SecNumTable::Column(f)];
        out.Counts[SecNumTable::Girder(f)] = t.Counts[SecNumTable::Girder(f)];
    }
    return RecordImage(out);
}

template <class R>
int32_t Count(const std::vector<R>& l) {
    return static_cast<int32_t>(l.size());
}

// Adds the files of one member type as the lists in `d` hold them, counting them in its table;
// a column save brings the base columns in line with the columns.
void AddKindFiles(LstData& d, SaveSet& save, int32_t kind) {
    auto& c = d.SecNum.Counts;
    switch (kind) {
        case kLstFooting:
            save.Add(kFootingLstFile, Image(d.Footings, true));
            c[SecNumTable::kFooting] = Count(d.Footings);
            break;
        case kLstColumn: {
            for (int f = 2; f <= Building().FloorCount; ++f) c[SecNumTable::Column(f)] = Count(d.Columns[f]);
            save.Add(kColumnLstFile, Image(d.Columns, 2, true));
            save.Add(kColumnHoopFile, Image(d.ColumnHoops, 2, false));
            save.Add(kColumnAddFile, Image(d.ColumnAdds, 2, true));
            SyncBaseColumnLists(d);
            AddBaseColumnFiles(d, save, true);
            break;
        }
        case kLstGirder:
            for (int f = 1; f <= Building().FloorCount; ++f) c[SecNumTable::Girder(f)] = Count(d.Girders[f]);
            save.Add(kGirderLstFile, Image(d.Girders, 1, true));
            save.Add(kNunoLstFile, Image(d.Nunos, 1, false));
            break;
        case kLstRPlate:
            save.Add(kRPlateLstFile, Image(d.RPlates, true));
            save.Add(kRPlateVoidFile, Image(d.RPlateVoids, true));
            c[SecNumTable::kRPlate] = Count(d.RPlates);
            break;
        case kLstSlab:
            save.Add(kSlabLstFile, Image(d.Slabs, true));
            save.Add(kSlabVoidFile, Image(d.SlabVoids, true));
            c[SecNumTable::kSlab] = Count(d.Slabs);
            break;
        case kLstWall:
            save.Add(kWallLstFile, Image(d.Walls, true));
            c[SecNumTable::kWall] = Count(d.Walls);
            break;
        case kLstBaseColumn:
            AddBaseColumnFiles(d, save, false);
            break;
        case kLstVoidSlab:
            save.Add(kVoidSlabLstFile, Image(d.VoidSlabs, true));
            c[SecNumTable::kVoidSlab] = Count(d.VoidSlabs);
            break;
        default:
            break;
    }
}

// With `baseColumns`, the set holds the base-column files, which a later column save reads
// back by what they hold now.
void CommitWithTable(LstData& d, SaveSet& save, AtomicFileSet& set, bool baseColumns) {
    save.Add(kSecNumFile, CleanedTable(d.SecNum));
    set.Commit();
    if (!baseColumns) return;
    d.BaseReadCount.fill(0);
    for (int f = 2; f <= Building().FloorCount; ++f) d.BaseReadCount[f] = Count(d.BaseColumns[f]);
}

}  // namespace

int32_t LastLinkedFloor() {
    return std::min(Building().ProjectHeader.FloorsBelow + 2, Building().FloorCount);
}

bool ReadLstData(LstData& data, const fs::path& dir, int32_t kind) {
    return ReadLstData(data, dir, kind, Building().FloorCount);
}

namespace {

// One member type's files after the tables; a refused read leaves its lists empty.
bool ReadKindFiles(LstData& data, const fs::path& dir, int32_t kind, int32_t floors) {
    floors = std::clamp(floors, 1, kMaxFloors);
    ClearKind(data, kind);
    try {
        ReadKind(data, dir, kind, floors);
        return true;
    } catch (const BrokenList& b) {
        ClearKind(data, kind);
        return BrokenMessage(b);
    }
}

}  // namespace

bool ReadLstData(LstData& data, const fs::path& dir, int32_t kind, int32_t floors) {
    ReadTables(data, dir);
    return ReadKindFiles(data, dir, kind, floors);
}

void ReadLstTables(LstData& data, const fs::path& dir) { ReadTables(data, dir); }

bool ReadLstKind(LstData& data, const fs::path& dir, int32_t kind) {
    return ReadKindFiles(data, dir, kind, Building().FloorCount);
}

bool WriteLstData(LstData& d, const fs::path& dir, int32_t kind) {
    if (kind < kLstFooting || kind > kLstVoidSlab) return true;
    if (kind == kLstColumn) {
        // The base-column files on disk still hold BaseReadCount records per floor: the files
        // of this save are renamed into place only at the end.
        try {
            ReadBaseColumns(d, dir, Building().FloorCount, d.BaseReadCount);
        } catch (const BrokenList& b) {
            return BrokenMessage(b);
        }
    }
    AtomicFileSet set;
    SaveSet save(dir, set);
    AddKindFiles(d, save, kind);
    CommitWithTable(d, save, set, kind == kLstColumn || kind == kLstBaseColumn);
    return true;
}

void WriteFloorLists(LstData& d, const fs::path& dir, bool girders) {
    AtomicFileSet set;
    SaveSet save(dir, set);
    AddKindFiles(d, save, kLstColumn);
    if (girders) AddKindFiles(d, save, kLstGirder);
    CommitWithTable(d, save, set, true);
}

void AddLstDataFiles(LstData& d, AtomicFileSet& set, const fs::path& dir, const std::vector<int32_t>& kinds) {
    SaveSet save(dir, set);
    for (int32_t kind : kinds) AddKindFiles(d, save, kind);
    save.Add(kSecNumFile, CleanedTable(d.SecNum));
}

int32_t GetLstCount(const LstData& d, int32_t kind, int32_t floor) {
    auto at = [&](const auto& lists) {
        return floor >= 0 && floor <= kMaxFloors ? Count(lists[static_cast<std::size_t>(floor)]) : 0;
    };
    switch (kind) {
        case kLstFooting:
            return Count(d.Footings);
        case kLstColumn:
            return at(d.Columns);
        case kLstGirder:
            return at(d.Girders);
        case kLstRPlate:
            return Count(d.RPlates);
        case kLstSlab:
            return Count(d.Slabs);
        case kLstWall:
            return Count(d.Walls);
        case kLstBaseColumn:
            return at(d.BaseColumns);
        case kLstVoidSlab:
            return Count(d.VoidSlabs);
        default:
            return 1;
    }
}

}  // namespace tesk
