#include "core/project/HeadData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/project/InputDefaults.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "core/state/Settings.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMaxBelow = 10, kMaxAbove = 100, kMaxPenthouse = 50;

int64_t FloorTotal(const ProjectHeaderRecord& h) {
    return int64_t{h.FloorsBelow} + h.FloorsAbove + h.PenthouseFloors;
}

// Basements as the ground-level rows can hold them, for headers that came in out of range.
int32_t BelowRows(const ProjectHeaderRecord& h) { return std::clamp(h.FloorsBelow, 0, kMaxBelow); }

// Floors of the table in use; FloorCount never passes the tables, but a bad caller must not
// make the writers read beyond them.
int UsedFloors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

bool Encodable(std::string_view text) {
    if (IsSjisEncodable(text)) return true;
    Messages().Error(kUnencodableTextMessage);
    return false;
}

bool TakeFloorCount(int32_t ProjectHeaderRecord::*field, int32_t max, std::string_view text) {
    auto v = CheckedInt(text, std::pair{0, max});
    if (!v) return false;
    ProjectHeaderRecord& h = Building().ProjectHeader;
    if (FloorTotal(h) - h.*field + *v + 1 > kMaxFloors) {
        Messages().Error(kFloorCountsRangeMessage);
        return false;
    }
    // Re-entering the same count keeps renamed floors.
    if (h.*field == *v) return true;
    h.*field = *v;
    BuildFloorNames(h.FloorsBelow, h.FloorsAbove, h.PenthouseFloors);
    return true;
}

bool TakeReal(float& target, std::string_view text) {
    auto v = CheckedReal(text, std::pair<float, float>{0, 1000000000.0f});
    if (!v) return false;
    target = *v;
    return true;
}

bool TakeInt(int32_t& target, std::string_view text) {
    auto v = CheckedInt(text, std::nullopt);
    if (!v) return false;
    target = *v;
    return true;
}

bool TakeText(std::string& target, std::string_view text, std::size_t maxBytes) {
    if (!Encodable(text)) return false;
    target = SjisCut(text, maxBytes);
    return true;
}

int FirstRefused(const std::vector<std::string>& texts, bool (*take)(int, std::string_view)) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        int index = static_cast<int>(i) + 1;
        if (!take(index, texts[i])) return index;
    }
    return 0;
}

// Default files ------------------------------------------------------------------------------

std::string RangeMaxBytes() {
    RecordWriter w;
    Defaults().MxRangeData.Write(w);
    return w.Take();
}

std::string BarGradeBytes() {
    RecordWriter w;
    for (int i = 1; i <= 100; ++i) w.WriteShortString(Defaults().BarGradeNames[i], 10);
    return w.Take();
}

std::string BelowItemBytes() {
    RecordWriter w;
    for (int i = 1; i <= 10; ++i) w.WriteShortString(Defaults().BelowItemNames[i], 10);
    for (int i = 1; i <= 10; ++i) w.WriteInt32(Defaults().BelowItemUnits[i]);
    for (int i = 1; i <= 15; ++i) Defaults().BelowLayers[i].Write(w);
    return w.Take();
}

void WriteBarGrades(const fs::path& folder) { WriteFileAtomic(folder / kBarGradeFile, BarGradeBytes()); }
void WriteBelowItems(const fs::path& folder) { WriteFileAtomic(folder / kBelowItemFile, BelowItemBytes()); }

// The project's own copy when it has one; else the shared copy, which the project then keeps.
void ReadOrAdoptDefault(const fs::path& workDir, const fs::path& progDir, const char* name,
                        bool (*read)(const fs::path&), void (*write)(const fs::path&)) {
    if (FileExistsNoCase(workDir, name)) {
        read(workDir);
        return;
    }
    if (FileExistsNoCase(progDir, name) && read(progDir)) write(workDir);
}

