#include "core/app/TougouNew.h"

#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcOptRecords.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/options/OptCalSub.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMergeMaxFloors = 100;

const std::vector<std::string>& FixedItems(MergeList list) {
    static const std::vector<std::string> kList{"全リスト部", "基礎",   "柱全階", "梁全階",
                                                "耐圧版",     "スラブ", "壁"};
    static const std::vector<std::string> kOpt{"計算式全部位", "基礎", "基礎柱", "柱",   "梁",   "耐圧版",
                                               "スラブ",       "壁",   "階段",   "雑１", "雑２", "雑３"};
    static const std::vector<std::string> kExtra{"入力初期値",     "建具開口",         "仕様書",
                                                 "梁打増補強要綱", "構造スリット仕様", "スリットタイプ"};
    static const std::vector<std::string> kNone;
    switch (list) {
        case MergeList::List:
            return kList;
        case MergeList::Opt:
            return kOpt;
        case MergeList::Extra:
            return kExtra;
        default:
            return kNone;
    }
}

int32_t ClampedFloors(int32_t floorCount) { return std::clamp(floorCount, 0, kMergeMaxFloors); }

void TickAll(std::vector<bool>& items, bool ticked) { items.assign(items.size(), ticked); }

// Item 0 stands for the whole list: ticking it ticks every item, unticking an item unticks it.
void AllItemRule(std::vector<bool>& items, int32_t item, bool ticked) {
    if (item == 0 && ticked) TickAll(items, true);
    if (item > 0 && !ticked) items[0] = false;
}

bool Ticked(const std::vector<bool>& items, std::size_t i) { return i < items.size() && items[i]; }

// The list kinds in the order of the window's list items 1..6, with their main list file.
struct ListKind {
    int32_t Kind;
    const char* File;
};
constexpr ListKind kListKinds[] = {{kLstFooting, kFootingLstFile}, {kLstColumn, kColumnLstFile},
                                   {kLstGirder, kGirderLstFile},   {kLstRPlate, kRPlateLstFile},
                                   {kLstSlab, kSlabLstFile},       {kLstWall, kWallLstFile}};

constexpr const char* kShiyoFiles[] = {"ShiyoTypeNew.tes",   "ShiyoNameReg3X.tes",     "ShiyoKikaku3XX.tes",
                                       "ShiyoFgHokyo3X.tes", "ShiyoBigCFormula3X.tes", "ShiyoListBox.tes"};
constexpr const char* kThickeningRuleFiles[] = {"ComplexMashiBasisV2.tes", "ComplexMashiBasisV2Sub.tes"};
constexpr const char* kSlitSpecFiles[] = {"ComplexSlitShiyo.tes", "ComplexSashiOption.tes"};
constexpr const char* kSlitTypeFiles[] = {"ComplexSlitTypeV1.tes"};
constexpr const char* kPlanFloorPrefixes[] = {
    "Fsz",          "FszIron",   "FszRa",    "FszSR",       "FszSRDetail",         "FszSlabLoc",
    "FszRPlateLoc", "FixAll",    "Complex",  "ComplexPLoc", "ComplexMashiconGNew", "ComplexRegSlit",
    "ComplexPt",    "ComplexGX", "ComplexGL"};
constexpr const char* kPlanProjectFiles[] = {"VEGrid.tes", "ComplexBGX.tes", "ComplexBGY.tes",
                                             "ComplexFixSize.tes"};

void ShowSourceBroken(std::string_view file) {
    Messages().Error(std::string(kMergeSourceBroken) + "\r\n" + std::string(file));
}

// One merge: the choices, the two folders and the commit that collects what it writes.
class Merge {
  public:
    Merge(const MergeChoices& c, const fs::path& source, const fs::path& work, int32_t sourceFloors)
        : c_(c), src_(source), work_(work), sourceFloors_(sourceFloors) {}

    void MergeLists();
    void MergeFormulas();
    void MergeDefaults();
    void MergeOpenings();
    void MergeFiles(std::span<const char* const> names);
    void MergePlan();
    void Commit();

  private:
    void Add(std::string_view name, std::string_view bytes) {
        set_.Add(ResolveFileNoCase(work_, name), bytes);
    }
    // A plain copy of the whole file, done only when the source has it.
    void Copy(std::string_view name) {
        if (auto from = FindFileNoCase(src_, name)) set_.AddCopy(*from, ResolveFileNoCase(work_, name));
    }

    const MergeChoices& c_;
    fs::path src_, work_;
    int32_t sourceFloors_;
    AtomicFileSet set_;
};

