#include "core/plan/FszFloorOps.h"

#include <algorithm>
#include <system_error>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszFaces.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMain.h"
#include "core/plan/FszOpeningPanel.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace fs = std::filesystem;

namespace {

void Warn(const char* text) { Messages().Show(MsgKind::Warning, text, MsgButtons::Ok, MsgResult::Ok); }

// The mark of a copy item ("  ○  " or "  ×  " before the floor name), leading blanks skipped.
bool ItemStartsWith(const std::string& item, std::string_view mark) {
    const std::size_t at = item.find_first_not_of(' ');
    return at != std::string::npos && std::string_view(item).substr(at).starts_with(mark);
}
bool ItemHasData(const std::string& item) { return ItemStartsWith(item, "○"); }
bool ItemEmpty(const std::string& item) { return ItemStartsWith(item, "×"); }

// Deletes prefix<floor>.tes when present; a file that stays is named and the caller goes on.
void DeleteFloorFile(const fs::path& dir, const char* prefix, int32_t floor) {
    const auto path = FindFileNoCase(dir, FloorFileName(prefix, floor));
    if (!path) return;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) ShowFileError(FileError(FileError::Kind::Write, *path, ec.message()));
}

bool IsLowerFloor(int32_t floor) { return floor < Building().ProjectHeader.FloorsBelow + 2; }

// The source floor loaded, renamed for the target and written as the target, its outline
// files deleted so that they are rebuilt on the next load.
bool CopyOneFloor(FszPlan& plan, const fs::path& dir, int32_t source, int32_t target, bool intoCurrent) {
    AppState().CurrentFloor = source;
    if (!LoadPlanFloor(plan, dir)) return false;
    if (intoCurrent) {
        if (target == 1) RenameForFoundation(plan);
        if (IsLowerFloor(source)) RenameForUpperFloor(plan);
    } else {
        if (IsLowerFloor(source)) RenameForUpperFloor(plan);
        if (target == 1) RenameForFoundation(plan);
    }
    AppState().CurrentFloor = target;
    DeleteFloorFile(dir, "FszSlabLoc", target);
    DeleteFloorFile(dir, "FszRPlateLoc", target);
    return SavePlanFloor(plan, dir);
}

// The selected items that stand for a floor, in list order.
std::vector<int32_t> SelectedFloorItems(const FszCopyPanel& panel) {
    const std::size_t n =
        std::min<std::size_t>({panel.Items.size(), panel.Selected.size(),
                               static_cast<std::size_t>(std::max(Building().FloorCount, 0))});
    std::vector<int32_t> items;
    for (std::size_t i = 0; i < n; ++i)
        if (panel.Selected[i]) items.push_back(static_cast<int32_t>(i));
    return items;
}

int32_t FloorOfItem(int32_t item) { return Building().FloorCount - item; }

}  // namespace

bool LoadPlanFloor(FszPlan& plan, const fs::path& dir) {
    ClearFloorPlan(plan);
    try {
        return ReadFloorPlan(plan, dir);
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
    }
    return false;
}

bool SavePlanFloor(FszPlan& plan, const fs::path& dir) {
    try {
        WriteFloorPlan(plan, dir);
        return true;
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return false;
}

bool OpenFloorCopy(FszPlan& plan, const fs::path& dir, FszCopyPanel& panel, bool saveShown) {
    panel = FszCopyPanel{};
    plan.FuncNo = 0;
    const int32_t shown = AppState().CurrentFloor;
    if (saveShown && !SavePlanFloor(plan, dir)) return false;
    const int32_t floors = Building().FloorCount;
    for (int32_t i = 0; i < floors; ++i) {
        AppState().CurrentFloor = floors - i;
        const bool has = LoadPlanFloor(plan, dir) && FloorHasPlanData(plan);
        panel.Items.push_back(std::string(has ? kCopyItemHasData : kCopyItemEmpty) +
                              Building().FloorNames[static_cast<std::size_t>(floors - i)]);
    }
    panel.Selected.assign(panel.Items.size(), false);
    if (shown >= 1 && shown <= floors)
        panel.CurrentFloorName = Building().FloorNames[static_cast<std::size_t>(shown)];
    AppState().CurrentFloor = shown;
    LoadPlanFloor(plan, dir);
    panel.Shown = true;
    return true;
}

void SetCopyCondition(FszCopyPanel& panel, int32_t condition) {
    panel.Condition = condition == kCopyToOthers ? kCopyToOthers : kCopyFromOther;
    panel.MultiSelect = panel.Condition == kCopyToOthers;
    if (panel.MultiSelect) return;
    bool first = true;
    for (std::size_t i = 0; i < panel.Selected.size(); ++i) {
        if (panel.Selected[i] && !first) panel.Selected[i] = false;
        if (panel.Selected[i]) first = false;
    }
}

void ClickCopyItem(FszCopyPanel& panel, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panel.Items.size() ||
        panel.Selected.size() != panel.Items.size())
        return;
    const auto at = static_cast<std::size_t>(index);
    if (panel.MultiSelect) {
        panel.Selected[at] = !panel.Selected[at];
        return;
    }
    panel.Selected.assign(panel.Items.size(), false);
    panel.Selected[at] = true;
    if (FloorOfItem(index) == AppState().CurrentFloor)
        Warn(kCopySameFloorMessage);
    else if (ItemEmpty(panel.Items[at]))
        Warn(kCopyEmptySourceMessage);
}

