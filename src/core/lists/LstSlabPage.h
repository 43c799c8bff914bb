#pragma once
// The own controls of the slab and pressure-slab pages: the mesh switch and its question, the
// end-setting texts, and the grid of up to five openings with their deductions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesk {

struct ListMenu;
struct SlabLstRecord;
struct SlabVoidPartRecord;

inline constexpr const char* kMochiQuestion = "モチアミ配筋ですか？";
inline constexpr const char* kOpeningPosMessage = "位置はA,B,C,Dのどれかを入力してください。";
inline constexpr const char* kDeductMessage = "控除は1か０を入力してください。";
inline constexpr const char* kOpeningHelp =
    "Ａ、Ｂ、Ｃ、Ｄの位置は図１で確認してください。\r\n"
    "\r\n"
    "入力はＡ,Ｂ,Ｃ,Ｄのボタンをクリックしてください。直接入力しても構いません\r\n"
    "\r\n"
    "控除に関しては、コンクリ、型枠、鉄筋ごとに控除するかしないかを設定します。\r\n"
    "\r\n"
    "する、しないのボタンをクリックしてください。直接１か０を入力しても構いません。";
inline constexpr const char* kVoidSlabHelp =
    "・ボイドスラブと通常のスラブとで入力欄が異なります。\r\n"
    "・ボイドスラブの入力の場合、「VS」で始まる名称をつけてください。\r\n"
    "・大文字でも小文字でも構いません。\r\n"
    "・ボイドスラブで表示される*マークの欄は、1ヵ所に複数の鉄筋が入るとき、\r\n"
    "　１ヶ所に入る鉄筋の本数を、直上の欄で入力された径の順番で入力します。\r\n"
    "　本2.1　　のように入力します。\r\n"
    "　直上の欄に入力された径がD13.D10で、ピッチが＠325だとすると、\r\n"
    "　1ヶ所に入る鉄筋がD13が2本、D10が1本で\r\n"
    "　そのセットが,325mm間隔で入るよう計算されます。";

// The working slab or pressure slab and its void part; null on the other pages.
SlabLstRecord* WorkingSlab(ListMenu& m);
SlabVoidPartRecord* WorkingSlabVoid(ListMenu& m);
const SlabVoidPartRecord* WorkingSlabVoid(const ListMenu& m);

void SetMochi(ListMenu& m, uint8_t value);
// The rebar grid gets the focus: an entry without any main bar is asked whether its bars are a
// mesh (a void slab is set to no mesh without a question). The state the box is to show, or
// nullopt when nothing was asked or set.
std::optional<uint8_t> AskMochiOnIronEnter(ListMenu& m);

// An end-setting box changed: its text, cut to its field, goes into the void part.
void SetEndText(ListMenu& m, int32_t box, std::string_view text);

// The opening grid: five rows (openings) of X size, Y size, position letter and the concrete,
// formwork and rebar deductions. Cells and moves count from 1, as the grid shows them.
inline constexpr int32_t kOpenings = 5, kOpeningCols = 6;
using OpeningCells = std::array<std::array<std::string, kOpeningCols>, kOpenings>;
struct OpeningCell {
    int32_t Col = 1, Row = 1;
};

OpeningCells ShowOpenings(const ListMenu& m);
bool HasOpenings(const ListMenu& m);

// Enter on a cell: a wrong letter or deduction gets its message and a default, then the cell
// is stored in its opening. The result is the next cell.
OpeningCell EnterOpeningCell(ListMenu& m, OpeningCells& cells, OpeningCell at);
// Shift+Delete: the row goes, the rows below move up.
void DeleteOpeningRow(OpeningCells& cells, int32_t row);
// Leaving the grid: every row stored; a row without X size clears its opening.
void StoreOpenings(ListMenu& m, OpeningCells& cells);
// "する" (true) or "しない" in a deduction cell (column 4 at least); the next cell.
OpeningCell PressDeduction(ListMenu& m, OpeningCells& cells, OpeningCell at, bool deduct);
// A position button: the letter in column 3 of the row; the slab page then goes to column 4.
OpeningCell PressPosition(ListMenu& m, OpeningCells& cells, OpeningCell at, char letter);

}  // namespace tesk
