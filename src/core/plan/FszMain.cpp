#include "core/plan/FszMain.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

int32_t Clamped(int32_t count, int32_t capacity) { return std::clamp(count, 0, capacity); }

int32_t NamedSlabs(const std::array<FszSlabRecord, kFszMaxSlabs>& slabs, int32_t count) {
    const int32_t n = Clamped(LiveSlabCount(count), kFszMaxSlabs);
    return static_cast<int32_t>(std::count_if(slabs.begin(), slabs.begin() + n,
                                              [](const FszSlabRecord& s) { return !s.Name.Empty(); }));
}

// The leading int32 of a per-floor composite file; a short file or a negative count is 0.
int32_t LeadingCount(const std::string& bytes) {
    if (bytes.size() < 4) return 0;
    int32_t v = 0;
    std::memcpy(&v, bytes.data(), 4);
    return std::max(v, 0);
}

// The per-floor files prefix<f>.tes that exist, with the sum of their counts.
struct FloorFiles {
    std::vector<fs::path> paths;
    int64_t total = 0;
};

FloorFiles ExistingFloorFiles(const fs::path& dir, const char* prefix) {
    FloorFiles r;
    for (int f = 1; f <= Building().FloorCount; ++f) {
        const std::string name = FloorFileName(prefix, f);
        if (auto bytes = ReadIfPresent(dir, name)) {
            r.paths.push_back(ResolveFileNoCase(dir, name));
            r.total += LeadingCount(*bytes);
        }
    }
    return r;
}

void RemoveAll(const std::vector<fs::path>& paths) {
    for (const auto& p : paths) {
        std::error_code ec;
        fs::remove(p, ec);
        if (ec) ShowFileError(FileError(FileError::Kind::Write, p, ec.message()));
    }
}

bool RunSlot(const std::function<bool(FszMain&)>& slot, FszMain& window) {
    if (!slot) {
        Messages().Notice(kFszNoCompositeMessage);
        return false;
    }
    try {
        return slot(window);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return false;
}

}  // namespace

FszCompositeSlots& CompositeSlots() {
    static FszCompositeSlots slots;
    return slots;
}

FszMain::FszMain(FszHost& host) : host_(host), plan_(std::make_unique<FszPlan>()), dir_(AppState().WorkDir) {
    plan_->FszNoDraw = 0;
    plan_->NoStripFooting = false;
    plan_->StripFootingMode = 0;
}

