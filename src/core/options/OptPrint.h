#pragma once
// The printed formulas of one member type: every entry with its rows, two rows a line, 31
// lines a page, on a landscape page.

#include <cstdint>

#include "core/base/Canvas.h"
#include "core/options/OptCalSub.h"

namespace tesk {

// Prints every entry of the shown type's list on `c`; nothing (no job) for an empty list.
// Loads each entry into the working entry; the caller shows its entry again afterwards.
void PrintOptionFormulas(OptCalState& s, Canvas& c, int32_t memberType);
// The page frame and title.
void PrintFormulaFrame(Canvas& c, int left, int top, int right, int32_t memberType, int bottom);

}  // namespace tesk
