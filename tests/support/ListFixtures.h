#pragma once
// The project-wide values the member lists depend on, set for one test (the state guard puts
// them back after it).

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/lists/LstRecords.h"
#include "core/state/Global.h"

namespace tesk {
struct LstData;
}

namespace tesk::test {

class ListGlobals {
  public:
    ListGlobals(int32_t floors, int32_t basements, int32_t currentFloor = 2) {
        Building().FloorCount = floors;
        Building().ProjectHeader.FloorsBelow = basements;
        AppState().CurrentFloor = currentFloor;
    }
};

// The list window's project: work folder `dir`, floors named 1F..3F, bars D10, D13 and D16.
void UseListWindowProject(const std::filesystem::path& dir);

// A record with only its name.
template <class R>
R Named(const std::string& name) {
    R r;
    r.Name.text = name;
    return r;
}

// A record read from `size` bytes of a seeded pattern, so that every byte, padding included,
// has a value worth checking after a round trip. No real in the pattern is NaN or infinite.
std::string PatternBytes(std::size_t size, unsigned seed);

template <class R>
R PatternRecord(unsigned seed, const std::string& name = "") {
    std::string bytes = PatternBytes(R::Size, seed);
    R r;
    RecordReader in(bytes);
    r.Read(in);
    if constexpr (requires { r.Name; })
        if (!name.empty()) r.Name.text = name;
    return r;
}

// A list file: the records back to back.
template <class R>
std::string Images(const std::vector<R>& list) {
    std::string s;
    for (const auto& r : list) s += RecordImage(r);
    return s;
}

// SecNumLstNew2.tes with the given entries, every other one 0.
std::string CountTable(std::initializer_list<std::pair<int, int32_t>> counts);
// Entry `i` of a table of int32 counts such as SecNumLstNew2.tes.
int32_t CountInFile(const std::string& table, int i);

// Bar-table rows 1..3 named D10, D13 and D16, and in `dir` a wall list of one entry W18 whose
// opening bars are D13 x2 vertical, D13.D10 x2.1 horizontal and D10 x1 diagonal; false when
// the list could not be written.
bool WriteOpeningWall(const std::filesystem::path& dir);

// Adds `column` to the lists of `floor` with its companions: hoop rows 4 and 5 of diameters
// 11 and 12, add-on row 0 of diameter 13.
void AddColumn(LstData& d, int floor, const ColumnLstRecord& column);

}  // namespace tesk::test
