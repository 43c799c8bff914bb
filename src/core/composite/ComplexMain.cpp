#include "core/composite/ComplexMain.h"

#include <algorithm>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexThickPanel.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/ViewPanels.h"
#include "core/plan/FszFiles.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

// "0(*).リストと同じ", then n + "." + name for the names up to the first empty one, 100 at most.
template <class Names>
std::vector<std::string> KindItems(const Names& names) {
    std::vector<std::string> items{kSameAsListKind};
    for (std::size_t n = 1; n <= 100 && n <= names.size() && !names[n - 1].empty(); ++n)
        items.push_back(std::to_string(n) + "." + names[n - 1]);
    return items;
}

// Runs a save, showing the message of a file that could not be written.
template <class Save>
bool Saved(Save save) {
    try {
        save();
        return true;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
}

}  // namespace

ComplexMain::ComplexMain(ComplexHost& host, std::filesystem::path workDir, std::filesystem::path progDir)
    : host_(host), progDir_(std::move(progDir)), store_(std::move(workDir)) {}

void ComplexMain::FormShow() {
    ComplexWindowState& s = state_;
    ProjectState& app = AppState();
    s.TableLengthEdited = false;
    RestoreSpecChange();
    app.CurrentFloor = 1;
    s.DataTableOpen = false;

    for (int32_t kind = kComplexFootings; kind <= kComplexOpeningTypes; ++kind) store_.LoadMemberList(kind);
    store_.SavedTategCount = 0;
    store_.LoadFixSizes();
    store_.LoadGridPoints();
    store_.LoadAxes();
    store_.LoadSpans();
    store_.LoadObjects();
    store_.LoadVertices();

    s.ComplexMode = kModeIdle;
    s.SectionShown = false;
    s.SidePanelShown = false;
    s.Panels = {};
    host_.LayOutViewPanels(s.Panels);
    s.PlanHighlightOn = s.SectionHighlightOn = false;
    s.HoveredObject = s.HoveredSectionPart = kNoObject;
    s.SnapIndex = 1;

    ReadShiyoTypeCopy();
    FillKindLists();

    app.CurrentFloor = 1;
    store_.LoadComplexData();
    Saved([&] { LoadCompositeRules(rules_, store_.WorkDir(), progDir_); });
    FillSlitTypeItems(0);

    FitPlanToArea(*this);
    s.SnapDivisions = 100;
    app.LastPlanFloor = 1;
    FillFloorItems();
    HideThickeningCopy();
    PopupAsAtShow();
}

void ComplexMain::ComboBox1Change(int32_t index) {
    ComplexWindowState& s = state_;
    const int floor = Floors() - index;
    if (floor < 1 || floor > Floors()) return;
    HideThickeningCopy();
    s.DataTableOpen = false;
    // The lines the auxiliary members added are written before the reload replaces them.
    if (!SaveComplexData() || !Saved([&] { store_.SaveChangedLines(); })) {
        s.FloorIndex = Floors() - AppState().CurrentFloor;
        return;
    }
    AppState().CurrentFloor = floor;
    s.FloorIndex = index;
    store_.LoadGridPoints();
    store_.LoadAxes();
    store_.LoadSpans();
    store_.LoadMashicon();
    s.ComplexMode = kModeIdle;
    s.ModeButtonsLocked = true;
    ToggleModeButtons(*this);
    HideSidePanel(s);
    HideSectionView(*this);
    s.ThickeningOverlay = false;
    s.OpeningGhost = 0;
    ClearAllMarks(store_);
    ResetSelection(s);
    host_.RepaintPlan();
    host_.RepaintSection();
    PopupAsAtShow();
}

void ComplexMain::Button1Click() { EnterThickeningMode(); }

void ComplexMain::EnterThickeningMode() {
    ComplexWindowState& s = state_;
    ScrollTableHome();
    ResetSelection(s);
    ToggleModeButtons(*this);
    s.ComplexMode = kModeThickening;
    s.ComplexSubMode = 0;
    s.Band.BandDrawn = false;
    s.SidePage = 1;
    ShowModePanels(*this);
    TakeShownNotations(*this);
    s.ThickeningOverlay = true;
    host_.RepaintPlan();
    s.ThickeningCopyShown = true;
    s.ThickeningCopyText = kThickeningCopyText;
}