void ReloadRangeMax(const fs::path& workDir, const fs::path& progDir) {
    SetMxRangeDefaults();
    if (FileExistsNoCase(workDir, kRangeMaxFile)) {
        ReadRangeMax(workDir);
        return;
    }
    // The project always gets its own copy, with the built-in defaults when nothing is shared.
    ReadRangeMax(progDir);
    WriteFileAtomic(workDir / kRangeMaxFile, RangeMaxBytes());
}

void CopySharedSpecFiles(const fs::path& workDir, const fs::path& progDir) {
    for (const char* name : kSharedSpecFiles) {
        if (FileExistsNoCase(workDir, name)) continue;
        auto shared = FindFileNoCase(progDir, name);
        if (!shared) continue;
        fs::path target = workDir / name;
        if (!CopyFileKeepTime(*shared, target))
            throw FileError(FileError::Kind::Write, target,
                            "cannot copy " + shared->string() + " to " + target.string());
    }
    if (!FileExistsNoCase(workDir, kColumnBaseLinkFile))
        WriteFileAtomic(workDir / kColumnBaseLinkFile, std::string_view("\x01", 1));
}

void ReloadJointRule(const fs::path& workDir, const fs::path& progDir) {
    Defaults().JointDiaLimit = "13";
    Defaults().JointPitchSmall = "6";
    Defaults().JointPitchLarge = "7";
    ReadOrAdoptDefault(workDir, progDir, kJointStringFile, ReadJointString, WriteJointString);
}

}  // namespace

bool HeaderFloorCountsValid(const ProjectHeaderRecord& header) {
    auto within = [](int32_t v, int32_t max) { return v >= 0 && v <= max; };
    return within(header.FloorsBelow, kMaxBelow) && within(header.FloorsAbove, kMaxAbove) &&
           within(header.PenthouseFloors, kMaxPenthouse) && FloorTotal(header) + 1 <= kMaxFloors;
}

void HeadDataForm::BuildGLLabels(int32_t below) {
    const int32_t n = std::clamp(below, 0, kMaxBelow);
    for (int32_t k = 1; k <= n; ++k) {
        const std::string b = std::to_string(n - k + 1);
        GLLabels[static_cast<std::size_t>(k - 1)] = "B" + b + "SL-B" + b + "GL";
    }
    GLLabels[static_cast<std::size_t>(n)] = "1SL-1GL";
}

HeadDataFields HeadDataForm::BeginHeadData() {
    const ProjectHeaderRecord& h = Building().ProjectHeader;
    HeadDataFields f;
    auto at = [&f](HeadEdit e) -> std::string& { return f[static_cast<std::size_t>(e)]; };
    at(HeadEdit::Build) = h.Name;
    at(HeadEdit::Code) = h.Site;
    at(HeadEdit::AreaK) = FloatToStrUp2(h.BuildingArea);
    at(HeadEdit::AreaN) = FloatToStrUp2(h.TotalFloorArea);
    at(HeadEdit::AreaS) = FloatToStrUp2(h.ConstructionArea);
    at(HeadEdit::Kaisu1) = std::to_string(h.FloorsBelow);
    at(HeadEdit::Kaisu2) = std::to_string(h.FloorsAbove);
    at(HeadEdit::Kaisu3) = std::to_string(h.PenthouseFloors);
    at(HeadEdit::Year) = std::to_string(h.Year);
    at(HeadEdit::Month) = std::to_string(h.Month);
    at(HeadEdit::Day) = std::to_string(h.Day);
    at(HeadEdit::Man) = h.Person;

    BuildGLLabels(h.FloorsBelow);
    AcceptFloorTable();
    ListMoveActive = 0;
    return f;
}

