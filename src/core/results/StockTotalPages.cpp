#include "core/results/StockTotalPages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRows = kBarRowSlots;
constexpr int32_t kColumnsPerSheet = 13;
constexpr int32_t kMaxSheets = 11;

std::size_t At(int32_t v) { return static_cast<std::size_t>(v); }

// The bytes of the work folder's file `name` when it holds at least `size` bytes; a shorter one
// is named.
std::optional<std::string> WeightFile(const std::string& name, const fs::path& workDir, std::size_t size) {
    std::optional<std::string> bytes = ReadResultFile(workDir, name);
    if (bytes && bytes->size() < size) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
        return std::nullopt;
    }
    return bytes;
}

// The grid of a stock sheet on the memo page frame: C columns, R lines, the bottom edge and
// the offsets of the texts in their cells.
struct StockFrame {
    MemoPageFrame f;
    int32_t cw = 0, lh = 0, yb = 0, dx = 0, dy = 0;
    int32_t X(int32_t column) const { return f.X0 + dx + column * cw; }
    int32_t Y(int32_t line) const { return f.Y0 + line * lh + dy; }
};

StockFrame MakeStockFrame(const Canvas& c, int32_t columns, int32_t lines) {
    StockFrame s;
    s.f = MakeMemoPageFrame(c);
    s.cw = (s.f.W - s.f.X0) / columns;
    s.lh = (s.f.H - s.f.Y0) / lines;
    s.yb = c.PageHeight() - s.lh - 100;
    s.dx = s.f.Unit / 60;
    s.dy = s.f.Y0 / 12;
    return s;
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The outline and inner rules: vertical rules at columns 1..lastColumn down to `bottom`,
// horizontal rules at lines 1..lastLine; `thickColumn` and `thickLine` drawn wide.
struct Rules {
    int32_t lastColumn, bottom, lastLine, thickColumn, thickLine;
};

void DrawRules(Canvas& c, const StockFrame& s, const Rules& r) {
    const MemoPageFrame& f = s.f;
    DrawMemoSheetOutline(c, f, s.yb);
    for (int32_t i = 1; i <= r.lastColumn; ++i) {
        c.pen.width = i == r.thickColumn ? 6 : 2;
        Line(c, f.X0 + i * s.cw, f.Y0, f.X0 + i * s.cw, r.bottom);
    }
    for (int32_t j = 1; j <= r.lastLine; ++j) {
        c.pen.width = j == r.thickLine ? 6 : 2;
        Line(c, f.X0, f.Y0 + j * s.lh, f.W, f.Y0 + j * s.lh);
    }
    c.pen.width = 2;
}

// Title, footer, date and page number; the page number line.
void DrawSheetFrame(Canvas& c, const StockFrame& s, const std::string& title, const std::string& footer) {
    const MemoPageFrame& f = s.f;
    DrawMemoSheetTitle(c, f, title);
    c.TextOut(f.X0 + s.dx, s.yb + f.Y0 / 60, footer);
    MemoPrintSettings& p = MemoPrint();
    DrawMemoDateLine(c, f, p);
    DrawMemoPageNumber(c, f, s.yb, p);
    const int32_t y = s.yb + s.lh - f.Y0 / 120;
    Line(c, f.W / 7 * 6, y, f.W, y);
}

void Cell(Canvas& c, const StockFrame& s, int32_t column, int32_t line, std::string_view text) {
    c.font.size = 9;
    c.TextOut(s.X(column), s.Y(line), LeftPad(text, 9));
}

void Label(Canvas& c, const StockFrame& s, int32_t line, int size, std::string_view text) {
    c.font.size = size;
    c.TextOut(s.X(0), s.Y(line), text);
}

std::string SuffixOf(int32_t mode) {
    if (mode == 0) return "   ****    特殊仕様の鉄筋    ****";
    if (mode == 1) return "   ****    特殊仕様の鉄筋を除く    ****";
    return {};
}

// What a stock-total sheet shows, worked out once before its first sheet.
struct TeiSheets {
    bool gradeLine = false;  // the grand total's first line
    bool teiOnly = false;
    std::string title, footer;
    std::vector<int32_t> shown;  // bar rows with an actual weight
    std::array<std::string, kRows + 1> actual;
    TeiCountTable counts{};
    std::array<double, kRows + 1> stock{};
    std::string summary;
};

// The sums of a sheet from its actual weights (kg or m as the run gave them), stock counts and
// kept weights.
std::shared_ptr<TeiSheets> WorkOut(std::array<std::string, kRows + 1> actual, const TeiCountTable& counts,
                                   const std::array<float, kRows + 1>& kept, const TCalcMenu& menu,
                                   const StockSheetOptions& o, const fs::path& workDir,
                                   const fs::path& progDir) {
    const InputDefaultsState& d = Defaults();
    auto t = std::make_shared<TeiSheets>();
    t->teiOnly = o.TeiOnly;
    t->counts = counts;
    const std::string flags = ReadTeiCheckedIron(workDir, progDir);
    for (std::size_t r = 1; r <= kRows; ++r) {
        if (menu.Cond.KgOutput == 0)
            actual[r] = DoubleToStrUp2(FigureValue(actual[r]) * d.MxRangeData.UnitWeights[r]);
        actual[r] =
            flags[r - 1] == '0' ? DoubleToStrUp2(FigureValue(actual[r]) - kept[r]) : std::string("0.00");
    }
    std::string tons = "0.00";
    for (std::size_t r = 1; r <= kRows; ++r)
        tons = DoubleToStrUp2(FigureValue(tons) + FigureValue(actual[r]) / 1000);
    for (std::size_t r = 1; r <= kRows; ++r) {
        int64_t bars = 0;
        for (int32_t n : counts[r]) bars += n;
        if (kept[r] != 0 && bars == 0) actual[r] = "0.00";
        if (FigureValue(actual[r]) != 0) t->shown.push_back(static_cast<int32_t>(r));
    }
    double total = 0;
    std::string scrap = "0.00";
    for (std::size_t r = 1; r <= kRows; ++r) {
        for (std::size_t i = 0; i < kStockCount; ++i)
            t->stock[r] += static_cast<double>(counts[r][i]) * d.TeiLengths[i] * d.MxRangeData.UnitWeights[r];
        total += t->stock[r];
        scrap = DoubleToStrUp2(FigureValue(scrap) + FigureValue(FloatToStrUp2(static_cast<float>(
                                                        t->stock[r] - FigureValue(actual[r])))));
    }
    const std::string stockTons = "     定尺数量計  " + DoubleToStrUp2(total / 1000) + "t";
    t->summary = o.TeiOnly ? stockTons
                           : "実寸数量計  " + tons + "t" + stockTons + "     スクラップ量計  " + scrap + "Kg";
    t->actual = std::move(actual);
    return t;
}

void DrawTeiSheet(Canvas& c, const TeiSheets& t, std::size_t sheet, const TotalTables& totals) {
    const InputDefaultsState& d = Defaults();
    StartMemoSheet(c);
    const int32_t g = t.gradeLine ? 1 : 0;  // the lines move down by the grade line
    const StockFrame s = MakeStockFrame(c, 14, 26 + g);
    DrawRules(c, s, {13, t.gradeLine ? s.f.Y0 + 25 * s.lh : s.yb - s.lh - 1, 24 + g, 1, 1});
    Label(c, s, g, 10, "定尺長m");
    for (std::size_t i = 0; i < kStockCount; ++i)
        Label(c, s, 2 + g + static_cast<int32_t>(i), 9, LeftPad(FloatToStrUp1(d.TeiLengths[i]), 7) + "m");
    const int32_t actualLine = 20 + g;
    if (!t.teiOnly) Label(c, s, actualLine, 10, "実寸重量");
    Label(c, s, actualLine + 1, 10, "定尺重量");
    if (!t.teiOnly) {
        Label(c, s, actualLine + 2, 10, "％比較");
        Label(c, s, actualLine + 3, 8, "スクラップ量");
    }
    const std::size_t first = sheet * kColumnsPerSheet;
    for (std::size_t k = first; k < t.shown.size() && k < first + kColumnsPerSheet; ++k) {
        const int32_t r = t.shown[k];
        const std::size_t ri = At(r);
        const int32_t col = static_cast<int32_t>(k - first) + 1;
        if (t.gradeLine) Cell(c, s, col, 0, d.BarGradeNames[ri]);
        std::string dia;
        BarDiaName(r, 0, dia);
        Cell(c, s, col, g, dia);
        Cell(c, s, col, g + 1, "(" + FloatToStr3(d.MxRangeData.UnitWeights[ri]) + ")");
        for (std::size_t i = 0; i < kStockCount; ++i)
            if (t.counts[ri][i] != 0)
                Cell(c, s, col, 2 + g + static_cast<int32_t>(i), std::to_string(t.counts[ri][i]));
        const double a = FigureValue(t.actual[ri]);
        const double stock = t.stock[ri];
        Cell(c, s, col, actualLine + 1, stock != 0 ? DoubleToStrUp2(stock) : std::string());
        if (t.teiOnly) continue;
        const std::string actualText = FloatToStrUp2(static_cast<float>(a));
        Cell(c, s, col, actualLine, actualText == "0.00" ? std::string() : actualText);
        // The ratio in percent, as its label says; never over a zero weight.
        const bool ratio = !(totals.RebarGrandTotal[ri - 1] == "0.00") && actualText != "0.00" && a != 0;
        if (ratio) Cell(c, s, col, actualLine + 2, FloatToStrUp2(static_cast<float>((stock - a) / a * 100)));
        Cell(c, s, col, actualLine + 3, FloatToStrUp2(static_cast<float>(stock - a)));
    }
    c.font.size = 12;
    c.TextOut(s.X(3), s.Y(24 + g), t.summary);
    DrawSheetFrame(c, s, t.title, t.footer);
}

std::vector<StockSheet> SheetsOf(std::shared_ptr<TeiSheets> t, const TCalcMenu& menu) {
    std::vector<StockSheet> sheets;
    const auto totals = std::make_shared<TotalTables>(*menu.Totals);
    for (std::size_t n = 0; n < kMaxSheets && t->shown.size() >= kColumnsPerSheet * n + 1; ++n)
        sheets.push_back([t, totals, n](Canvas& c) { DrawTeiSheet(c, *t, n, *totals); });
    return sheets;
}

void AddCounts(TeiCountTable& into, const TeiCountTable& from) {
    for (std::size_t r = 1; r <= kRows; ++r)
        for (std::size_t i = 0; i < kStockCount; ++i) into[r][i] += from[r][i];
}

void AddKept(std::array<float, kRows + 1>& into, int32_t type, int32_t floor, const fs::path& workDir) {
    const std::array<float, kRows + 1> kept = ReadLevel2Sprl(type, floor, workDir);
    for (std::size_t r = 1; r <= kRows; ++r) into[r] += kept[r];
}

std::array<std::string, kRows + 1> Texts(const TotalTables::Row<kBarRowSlots>& cells) {
    std::array<std::string, kRows + 1> out;
    for (std::size_t r = 1; r <= kRows; ++r) out[r] = std::string(cells[r - 1].View());
    return out;
}

}  // namespace

