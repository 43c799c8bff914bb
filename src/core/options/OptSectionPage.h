#pragma once
// The section-list page of stairs and the miscellaneous groups: opening, cancelling and the
// formula creation, the cell rules of its three grids and the template box.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kSectionNeedsEntry =
    "名称.倍数.階指定の入力が終わってから\r\n断面リスト入力に入ってください";
inline constexpr const char* kTemplateClear = "初期化";

// Opens the page on the shown entry (types 8..11): false after the message when the entry is
// not registered. The entry gets a record of its own when it had none.
bool OpenSectionPage(OptCalState& s);
// Restores the working record taken when the page opened and closes the page.
void CancelSectionPage(OptCalState& s);
// 計算式作成: the entry's rows from the working record; the page closes.
void MakeSectionFormulas(OptCalState& s);

// The bar rows of the working record (stairs, parapet, or balcony by SectionPage); its count.
SectionBarRow* SectionBar(OptCalState& s, int32_t barRow);
int32_t SectionBarCount(const OptCalState& s);
// The bar row of grid row `gridRow` of the bar grid (stairs skip rows 7 and 12); 0 for none.
int32_t BarRowOfGridRow(const OptCalState& s, int32_t gridRow);

// The last editable row of the bar grid (the row before its hidden last one).
int32_t LastSectionGridRow(const OptCalState& s);
// The cell texts of a bar row: diameter, count, 定着１, 定着２.
std::array<std::string, 4> SectionBarCells(OptCalState& s, int32_t barRow);
std::string FormatSectionCount(OptCalState& s, int32_t barRow);

std::string EnterSectionDiameter(OptCalState& s, std::string_view text, int32_t barRow);
std::string EnterSectionCount(OptCalState& s, std::string_view text, int32_t barRow);
std::string ToggleSectionPitch(OptCalState& s, int32_t barRow);
std::string EnterSectionAnchor(OptCalState& s, std::string_view text, int32_t barRow, int32_t col);
// Size column `col` (1..9, stairs' handrail 10..12); nullopt when the text does not convert.
std::optional<std::string> EnterSectionSize(OptCalState& s, std::string_view text, int32_t col);
// The size cells of the working record (row 1 of the size grids, handrail after the nine).
std::vector<std::string> ShowSectionSizes(OptCalState& s);

// The bar grid editor's keys on (ListEditCol, ListEditRow).
enum class SectionKey : uint8_t { Enter, Space, Up, Down, Left, Right };
struct SectionKeyResult {
    std::optional<std::string> CellText;    // the committed cell's text
    bool RowCleared = false;                // "D": the row's four cells anew
    std::optional<std::string> EditorText;  // space in the count column
    bool operator==(const SectionKeyResult&) const = default;
};
SectionKeyResult SectionEditorKey(OptCalState& s, SectionKey key, std::string_view text);

// The size grids' keys: grid 1 the sizes, 2 the stairs' handrail. Enter commits the cell and
// moves right; past the last column stairs go on to grid 2 and everything else to the bar
// grid (3) on (1, 1). A text that does not convert keeps the cursor (Refused). Left and Right
// move within the grid; Space, Up and Down stay.
struct SizeGridMove {
    int32_t Grid = 1, Col = 1;
    std::optional<std::string> CellText;
    bool Refused = false;
    bool operator==(const SizeGridMove&) const = default;
};
SizeGridMove SizeGridKey(OptCalState& s, int32_t grid, int32_t col, SectionKey key, std::string_view text);

// The template box: "初期化" then "n name" per record of the list the page edits; choosing
// item 0 clears the bar rows, item n copies record n's bar rows (sizes and name stay).
std::vector<std::string> SectionTemplateItems(const OptCalState& s);
void ApplySectionTemplate(OptCalState& s, int32_t item);

}  // namespace tesk
