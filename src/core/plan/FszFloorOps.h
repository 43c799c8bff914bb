#pragma once
// The whole-floor operations of the plan window: copying the plan of one floor to others
// (the copy panel pnFzDataCopy), resetting the floor to the bare grid and renaming an opening
// type on every wall of the floor.
// They work on CurrentFloor of the project state and on the floor files in `dir`; a failure
// is shown as the program's message and never leaves the function.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kCopySameFloorMessage = "同一階での伏図データのコピーはできません！";
inline constexpr const char* kCopyEmptySourceMessage = "コピー元に伏図データがありません！";
inline constexpr const char* kCopyOverwriteQuestion =
    "指定階で入力済みの階があります。 データをかぶせますか？";
inline constexpr const char* kFloorResetQuestion =
    "注意）この階の伏図データを全部初期化します！本当によろしいですか？";
inline constexpr const char* kFloorResetHint = "注！ 再入力（通り芯の状態へ）！";
inline constexpr const char* kRenameStartCaption = "建具名称一括変更開始";
inline constexpr const char* kRenameEndCaption = "終了";
inline constexpr const char* kRenameQuestion = "上記変換をこの階のすべての建具に実行してもいいですか？";
inline constexpr const char* kRenameMissingMessage = "名称が入力されていません！やり直してください。";
inline constexpr const char* kCopyItemHasData = "  ○  ";
inline constexpr const char* kCopyItemEmpty = "  ×  ";

// rgCopyCondition.
inline constexpr int32_t kCopyFromOther = 0;  // 他階から: another floor into the current one
inline constexpr int32_t kCopyToOthers = 1;   // 他 階 へ: the current floor to the selected ones

// Loads CurrentFloor into the cleared plan; false (the message shown) when a file was refused
// or could not be read.
bool LoadPlanFloor(FszPlan& plan, const std::filesystem::path& dir);
// Writes CurrentFloor; false (the message shown) when a file could not be written.
bool SavePlanFloor(FszPlan& plan, const std::filesystem::path& dir);

// The copy panel. Items run from the top floor (index 0) down to floor 1, so item i stands for
// floor FloorCount - i.
struct FszCopyPanel {
    bool Shown = false;
    int32_t Condition = kCopyFromOther;
    std::string CurrentFloorName;  // lbCurrentFLinCopy
    std::vector<std::string> Items;
    std::vector<bool> Selected;
    bool MultiSelect = false;
};

// bbFzDataCopyClick: saves the floor shown (unless `saveShown` is false: a floor refused as
// broken is not written back), marks every floor with or without plan data and loads the floor
// shown again. False, with the panel closed, when the floor could not be saved.
bool OpenFloorCopy(FszPlan& plan, const std::filesystem::path& dir, FszCopyPanel& panel,
                   bool saveShown = true);
// rgCopyConditionClick: several floors only for 他 階 へ; a single selection keeps the first.
void SetCopyCondition(FszCopyPanel& panel, int32_t condition);
// lbxFzDataCopyClick: selects item `index` (toggles it with several allowed) and warns about
// the current floor or an empty source under 他階から.
void ClickCopyItem(FszCopyPanel& panel, int32_t index);
// bbFzCopyExecClick. 他階から refuses the current floor and a source without data and asks
// before it covers a current floor that holds data; 他 階 へ asks before it covers any selected
// floor that holds data. Ends with the floor shown loaded again and the input reset. True when
// a floor was written.
bool ExecuteFloorCopy(FszPlan& plan, const std::filesystem::path& dir, FszCopyPanel& panel);

// The floor reset (function 17 of the additional point and line page): after the question the
// floor becomes the bare grid and its per-floor files are deleted; a file that cannot be
// deleted is named and the others go on. True when the floor was reset.
bool ResetFloorToGrid(FszPlan& plan, const std::filesystem::path& dir);

// The opening rename panel (Panel30).
struct FszRenamePanel {
    int32_t RenameActive = 0;  // 100 while the mode is on
    std::string Caption = kRenameStartCaption;
    bool Yellow = false;
    std::string NameBefore, NameAfter;  // edNameBefore, edNameAfter
    std::string Label7;
    std::string FocusedControl;
};
// Panel31Click: the mode on or off.
void ToggleRenameMode(FszRenamePanel& panel);
// Panel32Click: after the question every opening of the floor named exactly NameBefore gets
// NameAfter. True when openings were renamed.
bool RenameOpenings(FszPlan& plan, FszRenamePanel& panel);
// lbxFixListClick: while the mode is on the line fills NameBefore, then NameAfter; otherwise it
// goes into the opening entry. A line that is not there changes nothing.
void ClickFixListLine(FszPlan& plan, FszRenamePanel& panel, int32_t index);

class FszFunctions;
// Button2Click (外端自動設定, function 11 of the slab kinds): the outer ends of the kind set from
// the named outlines, then the function entered again with its marks shown.
void SetOuterEndsClick(FszPlan& plan, FszFunctions& functions);

}  // namespace tesk