void Merge::MergeLists() {
    if (!FileExistsNoCase(src_, kSecNumFile)) {
        Messages().Notice(kMergeNoLists);
        return;
    }
    auto source = std::make_unique<LstData>();
    auto work = std::make_unique<LstData>();
    std::vector<int32_t> kinds;
    for (std::size_t i = 0; i < std::size(kListKinds); ++i) {
        const auto [kind, file] = kListKinds[i];
        if (!c_.MergeListKinds[i + 1][0]) continue;
        // A kind the source lacks keeps the open project's list and count.
        if (!FileExistsNoCase(src_, file)) continue;
        const bool columns = kind == kLstColumn;
        if (!ReadLstData(*source, src_, kind, sourceFloors_)) continue;
        if (columns && !ReadLstData(*source, src_, kLstBaseColumn, sourceFloors_)) continue;
        if (!ReadLstData(*work, work_, kind)) continue;
        if (columns && !ReadLstData(*work, work_, kLstBaseColumn)) continue;
        const auto floors = static_cast<std::size_t>(ClampedFloors(Building().FloorCount));
        const auto& chosen = c_.MergeListKinds[i + 1];
        switch (kind) {
            case kLstFooting:
                work->Footings = source->Footings;
                break;
            case kLstColumn:
                for (std::size_t f = 2; f <= floors; ++f) {
                    if (!chosen[f]) continue;
                    work->Columns[f] = source->Columns[f];
                    work->ColumnHoops[f] = source->ColumnHoops[f];
                    work->ColumnAdds[f] = source->ColumnAdds[f];
                    work->BaseColumns[f] = source->BaseColumns[f];
                    work->BaseHoops[f] = source->BaseHoops[f];
                    work->BaseAdds[f] = source->BaseAdds[f];
                }
                break;
            case kLstGirder:
                for (std::size_t f = 1; f <= floors; ++f) {
                    if (!chosen[f]) continue;
                    work->Girders[f] = source->Girders[f];
                    work->Nunos[f] = source->Nunos[f];
                }
                break;
            case kLstRPlate:
                work->RPlates = source->RPlates;
                work->RPlateVoids = source->RPlateVoids;
                break;
            case kLstSlab:
                work->Slabs = source->Slabs;
                work->SlabVoids = source->SlabVoids;
                break;
            case kLstWall:
                work->Walls = source->Walls;
                break;
            default:
                break;
        }
        kinds.push_back(kind);
    }
    if (!kinds.empty()) AddLstDataFiles(*work, set_, work_, kinds);
}

void Merge::MergeFormulas() {
    const auto table = ReadIfPresent(src_, kOptCountFile);
    if (!table) {
        Messages().Notice(kMergeNoFormulas);
        return;
    }
    std::array<int32_t, kOptMemberTypes> counts{};
    try {
        counts = ReadOptCounts(*table);
    } catch (const RecordError&) {
        ShowSourceBroken(kOptCountFile);
        return;
    }
    // The open project's other types keep their counts; without a table to trust they come
    // from its entry files, so that the table written here does not empty them.
    std::array<int32_t, kOptMemberTypes> workCounts = CountsFromEntryFiles(work_);
    if (const auto own = ReadIfPresent(work_, kOptCountFile)) {
        try {
            workCounts = ReadOptCounts(*own);
        } catch (const RecordError&) {
        }
    }
    bool changed = false;
    for (int32_t type = 1; type <= kOptMemberTypes; ++type) {
        if (!c_.MergeOptKinds[static_cast<std::size_t>(type)]) continue;
        const char* file = OptionFileOf(type);
        const int32_t count = counts[static_cast<std::size_t>(type - 1)];
        const auto entries = ReadIfPresent(src_, file);
        const std::size_t size = static_cast<std::size_t>(count) * OptEntryRecord::Size;
        if (entries ? entries->size() < size : count > 0) {
            ShowSourceBroken(file);
            continue;
        }
        Add(file, entries ? std::string_view(*entries).substr(0, size) : std::string_view());
        workCounts[static_cast<std::size_t>(type - 1)] = count;
        changed = true;
        if (type == kStairType) {
            if (const auto stairs = ReadIfPresent(src_, kStepKindFile)) {
                RecordReader in(*stairs);
                try {
                    const auto n =
                        in.ReadCount(static_cast<std::size_t>(kMaxOptEntries), StepKindRecord::Size);
                    Add(kStepKindFile, std::string_view(*stairs).substr(0, 4 + n * StepKindRecord::Size));
                } catch (const RecordError&) {
                    ShowSourceBroken(kStepKindFile);
                }
            }
        }
        if (const char* para = ParaKindFileOf(type)) {
            Copy(para);
            Copy(BalconyKindFileOf(type));
        }
    }
    if (changed) Add(kOptCountFile, OptCountsImage(workCounts));
}

