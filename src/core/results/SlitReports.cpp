#include "core/results/SlitReports.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kRows = 100;  // bar rows 1..100
constexpr int32_t kLinesPerSheet = 36;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

int32_t Floors(const TCalcMenu& menu) { return std::clamp(menu.FloorCount, 0, kMaxFloors); }

const std::string& FloorName(int32_t floor) { return Building().FloorNames[At(floor)]; }

// The file of a floor: its name up to the first "/" and the fixed name.
std::string FloorCsvName(int32_t floor, const char* fixed) {
    const std::string& name = FloorName(floor);
    return name.substr(0, name.find('/')) + fixed;
}

template <class R>
using PerFloor = std::vector<std::vector<R>>;  // [floor], slot 0 unused

template <class R>
std::optional<PerFloor<R>> ReadFloors(const TCalcMenu& menu, const std::filesystem::path& workDir,
                                      std::string_view prefix) {
    const FolderListing dir(workDir);
    PerFloor<R> floors(At(Floors(menu) + 1));
    for (int32_t f = 1; f <= Floors(menu); ++f) {
        std::optional<std::vector<R>> records = ReadReportRecords<R>(dir, FloorFileName(prefix, f));
        if (!records) return std::nullopt;
        floors[At(f)] = std::move(*records);
    }
    return floors;
}

std::optional<PerFloor<WallSlitLengthRecord>> ReadPieces(const TCalcMenu& menu,
                                                         const std::filesystem::path& dir) {
    return ReadFloors<WallSlitLengthRecord>(menu, dir, "WallSlitLength");
}

std::optional<PerFloor<WallSlitDetailRecord>> ReadWalls(const TCalcMenu& menu,
                                                        const std::filesystem::path& dir) {
    return ReadFloors<WallSlitDetailRecord>(menu, dir, "WallSlitLengthtmp");
}

// A name's index in the order of first appearance.
class NameOrder {
  public:
    int32_t Of(std::string_view sjis, const std::string& text) {
        const auto [it, added] = index_.try_emplace(sjis, static_cast<int32_t>(texts_.size()));
        if (added) texts_.push_back(text);
        return it->second;
    }
    const std::vector<std::string>& Texts() const { return texts_; }

  private:
    std::unordered_map<std::string_view, int32_t> index_;
    std::vector<std::string> texts_;
};

float CellValue(const std::string& text) { return static_cast<float>(FigureValue(text)); }

// The length table of one direction over floors first..last into `grid`; an empty grid and
// false when the direction has no slit there.
bool FillLengthTable(const PerFloor<WallSlitLengthRecord>& pieces, int32_t first, int32_t last,
                     int32_t direction, MemoTextGrid& grid) {
    NameOrder slits, walls;
    std::unordered_map<uint64_t, float> sums;  // slit index << 32 | wall index
    for (int32_t f = first; f <= last; ++f)
        for (const WallSlitLengthRecord& r : pieces[At(f)]) {
            if (r.Direction != direction) continue;
            const auto p = static_cast<uint64_t>(slits.Of(r.SlitName.Sjis(), r.SlitName.Text()));
            const auto q = static_cast<uint64_t>(walls.Of(r.WallName.Sjis(), r.WallName.Text()));
            sums[p << 32 | q] += r.Length;
        }
    const auto columns = static_cast<int32_t>(slits.Texts().size());
    const auto rows = static_cast<int32_t>(walls.Texts().size());
    if (columns == 0) {
        grid.Resize(0, 0);
        return false;
    }
    grid.Resize(columns + 2, rows + 2);
    for (int32_t p = 1; p <= columns; ++p) grid.Cell(p, 0) = slits.Texts()[At(p - 1)];
    for (int32_t q = 1; q <= rows; ++q) grid.Cell(0, q) = walls.Texts()[At(q - 1)];
    for (const auto& [key, sum] : sums)
        grid.Cell(static_cast<int32_t>(key >> 32) + 1, static_cast<int32_t>(key & 0xFFFFFFFFu) + 1) =
            FloatToStr3(sum);
    for (int32_t p = 1; p <= columns; ++p) {
        float total = 0;
        for (int32_t q = 1; q <= rows; ++q) total += CellValue(grid.Cell(p, q));
        grid.Cell(p, rows + 1) = FloatToStr3(total);
    }
    for (int32_t q = 1; q <= rows + 1; ++q) {
        float total = 0;
        for (int32_t p = 1; p <= columns; ++p) total += CellValue(grid.Cell(p, q));
        grid.Cell(columns + 1, q) = FloatToStr3(total);
    }
    grid.Cell(0, rows + 1) = "計";
    grid.Cell(columns + 1, 0) = "計";
    return true;
}

