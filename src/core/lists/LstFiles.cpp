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

// The first fault a read found: the file named in the message and what is wrong with it.
struct BrokenList {
    std::string file;
    std::string detail;
};

// One read of a member type's files. A strict read, the list window's before it may write the
// files back, also refuses what the lenient reads of the calculation and the plan take as it
// comes: records beyond the counts, a main file missing though counted, an untrusted table.
struct Fault {
    bool strict = false;
    std::optional<BrokenList> first;
    explicit operator bool() const { return first.has_value(); }
};

void Note(Fault& fault, const char* file, std::string detail) {
    if (!fault.first) fault.first = BrokenList{file, std::move(detail)};
}

std::string Disagrees(const char* other) { return std::string(other) + kLstCountsDisagree; }

// What a file that ends before its counts do means.
enum class ShortFile {
    Broken,
    // The base-column files: the floors above the linked ones may have fewer base columns
    // than columns, or none, and the files end there. Such a file gives the whole records it
    // holds; the lists after them stay short.
    Ends,
};

// What one file held besides the records read.
struct ReadEnd {
    bool sound = true;       // whole records that decode, ending where the counts allow
    bool more = false;       // a strict read: other whole records after them than allowed
    std::size_t beyond = 0;  // whole records after the ones read
};

// Reads counts[i] records into slot(i) for each i, as far as the file holds whole, sound
// records: after the first record missing or refused, the lists stay short. For a strict read
// `beyond` records may follow the counted ones (those of floors the building no longer has),
// with ShortFile::Ends at most that many.
template <class R, class Slot>
ReadEnd ReadCounted(std::string_view bytes, const std::vector<int32_t>& counts, Slot slot,
                    ShortFile shortFile, bool strict, std::size_t beyond = 0) {
    RecordReader in(bytes);
    // A lenient read leaves a part of a record after the counted ones alone.
    ReadEnd end{(!strict && shortFile == ShortFile::Broken) || bytes.size() % R::Size == 0};
    bool ended = false;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto& list = slot(i);
        list.clear();
        const auto n = static_cast<std::size_t>(std::max(counts[i], 0));
        while (!ended && list.size() < n) {
            if (in.Remaining() < R::Size) {
                ended = true;
                end.sound = end.sound && shortFile == ShortFile::Ends;
                break;
            }
            try {
                list.emplace_back().Read(in);
            } catch (const RecordError&) {
                list.pop_back();
                ended = true;
                end.sound = false;
            }
        }
    }
    if (!ended) {
        end.beyond = in.Remaining() / R::Size;
        end.more = strict && (shortFile == ShortFile::Ends ? end.beyond > beyond : end.beyond != beyond);
    }
    return end;
}

// A list of the whole building.
template <class R>
void ReadWhole(Fault& fault, const fs::path& dir, const char* file, int32_t count, std::vector<R>& list,
               const char* against = kSecNumFile) {
    list.clear();
    const auto bytes = ReadIfPresent(dir, file);
    if (!bytes) {
        if (fault.strict && count > 0) Note(fault, file, kLstFileMissing);
    } else if (const ReadEnd end = ReadCounted<R>(
                   *bytes, {count}, [&](std::size_t) -> std::vector<R>& { return list; }, ShortFile::Broken,
                   fault.strict);
               !end.sound || end.more) {
        Note(fault, file, Disagrees(against));
    }
}

// A companion list: one record per entry of its main list, zero records for those its file
// lacks (all when it is missing).
template <class R>
void ReadCompanion(Fault& fault, const fs::path& dir, const char* file, std::size_t count,
                   std::vector<R>& list, const char* against) {
    if (FindFileNoCase(dir, file)) ReadWhole(fault, dir, file, static_cast<int32_t>(count), list, against);
    list.resize(count);
}

