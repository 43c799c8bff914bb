// The commands of the data table: the cell edits, Shift+Delete, its scope and 閉じる.

#include <algorithm>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMain.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

inline constexpr std::size_t kLengthTextBytes = 20;
inline constexpr float kMaxLengthMetres = 99;
inline constexpr float kGroupedMark = 9000;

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
    host_.RepaintPlan();
    HideSectionView();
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
