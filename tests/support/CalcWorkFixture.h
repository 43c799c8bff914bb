#pragma once
// A calculation frame on its own work folder, for the tests of the engines' frame and result
// files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/CalcLevels.h"
#include "support/TempDir.h"

namespace tesk::test {

// The work records and the run of one member type on one floor, writing into a fresh folder.
struct CalcWorkRun {
    CalcWorkRun(int32_t type, int32_t floor) {
        run->WorkDir = dir.Path();
        w->CalcType = type;
        w->CalcFloor = floor;
    }

    TempDir dir;
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcRunSettings> run = std::make_unique<CalcRunSettings>();
};

inline MemberTotalRecord TotalOf(const std::string& name, int32_t pieces = 1) {
    MemberTotalRecord t;
    t.Name.Set(name);
    t.Q.Pieces = pieces;
    return t;
}

// A level-1 row of the item with its texts (no head).
inline Level1Record Level1Of(int32_t code, const char* item, const char* kind, const char* dia,
                             const char* formula, const char* count, const char* value,
                             const char* weld = "") {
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

// The member names of a file of level-2 records, in file order.
inline std::vector<std::string> Level2Names(const std::string& bytes) {
    std::vector<std::string> names;
    for (const Level2Record& r : ReadCountedRecords<Level2Record>(bytes)) names.push_back(r.Name.Text());
    return names;
}

}  // namespace tesk::test
