// The opening list and the free-opening entry of the wall-opening mode, and the reset of the
// opening positions.

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/FixSizes.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

inline constexpr float kUnset = 9999;
inline constexpr float kWholeWall = 8888;  // the wall's whole length or height
inline constexpr std::size_t kMaxHeightText = 100;

// One part of W*H: the wall's whole size for its letter, the typed mm in metres, kUnset when
// empty; nullopt after the message of a text that is no number.
std::optional<float> FreePart(std::string_view part, std::string_view letters) {
    if (part.find_first_of(letters) != std::string_view::npos) return kWholeWall;
    if (part.empty()) return kUnset;
    const std::optional<float> mm = CheckedReal(part, std::nullopt);
    if (!mm) return std::nullopt;
    return *mm / 1000;
}

std::string FreeSizeText(float v) { return v == kWholeWall ? "8888" : FloatToStr3(v); }

}  // namespace

void ComplexMain::ListBox1Click(int32_t index) {
    ComplexWindowState& s = state_;
    s.CheckBox9Checked = false;
    s.FreeOpeningEntryShown = false;
    if (s.ComplexMode != kModeOpenings || s.OpeningGhost != 0) return;
    if (index < 0 || static_cast<std::size_t>(index) >= store_.FixSizeList.size()) return;
    s.FixtureIndex = index;
    s.PlacingFixSize = index;
    s.OpeningGhost = 1;
}

void ComplexMain::CheckBox9Click(bool ticked) {
    ComplexWindowState& s = state_;
    s.CheckBox9Checked = ticked;
    s.FreeOpeningText.clear();
    s.FreeOpeningEntryShown = false;
    if (s.ComplexMode != kModeOpenings) return;
    if (ticked) {
        s.FreeOpeningEntryShown = true;
        s.FreeOpeningW = s.FreeOpeningH = kUnset;
    }
    if (s.OpeningGhost == 0) {
        s.PlacingFixSize = kNoObject;
        s.OpeningGhost = 1;
    }
}

void ComplexMain::Edit4Enter(const std::string& text) {
    ComplexWindowState& s = state_;
    if (s.ComplexMode != kModeOpenings) return;
    s.FreeOpeningText = text;
    const auto star = text.find('*');
    if (star == std::string::npos) {
        Messages().Notice(kReenterMessage);
        return;
    }
    const std::string_view all(text);
    const std::optional<float> width = FreePart(all.substr(0, star), "Ww");
    if (!width) return;
    const std::optional<float> height = FreePart(all.substr(star + 1, kMaxHeightText), "Hh");
    if (!height) return;
    s.FreeOpeningW = *width;
    s.FreeOpeningH = *height;
    if (*width == kUnset || *height == kUnset) return;
    s.CheckBox9Checked = false;
    s.FreeOpeningEntryShown = false;
    const int32_t index = AddFreeOpening(store_.FixSizeList, FreeSizeText(*width), FreeSizeText(*height));
    FillFixtureList(*this);
    s.FixtureIndex = index;
    s.PlacingFixSize = index;
    s.OpeningGhost = 1;
}

void ComplexMain::Button23Click() {
    const int32_t floor = AppState().CurrentFloor;
    if (floor < 1 || floor > std::min(Building().FloorCount, kMaxFloors)) return;
    const auto fl = static_cast<std::size_t>(floor);
    if (Messages().Show(MsgKind::Question, kOpeningResetQuestion, MsgButtons::YesNo, MsgResult::Yes) !=
        MsgResult::Yes)
        return;
    if (Messages().Show(MsgKind::Question, Building().FloorNames[fl] + kOpeningResetFloorQuestion,
                        MsgButtons::YesCancel, MsgResult::Yes) != MsgResult::Yes)
        return;
    // The section view puts an opening of this position at its default place on its wall part.
    for (FixRecord& fix : store_.FixLists[fl]) fix.CompositeA = kCompositeInitial;
}

}  // namespace tesk
