#include "core/composite/ComplexStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexData.h"
#include "core/composite/FixSizes.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

// The records of a counted file, at most `capacity`; nullopt when the file is missing. A count
// that does not fit the file or the capacity throws RecordError.
template <class R>
std::optional<std::vector<R>> ReadCountedFile(const std::filesystem::path& dir, const std::string& name,
                                              std::size_t capacity) {
    const auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return std::nullopt;
    RecordReader in(*bytes);
    return ReadList<R>(in, std::min(capacity, in.Remaining() / R::Size));
}

// Replaces the lists of floors 1..FloorCount from their files; a refused file shows
// kFszBrokenMessage once, leaves its floor empty and is marked in `refused`.
template <class R, class Name>
bool LoadFloorFiles(const std::filesystem::path& dir, PerFloor<R>& lists, Name name,
                    std::bitset<kMaxFloors + 1>& refused, std::size_t capacity = SIZE_MAX) {
    for (auto& l : lists) l.clear();
    refused.reset();
    for (int f = 1; f <= Floors(); ++f) {
        try {
            if (auto read = ReadCountedFile<R>(dir, name(f), capacity))
                lists[static_cast<std::size_t>(f)] = std::move(*read);
        } catch (const RecordError&) {
            refused.set(static_cast<std::size_t>(f));
        }
    }
    if (refused.none()) return true;
    Messages().Error(kFszBrokenMessage);
    return false;
}

// LoadFloorFiles for the files the plan's build derives: while a build that did not end marks
// the folder every floor is refused.
template <class R, class Name>
bool LoadDerivedFloorFiles(const std::filesystem::path& dir, PerFloor<R>& lists, Name name,
                           std::bitset<kMaxFloors + 1>& refused) {
    if (!RunUnfinished(dir, DerivedKind::Composite)) return LoadFloorFiles(dir, lists, name, refused);
    for (auto& l : lists) l.clear();
    refused.set();
    Messages().Error(kFszBrokenMessage);
    return false;
}