bool FszMain::ReadGrid() {
    if (!FileExistsNoCase(dir_, kGridFileName)) {
        Messages().Notice(kFszNoGridMessage);
        return false;
    }
    const char* file = FileExistsNoCase(dir_, kVEGridFile) ? kVEGridFile : kGridFileName;
    const auto grid = std::make_unique<GridModel>();
    try {
        const auto bytes = ReadIfPresent(dir_, file);
        ReadGridBytes(bytes ? *bytes : std::string(), *grid);
    } catch (const RecordError&) {
        Messages().Error(std::string(kGridBrokenMessage) + "\r\n" + file);
        return false;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    TakeGridPart(*plan_, *grid);
    return true;
}

void FszMain::LoadFloor() {
    try {
        state_.FloorRefused = !ReadFloorPlan(*plan_, dir_);
    } catch (const FileError& e) {
        ShowFileError(e);
        state_.FloorRefused = true;
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
        state_.FloorRefused = true;
    }
}

bool FszMain::SaveFloor() {
    if (state_.FloorRefused) return true;
    try {
        WriteFloorPlan(*plan_, dir_);
        return true;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
}

void FszMain::FillFixList() {
    auto& items = plan_->Panel.lbxFixList;
    items.clear();
    const auto& types = plan_->OpeningTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (HasFx(types[i].Name)) continue;
        const std::string wall = i < plan_->WallOpeningNames.size() ? plan_->WallOpeningNames[i].Name : "";
        items.push_back(wall.empty() ? types[i].Name : types[i].Name + "..." + wall);
    }
    plan_->Panel.lbxFixListIndex = 0;
    state_.FixList.Shown = false;
}

void FszMain::FormShow() {
    FszPlan& p = *plan_;
    state_.Button2Shown = false;
    state_.ObjMaterialShown = false;
    state_.RenamePanelHeight = 0;
    state_.Label7.clear();
    p.AngleBaseEnd = 0;
    state_.RenameActive = 0;
    state_.AngleEndCaption = kFszAngleEndRed;

    AppState().PlanDataDirty = 1;
    state_.SavedForBuild = 0;
    state_.Caption = std::string(kFszCaption) + "  (" + Building().ProjectHeader.Name + ")";

    p.FullRepaint = 1;
    p.FszPrinting = 0;
    p.FloorCopyActive = 0;

    AppState().LastPlanFloor = 1;
    const int32_t floors = Building().FloorCount;
    AppState().CurrentFloor = AppState().LastPlanFloor <= floors ? AppState().LastPlanFloor : 1;

    state_.GridLoaded = ReadGrid();
    if (!state_.GridLoaded) return;

    state_.FloorItems.clear();
    for (int32_t f = floors; f >= 1; --f) state_.FloorItems.push_back(Building().FloorNames[f]);
    state_.FloorIndex = floors - AppState().CurrentFloor;
    state_.PartIndex = 0;
    p.MemberKind = kFszFootingColumn;
    state_.MemberPage = state_.GridPage = 0;

    host_.SetFunctionCaptions();
    LoadFloor();
    try {
        LoadAllMemberLists(p, dir_);
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
    }
    host_.FillInfoPanelLists();
    FillFixList();

    state_.InfoShown = state_.CopyPanelShown = state_.FaceMarksShown = false;
    p.OpeningPosition = 5;
    p.OpeningMultiplier = 1;
    p.ExtStMode = p.ExtEdMode = -1;
    p.OnLineMode = 1;
    p.BelowIndex = kBelowFromList;
    state_.FunctionWorkList.clear();
    p.Panel.cbComrade = false;
    state_.SectionViewShown = false;
    state_.SectionPanelHeight = 0;
    state_.StreetBarScrollX = state_.StreetBarScrollY = 0;

    state_.InputPosition = 0;
    state_.SectionLine = 0;
    p.Panel.lbxListName.clear();
    state_.NameList = FszNameListKind::None;
    host_.FitAndRepaint();
    state_.Panel29Shown = false;

    const ProjectState& app = AppState();
    if (app.ComplexBuildAll) {
        if (RunSlot(CompositeSlots().BuildAllFloors, *this)) {
            state_.SavedForBuild = 1;
            AppState().PlanDataDirty = 0;
        }
    } else if (app.ComplexBuildGrid) {
        RunSlot(CompositeSlots().SyncFromComplex, *this);
    }
}

void FszMain::FloorChange(int32_t index) {
    FszPlan& p = *plan_;
    const int32_t floors = Building().FloorCount;
    if (!state_.GridLoaded || index < 0 || index >= floors) return;
    state_.Button2Shown = false;
    p.FuncNo = 0;
    host_.HighlightFunctionButton();
    if (p.MemberKind == kFszRPlate || p.MemberKind == kFszSlab) {
        host_.ClearFunctionPanels();
        state_.PartIndex = 0;
        p.MemberKind = kFszFootingColumn;
        host_.SetFunctionCaptions();
        state_.Item1Hint = kFszItem1Hint;
        RebuildStripFootingNodes(p);
    }
    if (!SaveFloor()) {
        state_.FloorIndex = floors - AppState().CurrentFloor;
        return;
    }
    ClearFloorPlan(p);
    // The names last typed belong to the lists of the floor left: the new floor's name fields
    // start empty and take the floor's own prefix.
    for (std::string* last :
         {&p.LastFCName, &p.LastBeamName, &p.LastSlabName, &p.LastRPlateName, &p.LastWallName})
        last->clear();
    AppState().CurrentFloor = floors - index;
    state_.FloorIndex = index;
    LoadFloor();
    host_.FillInfoPanelLists();
    host_.ClearFunctionPanels();
}

bool FszMain::FormClose() {
    AppState().LastPlanFloor = AppState().CurrentFloor;
    if (state_.SavedForBuild || !state_.GridLoaded) return true;
    if (!SaveFloor()) return false;
    for (int32_t f = 1; f <= Building().FloorCount; ++f) {
        AppState().CurrentFloor = f;
        ClearFloorPlan(*plan_);
        LoadFloor();
        host_.ClearFunctionPanels();
    }
    return true;
}

void FszMain::FormDestroy() {
    if (!state_.GridLoaded) return;
    try {
        WriteFileAtomic(ResolveFileNoCase(dir_, kFszSnapshotFile), FszSnapshotBytes(*plan_));
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

void FszMain::Button1Click() {
    if (!state_.GridLoaded || !SaveFloor()) return;
    state_.SavedForBuild = 1;
    try {
        const FloorFiles mashicon = ExistingFloorFiles(dir_, "ComplexMashiconGNew");
        if (mashicon.total > 0 && Messages().Confirm(kMashiconDeleteQuestion) == MsgResult::Yes)
            RemoveAll(mashicon.paths);

        const FloorFiles regFix = ExistingFloorFiles(dir_, "ComplexRegFix");
        std::vector<fs::path> fixFsz;
        bool marker = false;
        for (int f = 1; f <= Building().FloorCount; ++f) {
            const std::string name = FloorFileName("ComplexFixFsz", f);
            if (auto bytes = ReadIfPresent(dir_, name)) {
                fixFsz.push_back(ResolveFileNoCase(dir_, name));
                int32_t first = 0;
                if (bytes->size() >= 4) std::memcpy(&first, bytes->data(), 4);
                marker = marker || (bytes->size() >= 4 && first == -9999);
            }
        }
        if ((regFix.total > 0 && Messages().Confirm(kFixUpdateQuestion) == MsgResult::Yes) ||
            (regFix.total == 0 && marker)) {
            if (const auto size = FindFileNoCase(dir_, kComplexFixSizeFile)) RemoveAll({*size});
            RemoveAll(regFix.paths);
            RemoveAll(fixFsz);
        }

        const FloorFiles slit = ExistingFloorFiles(dir_, "ComplexRegSlit");
        if (slit.total > 0 && Messages().Confirm(kSlitDeleteQuestion) == MsgResult::Yes)
            RemoveAll(slit.paths);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    RunSlot(CompositeSlots().ExportFloors, *this);
    host_.CloseWindow();
}

bool FszMain::SetSectionLine(int32_t line) {
    if (line < 0 || line >= Clamped(plan_->SpanLineCount, kFszMaxStreets) || line == state_.SectionLine)
        return false;
    state_.SectionLine = line;
    return true;
}

std::string FszMain::CountLabel() const {
    const FszPlan& p = *plan_;
    switch (p.MemberKind) {
        case kFszWall:
            return "開口登録数" + std::to_string(p.Fixes.size());
        case kFszRPlate:
            return "耐圧版登録数" + std::to_string(NamedSlabs(p.RPlates, p.RPlateCount));
        case kFszSlab:
            return "スラブ登録数" + std::to_string(NamedSlabs(p.Slabs, p.SlabCount));
        default:
            return {};
    }
}

ScrollStep FszMain::StreetBarScroll(int32_t planScrollX, int32_t planScrollY) {
    const ScrollStep s{state_.StreetBarScrollX - planScrollX, state_.StreetBarScrollY - planScrollY};
    state_.StreetBarScrollX = planScrollX;
    state_.StreetBarScrollY = planScrollY;
    return s;
}

std::string FszSnapshotBytes(const FszPlan& p) {
    RecordWriter out;
    const int32_t points = Clamped(p.PointCount, kFszMaxPoints);
    out.WriteInt32(points);
    for (int32_t i = 0; i < points; ++i) p.Points[i].Write(out);
    const int32_t lines = Clamped(p.SpanLineCount, kFszMaxStreets);
    out.WriteInt32(lines);
    for (int32_t s = 0; s < lines; ++s) out.WriteInt32(Clamped(p.SpanCounts[s], kFszMaxSegments));
    for (int32_t s = 0; s < lines; ++s)
        for (int32_t k = 0; k < Clamped(p.SpanCounts[s], kFszMaxSegments); ++k) p.Spans[s][k].Write(out);
    return out.Bytes();
}

}  // namespace tesk