namespace {

// The row values of a weight file of a member type and floor; zeros without it, and zeros
// after the message naming it when it is short or holds a value that is no number.
template <class T>
std::array<T, kRows + 1> WeightRows(const std::string& name, const fs::path& workDir) {
    std::array<T, kRows + 1> out{};
    if (const auto bytes = WeightFile(name, workDir, kRows * sizeof(T))) {
        try {
            RecordReader in(*bytes);
            for (std::size_t r = 1; r <= kRows; ++r) {
                if constexpr (std::is_same_v<T, float>)
                    out[r] = in.ReadSingle();
                else
                    out[r] = in.ReadDouble();
            }
        } catch (const RecordError&) {
            Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
            out = {};
        }
    }
    return out;
}

}  // namespace

std::array<float, kBarRowSlots + 1> ReadLevel2Sprl(int32_t type, int32_t floor, const fs::path& workDir) {
    return WeightRows<float>(TypeFloorFile(type, "-Level2Sprl_", floor), workDir);
}

std::array<double, kBarRowSlots + 1> ReadLevel2Urubon(int32_t type, int32_t floor, const fs::path& workDir) {
    return WeightRows<double>(TypeFloorFile(type, "-Level2Urubon_", floor), workDir);
}

std::vector<StockSheet> TeiGrandTotalSheets(const TCalcMenu& menu, const StockSheetOptions& o,
                                            const fs::path& workDir, const fs::path& progDir) {
    StockLengthState s;
    TeiCountTable counts{};
    std::array<float, kRows + 1> kept{};
    for (int32_t f = 1; f <= menu.FloorCount; ++f)
        for (int32_t type = 1; type <= kStockTypes; ++type) {
            ReadLevel2Tei(s, type, f, workDir);
            AddCounts(counts, s.TeiCounts);
            AddKept(kept, type, f, workDir);
        }
    auto t = WorkOut(Texts(menu.Totals->RebarGrandTotal), counts, kept, menu, o, workDir, progDir);
    t->gradeLine = true;
    t->title = "総   集   計   表    < 定尺換算 >　" + SuffixOf(o.SpecialIronMode);
    t->footer = Building().ProjectHeader.Name;
    return SheetsOf(t, menu);
}

