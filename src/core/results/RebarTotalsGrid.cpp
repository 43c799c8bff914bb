#include "core/results/RebarTotalsGrid.h"

#include <algorithm>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/SpiralRequest.h"
#include "core/results/StockSettings.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRows = kBarRowSlots;
constexpr int32_t kFirstPartRow = 2, kLastPartRow = 15;

std::size_t At(int32_t v) { return static_cast<std::size_t>(v); }

// The member type of each report row.
constexpr std::array<int32_t, kReportRows> kTypeOfRow{1, 2, 5, 4, 4, 3, 4, 4, 6, 6, 7, 8, 9, 10, 11};

std::string Padded(std::string_view text) { return LeftPad(text, 10); }
std::string Number(double v) { return Padded(DoubleToStr3(v)); }

std::string FileName() { return Building().ProjectHeader.Name + kRebarTotalsFileSuffix; }

// The converted weight of each bar row for the selection: stock bars, the rows weighed at
// actual length, and the spirals.
std::array<double, kRows + 1> ConvertedWeights(const TCalcMenu& menu, const RebarTotalsSelection& sel,
                                               SpiralWeightTable& spirals, const fs::path& workDir,
                                               const fs::path& progDir) {
    BuildSpiralRequest(menu, spirals, workDir, progDir);
    SetTeiLengths();
    const InputDefaultsState& d = Defaults();
    const std::string flags = ReadTeiCheckedIron(workDir, progDir);
    std::array<double, kRows + 1> converted{};
    StockLengthState s;
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    for (int32_t f = 1; f <= floors; ++f) {
        if (!sel.Floors[At(f)]) continue;
        std::array<double, kRows + 1> stock{};
        for (int32_t t = 1; t <= kStockTypes; ++t) {
            if (!sel.Types[At(t)]) continue;
            ReadLevel2Tei(s, t, f, workDir);
            for (std::size_t r = 1; r <= kRows; ++r)
                for (std::size_t k = 0; k < kStockCount; ++k)
                    stock[r] += static_cast<double>(s.TeiCounts[r][k]) * d.TeiLengths[k] *
                                d.MxRangeData.UnitWeights[r];
            const std::array<double, kRows + 1> kept = ReadLevel2Urubon(t, f, workDir);
            for (std::size_t r = 1; r <= kRows; ++r)
                if (flags[r - 1] == '1') stock[r] += kept[r];
        }
        for (int32_t r = 1; r <= kBarRowSlots; ++r) {
            double spiral = 0;
            for (int32_t t = 2; t <= 4; ++t)
                if (sel.Types[At(t)]) spiral += spirals.At(t, f, r);
            converted[At(r)] += FigureValue(DoubleToStr3(stock[At(r)])) + spiral;
        }
    }
    return converted;
}

// The value of a cell, trimmed; an empty cell is 0; nullopt for a text that is no number.
std::optional<double> CellNumber(std::string_view cell) {
    const std::string_view t = Trim(cell);
    if (t.empty()) return 0.0;
    return ParseReal(t);
}

// The rate in percent of a converted weight over its actual weight.
double RatePercent(double converted, double actual) { return (converted / actual - 1) * 100; }

}  // namespace

RebarTotalsSelection RebarTotalsSelection::All() {
    RebarTotalsSelection s;
    s.Types.fill(true);
    s.Floors.fill(true);
    return s;
}