void Merge::MergeDefaults() {
    struct DefaultFile {
        const char* File;
        bool (*Read)(const fs::path&);
        const char* Missing;
    };
    static constexpr DefaultFile kFiles[] = {
        {kRangeMaxFile, ReadRangeMax, "RangeMaxNew2のファイルがコピー元に存在しませんでした。"},
        {kBarGradeFile, ReadBarGrades, "ReinBarTypeNew2のファイルがコピー元に存在しませんでした。"},
        {kBelowItemFile, ReadBelowItems, "RangeBelowItemのファイルがコピー元に存在しませんでした。"},
    };
    std::vector<const char*> missing;
    for (const auto& d : kFiles) {
        if (!FileExistsNoCase(src_, d.File))
            missing.push_back(d.Missing);
        else if (!d.Read(src_))
            ShowSourceBroken(d.File);
    }
    AddInputDefaults(set_, work_);
    for (const char* m : missing) Messages().Notice(m);
}

void Merge::MergeOpenings() {
    bool broken = false;
    const auto types = ReadTateguFile<TategRecord>(src_, kTategFile, broken);
    if (!types) {
        if (!broken) Messages().Notice(kMergeNoOpenings);
        return;
    }
    // One wall-beam name per opening type; a source without them gives empty names.
    auto names =
        ReadTateguFile<TategWallGName>(src_, kTategWallGFile, broken).value_or(std::vector<TategWallGName>{});
    names.resize(types->size());
    RecordWriter t, w;
    WriteList(t, *types);
    WriteList(w, names);
    Add(kTategFile, t.Bytes());
    Add(kTategWallGFile, w.Bytes());
}

void Merge::MergeFiles(std::span<const char* const> names) {
    for (const char* name : names) Copy(name);
}

void Merge::MergePlan() {
    // Floors the source does not have keep their plans.
    const int32_t floors = std::min(ClampedFloors(Building().FloorCount), sourceFloors_);
    for (int32_t f = 1; f <= floors; ++f) {
        if (!c_.MergePlanFloors[static_cast<std::size_t>(f)]) continue;
        for (const char* prefix : kPlanFloorPrefixes) Copy(FloorFileName(prefix, f));
    }
    MergeFiles(kPlanProjectFiles);
}

void Merge::Commit() { set_.Commit(); }

