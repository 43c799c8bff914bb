// The side panel's controls of the wall-opening, slit, auxiliary-member and formwork modes,
// and the window-wide opening commands: the reset of the opening positions and the reloads.

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/FixSizes.h"
#include "core/composite/SectionParts.h"
#include "core/composite/ViewPanels.h"
#include "core/plan/FszFiles.h"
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

// The reserved openings of a floor that the plan may leave for the reloads.
std::string ReservedFixFileName(int floor) { return FloorFileName("ComplexFixFszRsv", floor); }

inline constexpr int32_t kRegionChosen = 10;

}  // namespace

void ComplexMain::ListBox1Click(int32_t index) {
    ComplexWindowState& s = state_;
    s.CheckBox9Checked = false;
    s.FreeOpeningEntryShown = false;
    if (s.ComplexMode == kModeFormwork) {
        auto& regions = formwork_.FormworkRegionList;
        if (index < 0 || static_cast<std::size_t>(index) >= regions.size()) return;
        s.ComplexSubMode = kRegionChosen;
        s.FixtureIndex = index;
        formwork_.FormworkRegionItem = index;
        ShowRegionEntries(*this, regions[static_cast<std::size_t>(index)]);
        StoreRegionEntries(*this);
        if (s.CheckBox1Checked) {
            s.SectionShown = true;
            ShowSectionView(*this);
            host_.RepaintSection();
        }
        FitPlanToArea(*this);
        return;
    }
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
    if (s.ComplexMode == kModeOpenings && ticked) {
        s.FreeOpeningEntryShown = true;
        s.FreeOpeningW = s.FreeOpeningH = kUnset;
    }
    if (s.ComplexMode == kModeFormwork) {
        s.PlanHighlightOn = false;
        s.FrameLineStartX = kUnset;
        host_.RepaintPlan();
        return;
    }
    if (s.ComplexMode == kModeOpenings && s.OpeningGhost == 0) {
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

void ComplexMain::RadioGroup1Click(int32_t index) {
    ComplexWindowState& s = state_;
    s.RadioGroup1Index = index;
    if (s.ComplexMode != kModeOpenings) return;
    s.RepresentativeBeam = kNoObject;
    s.PlanHighlightOn = false;
    const int32_t floor = AppState().CurrentFloor;
    if (index == 1 && floor >= 1 && floor <= std::min(Building().FloorCount, kMaxFloors)) {
        auto& objects = store_.ObjectLists[static_cast<std::size_t>(floor)];
        const auto yellow = std::ranges::find_if(
            objects, [](const ComplexObjectRecord& o) { return o.Place.Colour == kSelectedColour; });
        if (yellow != objects.end()) yellow->Place.Colour = 0;
    }
    host_.RepaintPlan();
}

void ComplexMain::RadioGroup4Click(int32_t index) {
    state_.RadioGroup4Index = index;
    ShowSlitWallInfo(*this);
}

void ComplexMain::Edit21Enter(const std::string& text) {
    state_.RegionNameText = text;
    StoreRegionEntries(*this);
}

void ComplexMain::ComboBox4Change(int32_t index) {
    state_.RegionKindIndex = index;
    StoreRegionEntries(*this);
}

void ComplexMain::CheckBox1Click(bool ticked) {
    ComplexWindowState& s = state_;
    s.CheckBox1Checked = ticked;
    if (!ticked) {
        HideSectionView(*this);
        return;
    }
    if (s.FixtureIndex < 0) return;
    s.SectionShown = true;
    ShowSectionView(*this);
    host_.RepaintSection();
}

void ComplexMain::CheckBox2Click(bool ticked) {
    state_.CheckBox2Checked = ticked;
    if (ticked || state_.ComplexMode == kModeOpenings)
        host_.RepaintPlan();
    else
        FitPlanToArea(*this);
}

void ComplexMain::CheckBox10Click(bool ticked) {
    state_.CheckBox10Checked = ticked;
    FitPlanToArea(*this);
}

void ComplexMain::CheckBox11Click(bool ticked) {
    ComplexWindowState& s = state_;
    s.CheckBox11Checked = ticked;
    if (!ticked)
        HideCalcSheet(*this);
    else if (s.FixtureIndex >= 0)
        ShowCalcSheet(*this);
}

void ComplexMain::Button12Click() { ReloadOpenings(true); }

void ComplexMain::Button19Click() { ReloadOpenings(false); }

void ComplexMain::ReloadOpenings(bool allFloors) {
    const int floors = std::min(Building().FloorCount, kMaxFloors);
    const int current = AppState().CurrentFloor;
    if (!allFloors && (current < 1 || current > floors)) return;
    if (Messages().Ask(allFloors ? kReloadAllOpeningsQuestion : kReloadFloorOpeningsQuestion,
                       MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const int first = allFloors ? 1 : current;
    const int last = allFloors ? floors : current;
    // Every reserved file is read before anything is replaced: a damaged one changes nothing.
    PerFloor<FixRecord> reserved;
    try {
        const FolderListing work(store_.WorkDir());
        for (int f = first; f <= last; ++f)
            if (auto bytes = ReadIfPresent(work, ReservedFixFileName(f)))
                reserved[static_cast<std::size_t>(f)] = ReadCountedRecords<FixRecord>(*bytes);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
        return;
    }
    if (allFloors) {
        for (int32_t kind = kComplexFootings; kind <= kComplexOpeningTypes; ++kind)
            store_.LoadMemberList(kind);
        store_.SavedTategCount = 0;
        BuildTypeFixSizes(store_.FixSizeList, store_.TategList, store_.TategWallGList);
    }
    for (int f = first; f <= last; ++f)
        store_.FixLists[static_cast<std::size_t>(f)] = std::move(reserved[static_cast<std::size_t>(f)]);
    CheckPlacedOpenings(store_.FixLists, floors, store_.FixSizeList);
    BuildFixtureShapes(store_.FixSizeList);
    state_.ModeButtonsLocked = true;
    ToggleModeButtons(*this);
    ResetModeView();
}

}  // namespace tesk
