#pragma once
// Stores of one parsed bar cell into the bar row of the working entry, addressed by the
// member type's bar-row number.

#include <array>
#include <cstdint>

namespace tesk {

struct ListMenu;
struct IronRow;

// The bar row `row` of the working entry; nullptr when the type has no such row (the "*"
// rows 19..34 of slabs hold a count pair only).
IronRow* IronRowOf(ListMenu& m, int32_t row);
const IronRow* IronRowOf(const ListMenu& m, int32_t row);
// The count pair of the "*" rows 19..34 of slabs and pressure slabs; nullptr for other rows.
std::array<int32_t, 2>* StarPairOf(ListMenu& m, int32_t row);
const std::array<int32_t, 2>* StarPairOf(const ListMenu& m, int32_t row);

// Dia1 and Dia2 of the row, and its NumberKind (diameters of 1 or more in use).
void SetRowDiameters(ListMenu& m, int32_t dia1, int32_t dia2, int32_t row);
void SetRowCounts(ListMenu& m, int32_t number1, int32_t number2, int32_t row);
// Only the tie rows of columns and base columns and the tie and auxiliary-stirrup rows of
// girders have a multiplier.
void SetRowMultiplier(ListMenu& m, int32_t value, int32_t row);

}  // namespace tesk