// Per-floor lists of floors `first`..`floors`; `counts` per floor, `beyond` the records the
// table counts on floors past them. With `missing`, a companion list: the records its file
// lacks (all when it is missing) are `missing`. `against` is the file the counts come from;
// it is the one named for records beyond them with `cutAgainst` (a companion that holds more
// than its main file is a sign that the main file was cut).
template <class R>
std::optional<ReadEnd> ReadPerFloor(Fault& fault, const fs::path& dir, const char* file, int first,
                                    int floors, const std::array<int32_t, kMaxFloors + 1>& counts,
                                    PerFloor<R>& lists, const std::optional<R>& missing = std::nullopt,
                                    ShortFile shortFile = ShortFile::Broken, std::size_t beyond = 0,
                                    const char* against = kSecNumFile, bool cutAgainst = false) {
    for (auto& l : lists) l.clear();
    std::optional<ReadEnd> end;
    if (auto bytes = ReadIfPresent(dir, file)) {
        std::vector<int32_t> c;
        for (int f = first; f <= floors; ++f) c.push_back(counts[f]);
        auto slot = [&](std::size_t i) -> std::vector<R>& { return lists[first + i]; };
        end = ReadCounted<R>(*bytes, c, slot, shortFile, fault.strict, beyond);
        if (!end->sound)
            Note(fault, file, Disagrees(against));
        else if (end->more)
            cutAgainst ? Note(fault, against, Disagrees(file)) : Note(fault, file, Disagrees(against));
    }
    if (missing)
        for (int f = first; f <= floors; ++f) lists[f].resize(static_cast<std::size_t>(counts[f]), *missing);
    return end;
}

// The main list of a per-floor type; a missing file is named when the table counts entries of it.
template <class R>
std::optional<ReadEnd> ReadMain(Fault& fault, const fs::path& dir, const char* file, int first, int floors,
                                const std::array<int32_t, kMaxFloors + 1>& counts, PerFloor<R>& lists,
                                std::size_t beyond) {
    const auto end = ReadPerFloor(fault, dir, file, first, floors, counts, lists, std::optional<R>(),
                                  ShortFile::Broken, beyond);
    if (fault.strict && !end &&
        (beyond > 0 ||
         std::any_of(counts.begin() + first, counts.begin() + floors + 1, [](int32_t n) { return n > 0; })))
        Note(fault, file, kLstFileMissing);
    return end;
}

template <class R>
std::array<int32_t, kMaxFloors + 1> Lengths(const PerFloor<R>& lists) {
    std::array<int32_t, kMaxFloors + 1> n{};
    for (std::size_t f = 0; f < lists.size(); ++f) n[f] = static_cast<int32_t>(lists[f].size());
    return n;
}

// A count of the table; one out of range is named and read as 0.
int32_t TableCount(Fault& fault, int32_t count) {
    if (count >= 0 && count <= kMaxLstEntries) return count;
    Note(fault, kSecNumFile, kLstCountOutOfRange);
    return 0;
}

std::array<int32_t, kMaxFloors + 1> ColumnCounts(Fault& fault, const SecNumTable& t, int floors) {
    std::array<int32_t, kMaxFloors + 1> n{};
    for (int f = 2; f <= floors; ++f) n[f] = TableCount(fault, t.Counts[SecNumTable::Column(f)]);
    return n;
}

// The records the table counts on the floors past `floors` of a per-floor type.
std::size_t CountsBeyond(const SecNumTable& t, int floors, int (*slot)(int)) {
    std::size_t n = 0;
    for (int f = floors + 1; f <= kMaxFloors; ++f)
        n += static_cast<std::size_t>(std::max(t.Counts[slot(f)], 0));
    return n;
}

// The files the count table counts, and the link flag that goes with them.
constexpr std::array<const char*, 15> kCountedFiles{
    kFootingLstFile,     kColumnLstFile,     kColumnHoopFile, kColumnAddFile, kBaseColumnLstFile,
    kBaseColumnHoopFile, kBaseColumnAddFile, kGirderLstFile,  kNunoLstFile,   kRPlateLstFile,
    kRPlateVoidFile,     kSlabLstFile,       kSlabVoidFile,   kWallLstFile,   kVoidSlabLstFile};

// What is wrong with the count table; empty when it can be trusted. Without it only a folder
// that has no list file yet (a new project) is sound.
std::string TableFault(const fs::path& dir, const std::optional<std::string>& table) {
    if (!table) {
        const FolderListing listing(dir);
        const bool lists =
            std::ranges::any_of(kCountedFiles, [&](const char* f) { return listing.Find(f).has_value(); });
        return lists ? kLstTableMissing : "";
    }
    return table->size() == SecNumTable::Size ? "" : kLstTableLength;
}

// The whole records of a file, counting a whole-building list when the table cannot be trusted.
int32_t WholeRecords(const fs::path& dir, const char* file, std::size_t size) {
    const auto bytes = ReadIfPresent(dir, file);
    return bytes ? static_cast<int32_t>(std::min<std::size_t>(bytes->size() / size, kMaxLstEntries)) : 0;
}

