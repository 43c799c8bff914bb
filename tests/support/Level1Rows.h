#pragma once
// Level-1 rows made in code for the tests of the result writers and engines.

#include <cstdint>
#include <string_view>

#include "core/calc/CalcRecords.h"

namespace tesk::test {

// A level-1 row of the item code and texts; its head stays empty.
inline Level1Record Level1Row(int32_t code, std::string_view item, std::string_view kind,
                              std::string_view dia, std::string_view formula, std::string_view count,
                              std::string_view value, std::string_view weld) {
    Level1Record r;
    r.ItemCode = code;
    r.ItemName.Set(item);
    r.Kind.Set(kind);
    r.Dia.Set(dia);
    r.Formula.Set(formula);
    r.Count.Set(count);
    r.Value.Set(value);
    r.Weld.Set(weld);
    return r;
}

}  // namespace tesk::test