std::vector<StockSheet> TeiFloorTotalSheets(const TCalcMenu& menu, const StockSheetOptions& o, int32_t floor,
                                            const fs::path& workDir, const fs::path& progDir) {
    if (floor < 1 || floor > menu.FloorCount) return {};
    StockLengthState s;
    TeiCountTable counts{};
    std::array<float, kRows + 1> kept{};
    for (int32_t type = 1; type <= kStockTypes; ++type) {
        ReadLevel2Tei(s, type, floor, workDir);
        AddCounts(counts, s.TeiCounts);
        AddKept(kept, type, floor, workDir);
    }
    auto t = WorkOut(Texts(menu.Totals->RebarFloorTotal[At(floor)]), counts, kept, menu, o, workDir, progDir);
    const std::string& name = Building().FloorNames[At(floor)];
    const std::string suffix = SuffixOf(o.SpecialIronMode);
    t->title = "階集計表/定尺換算    < " + name + " >　" + suffix;
    t->footer = Building().ProjectHeader.Name + "<" + name + "階集計>" + suffix;
    return SheetsOf(t, menu);
}

std::vector<StockSheet> TeiFloorPartTotalSheets(TCalcMenu& menu, const StockSheetOptions& o, int32_t floor,
                                                int32_t type, const RebarReread& reread,
                                                const fs::path& workDir, const fs::path& progDir) {
    if (floor < 1 || floor > menu.FloorCount || type < 1 || type > kStockTypes) return {};
    bool any = false;
    for (const TotalCell& cell : menu.Totals->RebarGrandTotal) any = any || FigureValue(cell.View()) != 0;
    if (!any) return {};
    std::array<std::string, kRows + 1> actual;
    actual.fill("0.00");
    // The report rows of the type as the stock-length totals hold them (slabs on grade last).
    static constexpr std::array<std::array<int32_t, 4>, kStockTypes + 1> kRowsOfType{{{},
                                                                                      {0, -1},
                                                                                      {1, -1},
                                                                                      {5, -1},
                                                                                      {3, 4, 6, 7},
                                                                                      {2, -1},
                                                                                      {8, 14, -1},
                                                                                      {9, -1},
                                                                                      {10, -1},
                                                                                      {11, -1},
                                                                                      {12, -1},
                                                                                      {13, -1}}};
    for (int32_t row : kRowsOfType[At(type)]) {
        if (row < 0) break;
        if (reread) reread(row, floor);
        const auto& cells = menu.Totals->RebarByTypeFloor[At(row)][At(floor)];
        for (std::size_t r = 1; r <= kRows; ++r) {
            const std::string_view v = cells[r - 1].View();
            actual[r] = DoubleToStrUp2(FigureValue(actual[r]) + (v.empty() ? 0.0 : FigureValue(v)));
        }
    }
    StockLengthState s;
    ReadLevel2Tei(s, type, floor, workDir);
    std::array<float, kRows + 1> kept{};
    AddKept(kept, type, floor, workDir);
    auto t = WorkOut(actual, s.TeiCounts, kept, menu, o, workDir, progDir);
    const std::string place = Building().FloorNames[At(floor)] + "/" + MemberTypePartName(type);
    const std::string suffix = SuffixOf(o.SpecialIronMode);
    t->title = "部位別階別集計表/定尺換算  < " + place + " >　" + suffix;
    t->footer = Building().ProjectHeader.Name + "  < " + place + " > 集計表　" + suffix;
    return SheetsOf(t, menu);
}