// The blocks of both directions over floors first..last, each headed by its direction.
std::string LengthBlocks(const PerFloor<WallSlitLengthRecord>& pieces, int32_t first, int32_t last,
                         MemoTextGrid& grid) {
    std::string text;
    for (int32_t direction = 1; direction <= 2; ++direction) {
        if (!FillLengthTable(pieces, first, last, direction, grid)) continue;
        text += direction == 1 ? " ＜　水平スリット　＞\r\n" : " ＜　垂直スリット　＞\r\n";
        for (int32_t row = 0; row < grid.RowCount(); ++row) {
            for (int32_t column = 0; column < grid.ColCount(); ++column)
                text += CsvField(grid.Cell(column, row)) + ",";
            text += "\r\n";
        }
        text += "\r\n";
        grid.Resize(0, 0);
    }
    return text;
}

std::string DiaText(int32_t row) {
    std::string dia;
    BarDiaName(row, 0, dia);
    return dia;
}

bool DowelRow(int32_t row) { return row >= 1 && row <= kRows; }

std::string WallDetail(const WallSlitDetailRecord& r) {
    std::string text = CsvField(r.WallName.Text()) + "," + CsvField(r.Label.Text()) + "\r\n,";
    const auto slitLines = [&text](const auto& names, const auto& lengths, const char* head) {
        for (std::size_t i = 0; i < names.size() && !names[i].Empty(); ++i)
            text += (i == 0 ? std::string(head) + "," : std::string(",")) + CsvField(names[i].Text()) + "," +
                    FloatToStr3(lengths[i]) + "\r\n,";
    };
    slitLines(r.HSlitNames, r.HSlitLengths, "水平スリット");
    slitLines(r.VSlitNames, r.VSlitLengths, "垂直スリット");
    bool dowels = false;
    for (std::size_t j = 0; j < r.DowelRows.size(); ++j) {
        if (!DowelRow(r.DowelRows[j])) continue;
        text += (dowels ? ",," : "差し筋本数,") + CsvField(DiaText(r.DowelRows[j])) + "," +
                std::to_string(r.DowelCounts[j]) + "\r\n";
        dowels = true;
    }
    if (!dowels) text += "\r\n";
    return text;
}

// The dowel counts of floors 1..floors by bar row, with the totals of the positive cells.
struct DowelTable {
    int32_t Floors = 0;
    std::vector<int64_t> Counts;       // [floor * 101 + row]
    std::vector<int32_t> Columns;      // bar rows with a positive total, ascending
    std::vector<int64_t> RowTotals;    // per column
    std::vector<int64_t> FloorTotals;  // [floor]
    int64_t Total = 0;

    int64_t At(int32_t floor, int32_t row) const {
        return Counts[static_cast<std::size_t>(floor * (kRows + 1) + row)];
    }
};

DowelTable BuildDowels(const PerFloor<WallSlitDetailRecord>& walls) {
    DowelTable t;
    t.Floors = static_cast<int32_t>(walls.size()) - 1;
    t.Counts.assign(walls.size() * At(kRows + 1), 0);
    t.FloorTotals.assign(walls.size(), 0);
    for (int32_t f = 1; f <= t.Floors; ++f)
        for (const WallSlitDetailRecord& r : walls[At(f)])
            for (std::size_t j = 0; j < r.DowelRows.size(); ++j)
                if (DowelRow(r.DowelRows[j]))
                    t.Counts[At(f * (kRows + 1) + r.DowelRows[j])] += r.DowelCounts[j];
    for (int32_t row = 1; row <= kRows; ++row) {
        int64_t total = 0;
        for (int32_t f = 1; f <= t.Floors; ++f) total += std::max<int64_t>(t.At(f, row), 0);
        if (total <= 0) continue;
        t.Columns.push_back(row);
        t.RowTotals.push_back(total);
        t.Total += total;
    }
    for (int32_t f = 1; f <= t.Floors; ++f)
        for (int32_t row : t.Columns) t.FloorTotals[At(f)] += std::max<int64_t>(t.At(f, row), 0);
    return t;
}

std::string TotalText(int64_t total) { return std::to_string(total); }