bool HeadDataForm::TakeHeadEdit(HeadEdit edit, std::string_view text) {
    ProjectHeaderRecord& h = Building().ProjectHeader;
    switch (edit) {
        case HeadEdit::Build:
            if (!Encodable(text)) return false;
            h.Name = SjisCut(Trim(text, kBlankOrControl), ProjectHeaderRecord::NameCapacity);
            return true;
        case HeadEdit::Code:
            return TakeText(h.Site, text, ProjectHeaderRecord::SiteCapacity);
        case HeadEdit::AreaK:
            return TakeReal(h.BuildingArea, text);
        case HeadEdit::AreaN:
            return TakeReal(h.TotalFloorArea, text);
        case HeadEdit::AreaS:
            return TakeReal(h.ConstructionArea, text);
        case HeadEdit::Kaisu1:
            if (!TakeFloorCount(&ProjectHeaderRecord::FloorsBelow, kMaxBelow, text)) return false;
            BuildGLLabels(h.FloorsBelow);
            return true;
        case HeadEdit::Kaisu2:
            return TakeFloorCount(&ProjectHeaderRecord::FloorsAbove, kMaxAbove, text);
        case HeadEdit::Kaisu3:
            return TakeFloorCount(&ProjectHeaderRecord::PenthouseFloors, kMaxPenthouse, text);
        case HeadEdit::Year:
            return TakeInt(h.Year, text);
        case HeadEdit::Month:
            return TakeInt(h.Month, text);
        case HeadEdit::Day:
            return TakeInt(h.Day, text);
        case HeadEdit::Man:
            return TakeText(h.Person, text, ProjectHeaderRecord::PersonCapacity);
    }
    return false;
}

std::string HeadEditTyped(HeadEdit edit, std::string_view text) {
    switch (edit) {
        case HeadEdit::Build:
            return SjisCut(text, ProjectHeaderRecord::NameCapacity);
        case HeadEdit::Code:
            return SjisCut(text, ProjectHeaderRecord::SiteCapacity);
        default:
            return std::string(text);
    }
}

bool HeadDataForm::ListFloorChangeEnabled() const {
    const int64_t old = int64_t{OldFloorCounts[0]} + OldFloorCounts[1] + OldFloorCounts[2];
    return FloorTotal(Building().ProjectHeader) != old;
}

std::vector<GridRow> HeightGridRows() {
    const int n =
        static_cast<int>(std::clamp<int64_t>(FloorTotal(Building().ProjectHeader), 1, kMaxFloors - 1));
    std::vector<GridRow> rows;
    for (int r = 1; r <= n; ++r)
        rows.push_back(
            {Building().FloorNames[r + 1], FloatToStrUp2(Building().ProjectHeader.FloorHeights[r + 1])});
    return rows;
}

std::vector<GridRow> HeadDataForm::GroundLevelRows() const {
    std::vector<GridRow> rows;
    for (int i = 1; i <= BelowRows(Building().ProjectHeader) + 1; ++i)
        rows.push_back({GLLabels[i - 1], FloatToStrUp2(Building().ProjectHeader.GroundLevels[i])});
    return rows;
}

std::vector<GridRow> AreaColumns() {
    std::vector<GridRow> columns;
    for (int c = 1; c <= UsedFloors(); ++c)
        columns.push_back({Building().FloorNames[c], FloatToStrUp2(Building().FloorAreas[c])});
    return columns;
}

std::vector<std::string> RenameRows() {
    const int n = std::clamp(Building().FloorCount - 1, 1, kMaxFloors - 1);
    return {Building().FloorNames.begin() + 2, Building().FloorNames.begin() + 2 + n};
}

bool EnterFloorHeight(int row, std::string_view text) {
    if (row < 1 || row > kMaxFloors - 1) return false;
    auto v = CheckedReal(text, std::pair<float, float>{-99.99f, 99.99f});
    if (!v) return false;
    Building().ProjectHeader.FloorHeights[row + 1] = *v;
    return true;
}

bool EnterGroundLevel(int row, std::string_view text) {
    if (row < 1 || row > kMaxBelow + 1) return false;
    auto v = CheckedReal(text, std::pair<float, float>{-999, 999});
    if (!v) return false;
    Building().ProjectHeader.GroundLevels[row] = *v;
    return true;
}

