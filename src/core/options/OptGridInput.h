#pragma once
// The cell input of the fourteen formula grids: the editor's look on a cell, what a key does
// and where the editor goes next. The current cell is OptCalState::EditCol/EditRow of
// OptCalState::CurGrid.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/options/OptCalSub3.h"

namespace tesk {

// The grid after `grid` in the Enter chain; 0 after the last (the 登録 button).
int32_t NextGridInChain(int32_t grid);

// How the editor opens on (col, row) of the current grid; remembers the cell.
struct OptEditorLook {
    int32_t MaxLength = 0;
    bool InputMethodOpen = false;
    bool SelectAll = false;  // else the caret after the text
    std::string Text;
    bool operator==(const OptEditorLook&) const = default;
};
OptEditorLook OpenCellEditor(OptCalState& s, int32_t col, int32_t row);

enum class OptKey : uint8_t { Enter, Up, Down, Left, Right, ShiftDelete, Other };

// What a key in the editor did.
struct OptCellKeyResult {
    bool Acted = false;                     // the key was the editor's; it types nothing
    std::optional<std::string> EditorText;  // the editor's new text
    bool Moved = false;                     // the editor opens on the (new) current cell
    bool ToNextButton = false;              // the input goes to 登録＆新規入力へ
    bool operator==(const OptCellKeyResult&) const = default;
};
// `caret` is the caret position in bytes of `text`.
OptCellKeyResult CellEditorKey(OptCalState& s, OptKey key, std::string_view text, std::size_t caret);

// 1 next, 2 up, 3 down, 4 left, 5 right: the new current cell (and grid); true when the input
// left the last grid for the 登録 button.
bool MoveCellCursor(OptCalState& s, int32_t direction);

// Shift+Delete: the row of the current cell emptied in the grid and the working entry.
void ClearGridRow(OptCalState& s, int32_t row);

}  // namespace tesk