const std::string& ColumnName(int32_t row) { return Defaults().MxRangeData.DiaNames[At(row)]; }

std::string SheetTitle(std::string_view sheet, std::string_view gap) {
    return Building().ProjectHeader.Name + "・構造スリット集計表" + std::string(gap) + std::string(sheet);
}

void DrawLengthSheet(Canvas& c, const MemoTextGrid& t, const std::string& sheet, int32_t block,
                     int32_t chunk) {
    MemoTableSheet s(c);
    s.Frame(SheetTitle(sheet, "  "), SheetTitle(sheet, " "));
    const int32_t columns = t.ColCount() - 2, rows = t.RowCount() - 2;
    s.TextHalfLineDown(0, 0, " 総長　= " + t.Cell(columns + 1, rows + 1) + " ｍ");
    const auto padded = [&s](int32_t column, int32_t line, const std::string& text) {
        if (!text.empty()) s.Text(column, line, LeftPad(text, 10));
    };
    for (int32_t j = 0; j < kSheetDataColumns; ++j) {
        const int32_t p = chunk * kSheetDataColumns + j + 1;
        if (p > columns) break;
        s.Text(2 + j, 0, t.Cell(p, 0));
        padded(2 + j, 1, t.Cell(p, rows + 1));
    }
    for (int32_t i = 0; i < kLinesPerSheet; ++i) {
        const int32_t q = block * kLinesPerSheet + i + 1;
        if (q > rows) break;
        s.Text(0, 2 + i, t.Cell(0, q));
        padded(1, 2 + i, t.Cell(columns + 1, q));
        for (int32_t j = 0; j < kSheetDataColumns; ++j) {
            const int32_t p = chunk * kSheetDataColumns + j + 1;
            if (p > columns) break;
            padded(2 + j, 2 + i, t.Cell(p, q));
        }
    }
    s.Rules({2});
}

void DrawDowelSheet(Canvas& c, const DowelTable& t, int32_t block, int32_t chunk) {
    const std::string sheet = "＜差し筋本数＞";
    MemoTableSheet s(c);
    s.Frame(SheetTitle(sheet, "  "), SheetTitle(sheet, " "));
    s.TextHalfLineDown(0, 0, " 総計　= " + TotalText(t.Total) + " 本");
    const auto columns = static_cast<int32_t>(t.Columns.size());
    for (int32_t j = 0; j < kSheetDataColumns; ++j) {
        const int32_t k = chunk * kSheetDataColumns + j;
        if (k >= columns) break;
        s.Text(2 + j, 0, LeftPad(ColumnName(t.Columns[At(k)]), 10));
        s.Text(2 + j, 1, LeftPad(TotalText(t.RowTotals[At(k)]), 10));
    }
    for (int32_t i = 0; i < kLinesPerSheet; ++i) {
        const int32_t f = block * kLinesPerSheet + i + 1;
        if (f > t.Floors) break;
        s.Text(0, 2 + i, FloorName(f));
        if (t.FloorTotals[At(f)] > 0) s.Text(1, 2 + i, LeftPad(TotalText(t.FloorTotals[At(f)]), 10));
        for (int32_t j = 0; j < kSheetDataColumns; ++j) {
            const int32_t k = chunk * kSheetDataColumns + j;
            if (k >= columns) break;
            const int64_t v = t.At(f, t.Columns[At(k)]);
            if (v > 0) s.Text(2 + j, 2 + i, LeftPad(TotalText(v), 10));
        }
    }
    s.Rules({2});
}

}  // namespace

bool BuildSlitLengthTotals(const TCalcMenu& menu, const std::filesystem::path& workDir, bool oneDirection,
                           int32_t direction, MemoTextGrid& grid) {
    const auto pieces = ReadPieces(menu, workDir);
    if (!pieces) return false;
    if (oneDirection) {
        FillLengthTable(*pieces, 1, Floors(menu), direction, grid);
        return true;
    }
    const std::string text = CsvField(Building().ProjectHeader.Name + " 構造スリット長・総集計  ") + "\r\n" +
                             LengthBlocks(*pieces, 1, Floors(menu), grid);
    return WriteCsvFile(workDir, kSlitLengthTotalFile, text);
}

