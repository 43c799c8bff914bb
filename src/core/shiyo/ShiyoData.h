#pragma once
// The specification sheet of a building as the window edits it and the calculation reads it.

#include <array>
#include <string>
#include <vector>

#include "core/shiyo/ShiyoRecords.h"
#include "core/shiyo/ShiyoRules.h"

namespace tesk {

struct ShiyoData {
    ShiyoTypeRecord Types;
    ShiyoNames Names;
    ShiyoRuleStore Rules;
    std::array<ShiyoSymbolTable, kShiyoSpecCount> Symbols;
    ShiyoMarkerNames Markers;  // one table for all shiyo sets
    BigColumnFormulas BigColumn;
    std::array<ShiyoEGRecord, kShiyoSpecCount> EG;
    std::vector<std::string> GradeList;  // the window's grade list, "規格なし" first

    bool operator==(const ShiyoData&) const = default;
};

}  // namespace tesk