float SpiralWeightTable::At(int32_t type, int32_t floor, int32_t row) const {
    if (type < 2 || type > 4 || floor < 1 || floor > 100 || row < 1 || row > kBarRowSlots) return 0;
    return Kg[static_cast<std::size_t>(type - 2)][static_cast<std::size_t>(floor)]
             [static_cast<std::size_t>(row)];
}

namespace {

// The whole kg of a weight as the sheets print it.
int64_t WholeKg(double kg) { return static_cast<int64_t>(FigureValue(DoubleToStr0(kg))); }

// The floors of a sheet run from `first` on lines firstLine..24; the total stands on line 24 of
// the sheet on which the floors end, with a sheet of its own when they fill the last one.
struct FloorBlock {
    int32_t first, last;  // floors on this sheet
    bool total;
};
std::vector<FloorBlock> FloorBlocks(int32_t floorCount, int32_t firstLine) {
    const int32_t lines = 24 - firstLine + 1;
    std::vector<FloorBlock> blocks;
    for (int32_t first = 1; first <= floorCount + 1 && blocks.size() < 101;) {
        const int32_t last = std::min(floorCount, first + lines - 1);
        const bool total = last - first + 1 < lines;
        blocks.push_back({first, last, total});
        first = last + 1;
        if (total) break;
    }
    return blocks;
}

void WeightSheetFrame(Canvas& c, StockFrame& s, int32_t columns, int32_t thickLine) {
    StartMemoSheet(c);
    s = MakeStockFrame(c, columns, 26);
    DrawRules(c, s, {columns - 1, s.yb - 1, 24, 1, thickLine});
}

struct DiameterSheets {
    std::vector<std::pair<int32_t, bool>> columns;  // bar row, spiral column
    std::array<std::array<double, 101>, kRows + 1> w{};
    std::array<std::array<float, 101>, kRows + 1> spiral{};
    std::array<float, kRows + 1> spiralTotal{};
    std::array<int64_t, 101> floorTotal{};
    std::array<int64_t, kRows + 1> rowTotal{};
    int64_t grand = 0;
};

void DrawDiameterSheet(Canvas& c, const DiameterSheets& d, std::size_t chunk, const FloorBlock& b) {
    const InputDefaultsState& in = Defaults();
    StockFrame s;
    WeightSheetFrame(c, s, 14, 2);
    Cell(c, s, 1, 1, "階合計");
    for (std::size_t k = chunk * 12; k < d.columns.size() && k < chunk * 12 + 12; ++k) {
        const auto [r, spiral] = d.columns[k];
        const std::size_t ri = At(r);
        const int32_t col = static_cast<int32_t>(k - chunk * 12) + 2;
        Cell(c, s, col, 0, in.BarGradeNames[ri]);
        std::string dia;
        BarDiaName(r, 0, dia);
        Cell(c, s, col, 1, spiral ? "ｽﾊﾟｲﾗﾙ" + dia : dia);
        Cell(c, s, col, 2, "(" + FloatToStr3(in.MxRangeData.UnitWeights[ri]) + ")");
        for (int32_t f = b.first; f <= b.last; ++f) {
            const int32_t line = 3 + f - b.first;
            if (spiral && d.spiral[ri][At(f)] != 0) Cell(c, s, col, line, FloatToStr0(d.spiral[ri][At(f)]));
            if (!spiral && d.w[ri][At(f)] != 0) Cell(c, s, col, line, DoubleToStr0(d.w[ri][At(f)]));
        }
        if (b.total)
            Cell(c, s, col, 24, spiral ? FloatToStr0(d.spiralTotal[ri]) : std::to_string(d.rowTotal[ri]));
    }
    for (int32_t f = b.first; f <= b.last; ++f) {
        Label(c, s, 3 + f - b.first, 9, Building().FloorNames[At(f)]);
        Cell(c, s, 1, 3 + f - b.first, std::to_string(d.floorTotal[At(f)]));
    }
    if (b.total) {
        Label(c, s, 24, 9, "合計");
        Cell(c, s, 1, 24, std::to_string(d.grand));
    }
    DrawSheetFrame(c, s, "総集計表＜階別径別鉄筋重量(Kg)＞", Building().ProjectHeader.Name);
}

struct PartSheets {
    std::array<std::array<double, 101>, kStockTypes + 1> p{};
};

void DrawPartSheet(Canvas& c, const PartSheets& d, const FloorBlock& b) {
    StockFrame s;
    WeightSheetFrame(c, s, 13, 1);
    for (int32_t m = 1; m <= kStockTypes; ++m) Cell(c, s, m, 0, MemberTypePartName(m));
    Cell(c, s, 12, 0, "階合計");
    for (int32_t f = b.first; f <= b.last; ++f) {
        const int32_t line = 1 + f - b.first;
        Label(c, s, line, 9, Building().FloorNames[At(f)]);
        int64_t sum = 0;
        for (int32_t m = 1; m <= kStockTypes; ++m) {
            const double v = d.p[At(m)][At(f)];
            if (v == 0) continue;
            Cell(c, s, m, line, DoubleToStr0(v));
            sum += WholeKg(v);
        }
        Cell(c, s, 12, line, std::to_string(sum));
    }
    if (b.total) {
        Label(c, s, 24, 9, "合計");
        int64_t all = 0;
        for (int32_t m = 1; m <= kStockTypes; ++m) {
            int64_t column = 0;
            for (std::size_t f = 1; f <= 100; ++f) column += WholeKg(d.p[At(m)][f]);
            Cell(c, s, m, 24, std::to_string(column));
            all += column;
        }
        Cell(c, s, 12, 24, std::to_string(all));
    }
    DrawSheetFrame(c, s, "総集計表＜階別部位別鉄筋重量(Kg)＞", Building().ProjectHeader.Name);
}

// The stock weight of the counts read last.
double StockWeight(const TeiCountTable& counts, std::size_t r) {
    const InputDefaultsState& d = Defaults();
    double kg = 0;
    for (std::size_t i = 0; i < kStockCount; ++i)
        kg += static_cast<double>(counts[r][i]) * d.TeiLengths[i] * d.MxRangeData.UnitWeights[r];
    return kg;
}

}  // namespace