// With `strict`, an untrusted table is named here and refuses every type read after it.
void ReadTables(LstData& d, const fs::path& dir, bool strict) {
    auto flag = ReadIfPresent(dir, kLinkFlagFile);
    d.LinkFlag = flag && !flag->empty() ? static_cast<uint8_t>((*flag)[0]) : 0;
    const auto t = ReadIfPresent(dir, kSecNumFile);
    if (t) {
        // A short table file fills the table from its start.
        std::size_t n = std::min(t->size(), SecNumTable::Size);
        std::memcpy(d.SecNum.Counts.data(), t->data(), n);
    } else {
        d.SecNum.Counts.fill(0);
    }
    d.TableFault = strict ? TableFault(dir, t) : "";
    if (d.TableFault.empty()) return;
    Messages().Error(std::string(kLstDataBroken) + "\r\n" + kSecNumFile + "\r\n" + d.TableFault);
    // What can be read without it: the whole records of each whole-building list.
    auto& c = d.SecNum.Counts;
    c[SecNumTable::kFooting] = WholeRecords(dir, kFootingLstFile, FootingLstRecord::Size);
    c[SecNumTable::kRPlate] = WholeRecords(dir, kRPlateLstFile, RPlateLstRecord::Size);
    c[SecNumTable::kSlab] = WholeRecords(dir, kSlabLstFile, SlabLstRecord::Size);
    c[SecNumTable::kWall] = WholeRecords(dir, kWallLstFile, WallLstRecord::Size);
    c[SecNumTable::kVoidSlab] = WholeRecords(dir, kVoidSlabLstFile, VoidSlabLstRecord::Size);
}

