#include "core/options/OptCalWindow.h"

#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/options/OptCal1.h"
#include "core/options/OptCalSub3.h"
#include "core/options/OptEntry.h"
#include "core/options/OptPrint.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ListShiyo.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr const char* kSlitTypeFile = "ComplexSlitTypeV1.tes";
constexpr int32_t kWallType = 7, kSlitItemH = 11, kSlitItemV = 12;
constexpr std::size_t kStripNames = 100;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

// The stock-length ranges of the work or program folder; without either the defaults, which
// are kept for the next time in the program folder.
void LoadTeiRanges(const std::filesystem::path& workDir, const std::filesystem::path& programDir) {
    auto& range = Defaults().TeiRange;
    try {
        if (ReadTeiRange(workDir, programDir, range)) return;
        WriteFileAtomic(ResolveFileNoCase(programDir, kTeiRangeFile), TeiRangeImage(range));
    } catch (const FileError& e) {
        SetDefaultTeiRanges(range);
        ShowFileError(e);
    }
}

void LoadJointRules(const std::filesystem::path& workDir) {
    InputDefaultsState& d = Defaults();
    d.JointDiaLimit = "13";
    d.JointPitchSmall = "6";
    d.JointPitchLarge = "7";
    try {
        ReadJointString(workDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

// "n.name" for the names up to the first empty one, at most 100.
template <class Names>
void AddNumberedNames(std::vector<std::string>& items, const Names& names) {
    for (std::size_t i = 0; i < std::min<std::size_t>(kStripNames, names.size()) && !names[i].empty(); ++i)
        items.push_back(std::to_string(i + 1) + "." + names[i]);
}

void ShowEntry(OptCalState& s) {
    GetWorkEntry(s);
    ShowEntryHeader(s);
    ShowEntryRows(s);
}

}  // namespace

void OpenOptCal(OptCalState& s, const std::filesystem::path& workDir,
                const std::filesystem::path& programDir) {
    s.WorkDir = workDir;
    s.ProgramDir = programDir;
    ReadConcreteTypeNames(workDir, s.ConcreteNames);
    s.QuietErase = s.QuietClear = false;
    s.SectionPageOpen = false;
    s.SectionPage = 1;
    s.MemoShown = {};
    s.CurGrid = kConcreteGrid;
    s.CurMemberType = MemberTypeOfListKind(AppState().LastMemberType);
    ReadOptionFiles(s);
    ShowNewEntry(s);
    LoadJointRules(workDir);
    SetTeiLengths();
    LoadTeiRanges(workDir, programDir);
}

std::string OptCalCaption(std::string_view projectName) {
    return SjisCut("計算式  (" + std::string(projectName), 49) + ")";
}

std::vector<std::string> ReadSlitTypeNames(const std::filesystem::path& workDir) {
    std::vector<std::string> names;
    try {
        const auto bytes = ReadIfPresent(workDir, kSlitTypeFile);
        if (!bytes || bytes->size() < 4) return names;
        RecordReader in(*bytes);
        const int32_t count = in.ReadInt32();
        const std::size_t whole = (bytes->size() - 4) / 21;  // only whole names are read
        for (std::size_t i = 0; count > 0 && i < std::min<std::size_t>(At(count), whole); ++i)
            names.push_back(in.ReadShortString(20));
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return names;
}

bool CloseOptCal(OptCalState& s, bool zatsuNamesEdited) {
    if (ShownEntryRegistered(s)) {
        RegisterEntry(s);
        ShowNewEntry(s);
    }
    const bool saved = WriteOptionFiles(s);
    SaveZatsuNames(s.WorkDir, s.ProgramDir, zatsuNamesEdited);
    AppState().LastMemberType = ListKindOfMemberType(s.CurMemberType, AppState().LastMemberType);
    return saved;
}

bool SwitchMemberType(OptCalState& s, int32_t type) {
    if (s.SectionPageOpen || type < 1 || type > kOptMemberTypes) return false;
    if (ShownEntryRegistered(s)) {
        RegisterEntry(s);
        ShowNewEntry(s);
    }
    // A type that could not be saved stays on screen, so that nothing typed is lost.
    if (!WriteOptionFiles(s)) return false;
    s.CurMemberType = type;
    ReadOptionFiles(s);
    ShowNewEntry(s);
    return true;
}

void PrintMemberType(OptCalState& s, Canvas& c) {
    if (ShownEntryRegistered(s)) {
        RegisterEntry(s);
        ShowNewEntry(s);
    }
    if (!s.ReadRefused && WriteOptionFiles(s)) ReadOptionFiles(s);
    const int32_t shown = s.EntryIndex;
    PrintOptionFormulas(s, c, s.CurMemberType);
    s.EntryIndex = shown;
    ShowNewEntry(s);
}

int32_t NextMemberType(int32_t type) { return type >= kOptMemberTypes || type < 1 ? 1 : type + 1; }

bool NextEntry(OptCalState& s) {
    if (!ShownEntryRegistered(s)) return false;
    RegisterEntry(s);
    ShowNewEntry(s);
    return true;
}

bool PrevEntry(OptCalState& s) {
    if (s.EntryIndex <= 0) return false;
    if (ShownEntryRegistered(s)) {
        PutWorkEntry(s);
        ClearWorkRows(s);
    }
    --s.EntryIndex;
    ShowEntry(s);
    return true;
}

bool FollowingEntry(OptCalState& s) {
    if (s.EntryIndex >= CurrentEntryCount(s) - 1) {
        Messages().Notice(kOptNoMoreEntries);
        return false;
    }
    PutWorkEntry(s);
    ClearWorkRows(s);
    ++s.EntryIndex;
    ShowEntry(s);
    return true;
}

std::vector<std::string> FloorBoxItems() {
    const BuildingState& b = Building();
    std::vector<std::string> items;
    for (int32_t f = std::min<int32_t>(b.FloorCount, kMaxFloors); f >= 1; --f)
        items.push_back(b.FloorNames[At(f)]);
    return items;
}

OptField NextHeaderField(OptCalState& s, OptField field) {
    if (field != OptField::Memo)
        return field >= OptField::Memo ? field : static_cast<OptField>(static_cast<uint8_t>(field) + 1);
    if (s.CurMemberType >= kStairType) return OptField::ToListButton;
    s.CurGrid = kConcreteGrid;
    s.EditCol = s.EditRow = 1;
    return OptField::ConcreteGrid;
}

std::string ToggleMemo(OptCalState& s, int32_t grid) {
    if (grid < kConcreteGrid || grid > kRebarGrid) return {};
    bool& shown = s.MemoShown[At(grid - 1)];
    shown = !shown;
    return shown ? "Rt" : "ﾒﾓ";
}

EarthChoice ChooseEarthItem(OptCalState& s, int32_t item) {
    const auto names = EarthItemNames(s.CurMemberType);
    const int32_t slot = std::clamp(s.EarthSlot, 1, kOptBlocks);
    if (item < 1 || item > static_cast<int32_t>(names.size())) return EarthChoice::Refused;
    const bool slit = item == kSlitItemH || item == kSlitItemV;
    if (slit && s.CurMemberType != kWallType) {
        Messages().Notice(kSlitOnlyForWalls);
        return EarthChoice::Refused;
    }
    s.Grid(GridOfEarthSlot(slot)).Cell(1, 0) = names[At(item - 1)] + "計算式";
    s.WorkEntry.Categories[At(slot - 1)] = item;
    return slit ? EarthChoice::SlitList : EarthChoice::Chosen;
}

void ChooseSlitType(OptCalState& s, std::string_view name) {
    const int32_t slot = std::clamp(s.EarthSlot, 1, kOptBlocks);
    const int32_t item = s.WorkEntry.Categories[At(slot - 1)];
    const auto names = EarthItemNames(s.CurMemberType);
    const std::string itemName = item >= 1 && item <= 19 ? names[At(item - 1)] : std::string();
    s.WorkEntry.SlitNames[At(slot - 1)].Set(name);
    s.Grid(GridOfEarthSlot(slot)).Cell(1, 0) = itemName + s.WorkEntry.SlitNames[At(slot - 1)].Text();
}

std::vector<std::string> ConcreteStripItems(const OptCalState& s) {
    std::vector<std::string> items{"*.仕様通り"};
    AddNumberedNames(items, s.ConcreteNames);
    return items;
}

std::vector<std::string> FormworkStripItems() {
    std::vector<std::string> items;
    AddNumberedNames(items, Defaults().MxRangeData.KataNames);
    return items;
}

int32_t ScrollTypeStrip(int32_t first, bool right) {
    if (!right) return std::max(1, first - 5);
    return first + 5 > 100 ? 96 : first + 5;
}

}  // namespace tesk
