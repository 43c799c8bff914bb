#pragma once
// The stores of the option grids' cells: each takes the cell text and the 0-based row of the
// current grid, stores into the working entry and gives back the text the cell shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kUnknownConcreteType = "該当するコンクリート種類が登録されていません。";
inline constexpr const char* kUnknownFormworkType = "該当する型枠種類が登録されていません。";

// "*" (0, the floor's concrete) for an empty text, "*" or "0"; a registered type 1..100; any
// other text is refused with a message and stores 0.
std::string PutConcreteType(OptCalState& s, std::string_view text, int32_t row);
// A registered formwork symbol; an empty text gives 1, another is refused with a notice and
// stores 1.
std::string PutFormworkType(OptCalState& s, std::string_view text, int32_t row);
// The bar row of the name (the last of that name) in the rebar or weld grid; empty or "D"
// stores none. An unknown name keeps the stored bar and shows it.
std::string PutBarName(OptCalState& s, std::string_view text, int32_t row);
// The text of bar row `dia`: its name, "D" for none or a row outside 0..100.
std::string BarNameOf(int32_t dia);
// 圧 of the header: the weld-from bar of the entry, by the same rules.
std::string PutBarName(OptCalState& s, std::string_view text);
// The quantity (25 characters) or count formula (15) of the row of the current grid; a text
// longer than its field is not stored (false).
bool PutRowFormula(OptCalState& s, std::string_view text, int32_t row);
bool PutRowCountFormula(OptCalState& s, std::string_view text, int32_t row);
// 定, 継, 余 of a rebar row: an empty text is 0; nullopt when the text is no integer (a
// message was shown, the stored value stays).
std::optional<std::string> PutRowAnchorCount(OptCalState& s, std::string_view text, int32_t row);
std::optional<std::string> PutRowJointCount(OptCalState& s, std::string_view text, int32_t row);
std::optional<std::string> PutRowExtraCount(OptCalState& s, std::string_view text, int32_t row);
// The row memo (12 bytes) of the concrete, formwork or rebar grid.
void PutRowMemo(OptCalState& s, std::string_view text, int32_t row);

// The earthwork slot (1..10) of grid `grid`, 0 for a grid that is none; and back.
int32_t EarthSlotOfGrid(int32_t grid);
int32_t GridOfEarthSlot(int32_t slot);
// Row `row` of the working entry's earthwork block shown in grid `grid`; nullptr for another
// grid.
OptItemRow* EarthRowOf(OptCalState& s, int32_t grid, int32_t row);

}  // namespace tesk