std::vector<StockSheet> WeightByFloorDiameterSheets(const TCalcMenu& menu, int32_t specialIronMode,
                                                    const SpiralWeightTable& spirals, const fs::path& workDir,
                                                    const fs::path& progDir) {
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    auto d = std::make_shared<DiameterSheets>();
    std::array<bool, kRows + 1> counted{}, hasSpiral{};
    StockLengthState s;
    for (int32_t f = 1; f <= floors; ++f)
        for (int32_t type = 1; type <= kStockTypes; ++type) {
            ReadLevel2Tei(s, type, f, workDir);
            for (std::size_t r = 1; r <= kRows; ++r) {
                for (int32_t n : s.TeiCounts[r]) counted[r] = counted[r] || n != 0;
                d->w[r][At(f)] += StockWeight(s.TeiCounts, r);
            }
        }
    const std::string flags = ReadTeiCheckedIron(workDir, progDir);
    if (specialIronMode != 0)
        for (int32_t f = 1; f <= floors; ++f) {
            for (int32_t type = 1; type <= kStockTypes; ++type) {
                const std::array<double, kRows + 1> kept = ReadLevel2Urubon(type, f, workDir);
                for (std::size_t r = 1; r <= kRows; ++r)
                    if (flags[r - 1] == '1') d->w[r][At(f)] += kept[r];
            }
            for (int32_t r = 1; r <= kBarRowSlots; ++r)
                for (int32_t type = 2; type <= 4; ++type) {
                    const float v = spirals.At(type, f, r);
                    if (v == 0) continue;
                    hasSpiral[At(r)] = true;
                    d->spiral[At(r)][At(f)] += v;
                    d->spiralTotal[At(r)] += v;
                }
        }
    for (int32_t f = 1; f <= floors; ++f)
        for (std::size_t r = 1; r <= kRows; ++r) {
            const int64_t t = WholeKg(d->w[r][At(f)]);
            d->floorTotal[At(f)] += t;
            d->rowTotal[r] += t;
            d->grand += t + WholeKg(d->spiral[r][At(f)]);
        }
    for (int32_t r = 1; r <= kBarRowSlots; ++r)
        if (counted[At(r)]) d->columns.emplace_back(r, false);
    for (int32_t r = 1; r <= kBarRowSlots; ++r)
        if (hasSpiral[At(r)]) d->columns.emplace_back(r, true);
    for (int32_t r = 1; r <= kBarRowSlots; ++r)
        if (flags[At(r - 1)] == '1' && d->rowTotal[At(r)] != 0) d->columns.emplace_back(r, false);
    std::vector<StockSheet> sheets;
    if (d->columns.empty()) return sheets;
    const std::size_t chunks = std::min<std::size_t>(11, (d->columns.size() + 11) / 12);
    for (const FloorBlock& b : FloorBlocks(floors, 3))
        for (std::size_t k = 0; k < chunks; ++k)
            sheets.push_back([d, k, b](Canvas& c) { DrawDiameterSheet(c, *d, k, b); });
    return sheets;
}