bool EnterFloorArea(int column, std::string_view text) {
    if (column < 1 || column > kMaxFloors) return false;
    float value = 0;
    if (!text.empty()) {
        auto v = CheckedReal(text, std::nullopt);  // no range: any area is taken
        if (!v) return false;
        value = *v;
    }
    Building().FloorAreas[column] = value;
    return true;
}

int TakeFloorAreas(const std::vector<std::string>& texts) { return FirstRefused(texts, EnterFloorArea); }

bool RenameFloor(int row, std::string_view text) {
    if (row < 1 || row > kMaxFloors - 1) return false;
    return TakeText(Building().FloorNames[row + 1], text, 10);
}

int TakeFloorNames(const std::vector<std::string>& texts) { return FirstRefused(texts, RenameFloor); }

void RestoreStandardFloorNames() {
    BuildFloorNames(Building().ProjectHeader.FloorsBelow, Building().ProjectHeader.FloorsAbove,
                    Building().ProjectHeader.PenthouseFloors);
}

// List move -------------------------------------------------------------------------------

namespace {

bool SourceCell(int column, int row) {
    return (column == kListMoveColumnSource || column == kListMoveGirderSource) && row >= 1 &&
           row <= UsedFloors();
}

}  // namespace

int32_t& HeadDataForm::SourceOf(int column, int row) {
    return (column == kListMoveColumnSource ? ColumnSourceFloor
                                            : GirderSourceFloor)[static_cast<std::size_t>(row)];
}

int32_t HeadDataForm::OldFloorNamed(std::string_view name, bool trimmed) const {
    for (int32_t i = 1; i <= kMaxFloors; ++i)
        if ((trimmed ? Trim(OldFloorNames[i]) : std::string_view(OldFloorNames[i])) == name) return i;
    return 0;
}

int32_t HeadDataForm::OldFloorCount() const {
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{OldFloorCounts[0]} + OldFloorCounts[1] + OldFloorCounts[2] + 1, 1, kMaxFloors + 1));
}

bool HeadDataForm::BeginListMove(const fs::path& workDir) {
    if (OldFloorCounts == std::array<int32_t, 3>{} || !ListFloorChangeEnabled() ||
        !FileExistsNoCase(workDir, kMemberCountFile)) {
        Messages().Notice(kNoFloorChangeMessage);
        return false;
    }
    ListMoveActive = 1;
    // Sources of an earlier move would otherwise act unseen: the grid does not show them.
    ColumnSourceFloor.fill(0);
    GirderSourceFloor.fill(0);
    return true;
}

std::vector<ListMoveRow> HeadDataForm::ListMoveRows() const {
    const int oldFloors = std::min(OldFloorCount(), kMaxFloors);
    const int rows = std::max({oldFloors, UsedFloors(), 1});
    std::vector<ListMoveRow> out;
    for (int r = 1; r <= rows; ++r)
        out.push_back({"  " + std::to_string(r), r <= oldFloors ? OldFloorNames[r] : std::string(),
                       r <= UsedFloors() ? Building().FloorNames[r] : std::string()});
    return out;
}

std::optional<std::string> HeadDataForm::EnterListSource(int column, int row, std::string_view text) {
    if (!SourceCell(column, row)) return std::nullopt;
    if (column == kListMoveColumnSource && row == 1) return kFoundationColumnMark;
    if (column == kListMoveColumnSource && text == "1") {
        Messages().Notice(kNoColumnFoundationMessage);
        text = {};
    }
    int32_t source = 0;
    const std::string_view typed = Trim(text);
    if (!typed.empty()) {
        source = OldFloorNamed(typed, true);
        if (source == 0) {
            auto number = ParseInt32(typed);
            if (!number) {
                Messages().Error(kReenterMessage);
                return std::nullopt;
            }
            source = *number >= 1 && *number <= kMaxFloors ? *number : 0;
        }
    }
    // The foundation floor has no column entries.
    if (column == kListMoveColumnSource && source == 1) source = 0;
    SourceOf(column, row) = source;
    return ListSourceText(column, row);
}