bool ShowRebarTotals(RebarTotalsGrid& grid, const TCalcMenu& menu, const RebarTotalsSelection& sel,
                     SpiralWeightTable& spirals, const fs::path& workDir, const fs::path& progDir) {
    if (menu.Cond.KgOutput == 0) {
        Messages().Error(kRebarInMetresMessage);
        return false;
    }
    const InputDefaultsState& d = Defaults();
    const TotalTables& t = *menu.Totals;
    RebarTotalsGrid g;
    for (int32_t r = 1; r <= kBarRowSlots; ++r)
        if (IsListed(t.RebarGrandTotal[At(r - 1)].View())) g.SpecRows.push_back(r);
    const int32_t n = g.Diameters(), total = g.TotalColumn();
    g.Cells.assign(kTotalsGridRows, std::vector<std::string>(At(n + 2)));

    std::array<std::array<std::string, kRows + 1>, kReportRows> sums;
    for (auto& row : sums) row.fill("0.00");
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    for (std::size_t b = 0; b < kReportRows; ++b) {
        if (!sel.Types[At(kTypeOfRow[b])]) continue;
        for (int32_t f = 1; f <= floors; ++f) {
            if (!sel.Floors[At(f)]) continue;
            for (std::size_t r = 1; r <= kRows; ++r)
                sums[b][r] = DoubleToStrUp2(FigureValue(sums[b][r]) +
                                            FigureValue(t.RebarByTypeFloor[b][At(f)][r - 1].View()));
        }
    }
    static constexpr std::array<const char*, 11> kParts{
        "基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱", "大梁", "小梁", "床", "壁", "階段"};
    for (std::size_t j = 0; j < 14; ++j)
        g.Cells[j + 2][0] = j < kParts.size() ? kParts[j] : d.ZatsuNames[j - kParts.size()];
    g.Cells[0][0] = "鉄筋";
    g.Cells[0][At(total)] = Padded("合計(Kg)");
    g.Cells[kTotalsActualRow][0] = "実寸合計(Kg)";
    g.Cells[kTotalsUnitWeightRow][0] = "単位重量";
    g.Cells[kTotalsRateRow][0] = "定尺換算率(%)";
    g.Cells[kTotalsConvertedRow][0] = "定尺換算重量(kg)";
    g.Cells[kTotalsEstimateRow][0] = "見積提示重量(t)";
    for (int32_t c = 1; c <= n; ++c) {
        const std::size_t r = At(g.SpecRows[At(c - 1)]);
        g.Cells[0][At(c)] = Padded(d.MxRangeData.DiaNames[r]);
        g.Cells[1][At(c)] = Padded("(" + d.BarGradeNames[r] + ")");
        g.Cells[kTotalsUnitWeightRow][At(c)] = Padded(FloatToStr3(d.MxRangeData.UnitWeights[r]));
        for (std::size_t j = 0; j < 14; ++j) {
            const double v = j < 8    ? FigureValue(sums[j][r])
                             : j == 8 ? FigureValue(sums[8][r]) + FigureValue(sums[9][r])
                                      : FigureValue(sums[j + 1][r]);
            const std::string text = DoubleToStr3(v);
            if (FigureValue(text) != 0) g.Cells[j + 2][At(c)] = Padded(text);
        }
    }

    const std::array<double, kRows + 1> converted = ConvertedWeights(menu, sel, spirals, workDir, progDir);
    double grand = 0;
    for (int32_t row = kFirstPartRow; row <= 16; ++row) {
        double sum = 0;
        for (int32_t c = 1; c <= n; ++c) sum += FigureValue(Trim(g.Cells[At(row)][At(c)]));
        if (sum != 0) g.Cells[At(row)][At(total)] = Number(sum);
        grand += sum;
    }
    for (int32_t c = 1; c <= n; ++c) {
        double sum = 0;
        for (int32_t row = kFirstPartRow; row <= 16; ++row) sum += FigureValue(Trim(g.Cells[At(row)][At(c)]));
        g.Cells[kTotalsActualRow][At(c)] = Number(sum);
    }
    g.Cells[kTotalsActualRow][At(total)] = Number(grand);
    double convertedTotal = 0;
    for (int32_t c = 1; c <= n; ++c) {
        const std::string text = DoubleToStr3(converted[At(g.SpecRows[At(c - 1)])]);
        if (FigureValue(text) == 0) continue;
        g.Cells[kTotalsConvertedRow][At(c)] = Padded(text);
        convertedTotal += FigureValue(text);
    }
    if (convertedTotal != 0) g.Cells[kTotalsConvertedRow][At(total)] = Number(convertedTotal);
    for (int32_t c = 1; c <= total; ++c) {
        const std::string& actual = g.Cells[kTotalsActualRow][At(c)];
        const std::string& conv = g.Cells[kTotalsConvertedRow][At(c)];
        if (actual.empty() || conv.empty()) continue;
        const double a = FigureValue(Trim(actual)), v = FigureValue(Trim(conv));
        g.Cells[kTotalsRateRow][At(c)] = Number(a != 0 && v != 0 ? RatePercent(v, a) : 0);
    }
    grid = std::move(g);
    return true;
}

bool RecomputeEdited(RebarTotalsGrid& grid) {
    const int32_t n = grid.Diameters(), total = grid.TotalColumn();
    std::vector<std::vector<double>> v(kTotalsGridRows, std::vector<double>(At(total + 1)));
    for (int32_t row = kFirstPartRow; row <= kTotalsConvertedRow; ++row)
        for (int32_t c = 1; c <= total; ++c) {
            const std::optional<double> x = CellNumber(grid.Cells[At(row)][At(c)]);
            if (!x) {
                Messages().Error(std::string(kTotalsCellNotNumberMessage) +
                                 std::string(Trim(grid.Cells[At(row)][0])) + " / " +
                                 std::string(Trim(grid.Cells[0][At(c)])));
                return false;
            }
            v[At(row)][At(c)] = *x;
        }
    std::vector<std::vector<std::string>>& cells = grid.Cells;
    double grand = 0;
    for (int32_t row = kFirstPartRow; row <= kLastPartRow; ++row) {
        double sum = 0;
        for (int32_t c = 1; c <= n; ++c) sum += v[At(row)][At(c)];
        if (sum != 0) cells[At(row)][At(total)] = Number(sum);
        grand += sum;
    }
    double convertedTotal = 0;
    for (int32_t c = 1; c <= n; ++c) {
        double actual = 0;
        for (int32_t row = kFirstPartRow; row <= kLastPartRow; ++row) actual += v[At(row)][At(c)];
        cells[kTotalsActualRow][At(c)] = Number(actual);
        const double converted = (v[kTotalsRateRow][At(c)] / 100 + 1) * actual;
        cells[kTotalsConvertedRow][At(c)] = Number(converted);
        convertedTotal += converted;
    }
    if (grand != 0) cells[kTotalsActualRow][At(total)] = Number(grand);
    if (convertedTotal != 0) cells[kTotalsConvertedRow][At(total)] = Number(convertedTotal);
    const double actualTotal = FigureValue(Trim(cells[kTotalsActualRow][At(total)]));
    const double convertedShown = FigureValue(Trim(cells[kTotalsConvertedRow][At(total)]));
    cells[kTotalsRateRow][At(total)] =
        Number(actualTotal != 0 ? RatePercent(convertedShown, actualTotal) : 0);
    return true;
}

