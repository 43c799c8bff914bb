#pragma once
// The coefficient table of a shiyo (symbols such as L1 standing for a length per bar
// grade), its standard contents, and the automatic setting that fills rule records with the
// standard texts.

#include <optional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoData.h"

namespace tesk {

// Stores one confirmed cell of the coefficient grid (column 0 grade-row names, row 0 symbols,
// other cells values) and returns the text the cell then shows. Refusals show their message,
// store nothing and return an empty text.
std::string StoreSymbolCell(ShiyoSymbolTable& table, int column, int row, std::string_view text);

// The standard table (標準設定): grade rows, the seven symbols and their values.
void SetStandardSymbols(ShiyoSymbolTable& table);

struct ShiyoPageScope {
    ShiyoPage page;
    int namePage;
};

// Writes the standard texts into every grade column of the pages of the scope (all pages and
// name pages when none is given) of the shiyo. Refuses with a message, changing
// nothing, unless the table registers L1 and L2 (two symbols in all).
bool AutoSetCoefficients(ShiyoData& data, int spec, std::optional<ShiyoPageScope> scope);

}  // namespace tesk