template <class R>
bool LoadAxisFile(const std::filesystem::path& dir, const char* name, std::vector<R>& list) {
    list.clear();
    try {
        if (auto read = ReadCountedFile<R>(dir, name, SIZE_MAX)) list = std::move(*read);
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

// Adds the floor files of every floor that was not refused.
template <class R, class Name>
void AddFloorFiles(AtomicFileSet& set, const std::filesystem::path& dir, const PerFloor<R>& lists, Name name,
                   const std::bitset<kMaxFloors + 1>& refused) {
    for (int f = 1; f <= Floors(); ++f)
        if (!refused.test(static_cast<std::size_t>(f)))
            set.Add(dir / name(f), CountedRecordsImage(lists[static_cast<std::size_t>(f)]));
}

// A base column made from a column: the part the two records share, the rest zero.
BaseColumnLstRecord BaseColumnOf(const ColumnLstRecord& column) {
    BaseColumnLstRecord base;
    static_cast<ColumnBody&>(base) = static_cast<const ColumnBody&>(column);
    return base;
}

template <class T>
void MoveFloors(PerFloor<T>& to, PerFloor<T>& from) {
    for (std::size_t f = 0; f < to.size(); ++f) to[f] = std::move(from[f]);
}

}  // namespace

ComplexStore::ComplexStore(std::filesystem::path workDir) : workDir_(std::move(workDir)) {}

bool ComplexStore::LoadMemberList(int32_t kind) {
    if (const auto table = ReadIfPresent(workDir_, kSecNumFile)) {
        ListCounts.Counts.fill(0);
        std::memcpy(ListCounts.Counts.data(), table->data(), std::min(table->size(), SecNumTable::Size));
    } else {
        const int32_t kept = ListCounts.Counts[1];
        ListCounts.Counts.fill(0);
        ListCounts.Counts[1] = kept;
    }
    auto data = std::make_unique<LstData>();
    bool ok = true;
    switch (kind) {
        case kComplexFootings:
            ok = ReadLstData(*data, workDir_, kLstFooting);
            FootingList = std::move(data->Footings);
            break;
        case kComplexColumns: {
            ok = ReadLstData(*data, workDir_, kLstColumn);
            const bool baseFile = FileExistsNoCase(workDir_, kBaseColumnLstFile);
            if (baseFile) ok = ReadLstData(*data, workDir_, kLstBaseColumn) && ok;
            for (auto& l : ColumnLists) l.clear();
            for (auto& l : BaseColumnLists) l.clear();
            for (int f = 2; f <= Floors(); ++f) {
                const auto fl = static_cast<std::size_t>(f);
                ColumnLists[fl] = std::move(data->Columns[fl]);
                if (baseFile)
                    BaseColumnLists[fl] = std::move(data->BaseColumns[fl]);
                else
                    std::ranges::transform(ColumnLists[fl], std::back_inserter(BaseColumnLists[fl]),
                                           BaseColumnOf);
            }
            break;
        }
        case kComplexGirders:
            ok = ReadLstData(*data, workDir_, kLstGirder);
            MoveFloors(GirderLists, data->Girders);
            MoveFloors(NunoLists, data->Nunos);
            break;
        case kComplexRPlates:
            ok = ReadLstData(*data, workDir_, kLstRPlate);
            RPlateList = std::move(data->RPlates);
            break;
        case kComplexSlabs:
            ok = ReadLstData(*data, workDir_, kLstSlab);
            SlabList = std::move(data->Slabs);
            break;
        case kComplexWalls:
            ok = ReadLstData(*data, workDir_, kLstWall);
            WallList = std::move(data->Walls);
            break;
        case kComplexOpeningTypes: {
            TategList.clear();
            TategWallGList.clear();
            bool broken = false;
            if (auto types = ReadTateguFile<TategRecord>(workDir_, kTategFile, broken)) {
                TategList = std::move(*types);
                ListCounts.Counts[SecNumTable::kTategu] = static_cast<int32_t>(TategList.size());
            }
            if (broken) return false;
            if (auto names = ReadTateguFile<TategWallGName>(workDir_, kTategWallGFile, broken)) {
                TategWallGList = std::move(*names);
            } else if (!broken) {
                const int32_t count =
                    std::clamp<int32_t>(ListCounts.Counts[SecNumTable::kTategu], 0, kTateguRows);
                TategWallGList.assign(static_cast<std::size_t>(count), TategWallGName{});
                try {
                    WriteFileAtomic(workDir_ / kTategWallGFile, CountedRecordsImage(TategWallGList));
                } catch (const FileError& e) {
                    ShowFileError(e);
                }
            }
            return !broken;
        }
        default:
            break;
    }
    return ok;
}

bool ComplexStore::LoadGridPoints() {
    return LoadDerivedFloorFiles(workDir_, GridPointLists, ComplexGridPointFileName,
                                 refused_[kRefusedGridPoints]);
}

bool ComplexStore::LoadSpans() {
    return LoadDerivedFloorFiles(workDir_, SpanLists, ComplexSpanFileName, refused_[kRefusedSpans]);
}

bool ComplexStore::LoadObjects() {
    const bool ok =
        LoadDerivedFloorFiles(workDir_, ObjectLists, ComplexObjectFileName, refused_[kRefusedObjects]);
    for (auto& floor : ObjectLists)
        for (ComplexObjectRecord& o : floor) o.Place.Colour = 0;
    return ok;
}

bool ComplexStore::LoadVertices() {
    return LoadDerivedFloorFiles(workDir_, VertexLists, ComplexVertexFileName, refused_[kRefusedVertices]);
}

bool ComplexStore::LoadAxes() {
    refusedAxes_ = RunUnfinished(workDir_, DerivedKind::Composite) ||
                   !LoadAxisFile(workDir_, kComplexAxisXFile, AxisXList);
    refusedAxes_ = !LoadAxisFile(workDir_, kComplexAxisYFile, AxisYList) || refusedAxes_;
    if (refusedAxes_) {
        AxisXList.clear();
        AxisYList.clear();
        Messages().Error(kFszBrokenMessage);
    }
    return !refusedAxes_;
}

void ComplexStore::AddObjectFiles(AtomicFileSet& set) const {
    AddFloorFiles(set, workDir_, ObjectLists, ComplexObjectFileName, refused_[kRefusedObjects]);
    AddFloorFiles(set, workDir_, VertexLists, ComplexVertexFileName, refused_[kRefusedVertices]);
}

namespace {

// The marks are the window's own state: the files hold none.
std::vector<ComplexGridPointRecord> Unmarked(std::vector<ComplexGridPointRecord> points) {
    for (ComplexGridPointRecord& p : points) p.State = 0;
    return points;
}

}  // namespace

void ComplexStore::AddGridPointFiles(AtomicFileSet& set) const {
    PerFloor<ComplexGridPointRecord> unmarked;
    for (int f = 1; f <= Floors(); ++f) {
        const auto fl = static_cast<std::size_t>(f);
        unmarked[fl] = Unmarked(GridPointLists[fl]);
    }
    AddFloorFiles(set, workDir_, unmarked, ComplexGridPointFileName, refused_[kRefusedGridPoints]);
}

void ComplexStore::AddChangedLineFiles(AtomicFileSet& set) const {
    for (int f = 1; f <= Floors(); ++f) {
        const auto fl = static_cast<std::size_t>(f);
        if (!LinesChanged.test(fl)) continue;
        if (!refused_[kRefusedGridPoints].test(fl))
            set.Add(workDir_ / ComplexGridPointFileName(f),
                    CountedRecordsImage(Unmarked(GridPointLists[fl])));
        if (!refused_[kRefusedSpans].test(fl))
            set.Add(workDir_ / ComplexSpanFileName(f), CountedRecordsImage(SpanLists[fl]));
    }
}

void ComplexStore::SaveChangedLines() {
    SaveWith(&ComplexStore::AddChangedLineFiles);
    LinesChanged.reset();
}

void ComplexStore::SaveObjectsAndLines() {
    AtomicFileSet set;
    AddObjectFiles(set);
    AddChangedLineFiles(set);
    set.Commit();
    LinesChanged.reset();
}

void ComplexStore::AddSpanFiles(AtomicFileSet& set) const {
    AddFloorFiles(set, workDir_, SpanLists, ComplexSpanFileName, refused_[kRefusedSpans]);
}

void ComplexStore::AddAxisFiles(AtomicFileSet& set) const {
    if (refusedAxes_) return;
    set.Add(workDir_ / kComplexAxisXFile, CountedRecordsImage(AxisXList));
    set.Add(workDir_ / kComplexAxisYFile, CountedRecordsImage(AxisYList));
}

bool ComplexStore::ObjectsRefused(int floor) const {
    const auto fl = static_cast<std::size_t>(floor);
    return fl < refused_[kRefusedObjects].size() &&
           (refused_[kRefusedObjects].test(fl) || refused_[kRefusedVertices].test(fl));
}

void ComplexStore::SaveObjects() { SaveWith(&ComplexStore::AddObjectFiles); }
void ComplexStore::SaveGridPoints() { SaveWith(&ComplexStore::AddGridPointFiles); }
void ComplexStore::SaveSpans() { SaveWith(&ComplexStore::AddSpanFiles); }
void ComplexStore::SaveAxes() { SaveWith(&ComplexStore::AddAxisFiles); }
void ComplexStore::SaveComplexData() { SaveWith(&ComplexStore::AddComplexDataFiles); }

void ComplexStore::SaveWith(void (ComplexStore::*add)(AtomicFileSet&) const) const {
    AtomicFileSet set;
    (this->*add)(set);
    set.Commit();
}

bool ComplexStore::LoadFixSizes() {
    refusedFixSizes_ = !tesk::LoadFixSizes(FixSizeList, SavedTategCount, TategList, TategWallGList, workDir_);
    return !refusedFixSizes_;
}

void ComplexStore::SaveFixSizes() {
    if (refusedFixSizes_) return;
    tesk::SaveFixSizes(FixSizeList, static_cast<int32_t>(TategList.size()), workDir_);
}

void ComplexStore::AddComplexDataFiles(AtomicFileSet& set) const {
    const int floor = AppState().CurrentFloor;
    if (!refusedMashicon_ && floor >= 1 && floor <= Floors())
        set.Add(workDir_ / MashiconFileName(floor), CountedRecordsImage(MashiconList));
    for (int f = 1; f <= Floors(); ++f) {
        const auto fl = static_cast<std::size_t>(f);
        if (!refused_[kRefusedSlits].test(fl))
            set.Add(workDir_ / RegSlitFileName(f), CountedRecordsImage(SlitLists[fl]));
        if (!refused_[kRefusedFixes].test(fl)) {
            std::vector<FixRecord> fixes = FixLists[fl];
            for (FixRecord& fix : fixes) fix.Count = 1;  // each record stands for one opening
            set.Add(workDir_ / FixAllFileName(f), CountedRecordsImage(fixes));
        }
    }
}

bool ComplexStore::LoadMashicon() {
    const int floor = AppState().CurrentFloor;
    // Without the floor's objects no beam index can be checked: keep the file as it is.
    if (floor >= 1 && floor <= kMaxFloors &&
        refused_[kRefusedObjects].test(static_cast<std::size_t>(floor))) {
        MashiconList.clear();
        refusedMashicon_ = true;
        return false;
    }
    const std::size_t objects =
        floor >= 1 && floor <= kMaxFloors ? ObjectLists[static_cast<std::size_t>(floor)].size() : 0;
    refusedMashicon_ = !tesk::LoadMashicon(MashiconList, floor, objects, workDir_);
    return !refusedMashicon_;
}

bool ComplexStore::LoadComplexData() {
    bool ok = LoadMashicon();
    ok = LoadFloorFiles(workDir_, FixLists, FixAllFileName, refused_[kRefusedFixes], kMaxFixPerFloor) && ok;
    CheckPlacedOpenings(FixLists, Floors(), FixSizeList);
    BuildFixtureShapes(FixSizeList);
    if (!FixSizeList.empty()) WorkFixSize = FixSizeList.back();
    ok = LoadFloorFiles(workDir_, SlitLists, RegSlitFileName, refused_[kRefusedSlits]) && ok;
    return ok;
}

}  // namespace tesk
