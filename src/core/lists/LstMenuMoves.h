#pragma once
// The member-list window's movements between entries and floors, its copy box and its keys,
// without the widgets. Each step leaves ListMenu at the entry to
// show; the window then shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Messages.h"

namespace tesk {

struct ListMenu;

inline constexpr const char* kBaseColumnRegisteredLast = "登録しました。基礎柱の入力はこれ以上先に進めません";
inline constexpr const char* kBaseColumnNoFurther = "基礎柱の入力はこれ以上先に進めません";
inline constexpr const char* kNoFoundationFloor = "柱では基礎階は設定できません";
inline constexpr const char* kBaseColumnFloorRefused = "基礎柱の設定できません";
inline constexpr const char* kCopyFloorEmpty = "この階には登録データがありません";
inline constexpr const char* kCopyNameUnknown = "該当する名称が登録されていません";
inline const std::string kRefusedListQuestion = RefusedReadQuestion("リスト");

// Columns, girders and base columns have one list per floor.
bool LstHasFloors(int32_t kind);
// A page the user can turn to: columns and base columns need a second floor.
bool LstPageReachable(int32_t kind);

// Whether the lists of the current type may change. A type refused as damaged asks first;
// Yes starts it afresh (the next save writes it), No leaves everything as it is.
bool MayChangeLists(ListMenu& m);

// 登録/次へ: stores a registered entry and goes to the next one (which may be the new-entry
// position). False when nothing moved: at the new-entry position, or at the last base column
// (with its message).
bool RegisterAndNext(ListMenu& m);
// The entry before; an unregistered new entry is dropped. False at the first entry.
bool PreviousEntry(ListMenu& m);
// The entry after; false at the new-entry position or the last base column (with its message).
bool NextEntry(ListMenu& m);
// 下階へ of columns, girders and base columns, cycling as StepListFloorUp does the other way.
// The result is the item index both floor boxes show; nullopt for another type.
std::optional<int32_t> StepListFloorDown(ListMenu& m);
// A floor chosen in the floor box: the floors a type lacks fall back to floor 2 with their
// message. The result is the item index both floor boxes show.
int32_t ChooseListFloor(ListMenu& m, int32_t floor);
// The entry chosen from the name box's list.
void ChooseLstEntry(ListMenu& m, int32_t index);

// 現ﾃﾞｰﾀ再入力: asks "<section> ( <name> ) の値を初期化します"; on OK the working entry is
// cleared, keeps the name box's text as its name, takes the new-entry defaults and is stored.
bool ReInputLstEntry(ListMenu& m, std::string_view section, std::string_view name);

// Esc: turns the additional-part-only copy on or off and stores the working entry.
void ToggleAddPartEditMode(ListMenu& m);

// The copy box entered: the copy floor set for the type; the names it offers.
std::vector<std::string> CopyBoxNames(ListMenu& m);
// A copy floor chosen; the message when its list is empty.
void ChooseCopyFloor(ListMenu& m, int32_t floor);
enum class CopyEnter : uint8_t {
    Blank,    // the box is emptied and the size grid takes over
    Unknown,  // the name's message shown: the box is emptied
    Refused,  // nothing copied (the prefix rule or the copy itself refused)
    Copied,   // the working entry is the copy: show it
};
CopyEnter EnterCopyName(ListMenu& m, std::string_view text);

// Tab: the next additional-part grid (2 concrete, 3 formwork, 4 bars, as numbered in the
// grid layouts) and the row its editor goes to: the first of rows 1..10 without a formula,
// row 1 when all have one.
struct AddGridCell {
    int32_t Grid = 2, Row = 1;
    bool operator==(const AddGridCell&) const = default;
};
AddGridCell NextAddGrid(ListMenu& m);

// What a key does in the window, whatever control has the focus.
enum class ListKey : uint8_t { F1, F2, F3, F5, F6, Enter, Tab, Escape, Other };
enum class ListKeyAction : uint8_t {
    Pass,           // the focused control gets the key
    Drop,           // swallowed
    Previous,       // PreviousEntry
    RegisterNext,   // RegisterAndNext, then the name box refilled
    FloorUp,        // StepListFloorUp
    FloorDown,      // StepListFloorDown
    HoopEdit,       // the first hoop diameter edit of the page (HoopEditName)
    NextAddGrid,    // NextAddGrid
    ToggleAddPart,  // ToggleAddPartEditMode
};
struct KeyFocus {
    bool NameBox = false;         // the name box has the focus
    bool RegisterButton = false;  // 登録/次へ has the focus
};
ListKeyAction ListKeyActionFor(const ListMenu& m, ListKey key, KeyFocus focus);
// The object name of the edit F3 goes to; empty on a page without one.
std::string_view HoopEditName(int32_t kind);

}  // namespace tesk