std::vector<StockSheet> WeightByFloorPartSheets(const TCalcMenu& menu, int32_t specialIronMode,
                                                const SpiralWeightTable& spirals, const fs::path& workDir,
                                                const fs::path& progDir) {
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    auto d = std::make_shared<PartSheets>();
    StockLengthState s;
    const std::string flags = ReadTeiCheckedIron(workDir, progDir);
    for (int32_t m = 1; m <= kStockTypes; ++m)
        for (int32_t f = 1; f <= floors; ++f) {
            double& p = d->p[At(m)][At(f)];
            ReadLevel2Tei(s, m, f, workDir);
            for (std::size_t r = 1; r <= kRows; ++r) p += StockWeight(s.TeiCounts, r);
            if (specialIronMode == 0) continue;
            const std::array<double, kRows + 1> kept = ReadLevel2Urubon(m, f, workDir);
            for (std::size_t r = 1; r <= kRows; ++r)
                if (flags[r - 1] == '1') p += kept[r];
            for (int32_t r = 1; r <= kBarRowSlots; ++r) p += spirals.At(m, f, r);
        }
    std::vector<StockSheet> sheets;
    for (const FloorBlock& b : FloorBlocks(floors, 1))
        sheets.push_back([d, b](Canvas& c) { DrawPartSheet(c, *d, b); });
    return sheets;
}

