#pragma once
// The additional part (追加部) of a member-list entry: ten lines each of concrete, formwork
// and rebar, each a small formula over the member's own size letters and the symbols of the
// specification sheet. Here are what the three grids show, how a typed cell is checked and
// stored into the working entry's AddPartBlock, where the editor goes next, and the result of
// a line. Nothing here throws; a refused text leaves the entry as it was.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/lists/LstNavigation.h"

namespace tesk {

struct ListMenu;

enum AddGrid : int32_t { kAddConcrete = 1, kAddFormwork = 2, kAddRebar = 3 };
inline constexpr int32_t kAddLines = 10;

// The ten symbols of each of the five shiyo sets, in order; an empty name is an unused slot.
using SpecSymbolNames = std::array<std::string, 50>;

inline constexpr const char* kAddBadCharacter = "使用できない文字が表記されています";
inline constexpr const char* kAddBadFormula = "式の表記が正しくありません";
inline constexpr const char* kAddDivideByZero = "ゼロによる除算はできません";
inline constexpr const char* kAddTooLarge = "値が大きすぎます。結果の値は9999999まで有効です。";
inline constexpr const char* kAddNoDiameter = "最初に径を登録してください。";
inline constexpr const char* kAddOpenResult = "##.##";  // the line depends on a placed member's sizes

// "1" when the token is one of the names, else the token.
std::string SpecSymbolToOne(std::string_view token, const SpecSymbolNames& names);

// The rebar line's diameter in mm, read from the digits of its bar name; 0 without one.
int32_t AddLineDiameter(const ListMenu& m, int32_t line);

// The text when the formula or multiplier may be taken into grid `grid`, line `line` of the
// current member type; an empty text after the refusal's message.
std::string CheckAddFormula(const ListMenu& m, const SpecSymbolNames& names, int32_t grid, int32_t line,
                            std::string_view text);

// Computes the line's result from its formula and multiplier (or count), stores it in the
// line and gives the text of its result cell.
std::string EvalAddLine(ListMenu& m, int32_t grid, int32_t line);

// Stores a cell text of column `col` (1 kind, 2 formula, 3 multiplier or count, 5 memo),
// cut to its field; the rebar diameter goes through StoreAddDiameter instead.
void StoreAddCell(ListMenu& m, std::string_view text, int32_t grid, int32_t line, int32_t col);
void StoreAddDiameter(ListMenu& m, int32_t index, int32_t line);

// Columns 1 to 5 of a line as its grid shows them; the result is computed (and stored) anew.
struct AddLineCells {
    std::string Kind, Formula, Multiplier, Result, Memo;
    bool operator==(const AddLineCells&) const = default;
};
AddLineCells ShowAddLine(ListMenu& m, int32_t grid, int32_t line);
// Every line of the three grids, [grid - 1][line]; empty cells for a type without additional part.
std::array<std::array<AddLineCells, kAddLines>, 3> ShowAddPart(ListMenu& m);

// The look of the additional-part edit mode.
struct AddEditModeLook {
    const char* Caption;    // Label31
    bool Red;               // the caption's colour: red, else black
    int32_t NoteWidth;      // Label35 "（コピーは追加のみ）": 0 hides it
    bool YellowFixedCells;  // else white
};
AddEditModeLook ShowAddEditMode(uint8_t addPartEditMode);

// Where the editor goes: a cell of an additional-part grid (the editor opens there), or the
// focus to the next grid or to the register button.
enum class AddFocus : uint8_t { Cell, Grid, RegisterButton };
struct AddTarget {
    AddFocus Focus = AddFocus::Cell;
    int32_t Grid = 0, Col = 0, Row = 0;
    bool operator==(const AddTarget&) const = default;
};
AddTarget MoveAddEditor(int32_t col, int32_t row, int32_t dir, int32_t grid, bool memoShown);

// The editor's selection when it opens on a cell showing `text`: the number of a rebar
// diameter, else the caret after the text.
TextSelection OpenAddEditor(std::string_view text, int32_t col, int32_t grid);

// What a key in the editor needs besides the entry.
struct AddEditContext {
    SpecSymbolNames Symbols;
    int32_t ConcreteItems = 0;  // items of the concrete-type box, "0(*).仕様書" included
    int32_t FormworkItems = 0;  // items of the formwork-type box
    std::array<bool, 3> MemoShown{};
    // Reads a typed rebar diameter over the bar table and stores it with StoreAddDiameter.
    std::function<void(ListMenu&, std::string_view text, int32_t line)> ReadDiameter;
};

enum class AddKey : uint8_t { Enter, Up, Down, Left, Right, ShiftDelete, Other };

struct AddKeyResult {
    std::optional<AddTarget> Next;  // nullopt: the editor stays on its cell with its text
    bool ClearEditor = false;       // the editor's text is emptied
    bool operator==(const AddKeyResult&) const = default;
};

// A key in the editor of grid `grid` on (col, row) holding `text`. A confirmed cell is stored
// and its line recomputed; the caller then shows the line again (ShowAddLine). The caret
// position matters only to Left and Right.
AddKeyResult AddEditKey(ListMenu& m, const AddEditContext& ctx, AddKey key, int32_t grid, int32_t col,
                        int32_t row, std::string_view text, bool caretAtStart, bool caretAtEnd);

}  // namespace tesk