// Reads the base-column files as far as they go; the linkage builds the base columns of the
// linked floors that they lack. `counts` by value: callers pass the data's own
// BaseReadCount, which this sets to the records read. The companions follow the records of
// BColumnLstNew2.tes: a companion that holds more than it names it as cut.
void ReadBaseColumns(Fault& fault, LstData& d, const fs::path& dir, int floors,
                     const std::array<int32_t, kMaxFloors + 1> counts) {
    d.BaseReadCount.fill(0);
    const auto main = ReadPerFloor(fault, dir, kBaseColumnLstFile, 2, floors, counts, d.BaseColumns,
                                   std::optional<BaseColumnLstRecord>(), ShortFile::Ends,
                                   CountsBeyond(d.SecNum, floors, SecNumTable::Column));
    d.BaseReadCount = Lengths(d.BaseColumns);
    const std::size_t beyond = main ? main->beyond : 0;
    ReadPerFloor(fault, dir, kBaseColumnHoopFile, 2, floors, d.BaseReadCount, d.BaseHoops,
                 std::optional<BaseColumnHoopRecord>(BaseColumnHoopRecord{}), ShortFile::Ends, beyond,
                 kBaseColumnLstFile, true);
    ReadPerFloor(fault, dir, kBaseColumnAddFile, 2, floors, d.BaseReadCount, d.BaseAdds,
                 std::optional<BaseColumnAddRecord>(BaseColumnAddRecord{}), ShortFile::Ends, beyond,
                 kBaseColumnLstFile, true);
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

void ReadKind(Fault& fault, LstData& d, const fs::path& dir, int32_t kind, int floors) {
    const auto& c = d.SecNum.Counts;
    switch (kind) {
        case kLstFooting:
            ReadWhole(fault, dir, kFootingLstFile, TableCount(fault, c[SecNumTable::kFooting]), d.Footings);
            break;
        case kLstColumn: {
            const auto counts = ColumnCounts(fault, d.SecNum, floors);
            const auto end = ReadMain(fault, dir, kColumnLstFile, 2, floors, counts, d.Columns,
                                      CountsBeyond(d.SecNum, floors, SecNumTable::Column));
            d.BaseReadCount.fill(0);
            if (end && FindFileNoCase(dir, kBaseColumnLstFile))
                for (int f = 2; f <= floors; ++f) d.BaseReadCount[f] = counts[f];
            const auto n = Lengths(d.Columns);
            const std::size_t beyond = end ? end->beyond : 0;
            ReadPerFloor(fault, dir, kColumnHoopFile, 2, floors, n, d.ColumnHoops,
                         std::optional<ColumnHoopRecord>(ColumnHoopRecord{}), ShortFile::Broken, beyond,
                         kColumnLstFile);
            ReadPerFloor(fault, dir, kColumnAddFile, 2, floors, n, d.ColumnAdds,
                         std::optional<ColumnAddRecord>(ColumnAddRecord{}), ShortFile::Broken, beyond,
                         kColumnLstFile);
            break;
        }
        case kLstGirder: {
            std::array<int32_t, kMaxFloors + 1> counts{};
            for (int f = 1; f <= floors; ++f) counts[f] = TableCount(fault, c[SecNumTable::Girder(f)]);
            const auto end = ReadMain(fault, dir, kGirderLstFile, 1, floors, counts, d.Girders,
                                      CountsBeyond(d.SecNum, floors, SecNumTable::Girder));
            NunoLstName none;
            none.Name.text = kNoNuno;
            ReadPerFloor(fault, dir, kNunoLstFile, 1, floors, Lengths(d.Girders), d.Nunos,
                         std::optional<NunoLstName>(none), ShortFile::Broken, end ? end->beyond : 0,
                         kGirderLstFile);
            break;
        }
        case kLstRPlate:
            ReadWhole(fault, dir, kRPlateLstFile, TableCount(fault, c[SecNumTable::kRPlate]), d.RPlates);
            ReadCompanion(fault, dir, kRPlateVoidFile, d.RPlates.size(), d.RPlateVoids, kRPlateLstFile);
            break;
        case kLstSlab:
            ReadWhole(fault, dir, kSlabLstFile, TableCount(fault, c[SecNumTable::kSlab]), d.Slabs);
            ReadCompanion(fault, dir, kSlabVoidFile, d.Slabs.size(), d.SlabVoids, kSlabLstFile);
            break;
        case kLstWall:
            ReadWhole(fault, dir, kWallLstFile, TableCount(fault, c[SecNumTable::kWall]), d.Walls);
            break;
        case kLstBaseColumn:
            ReadBaseColumns(fault, d, dir, floors, ColumnCounts(fault, d.SecNum, floors));
            break;
        case kLstVoidSlab:
            ReadWhole(fault, dir, kVoidSlabLstFile, TableCount(fault, c[SecNumTable::kVoidSlab]),
                      d.VoidSlabs);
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

// The list window's message says what is wrong with the file too.
bool BrokenMessage(const Fault& fault, bool detailed) {
    const BrokenList& b = *fault.first;
    Messages().Error(std::string(kLstDataBroken) + "\r\n" + b.file + (detailed ? "\r\n" + b.detail : ""));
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

// How a read takes the files: as the calculation and the plan do, as the list window does before
// it may write them back (strict), or as the calculation does for the list window, which only
// shows them.
enum class KindRead { Lenient, ToEdit, ToShow };

// One member type's files after the tables. A refused lenient read leaves its lists empty, the
// list window's keep what could be read; a table that cannot be trusted was named when it was
// read, and refuses every type.
bool ReadKindFiles(LstData& data, const fs::path& dir, int32_t kind, int32_t floors, KindRead how) {
    floors = std::clamp(floors, 1, kMaxFloors);
    ClearKind(data, kind);
    Fault fault{how == KindRead::ToEdit, {}};
    ReadKind(fault, data, dir, kind, floors);
    if (!data.TableFault.empty()) return false;
    if (!fault) return true;
    if (how == KindRead::Lenient) ClearKind(data, kind);
    return BrokenMessage(fault, how != KindRead::Lenient);
}

}  // namespace

bool ReadLstData(LstData& data, const fs::path& dir, int32_t kind, int32_t floors) {
    ReadTables(data, dir, false);
    return ReadKindFiles(data, dir, kind, floors, KindRead::Lenient);
}

bool ReadLstDataToEdit(LstData& data, const fs::path& dir, int32_t kind) {
    ReadTables(data, dir, true);
    return ReadKindFiles(data, dir, kind, Building().FloorCount, KindRead::ToEdit);
}

void ReadLstTables(LstData& data, const fs::path& dir) { ReadTables(data, dir, false); }

bool ReadLstKind(LstData& data, const fs::path& dir, int32_t kind) {
    return ReadKindFiles(data, dir, kind, Building().FloorCount, KindRead::Lenient);
}

bool ReadLstKindToEdit(LstData& data, const fs::path& dir, int32_t kind) {
    return ReadKindFiles(data, dir, kind, Building().FloorCount, KindRead::ToEdit);
}

bool ReadLstKindToShow(LstData& data, const fs::path& dir, int32_t kind) {
    return ReadKindFiles(data, dir, kind, Building().FloorCount, KindRead::ToShow);
}

bool WriteLstData(LstData& d, const fs::path& dir, int32_t kind) {
    if (kind < kLstFooting || kind > kLstVoidSlab) return true;
    if (kind == kLstColumn) {
        // The base-column files on disk still hold BaseReadCount records per floor: the files
        // of this save are renamed into place only at the end.
        Fault fault{true, {}};
        ReadBaseColumns(fault, d, dir, Building().FloorCount, d.BaseReadCount);
        if (fault) return BrokenMessage(fault, true);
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