bool SaveRebarTotals(const RebarTotalsGrid& grid, const fs::path& workDir) {
    std::string text;
    for (int32_t row = 0; row < kTotalsSavedRows; ++row) {
        for (const std::string& cell : grid.Cells[At(row)]) text += CsvField(cell) + ",";
        text += "\r\n";
    }
    return WriteCsvFile(workDir, FileName(), text);
}

bool LoadRebarTotals(RebarTotalsGrid& grid, const fs::path& workDir) {
    const std::optional<fs::path> path = FileInFolder(workDir, FileName());
    if (!path) {
        Messages().Error(kBadFileNameMessage);
        return false;
    }
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(workDir, path->filename().string());
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    if (!bytes) {
        Messages().Error(kNoSavedTotalsMessage);
        return false;
    }
    const std::string text = SjisToUtf8(*bytes);
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size() && rows.size() < kTotalsSavedRows) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::optional<std::vector<std::string>> fields =
            SplitCsvLine(std::string_view(text).substr(start, end - start));
        // Each cell is followed by a comma: the last field is the empty one after it.
        if (!fields || fields->size() != grid.Cells[0].size() + 1) {
            Messages().Error(kSavedTotalsOtherColumnsMessage);
            return false;
        }
        fields->pop_back();
        rows.push_back(std::move(*fields));
        start = end + 2;
    }
    if (rows.size() != kTotalsSavedRows) {
        Messages().Error(kSavedTotalsOtherColumnsMessage);
        return false;
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t c = 1; c < rows[row].size(); ++c)
            grid.Cells[row][c] = rows[row][c].empty() ? std::string() : Padded(rows[row][c]);
    return true;
}

std::vector<StockSheet> RebarTotalsSheets(const RebarTotalsGrid& grid, std::string_view perPage) {
    const std::optional<int32_t> typed = ParseInt32(Trim(perPage));
    const int32_t a = typed && *typed > 0 ? std::min(*typed, 100) : 11;
    const int32_t n = grid.Diameters();
    const int32_t pages = n > 0 ? (n - 1) / a + 1 : 1;
    auto g = std::make_shared<RebarTotalsGrid>(grid);
    std::vector<StockSheet> sheets;
    for (int32_t page = 0; page < pages; ++page)
        sheets.push_back([g, a, page](Canvas& c) {
            c.font.name = "ＭＳ ゴシック";
            c.font.size = 10;
            c.pen.style = PenStyle::Solid;
            c.pen.width = 2;
            const MemoPageFrame f = MakeMemoPageFrame(c);
            const int32_t cw = (f.W - f.X0) / (a + 2), rh = (f.H - f.Y0) / 23, to = f.Y0 / 12;
            const int32_t x = f.Unit / 60 + f.X0;
            c.TextOut(f.Unit / 3 + f.X0, f.Y0 - f.Y0 / 3, Building().ProjectHeader.Name + "部位別径別集計表");
            auto column = [&](int32_t col, int32_t at) {
                for (int32_t k = 0; k < kTotalsSavedRows; ++k)
                    c.TextOut(at, k * rh + to + f.Y0, Padded(g->Cells[At(k)][At(col)]));
            };
            for (int32_t k = 0; k < kTotalsSavedRows; ++k) {
                const std::string& name = g->Cells[At(k)][0];
                const std::size_t open = name.find('(');
                c.font.size = 10;
                c.TextOut(x, k * rh + to + f.Y0, name.substr(0, open));
                if (open == std::string::npos) continue;
                c.font.size = 8;
                c.TextOut(x + cw / 2, k * rh + to + f.Y0 + rh / 2, name.substr(open));
            }
            c.font.size = 10;
            const int32_t first = page * a + 1;
            for (int32_t s = 1; s <= a && first + s - 1 <= g->Diameters(); ++s)
                column(first + s - 1, s * cw + x);
            column(g->TotalColumn(), x + (a + 1) * cw);
            for (int32_t s = 0; s <= a + 2; ++s) {
                c.MoveTo(f.X0 + s * cw, f.Y0);
                c.LineTo(f.X0 + s * cw, f.Y0 + 23 * rh);
            }
            for (int32_t k = 0; k <= 23; ++k) {
                c.MoveTo(f.X0, f.Y0 + k * rh);
                c.LineTo(f.X0 + (a + 2) * cw, f.Y0 + k * rh);
            }
        });
    return sheets;
}

}  // namespace tesk