bool WriteSlitLengthFloorCsv(const TCalcMenu& menu, const std::filesystem::path& workDir, int32_t first,
                             int32_t last) {
    const auto pieces = ReadPieces(menu, workDir);
    if (!pieces) return false;
    MemoTextGrid grid;
    for (int32_t f = std::max(first, 1); f <= std::min(last, Floors(menu)); ++f) {
        std::string text = LengthBlocks(*pieces, f, f, grid);
        if (!text.empty())
            text = CsvField(Building().ProjectHeader.Name + " 構造スリット長・階別集計表  " + FloorName(f)) +
                   "\r\n" + text;
        if (!WriteCsvFile(workDir, FloorCsvName(f, kSlitLengthFloorFile), text)) return false;
    }
    return true;
}

bool WriteSlitDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    const auto walls = ReadWalls(menu, workDir);
    if (!walls) return false;
    for (int32_t f = 1; f <= Floors(menu); ++f) {
        std::string text;
        if (!(*walls)[At(f)].empty()) text = CsvField(FloorName(f)) + "\r\n";
        for (const WallSlitDetailRecord& r : (*walls)[At(f)]) text += WallDetail(r);
        if (!WriteCsvFile(workDir, FloorCsvName(f, kSlitDetailFile), text)) return false;
    }
    return true;
}

bool WriteSlitDowelCsv(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    const auto walls = ReadWalls(menu, workDir);
    if (!walls) return false;
    const DowelTable t = BuildDowels(*walls);
    std::string text = CsvField(Building().ProjectHeader.Name + "・構造スリット集計表 ＜差し筋本数＞") +
                       "\r\n" + " 総計　= " + TotalText(t.Total) + " 本\r\n,,";
    for (int32_t row : t.Columns) text += CsvField(ColumnName(row)) + ",";
    text += "\r\n,,";
    for (int64_t total : t.RowTotals) text += TotalText(total) + ",";
    text += "\r\n";
    for (int32_t f = 1; f <= t.Floors; ++f) {
        text += CsvField(FloorName(f)) + ",";
        if (t.FloorTotals[At(f)] > 0) text += TotalText(t.FloorTotals[At(f)]) + ",";
        for (int32_t row : t.Columns) {
            const int64_t v = t.At(f, row);
            text += v > 0 ? TotalText(v) + "," : std::string(",");
        }
        text += "\r\n";
    }
    return WriteCsvFile(workDir, kSlitDowelFile, text);
}

std::optional<MemoPrintJobs> PrintSlitLengthTotals(const TCalcMenu& menu,
                                                   const std::filesystem::path& workDir, MemoTextGrid& grid) {
    const auto pieces = ReadPieces(menu, workDir);
    if (!pieces) return std::nullopt;
    MemoPrintJobs jobs;
    for (int32_t direction = 1; direction <= 2; ++direction) {
        if (!FillLengthTable(*pieces, 1, Floors(menu), direction, grid)) continue;
        const std::string sheet = direction == 1 ? "＜水平スリット長＞" : "＜垂直スリット長＞";
        const auto table = std::make_shared<const MemoTextGrid>(grid);
        const int32_t blocks = PiecesOf(grid.RowCount() - 2, kLinesPerSheet);
        const int32_t chunks = PiecesOf(grid.ColCount() - 2, kSheetDataColumns);
        for (int32_t b = 0; b < blocks; ++b)
            for (int32_t q = 0; q < chunks; ++q)
                jobs.push_back(
                    {{[table, sheet, b, q](Canvas& c) { DrawLengthSheet(c, *table, sheet, b, q); }}});
    }
    return jobs;
}

std::optional<MemoPrintJobs> PrintSlitDowelTotals(const TCalcMenu& menu,
                                                  const std::filesystem::path& workDir) {
    const auto walls = ReadWalls(menu, workDir);
    if (!walls) return std::nullopt;
    const auto table = std::make_shared<const DowelTable>(BuildDowels(*walls));
    const int32_t blocks = PiecesOf(table->Floors, kLinesPerSheet);
    const int32_t chunks = PiecesOf(static_cast<int32_t>(table->Columns.size()), kSheetDataColumns, 1);
    MemoPrintJob job;
    for (int32_t b = 0; b < blocks; ++b)
        for (int32_t q = 0; q < chunks; ++q)
            job.Sheets.push_back([table, b, q](Canvas& c) { DrawDowelSheet(c, *table, b, q); });
    MemoPrintJobs jobs;
    if (!job.Sheets.empty()) jobs.push_back(std::move(job));
    return jobs;
}

}  // namespace tesk
