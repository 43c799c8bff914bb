#pragma once
// The keys of the member-list window's floating cell editors and the rules of its common
// controls: what a typed text does to the working entry, which cells show a new text, where
// the editor goes next, and the texts of the help messages. The window lays the editors over
// their cells and shows what these give; nothing here throws.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lists/LstAddFormula.h"
#include "core/lists/LstFills.h"
#include "core/lists/LstNavigation.h"

namespace tesk {

struct ListMenu;

inline constexpr const char* kBadNotation = "表記が正しくありません";
inline constexpr const char* kAskWallDouble = "ダブル配筋ですか？";

// Grid numbers of the editors, as GridCellLeft numbers them (FilledCell::grid uses them too).
enum EditGrid : int32_t {
    kEditSizeGrid = 0,
    kEditIronGrid = 1,
    kEditAddConcrete = 2,
    kEditAddFormwork = 3,
    kEditAddRebar = 4,
    kEditCutOutGrid = 5,
    kEditExtraGrid = 6,
};

// How the editor of grid `grid` is laid over a cell of column `col`: its width against the
// column's, and for the additional-part grids the input length and whether Japanese input is
// allowed (nullopt: left as it was). nullopt for a grid number outside 0..6.
struct CellEditorLook {
    int32_t WidthDelta = 0;
    std::optional<int32_t> MaxLength;
    std::optional<bool> InputMethodOpen;
    bool operator==(const CellEditorLook&) const = default;
};
std::optional<CellEditorLook> CellEditorFor(int32_t grid, int32_t col);

// The formwork and concrete type of the working record; nullptr for a type without them.
int32_t* WorkingFormworkType(ListMenu& m);
int32_t* WorkingConcreteType(ListMenu& m);

enum class EditKey : uint8_t { Enter, Space, Up, Down, Left, Right, Other };

// What a key in a cell editor did.
struct CellKeyResult {
    bool Acted = false;                     // the key is one of the editor's; it types nothing
    std::optional<std::string> EditorText;  // the editor's new text
    std::vector<FilledCell> Cells;          // cells to show anew, the edited one first
    std::optional<NavTarget> Next;          // where the editor or the focus goes; nullopt: it stays
    bool SizeGridChanged = false;           // the size grid is to be shown anew (skipped sizes set 0)
    bool Redraw = false;                    // the pictures are to be drawn anew
};

// The size editor on (col, row) of the size grid holding `text`.
CellKeyResult SizeEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text);
// The rebar editor on (col, row) of the rebar grid holding `text`.
CellKeyResult IronEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text);
// The cut-out and extra editors.
CellKeyResult CutOutEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text);
CellKeyResult ExtraEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text);
// The next cell of the cut-out grid (code 1 Enter, 2 up, 3 down, 4 left, 5 right); after its
// last cell the rebar grid on (1, 1).
NavTarget MoveCutOutEditor(int32_t lstKind, int32_t col, int32_t row, int32_t code);

// The additional-part editors' context: the bar table reads a typed rebar diameter.
AddEditContext MakeAddEditContext(const SpecSymbolNames& symbols, int32_t concreteItems,
                                  int32_t formworkItems, std::array<bool, 3> memoShown);

// The memo switch of an additional-part grid: the caption of its button and the widths of the
// result (4) and memo (5) columns.
struct AddMemoLook {
    std::string_view Caption;
    int32_t ResultWidth, MemoWidth;
    bool operator==(const AddMemoLook&) const = default;
};
AddMemoLook AddMemoLookOf(bool memoShown);

// The kind help of the concrete and formwork grids, for the items of their type boxes.
std::string ConcreteKindHelp(int32_t concreteItems);
std::string FormworkKindHelp(int32_t formworkItems);

// The items of the type boxes: "n.name" per formwork name of the input defaults, and
// "0(*).仕様書" before the shiyo's concrete names; each up to its first empty name.
std::vector<std::string> FormworkBoxItems();
std::vector<std::string> ConcreteBoxItems(const std::vector<std::string>& concreteNames);

// The fifteen below-member locations, "基礎下" first.
std::vector<std::string> BelowBoxItems();
// The below-member box's choice `index` (0-based) as the working entry's location; columns
// and base columns have none. False when nothing was stored.
bool StoreBelowLocation(ListMenu& m, int32_t index);
// Every location with its layers from the input defaults.
std::string BelowSummaryText();

// The box items behind the girder's continuous-footing box: "なし", then the footing names.
std::vector<std::string> NunoBoxItems(const std::vector<std::string>& footingNames);

// What the common controls show for the working entry; -1 where a box shows no item.
struct EditControlsShown {
    std::array<uint8_t, 3> Calc{};  // コ, 型, 土
    int32_t FormworkItem = -1, ConcreteItem = -1, BelowItem = -1;
    int32_t FootingShape = 0;  // 1..5
    int32_t WallItem = -1;     // 0 single, 1 double
    int32_t StrItem = -1;      // 0..4
    std::string NunoName;
    bool NunoEnabled = false;  // girders on floor 1 only
};
EditControlsShown ShownEditControls(const ListMenu& m);

// The boxes' choices into the working entry of the current type.
void StoreFormworkType(ListMenu& m, int32_t item);
void StoreConcreteType(ListMenu& m, int32_t item);
void StoreFootingShape(ListMenu& m, int32_t shape);
void StoreWallItem(ListMenu& m, int32_t item);
void StoreStrItem(ListMenu& m, int32_t item);
void StoreNunoName(ListMenu& m, std::string_view name);

// A wall without its top thickness and named other than "" or "W" is asked whether it is
// double when its size grid is entered.
bool AsksWallDouble(const ListMenu& m);

}  // namespace tesk
