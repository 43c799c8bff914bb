// The commands of the data table: the cell edits, Shift+Delete, its scope and 閉じる.

#include <algorithm>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexSpecPanel.h"
#include "core/composite/SectionParts.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

inline constexpr std::size_t kLengthTextBytes = 20;
inline constexpr float kMaxLengthMetres = 99;
inline constexpr float kGroupedMark = 9000;
inline constexpr int32_t kLimeColour = 0x00FF00, kRedColour = 0x0000FF;
inline constexpr int32_t kWallKind = 5;
inline constexpr const char* kChangingRowMark = "*変更";
inline constexpr const char* kSpecChangeEndCaption = "変更終了";

// Runs `f` on the list the table of the mode shows: the thickenings of the current floor, its
// openings, or the slits of the section floor.
template <class Store, class F>
void WithModeList(Store& store, const ComplexWindowState& s, F&& f) {
    const int32_t floor = s.ComplexMode == kModeSlits ? s.SectionFloor : AppState().CurrentFloor;
    if (floor < 1 || floor > std::clamp(Building().FloorCount, 0, kMaxFloors)) return;
    const auto fl = static_cast<std::size_t>(floor);
    if (s.ComplexMode == kModeThickening)
        f(store.MashiconList);
    else if (s.ComplexMode == kModeOpenings)
        f(store.FixLists[fl]);
    else if (s.ComplexMode == kModeSlits)
        f(store.SlitLists[fl]);
}

}  // namespace

int32_t ComplexMain::TableRecord(int32_t row) const {
    if (row < 1 || row > static_cast<int32_t>(state_.TableRowMap.size())) return -1;
    const int32_t i = state_.TableRowMap[static_cast<std::size_t>(row - 1)];
    int32_t found = -1;
    WithModeList(store_, state_, [&](const auto& list) {
        if (i >= 0 && static_cast<std::size_t>(i) < list.size()) found = i;
    });
    return found;
}

int32_t ComplexMain::DeleteTableRow(int32_t row) {
    const int32_t i = TableRecord(row);
    if (i < 0) return row;
    WithModeList(store_, state_, [i](auto& list) { list.erase(list.begin() + i); });
    FillModeTable(*this);
    ComplexWindowState& s = state_;
    if (s.TableCells.size() == s.TableRowMap.size() + 1) s.TableCells.emplace_back();
    host_.RepaintPlan();
    host_.RepaintSection();
    return static_cast<int32_t>(s.TableCells.size()) - 1;
}

void ComplexMain::EnterTableCell(int32_t row, int32_t column, const std::string& text) {
    const int32_t i = TableRecord(row);
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    if (state_.ComplexMode == kModeThickening)
        EnterThickeningCell(store_.MashiconList[at], column, text);
    else if (state_.ComplexMode == kModeSlits)
        EnterSlitCell(store_.SlitLists[static_cast<std::size_t>(state_.SectionFloor)][at], column, text);
    FillModeTable(*this);
}

void ComplexMain::EnterThickeningCell(MashiconRecord& m, int32_t column, const std::string& text) {
    if (column == 4 || column == 5) {
        const std::optional<float> value = CheckedReal(text, std::nullopt);
        if (!value) return;
        (column == 4 ? m.AddDepth : m.AddWidth) = *value;
        host_.RepaintPlan();
        host_.RepaintSection();
        return;
    }
    if (column != 7) return;
    // "L" stands for the member's own length: the fixed length stays as it is.
    if (!text.empty() && text.find_first_of("Ll") == std::string::npos) {
        const std::optional<float> value = CheckedReal(text, std::nullopt);
        if (!value) return;
        if (*value > kMaxLengthMetres) {
            Messages().Notice(kLengthUnitMessage);
        } else {
            m.LengthText.text = SjisCut(text, kLengthTextBytes);
            m.Length = *value;
        }
    }
    RefreshFloorThickenings(true);
    host_.RepaintPlan();
    HideSectionView(*this);
    for (ComplexObjectRecord& o : store_.ObjectLists[static_cast<std::size_t>(AppState().CurrentFloor)]) {
        if (o.Tail.GroupMark <= kGroupedMark) continue;
        o.Tail.GroupMark = 0;
        o.Place.Colour = 0;
    }
}

