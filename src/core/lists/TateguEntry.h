#pragma once
// The editing rules of the opening-types grid: what Enter does in each cell, the row insert
// and delete keys, and the check before the list is saved at close. Rows are 0-based; columns
// are those of the grid: 1 shape, 2 name, 3 wall beam, 4..8 sizes a to e, 9 U-bar flag.

#include <string>
#include <vector>

#include "core/lists/Tategu.h"

namespace tesk {

inline constexpr const char* kTateguShapeMessage = "形状は１から１６の値で入力してください。（上図参照）";
inline constexpr const char* kTateguSizeMessage = "値が入力範囲外です。入力範囲は\r0 から 99.999 までです。";
inline constexpr const char* kTateguCloseDuplicateMessage = "次の建具名称が重複しています。修正して下さい。";
inline constexpr const char* kTateguAdviceMessage =
    "通常、壁構造で壁梁がある場合\n\r建具とセットにして登録します。\n\r\n\rマウスをグリッド内でダブルクリック"
    "すると\n\r"
    "梁名称が表示されますので、選択してください。";

inline constexpr int kTateguShapeCol = 1;
inline constexpr int kTateguNameCol = 2;
inline constexpr int kTateguWallBeamCol = 3;
inline constexpr int kTateguSizeCol = 4;  // size a; size e is column 8
inline constexpr int kTateguFlagCol = 9;

struct TateguCell {
    std::size_t Row = 0;
    int Col = kTateguNameCol;
    bool operator==(const TateguCell&) const = default;
};

// The text of a grid cell of the row.
std::string& TateguCellText(TateguRow& row, int col);

// A text typed into a cell: stored unless Shift-JIS cannot hold it, which is refused with a
// message (the cell keeps what it held).
bool Tategu_TakeCell(TateguRow& row, int col, std::string text);

// The last size column the shape takes (0 for an empty or unknown shape).
int TateguLastSizeCol(std::string_view shape);

// The check of a typed shape or size: the text the cell holds afterwards ("07", "0.900"; a
// size out of range is emptied) and the refusal's message, nullptr when it is taken.
struct TateguCellCheck {
    std::string Text;
    const char* Message = nullptr;
};
// An empty shape counts as 1; an integer 1..16 becomes two digits.
TateguCellCheck CheckTateguShape(std::string_view typed);
// An empty size counts as 0; 0..99.999 becomes three decimals.
TateguCellCheck CheckTateguSize(std::string_view typed);
// The flag as stored: "1" for a trimmed "1", else "0".
std::string TateguFlagText(std::string_view typed);

// Enter in a cell: checks and completes its text, shows the refusal, and returns where the
// cursor goes (the same cell when it stays).
TateguCell Tategu_Enter(TateguRows& rows, TateguCell at, bool wallTypeMode);

// F1: an empty row at `row`, the rows below move down and the last row is lost.
void Tategu_InsertRow(TateguRows& rows, std::size_t row);
// Shift+Delete: the rows below `row` move up and the last row comes empty.
void Tategu_DeleteRow(TateguRows& rows, std::size_t row);

// The names that more than one savable row holds with the same wall beam, in row order.
std::vector<std::string> TateguDuplicateNames(const TateguRows& rows);
// The check at close: false, with the duplicated names shown, while any remain.
bool Tategu_CanClose(const TateguRows& rows);

}  // namespace tesk