void HeadDataForm::TakeListSources(int column, const std::vector<std::string>& texts) {
    for (int r = 1; r <= static_cast<int>(texts.size()); ++r) {
        if (!SourceCell(column, r) || (column == kListMoveColumnSource && r == 1)) continue;
        const std::string& t = texts[static_cast<std::size_t>(r - 1)];
        int32_t source = OldFloorNamed(t.empty() ? "0" : t, false);
        if (column == kListMoveColumnSource && source == 1) source = 0;
        SourceOf(column, r) = source;
    }
}

std::string HeadDataForm::ListSourceText(int column, int row) const {
    if (column == kListMoveColumnSource && row == 1) return kFoundationColumnMark;
    if (!SourceCell(column, row)) return {};
    const auto& sources = column == kListMoveColumnSource ? ColumnSourceFloor : GirderSourceFloor;
    const int32_t source = sources[static_cast<std::size_t>(row)];
    return source >= 1 && source <= kMaxFloors ? OldFloorNames[source] : std::string();
}

bool HeadDataForm::ListSourcesGiven() const {
    for (int f = 1; f <= UsedFloors(); ++f)
        if (GirderSourceFloor[f] != 0 || (f >= 2 && ColumnSourceFloor[f] != 0)) return true;
    return false;
}

void HeadDataForm::AcceptFloorTable() {
    const ProjectHeaderRecord& h = Building().ProjectHeader;
    OldFloorCounts = {h.FloorsBelow, h.FloorsAbove, h.PenthouseFloors};
    for (int fl = 1; fl <= UsedFloors(); ++fl) OldFloorNames[fl] = Building().FloorNames[fl];
}

bool SwitchToWallType(std::string_view code, const fs::path& workDir) {
    if (code != ReadSharedSetting(kWallTypeCodeKey, kWallTypeCodeDefault)) {
        Messages().Notice(kWallTypeFailedMessage);
        return false;
    }
    RecordWriter w;
    w.WriteInt32(kWallTypeModeOn);
    WriteFileAtomic(ResolveFileNoCase(workDir, kWallTypeMarkerFile), w.Bytes());
    AppState().WallTypeMode = kWallTypeModeOn;
    Messages().Notice(kWallTypeDoneMessage);
    return true;
}

CloseVerdict HeadDataForm::HeadDataCloseQuery(const fs::path& workDir) const {
    // Only single-byte characters count: the second byte of a double-byte one may be 0x5C.
    const std::string name = Utf8ToSjis(Building().ProjectHeader.Name);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (IsSjisLeadByte(c)) {
            ++i;
            continue;
        }
        if (std::string_view("\\/:,;*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
            Messages().Notice(kNameCharMessage);
            return CloseVerdict::StayAtName;
        }
    }
    const int64_t total = FloorTotal(Building().ProjectHeader);
    if (total == 0) {
        Messages().Notice(kNoFloorsMessage);
        return CloseVerdict::Stay;
    }
    if (!HeaderFloorCountsValid(Building().ProjectHeader)) {
        Messages().Error(kFloorCountsRangeMessage);
        return CloseVerdict::Stay;
    }
    const bool newProject = OldFloorCounts == std::array<int32_t, 3>{};
    if (newProject || !ListFloorChangeEnabled() || !FileExistsNoCase(workDir, kMemberCountFile))
        return CloseVerdict::Close;
    return Messages().Ask(kFloorTotalChangedQuestion, MsgButtons::YesNo) == MsgResult::Yes
               ? CloseVerdict::Close
               : CloseVerdict::Stay;
}

std::string HeaderFileBytes() {
    RecordWriter w;
    Building().ProjectHeader.Write(w);
    return w.Take();
}

std::string FloorNameFileBytes() {
    RecordWriter w;
    w.WriteInt32(UsedFloors());
    for (int f = 1; f <= UsedFloors(); ++f) w.WriteShortString(Building().FloorNames[f], 10);
    return w.Take();
}