bool ExecuteFloorCopy(FszPlan& plan, const fs::path& dir, FszCopyPanel& panel) {
    const int32_t shown = AppState().CurrentFloor;
    const std::vector<int32_t> items = SelectedFloorItems(panel);
    bool wrote = false;
    plan.FloorCopyActive = 1;
    if (panel.Condition == kCopyFromOther) {
        if (!items.empty()) {
            const int32_t item = items.front();
            const int32_t source = FloorOfItem(item);
            const int32_t currentItem = Building().FloorCount - shown;
            const bool targetHasData = currentItem >= 0 &&
                                       static_cast<std::size_t>(currentItem) < panel.Items.size() &&
                                       ItemHasData(panel.Items[static_cast<std::size_t>(currentItem)]);
            if (source == shown)
                Warn(kCopySameFloorMessage);
            else if (ItemEmpty(panel.Items[static_cast<std::size_t>(item)]))
                Warn(kCopyEmptySourceMessage);
            else if (!targetHasData || Messages().Confirm(kCopyOverwriteQuestion) == MsgResult::Yes)
                wrote = CopyOneFloor(plan, dir, source, shown, true);
        }
    } else {
        bool covers = false;
        for (int32_t item : items)
            covers = covers || ItemHasData(panel.Items[static_cast<std::size_t>(item)]);
        if (!covers || Messages().Confirm(kCopyOverwriteQuestion) == MsgResult::Yes)
            for (int32_t item : items)
                wrote = CopyOneFloor(plan, dir, shown, FloorOfItem(item), false) || wrote;
    }
    plan.FloorCopyActive = 0;
    AppState().CurrentFloor = shown;
    LoadPlanFloor(plan, dir);
    ResetInputState(plan);
    panel.Shown = false;
    return wrote;
}

bool ResetFloorToGrid(FszPlan& plan, const fs::path& dir) {
    plan.Panel.FocusedControl = kFszFocusField;
    if (Messages().Confirm(kFloorResetQuestion) != MsgResult::Yes) return false;
    ClearFloorPlan(plan);
    bool reloaded = false;
    try {
        reloaded = ReloadGridForFloor(plan, dir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    if (!reloaded) {
        // Without the grid the floor stays as its files have it.
        if (!FileExistsNoCase(dir, kGridFileName)) Messages().Notice(kFszNoGridMessage);
        LoadPlanFloor(plan, dir);
        ++plan.Panel.RepaintRequests;
        return false;
    }
    const int32_t floor = AppState().CurrentFloor;
    for (const char* prefix : kFloorPlanPrefixes) DeleteFloorFile(dir, prefix, floor);
    ++plan.Panel.RepaintRequests;
    return true;
}

void ToggleRenameMode(FszRenamePanel& panel) {
    const bool on = panel.RenameActive == 0;
    panel.RenameActive = on ? 100 : 0;
    panel.Yellow = on;
    panel.Caption = on ? kRenameEndCaption : kRenameStartCaption;
    if (on) panel.FocusedControl = "edNameBefore";
    panel.Label7.clear();
    panel.NameBefore.clear();
    panel.NameAfter.clear();
}

bool RenameOpenings(FszPlan& plan, FszRenamePanel& panel) {
    panel.RenameActive = 0;
    panel.Yellow = false;
    panel.Caption = kRenameStartCaption;
    const std::string before = panel.NameBefore, after = panel.NameAfter;
    panel.NameBefore.clear();
    panel.NameAfter.clear();
    if (before.empty() || after.empty()) {
        Messages().Notice(kRenameMissingMessage);
        return false;
    }
    panel.Label7.clear();
    bool renamed = false;
    if (Messages().Confirm(before + "⇒" + after + "\r\n" + kRenameQuestion) == MsgResult::Yes)
        for (FixRecord& fix : plan.Fixes)
            if (fix.Name == before) {
                fix.Name.Set(after);
                renamed = true;
            }
    ++plan.Panel.RepaintRequests;
    return renamed;
}

void ClickFixListLine(FszPlan& plan, FszRenamePanel& panel, int32_t index) {
    const auto& lines = plan.Panel.lbxFixList;
    if (panel.RenameActive == 0) return PickOpeningText(plan, lines, index);
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return;
    const std::string& line = lines[static_cast<std::size_t>(index)];
    if (!panel.NameBefore.empty()) {
        panel.NameAfter = line;
        return;
    }
    panel.NameBefore = line;
    panel.FocusedControl = "edNameAfter";
}

void SetOuterEndsClick(FszPlan& plan, FszFunctions& functions) {
    constexpr int kOuterEndButton = 7;
    SetOuterEndsAutomatically(plan);
    functions.bbItemClick(kOuterEndButton);
    ShowSlabEdgeMarks(plan);
}

}  // namespace tesk
