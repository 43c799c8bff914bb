#pragma once
// Taking data of another stored project (the source) into the open one: whole framing-plan
// floors, member lists, option-formula types and six further groups of files. Nothing is
// combined inside a list: a chosen list or floor is replaced by the source's. Everything the
// merge writes goes into the work folder as one commit after its last step.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tesk {

inline constexpr const char* kMergeCaption = "データ統合";
inline constexpr const char* kMergeQuestion = "実行してよろしいですか？";
inline constexpr const char* kMergeCancelled = "作業を中止しました。";
inline constexpr const char* kMergeSameFolder = "同じ物件フォルダーは選択できません。";
inline constexpr const char* kMergeNoProject = "コピー元に物件が存在しません。作業を中止します";
inline constexpr const char* kMergeNoLists =
    "コピー元にリストデータがありません。リスト部のコピーを中止します。";
inline constexpr const char* kMergeNoFormulas =
    "コピー元に計算式のデータがありません。計算式のコピーを中止します。";
inline constexpr const char* kMergeNoOpenings = "建具データはコピーできませんでした";
inline constexpr const char* kMergeDone = "作業を終了しました。";
inline constexpr const char* kMergeTooManyFloors = "コピー元の階数が多すぎるため統合できません。";
inline constexpr const char* kMergeSourceBroken =
    "コピー元のデータが壊れているため、このファイルはコピーしません。";
inline constexpr const char* kMergeNotWritten =
    "データ統合を書き込めませんでした。統合前のデータのままです。";

// The window's six check lists, in the order of their items.
enum class MergeList { Fsz, List, CList, GList, Opt, Extra };

// The items of `list` for a project of `floorCount` floors: floor lists take their names from
// FloorNames (the column list starts at floor 2).
std::vector<std::string> MergeListItems(MergeList list, int32_t floorCount);

// The ticks of the six check lists; item 0 of the plan, list and formula lists stands for all.
struct MergeTicks {
    std::array<std::vector<bool>, 6> Items;
    std::vector<bool>& operator[](MergeList l) { return Items[static_cast<std::size_t>(l)]; }
    const std::vector<bool>& operator[](MergeList l) const { return Items[static_cast<std::size_t>(l)]; }
};

// Every item of every list, none ticked.
MergeTicks NewMergeTicks(int32_t floorCount);
// Item `item` of `list` was ticked or unticked by the user: the rules that tie the lists
// together follow.
void ClickMergeTick(MergeTicks& ticks, MergeList list, int32_t item, bool ticked);
// "設定初期化": nothing ticked.
void ClearMergeTicks(MergeTicks& ticks);

// What one start takes, read from the ticks afresh each time.
struct MergeChoices {
    std::array<uint8_t, 101> MergePlanFloors{};                // [f] floor f, [0] any
    std::array<std::array<uint8_t, 101>, 7> MergeListKinds{};  // kinds 1..6; [k][0] kind chosen
    std::array<uint8_t, 12> MergeOptKinds{};                   // member types 1..11
    std::array<uint8_t, 6> MergeExtraFlags{};
};
MergeChoices ReadMergeChoices(const MergeTicks& ticks, int32_t floorCount);

// "データ統合開始": asks, checks the source, and takes the chosen data from `sourceDir` into
// `workDir` (the open project, of Building().FloorCount floors). Every message goes through
// Messages(). True when the merge was committed; the input defaults in memory change only
// then, and a failed commit leaves the work folder as it was.
bool RunMerge(const MergeTicks& ticks, const std::filesystem::path& sourceDir,
              const std::filesystem::path& workDir);

// After the window closes: the open project's input defaults as the merge may have left them
// (the bar grades only with the range table, the below-member items from their fixed start).
void ReloadMergedDefaults(const std::filesystem::path& workDir);

}  // namespace tesk