namespace {

// A line of a hoop page: the texts at their offsets in cells of the block.
struct HoopLine {
    std::array<std::pair<int32_t, std::string>, 5> cells;  // offset in twentieths of a column, text
};
using HoopPage = std::vector<HoopLine>;

constexpr int32_t kHoopLinesPerPage = 120;

void DrawHoopPage(Canvas& c, const HoopPage& lines, bool weights) {
    StartMemoSheet(c);
    const MemoPageFrame f = MakeMemoPageFrame(c);
    const int32_t cw = (f.W - f.X0) / 20, rh = (f.H - f.Y0) / 32, yb = c.PageHeight() - rh - 100;
    DrawMemoSheetOutline(c, f, yb);
    for (int32_t n = 1; n <= 19; ++n) {
        if (weights && n % 5 == 4) continue;
        c.pen.width = n % 5 == 0 ? 6 : 2;
        Line(c, f.X0 + n * cw, f.Y0, f.X0 + n * cw, yb - 1);
    }
    c.pen.width = 2;
    for (int32_t n = 1; n <= 30; ++n) Line(c, f.X0, f.Y0 + n * rh, f.W, f.Y0 + n * rh);
    c.font.size = 10;
    c.TextOut(
        f.Unit / 3 + f.X0, f.Y0 - f.Y0 / 3,
        weights ? "【フープ/スターラップ径毎重量表】          スパイラルフープ、STR補強筋、巾止筋は含みません"
                : "【フープ/スターラップ本数表】          スパイラルフープ、STR補強筋、巾止筋は含みません");
    c.TextOut(f.Unit / 60 + f.X0, yb + f.Y0 / 60, Building().ProjectHeader.Name);
    DrawMemoPageNumber(c, f, yb, MemoPrint());
    Line(c, f.W / 7 * 6, yb + rh - f.Y0 / 120, f.W, yb + rh - f.Y0 / 120);
    const int32_t headY = f.Y0 + f.Y0 / 12;
    for (int32_t b = 0; b < 4; ++b) {
        const int32_t x = f.X0 + cw / 20 + 5 * b * cw;
        c.TextOut(x, headY, "階");
        c.TextOut(x + cw, headY, "部位");
        c.TextOut(x + 2 * cw, headY, "径");
        if (weights) {
            c.TextOut(x + 3 * cw + cw / 2, headY, "重量(Kg)");
        } else {
            c.TextOut(x + 3 * cw, headY, "長さ");
            c.TextOut(x + 4 * cw, headY, "本数");
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        const int32_t x = f.X0 + (n / 30) * 5 * cw + cw / 20, y = headY + rh * (n % 30 + 1);
        for (const auto& [column, text] : lines[i].cells)
            if (!text.empty()) c.TextOut(x + column * cw, y, text);
    }
}

// The pages of either table, over floors, then the parts base column, column, girder.
std::vector<StockSheet> HoopSheets(const TCalcMenu& menu, const fs::path& workDir, bool weights) {
    struct Part {
        const char* prefix;
        const char* name;
    };
    static constexpr Part kParts[] = {{"BColumnHoop_", "基礎柱"}, {"ColumnHoop_", "柱"}, {"GSTP_", "梁"}};
    const InputDefaultsState& d = Defaults();
    auto pages = std::make_shared<std::vector<HoopPage>>();
    bool pageDue = true;  // the next line or pass starts a page
    auto startPage = [&] {
        if (pageDue) pages->emplace_back();
        pageDue = false;
    };
    auto addLine = [&](HoopLine line) {
        startPage();
        pages->back().push_back(std::move(line));
        if (pages->back().size() == kHoopLinesPerPage) pageDue = true;
    };
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    for (int32_t f = 1; f <= floors; ++f) {
        const std::string& floorName = Building().FloorNames[At(f)];
        std::string pending = floorName.substr(0, floorName.find('/'));
        for (const Part& part : kParts) {
            const std::optional<std::string> bytes =
                WeightFile(FloorFileName(part.prefix, f), workDir, static_cast<std::size_t>(kHoopCountBytes));
            if (weights) startPage();
            if (!bytes) continue;
            RecordReader in(*bytes);
            for (std::size_t r = 1; r <= kRows; ++r) {
                std::string dia;
                BarDiaName(static_cast<int32_t>(r), 0, dia);
                int64_t cmCount = 0;
                for (int32_t cm = 0; cm <= kMaxPieceCm; ++cm) {
                    const int32_t n = in.ReadInt32();
                    if (cm == 0 || n <= 0) continue;
                    if (weights) {
                        cmCount += static_cast<int64_t>(n) * cm;
                        continue;
                    }
                    addLine({{{{0, std::exchange(pending, {})},
                               {1, part.name},
                               {2, dia},
                               {3, FloatToStr3(static_cast<float>(cm) / 100.0f)},
                               {4, std::to_string(n)}}}});
                }
                const double kg = static_cast<double>(cmCount) / 100.0 * d.MxRangeData.UnitWeights[r];
                if (weights && kg != 0)
                    addLine({{{{0, std::exchange(pending, {})},
                               {1, part.name},
                               {2, dia},
                               {3, LeftPad(FloatToStr3(static_cast<float>(kg)), 15)},
                               {4, {}}}}});
            }
        }
    }
    if (weights && pages->empty()) startPage();
    std::vector<StockSheet> sheets;
    for (std::size_t k = 0; k < pages->size(); ++k)
        sheets.push_back([pages, k, weights](Canvas& c) { DrawHoopPage(c, (*pages)[k], weights); });
    return sheets;
}

}  // namespace

std::vector<StockSheet> HoopCountSheets(const TCalcMenu& menu, const fs::path& workDir) {
    return HoopSheets(menu, workDir, false);
}

std::vector<StockSheet> HoopWeightSheets(const TCalcMenu& menu, const fs::path& workDir) {
    return HoopSheets(menu, workDir, true);
}

}  // namespace tesk