std::string FloorAreaFileBytes() {
    RecordWriter w;
    w.WriteInt32(UsedFloors());
    for (int f = 1; f <= UsedFloors(); ++f) w.WriteSingle(Building().FloorAreas[f]);
    return w.Take();
}

std::string HeadDataForm::HeaderCsvBytes() const {
    const ProjectHeaderRecord& h = Building().ProjectHeader;
    std::string t;
    auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("物件名," + h.Name);
    line("施工場所," + h.Site);
    line("建築面積," + FloatToStrUp2(h.BuildingArea) + "㎡");
    line("延床面積," + FloatToStrUp2(h.TotalFloorArea) + "㎡");
    line("施工面積," + FloatToStrUp2(h.ConstructionArea) + "㎡");
    if (h.FloorsBelow > 0) line("地下," + std::to_string(h.FloorsBelow) + "階");
    if (h.FloorsAbove > 0) line("地上," + std::to_string(h.FloorsAbove) + "階");
    if (h.PenthouseFloors > 0) line("ＰＨ," + std::to_string(h.PenthouseFloors) + "階");
    for (int f = 2; f <= UsedFloors(); ++f)
        line(Building().FloorNames[f] + "," + FloatToStrUp2(h.FloorHeights[f]) + "m");
    line("");
    for (int i = 1; i <= BelowRows(h) + 1; ++i)
        line(GLLabels[i - 1] + "," + FloatToStrUp2(h.GroundLevels[i]) + "m");
    line("積算日,平成" + std::to_string(h.Year) + "年" + std::to_string(h.Month) + "月" +
         std::to_string(h.Day) + "日");
    line("担当者," + h.Person);
    t += "\r\n";
    return Utf8ToSjis(t);
}

void HeadDataForm::HeadDataClose(const fs::path& workDir, const fs::path& progDir) const {
    AtomicFileSet files;
    files.Add(ResolveFileNoCase(workDir, kHeaderFile), HeaderFileBytes());
    Building().FloorCount =
        static_cast<int32_t>(std::clamp<int64_t>(FloorTotal(Building().ProjectHeader) + 1, 1, kMaxFloors));
    files.Add(ResolveFileNoCase(workDir, kFloorNameFile), FloorNameFileBytes());
    files.Add(ResolveFileNoCase(workDir, kFloorAreaFile), FloorAreaFileBytes());
    files.Add(ResolveFileNoCase(workDir, kHeaderCsvFile), HeaderCsvBytes());
    files.Commit();

    ReloadRangeMax(workDir, progDir);
    ReadOrAdoptDefault(workDir, progDir, kBarGradeFile, ReadBarGrades, WriteBarGrades);
    ReadOrAdoptDefault(workDir, progDir, kBelowItemFile, ReadBelowItems, WriteBelowItems);
    ReadInputCondition(progDir);
    CopySharedSpecFiles(workDir, progDir);
    ReloadJointRule(workDir, progDir);
}

HeaderRead ReadHeaderFile(const fs::path& dir, ProjectHeaderRecord& header, std::string_view& fault) {
    auto path = FindFileNoCase(dir, kHeaderFile);
    if (!path) {
        // A header that is a folder (or anything else but a file) is no missing one.
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(dir / kHeaderFile, ec))) return HeaderRead::Missing;
        fault = kHeaderNotAFile;
        return HeaderRead::Damaged;
    }
    auto bytes = TryReadWholeFile(*path);
    if (!bytes || bytes->size() != ProjectHeaderRecord::Size) {
        fault = kHeaderWrongLength;
        return HeaderRead::Damaged;
    }
    ProjectHeaderRecord read;
    try {
        RecordReader in(*bytes);
        read.Read(in);
    } catch (const RecordError&) {
        fault = kHeaderNotANumber;
        return HeaderRead::Damaged;
    }
    header = std::move(read);
    return HeaderRead::Read;
}

HeaderRead ReadHeaderFile(const fs::path& dir, ProjectHeaderRecord& header) {
    std::string_view fault;
    return ReadHeaderFile(dir, header, fault);
}

}  // namespace tesk
