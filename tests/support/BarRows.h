#pragma once
// Bar rows for the engines' bar tests: list rows made in code, the texts of the memo's bar
// rows as written and the bar-count records made.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/lists/LstRecords.h"

namespace tesk::test {

// A list row of one or two bar pairs.
inline IronRow Bars(int32_t dia1, int32_t n1, int32_t dia2 = 0, int32_t n2 = 0) {
    IronRow r;
    r.Dia1 = dia1;
    r.Number1 = n1;
    r.Dia2 = dia2;
    r.Number2 = n2;
    r.NumberKind = dia2 ? 2 : 1;
    return r;
}

// A list row of one bar by its pitch in mm.
inline IronRow Pitched(int32_t dia, int32_t pitch) {
    IronRow r;
    r.Dia1 = dia;
    r.Number1 = pitch;
    r.PitchMode = 1;
    r.NumberKind = 1;
    return r;
}

// A bar row of the memo without its diameter name.
struct BarRowText {
    std::string name, formula, count, weld, value;
    bool operator==(const BarRowText&) const = default;
};
inline void PrintTo(const BarRowText& r, std::ostream* os) {
    *os << "{" << r.name << " | " << r.formula << " | " << r.count << " | " << r.weld << " | " << r.value
        << "}";
}

inline BarRowText BarRowAt(const MemoBlock& memo, std::size_t i) {
    return {memo.BarNames[i].Text(), memo.BarFormulas[i].Text(), memo.BarCounts[i].Text(),
            memo.BarWelds[i].Text(), memo.BarValues[i].Text()};
}

// The first `count` bar rows.
inline std::vector<BarRowText> BarRowsOf(const MemoBlock& memo, int32_t count) {
    std::vector<BarRowText> out;
    for (int32_t r = 0; r < count; ++r) out.push_back(BarRowAt(memo, static_cast<std::size_t>(r)));
    return out;
}

// A bar-count record as (marker, diameter row, bars, bar row name).
struct CountRecord {
    int32_t marker, dia, bars;
    std::string name;
    bool operator==(const CountRecord&) const = default;
};

inline std::vector<CountRecord> CountRecordsOf(const std::vector<HonsuNumberRecord>& list) {
    std::vector<CountRecord> out;
    for (const HonsuNumberRecord& r : list)
        out.push_back({r.Marker, r.DiaRow, r.BarCount, r.BarRowName.Text()});
    return out;
}

}  // namespace tesk::test