void ComplexMain::EnterSlitCell(SlitRecord& r, int32_t column, const std::string& text) {
    if (column == 4) {
        r.LengthText.Set(text);
    } else if (column == 3) {
        const std::optional<int32_t> code = CheckedInt(text, std::pair{0, 7});
        if (!code) return;
        r.Position = *code;
    } else {
        return;
    }
    host_.RepaintPlan();
    host_.RepaintSection();
}

void ComplexMain::PickSpecChangeRow(int32_t row) {
    ComplexWindowState& s = state_;
    for (std::size_t r = 1; r <= s.TableRowMap.size() && r < s.TableCells.size(); ++r)
        s.TableCells[r][0] = std::to_string(r);
    if (row >= 1 && static_cast<std::size_t>(row) < s.TableCells.size())
        s.TableCells[static_cast<std::size_t>(row)][0] = kChangingRowMark;
    const int32_t record = TableRecord(row);
    if (record < 0) return;
    s.SpecChangeRecord = record;
    LoadRecordSpec(*this);
}

void ComplexMain::Button20Click(int32_t currentRow) {
    ComplexWindowState& s = state_;
    if (s.SpecChangeActive) {
        PickSpecChangeRow(0);
        RestoreSpecChange();
        return;
    }
    s.PlanHighlightOn = s.SectionHighlightOn = s.SectionHighlightThick = false;
    s.HoveredObject = s.RepresentativeBeam = s.HoveredSectionPart = kNoObject;
    HideSectionView(*this);
    const int32_t floor = AppState().CurrentFloor;
    if (s.ComplexMode != kModeThickening || floor < 1 || floor > std::min(Building().FloorCount, kMaxFloors))
        return;
    auto& objects = store_.ObjectLists[static_cast<std::size_t>(floor)];
    if (const auto last = std::ranges::find_if(
            objects.rbegin(), objects.rend(),
            [](const ComplexObjectRecord& o) { return o.Place.Colour == kSelectedColour; });
        last != objects.rend())
        last->Place.Colour = last->Tail.GroupMark >= kGroupedMark ? kLimeColour : 0;
    s.SidePage = 1;
    s.SpecChangeActive = true;
    if (TableRecord(currentRow) < 0) {
        PickSpecChangeRow(currentRow);
        s.SpecChangeActive = !s.TableRowMap.empty();
        return;
    }
    // The page is shown before the row is loaded into it: shown after, it would blank the
    // entries, and 変更決定 would then write the blanks over the thickening's bars.
    ShowSidePage(*this);
    PickSpecChangeRow(currentRow);
    s.SpecCommitShown = true;
    s.SpecChangeCaption = kSpecChangeEndCaption;
}

void ComplexMain::StringGrid4MouseUp(int32_t row) {
    if (state_.SpecChangeActive) PickSpecChangeRow(row);
}

void ComplexMain::Button21Click() { CommitSpecChange(*this); }

void ComplexMain::StringGrid4MouseMove(int32_t row) {
    ComplexWindowState& s = state_;
    const int32_t record = TableRecord(row);
    if (record < 0) return;
    if (s.ComplexMode == kModeThickening) {
        s.TableMemo = ThickeningSpecMemo(*this, row, record);
        host_.RepaintPlan();
    } else if (s.ComplexMode == kModeSlits) {
        auto& objects = store_.ObjectLists[static_cast<std::size_t>(s.SectionFloor)];
        for (ComplexObjectRecord& o : objects)
            if (o.Kind == kWallKind && o.Place.Colour == kRedColour) o.Place.Colour = 0;
        const int32_t wall =
            store_.SlitLists[static_cast<std::size_t>(s.SectionFloor)][static_cast<std::size_t>(record)]
                .WallObject;
        if (wall >= 0 && static_cast<std::size_t>(wall) < objects.size())
            objects[static_cast<std::size_t>(wall)].Place.Colour = kRedColour;
        if (s.SectionFloor == AppState().CurrentFloor) host_.RepaintPlan();
    }
}

void ComplexMain::rgSlitGridModeClick(int32_t index) {
    state_.ScopeIndex = index == 1 ? 1 : 0;
    state_.TableTopRow = 1;
    FillModeTable(*this);
}

void ComplexMain::Button14Click() {
    if (state_.ComplexMode >= kModeThickening && state_.ComplexMode <= kModeSlits)
        state_.DataTableOpen = false;
    RestoreSpecChange();
    state_.Band.BandDrawn = false;
    host_.RepaintPlan();
}

}  // namespace tesk
