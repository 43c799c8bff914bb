#include "support/ListFixtures.h"

#include <cstring>
#include <random>

#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"

namespace tesk::test {

void UseListWindowProject(const std::filesystem::path& dir) {
    AppState().WorkDir = dir;
    for (int f = 1; f <= 3; ++f) Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
    const char* bars[] = {"", "D10", "D13", "D16"};
    for (std::size_t i = 0; i < std::size(bars); ++i) Defaults().MxRangeData.DiaNames[i] = bars[i];
}

std::string PatternBytes(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (auto& c : s) {
        auto b = static_cast<unsigned char>(gen() & 0xFF);
        if ((b & 0x7F) == 0x7F) b ^= 1;  // no byte 0x7F or 0xFF: every real in a pattern is a number
        c = static_cast<char>(b);
    }
    return s;
}

int32_t CountInFile(const std::string& table, int i) {
    int32_t v;
    std::memcpy(&v, table.data() + 4 * i, 4);
    return v;
}

std::string CountTable(std::initializer_list<std::pair<int, int32_t>> counts) {
    SecNumTable t;
    for (auto [i, n] : counts) t.Counts[static_cast<std::size_t>(i)] = n;
    return RecordImage(t);
}

bool WriteOpeningWall(const std::filesystem::path& dir) {
    auto& names = Defaults().MxRangeData.DiaNames;
    names[1] = "D10";
    names[2] = "D13";
    names[3] = "D16";
    WallLstRecord w;
    w.Name.text = "W18";
    w.Rows[7] = {2, 0, 2, 0, 0, {}, 1, 0};
    w.Rows[8] = {2, 1, 2, 1, 0, {}, 2, 0};
    w.Rows[9] = {1, 0, 1, 0, 0, {}, 1, 0};
    LstData d;
    d.Walls = {w};
    d.SecNum.Counts[SecNumTable::kWall] = 1;
    return WriteLstData(d, dir, kLstWall);
}

void AddColumn(LstData& d, int floor, const ColumnLstRecord& column) {
    d.Columns[floor].push_back(column);
    ColumnHoopRecord h;
    h.Rows[4].Dia = 11;
    h.Rows[5].Dia = 12;
    d.ColumnHoops[floor].push_back(h);
    ColumnAddRecord a;
    a.Rows[0].Dia1 = 13;
    d.ColumnAdds[floor].push_back(a);
}

}  // namespace tesk::test