void ComplexMain::ComboBox5Click(int32_t index) {
    const int source = Floors() - index;
    const int current = AppState().CurrentFloor;
    HideThickeningCopy();
    state_.ThickeningCopyShown = state_.ComplexMode == kModeThickening;
    if (source < 1 || source > Floors() || current < 1 || current > Floors()) return;
    const auto& names = Building().FloorNames;
    const std::string& sourceName = names[static_cast<std::size_t>(source)];
    const std::string& currentName = names[static_cast<std::size_t>(current)];
    if (Messages().Confirm(sourceName + "　から " + currentName + kThickeningCopyQuestion) != MsgResult::Yes)
        return;
    if (!store_.MashiconList.empty() &&
        Messages().Ask(currentName + kThickeningOverwriteQuestion, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    const FolderListing work(store_.WorkDir());
    const auto sourceLocBytes = ReadIfPresent(work, ComplexObjectLocFileName(source));
    const auto currentLocBytes = ReadIfPresent(work, ComplexObjectLocFileName(current));
    if (!sourceLocBytes || !currentLocBytes) {
        Messages().Notice(kThickeningCopyNoLocationsMessage);
        return;
    }
    std::vector<ComplexObjectLocRecord> sourceLocs, currentLocs;
    std::vector<MashiconRecord> copied;
    try {
        sourceLocs = ReadCountedRecords<ComplexObjectLocRecord>(*sourceLocBytes);
        currentLocs = ReadCountedRecords<ComplexObjectLocRecord>(*currentLocBytes);
        if (auto bytes = ReadIfPresent(work, MashiconFileName(source)))
            copied = ReadCountedRecords<MashiconRecord>(*bytes);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
        return;
    }

    store_.ObjectLocList = currentLocs;
    constexpr int32_t kRelinked = 20000;
    for (std::size_t i = 0; i < currentLocs.size(); ++i) {
        const ComplexObjectLocRecord& c = currentLocs[i];
        const auto match = std::ranges::find_if(sourceLocs, [&](const ComplexObjectLocRecord& l) {
            return l.Kind == c.Kind && l.X1 == c.X1 && l.Y1 == c.Y1 && l.X2 == c.X2 && l.Y2 == c.Y2;
        });
        if (match == sourceLocs.end()) continue;
        const auto j = static_cast<int32_t>(match - sourceLocs.begin());
        for (MashiconRecord& m : copied)
            if (m.ObjectIndex == j) m.ObjectIndex = static_cast<int32_t>(i) - kRelinked;
    }
    const auto& objects = store_.ObjectLists[static_cast<std::size_t>(current)];
    std::vector<MashiconRecord> kept;
    for (MashiconRecord& m : copied) {
        const int32_t beam = m.ObjectIndex + kRelinked;
        if (m.ObjectIndex >= 0 || beam < 0 || static_cast<std::size_t>(beam) >= objects.size()) continue;
        m.ObjectIndex = beam;
        const ObjectPlace& place = objects[static_cast<std::size_t>(beam)].Place;
        m.Street = place.PointOrLine;
        m.FirstSegment = place.FirstSpan;
        m.SegmentCount = place.SpanCount;
        kept.push_back(m);
    }
    if (const std::size_t dropped = copied.size() - kept.size(); dropped > 0)
        Messages().Notice(std::to_string(dropped) + kThickeningsNotCopiedMessage);
    store_.MashiconList = std::move(kept);
    RefreshThickenings(store_, current, state_.Thickening);
    ClearThickeningEntry(*this);
    EnterThickeningMode();
}

void ComplexMain::Button9Click() {
    ComplexWindowState& s = state_;
    ScrollTableHome();
    s.FreeOpeningW = s.FreeOpeningH = 9999;
    ToggleModeButtons(*this);
    s.ComplexMode = kModeOpenings;
    s.ComplexSubMode = 0;
    s.Band.BandDrawn = false;
    ShowModePanels(*this);
    FillFixtureList(*this);
    s.FreeOpeningEntryShown = false;
}

void ComplexMain::Button2Click() {
    ComplexWindowState& s = state_;
    ScrollTableHome();
    ToggleModeButtons(*this);
    s.ComplexMode = kModeSlits;
    s.ComplexSubMode = 0;
    s.Band.BandDrawn = false;
    ClearAllMarks(store_);
    ShowModePanels(*this);
    FillSlitList(*this);
}

void ComplexMain::Button11Click() {
    ComplexWindowState& s = state_;
    ToggleModeButtons(*this);
    s.ComplexMode = kModeAuxiliary;
    s.ComplexSubMode = 0;
    s.Band.BandDrawn = false;
    SetAuxTargetKind();
    ShowModePanels(*this);
}

void ComplexMain::RadioGroup7Click(int32_t index) {
    state_.RadioGroup7Index = index;
    SetAuxTargetKind();
    ShowSidePage(*this);
}

void ComplexMain::SetAuxTargetKind() {
    ComplexWindowState& s = state_;
    static constexpr std::array<int32_t, 6> kTargets = {-1, 2, 3,
                                                        0,  5, 4};  // 交点 梁 スラブ 基準線 壁 耐圧版
    if (s.RadioGroup7Index >= 0 && s.RadioGroup7Index < 6)
        s.AuxTargetKind = kTargets[static_cast<std::size_t>(s.RadioGroup7Index)];
}

void ComplexMain::Button5Click() {
    ComplexWindowState& s = state_;
    ToggleModeButtons(*this);
    s.ComplexMode = kModeFormwork;
    s.ComplexSubMode = 0;
    ShowModePanels(*this);
}

void ComplexMain::Button22Click() {
    ComplexWindowState& s = state_;
    s.ThicknessPanelWide = true;
    ToggleModeButtons(*this);
    s.ComplexMode = kModePointMove;
    s.ComplexSubMode = 0;
    ShowModePanels(*this);
    s.MoveTextX.clear();
    s.MoveTextY.clear();
    s.MoveRangeSet = false;
}

void ComplexMain::Button15Click() {
    static constexpr const char* kWords[] = {"", "梁打増し", "壁開口", "構造スリット"};
    const int mode = state_.ComplexMode;
    const int floor = AppState().CurrentFloor;
    if (floor < 1 || floor > Floors()) return;
    const auto fl = static_cast<std::size_t>(floor);
    const char* word = mode >= kModeThickening && mode <= kModeSlits ? kWords[mode] : "";
    if (Messages().Ask(Building().FloorNames[fl] + "の" + word + kFloorDeleteQuestion, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return;
    if (mode == kModeThickening) {
        store_.MashiconList.clear();
        store_.WorkMashicon = MashiconRecord{};
    } else if (mode == kModeOpenings) {
        if (Messages().Ask(kPlanOpeningsDeleteQuestion, MsgButtons::YesNo) == MsgResult::Yes)
            store_.FixLists[fl].clear();
    } else if (mode == kModeSlits) {
        store_.SlitLists[fl].clear();
        FillSlitList(*this);
    }
    FillModeTable(*this);
    host_.RepaintSection();
}

void ComplexMain::Button16Click() {
    static constexpr const char* kWords[] = {"", "梁の打増し", "壁の開口", "壁の構造スリット"};
    const int mode = state_.ComplexMode;
    if (mode < kModeThickening || mode > kModeSlits) return;
    if (Messages().Ask(std::string("選択されている") + kWords[mode] + kMemberDeleteQuestion,
                       MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const int32_t member = state_.RepresentativeBeam;
    const int floor = mode == kModeSlits ? state_.SectionFloor : AppState().CurrentFloor;
    if (mode == kModeThickening)
        std::erase_if(store_.MashiconList, [&](const MashiconRecord& m) { return m.ObjectIndex == member; });
    else if (floor >= 1 && floor <= Floors()) {
        const auto fl = static_cast<std::size_t>(floor);
        if (mode == kModeOpenings)
            std::erase_if(store_.FixLists[fl], [&](const FixRecord& f) { return f.WallObject == member; });
        else
            std::erase_if(store_.SlitLists[fl], [&](const SlitRecord& r) { return r.WallObject == member; });
    }
    FillModeTable(*this);
    host_.RepaintSection();
}

void ComplexMain::Button18Click() {
    if (Messages().Ask(kAllDeleteQuestion, MsgButtons::YesNo) != MsgResult::Yes) return;
    // The emptied thickening files first: when they cannot be written nothing is deleted.
    const bool written = Saved([&] {
        AtomicFileSet set;
        for (int f = 1; f <= Floors(); ++f)
            set.Add(store_.WorkDir() / MashiconFileName(f),
                    CountedRecordsImage(std::vector<MashiconRecord>{}));
        set.Commit();
    });
    if (!written) return;
    store_.MashiconList.clear();
    for (int f = 1; f <= Floors(); ++f) store_.SlitLists[static_cast<std::size_t>(f)].clear();
    for (int32_t kind = kComplexFootings; kind <= kComplexOpeningTypes; ++kind) store_.LoadMemberList(kind);
    state_.ModeButtonsLocked = true;
    ToggleModeButtons(*this);
    ResetModeView();
    SaveComplexData();
}

void ComplexMain::Button3Click() {
    ComplexWindowState& s = state_;
    HideThickeningCopy();
    if (s.ComplexMode >= kModeThickening && s.ComplexMode <= kModeSlits) s.DataTableOpen = false;
    ToggleModeButtons(*this);
    ResetModeView();
    PopupAsAtShow();
    RestoreSpecChange();
    s.MoveRangeSet = false;
}

void ComplexMain::ResetModeView() {
    ComplexWindowState& s = state_;
    s.ComplexMode = kModeIdle;
    s.ComplexSubMode = 0;
    s.PlanHighlightOn = false;
    HideSidePanel(s);
    HideSectionView(*this);
    s.ThickeningOverlay = false;
    ClearAllMarks(store_);
    host_.RepaintPlan();
    s.OpeningGhost = 0;
}

void ComplexMain::Panel11Click() {
    state_.SidePage = 0;
    ShowSidePage(*this);
}

void ComplexMain::Panel26Click() {
    state_.SidePage = 1;
    ShowSidePage(*this);
}

void ComplexMain::Panel8Click() {
    state_.SidePage = 2;
    ShowSidePage(*this);
}

void ComplexMain::Button4Click() {
    ComplexWindowState& s = state_;
    s.Band.BandDrawn = false;
    host_.RepaintPlan();
    RestoreSpecChange();
    if (s.ComplexMode < kModeThickening || s.ComplexMode > kModeSlits) return;
    if (s.DataTableOpen) {
        s.DataTableOpen = false;
        return;
    }
    s.DataTableOpen = true;
    s.ScopeIndex = 0;
    FillModeTable(*this);
}

void ComplexMain::Button10Click() {
    HideSectionView(*this);
    host_.RunRulesDialog(rules_);
    FillSlitTypeItems(state_.SlitTypeIndex);
}

bool ComplexMain::FormClose() {
    AppState().LastPlanFloor = AppState().CurrentFloor;
    return Saved([&] {
        store_.SaveComplexData();
        store_.SaveFixSizes();
        store_.SaveObjectsAndLines();
    });
}

void ComplexMain::RefreshFloorThickenings(bool keepTypedLength) {
    ThickeningEntry& e = state_.Thickening;
    e.KeepTypedLength = keepTypedLength;
    RefreshThickenings(store_, AppState().CurrentFloor, e);
    e.KeepTypedLength = false;
}

bool ComplexMain::SaveComplexData() {
    return Saved([&] { store_.SaveComplexData(); });
}

void ComplexMain::PopupAsAtShow() {
    auto& p = state_.PopupEnabled;
    const auto set = [&](ComplexPopup e, bool on) { p[static_cast<std::size_t>(e)] = on; };
    set(ComplexPopup::MemberNames, true);
    set(ComplexPopup::HeightLabels, true);
    set(ComplexPopup::SectionFloor, true);
    set(ComplexPopup::SectionAll, true);
    set(ComplexPopup::SameLine, false);
    set(ComplexPopup::Group, false);
    set(ComplexPopup::Ungroup, false);
}

void ComplexMain::ReadShiyoTypeCopy() {
    // A truncated or foreign file is no type list: it is reported and the previous copy stays.
    Saved([&] {
        const auto bytes = ReadIfPresent(store_.WorkDir(), kShiyoTypeFile);
        if (!bytes) return;
        if (bytes->size() != ShiyoTypeRecord::Size) {
            Messages().Error(std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoTypeFile);
            return;
        }
        shiyoTypeCopy_ = RecordFromImage<ShiyoTypeRecord>(*bytes);
    });
}

void ComplexMain::FillFloorItems() {
    ComplexWindowState& s = state_;
    s.FloorItems.clear();
    for (int f = Floors(); f >= 1; --f)
        s.FloorItems.push_back(Building().FloorNames[static_cast<std::size_t>(f)]);
    s.FloorIndex = Floors() - AppState().CurrentFloor;
}

void ComplexMain::FillKindLists() {
    state_.FormworkKindItems = KindItems(Defaults().MxRangeData.KataNames);
    state_.ConcreteKindItems = KindItems(shiyoTypeCopy_.ConcreteNames);
}

void ComplexMain::FillSlitTypeItems(int32_t keep) {
    ComplexWindowState& s = state_;
    s.SlitTypeItems.clear();
    for (const SlitTypeName& t : rules_.SlitTypes) s.SlitTypeItems.push_back(t.Name.Text());
    const auto count = static_cast<int32_t>(s.SlitTypeItems.size());
    s.SlitTypeIndex = count == 0 ? -1 : keep >= 0 && keep < count ? keep : 0;
}

void ComplexMain::ScrollTableHome() { state_.TableTopRow = state_.TableLeftColumn = 1; }

void ComplexMain::RestoreSpecChange() {
    state_.SpecChangeActive = false;
    state_.SpecChangeCaption = kSpecChangeCaption;
    state_.SpecCommitShown = false;
}

void ComplexMain::HideThickeningCopy() {
    state_.ThickeningCopyShown = false;
    state_.ThickeningCopyText = kThickeningCopyText;
}

}  // namespace tesk