// The source's floor count from its header: its floors below, above and penthouse plus the
// foundation floor. nullopt, with the message shown, when the header cannot be trusted.
std::optional<int32_t> SourceFloors(const fs::path& source) {
    ProjectHeaderRecord header;
    if (ReadHeaderFile(source, header) != HeaderRead::Read || header.FloorsBelow < 0 ||
        header.FloorsAbove < 0 || header.PenthouseFloors < 0) {
        ShowSourceBroken(kHeaderFile);
        return std::nullopt;
    }
    const int64_t floors =
        int64_t{header.FloorsBelow} + int64_t{header.FloorsAbove} + int64_t{header.PenthouseFloors} + 1;
    if (floors > kMergeMaxFloors) {
        Messages().Error(kMergeTooManyFloors);
        return std::nullopt;
    }
    return static_cast<int32_t>(floors);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

std::vector<std::string> MergeListItems(MergeList list, int32_t floorCount) {
    const int32_t floors = ClampedFloors(floorCount);
    auto names = [&](int32_t first) {
        std::vector<std::string> out;
        for (int32_t f = first; f <= floors; ++f)
            out.push_back(Building().FloorNames[static_cast<std::size_t>(f)]);
        return out;
    };
    switch (list) {
        case MergeList::Fsz: {
            auto out = names(1);
            out.insert(out.begin(), "全階");
            return out;
        }
        case MergeList::CList:
            return names(2);
        case MergeList::GList:
            return names(1);
        default:
            return FixedItems(list);
    }
}

MergeTicks NewMergeTicks(int32_t floorCount) {
    MergeTicks t;
    for (auto l : {MergeList::Fsz, MergeList::List, MergeList::CList, MergeList::GList, MergeList::Opt,
                   MergeList::Extra})
        t[l].assign(MergeListItems(l, floorCount).size(), false);
    return t;
}

void ClickMergeTick(MergeTicks& t, MergeList list, int32_t item, bool ticked) {
    auto& items = t[list];
    if (item < 0 || static_cast<std::size_t>(item) >= items.size()) return;
    items[static_cast<std::size_t>(item)] = ticked;
    auto& kinds = t[MergeList::List];
    switch (list) {
        case MergeList::Fsz:
        case MergeList::Opt:
            AllItemRule(items, item, ticked);
            break;
        case MergeList::List:
            AllItemRule(items, item, ticked);
            if (Ticked(kinds, 2)) TickAll(t[MergeList::CList], true);
            if (Ticked(kinds, 3)) TickAll(t[MergeList::GList], true);
            break;
        case MergeList::CList:
        case MergeList::GList:
            // A floor left out: the kind is no longer taken on all floors.
            if (!ticked) {
                kinds[list == MergeList::CList ? 2 : 3] = false;
                kinds[0] = false;
            }
            break;
        case MergeList::Extra:
            break;
    }
}

void ClearMergeTicks(MergeTicks& t) {
    for (auto& items : t.Items) TickAll(items, false);
}

MergeChoices ReadMergeChoices(const MergeTicks& t, int32_t floorCount) {
    MergeChoices c;
    const int32_t floors = ClampedFloors(floorCount);
    for (int32_t f = 1; f <= floors; ++f) {
        const auto i = static_cast<std::size_t>(f);
        c.MergePlanFloors[i] = Ticked(t[MergeList::Fsz], i);
        if (c.MergePlanFloors[i]) c.MergePlanFloors[0] = 1;
    }
    for (std::size_t k = 1; k <= 6; ++k) c.MergeListKinds[k][0] = Ticked(t[MergeList::List], k);
    for (int32_t f = 2; f <= floors; ++f) {
        const auto i = static_cast<std::size_t>(f);
        c.MergeListKinds[2][i] = Ticked(t[MergeList::CList], i - 2);
        if (c.MergeListKinds[2][i]) c.MergeListKinds[2][0] = 1;
    }
    for (int32_t f = 1; f <= floors; ++f) {
        const auto i = static_cast<std::size_t>(f);
        c.MergeListKinds[3][i] = Ticked(t[MergeList::GList], i - 1);
        if (c.MergeListKinds[3][i]) c.MergeListKinds[3][0] = 1;
    }
    for (std::size_t j = 1; j <= 11; ++j) c.MergeOptKinds[j] = Ticked(t[MergeList::Opt], j);
    for (std::size_t i = 0; i < 6; ++i) c.MergeExtraFlags[i] = Ticked(t[MergeList::Extra], i);
    return c;
}

bool RunMerge(const MergeTicks& ticks, const fs::path& sourceDir, const fs::path& workDir) {
    if (Messages().Show(MsgKind::Question, kMergeQuestion, MsgButtons::YesCancel, MsgResult::Yes,
                        kConfirmCaption) != MsgResult::Yes) {
        Messages().Notice(kMergeCancelled);
        return false;
    }
    if (SameFolder(sourceDir, workDir)) {
        Messages().Notice(kMergeSameFolder);
        return false;
    }
    const MergeChoices c = ReadMergeChoices(ticks, Building().FloorCount);
    const InputDefaultsState kept = Defaults();  // the input defaults change only with the commit
    try {
        if (!FileExistsNoCase(sourceDir, kHeaderFile)) {
            Messages().Notice(kMergeNoProject);
            return false;
        }
        // Most names the merge looks up are in neither folder: each is read once, and the
        // commit keeps the work folder's listing up to date.
        const FolderListingScope sourceListed(sourceDir), workListed(workDir);
        const auto sourceFloors = SourceFloors(sourceDir);
        if (!sourceFloors) return false;
        Merge m(c, sourceDir, workDir, *sourceFloors);
        bool lists = false, formulas = false;
        for (std::size_t k = 1; k <= 6; ++k) lists = lists || c.MergeListKinds[k][0];
        for (std::size_t j = 1; j <= 11; ++j) formulas = formulas || c.MergeOptKinds[j];
        const auto& extra = c.MergeExtraFlags;
        if (lists) m.MergeLists();
        if (formulas) m.MergeFormulas();
        if (extra[0]) m.MergeDefaults();
        if (extra[1]) m.MergeOpenings();
        if (extra[2]) m.MergeFiles(kShiyoFiles);
        if (extra[3]) m.MergeFiles(kThickeningRuleFiles);
        if (extra[4]) m.MergeFiles(kSlitSpecFiles);
        if (extra[5]) m.MergeFiles(kSlitTypeFiles);
        if (c.MergePlanFloors[0]) m.MergePlan();
        m.Commit();
    } catch (const FileError& e) {
        // Nothing was put in place: a source file could not be read or a file not written.
        Defaults() = kept;
        Messages().Error(std::string(kMergeNotWritten) + "\r\n" + FileErrorText(e));
        return false;
    }
    Messages().Notice(kMergeDone);
    return true;
}

void ReloadMergedDefaults(const fs::path& workDir) {
    if (ReadRangeMax(workDir)) ReadBarGrades(workDir);
    ResetBelowItemNames();
    ReadBelowItems(workDir);
}

}  // namespace tesk
