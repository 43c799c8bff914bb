#include "core/results/StockTotalPages.h"

#include <cmath>
#include <memory>

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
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

// The bytes of <T><kind><floor>.tes when it holds at least `size` bytes; a shorter one is named.
std::optional<std::string> WeightFile(int32_t type, std::string_view kind, int32_t floor,
                                      const fs::path& workDir, std::size_t size) {
    const std::string name = FloorFileName(std::string(StockFilePrefix(type)) + std::string(kind), floor);
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(workDir, name);
    } catch (const FileError& e) {
        ShowFileError(e);
        return std::nullopt;
    }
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
    c.pen.width = 6;
    const MemoPageFrame& f = s.f;
    c.MoveTo(f.X0, f.Y0);
    c.LineTo(f.W - 1, f.Y0);
    c.LineTo(f.W - 1, s.yb - 1);
    c.LineTo(f.X0, s.yb - 1);
    c.LineTo(f.X0, f.Y0);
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
    c.font.size = 12;
    c.TextOut(f.X0 + f.Unit / 3, f.Y0 - f.Y0 / 3, title);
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

void StartSheet(Canvas& c) {
    c.font.name = "ＭＳ Ｐ明朝";
    c.font.size = 10;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 2;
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
    StartSheet(c);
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

std::array<float, kBarRowSlots + 1> ReadLevel2Sprl(int32_t type, int32_t floor, const fs::path& workDir) {
    std::array<float, kRows + 1> out{};
    if (const auto bytes = WeightFile(type, "-Level2Sprl_", floor, workDir, kRows * 4)) {
        RecordReader in(*bytes);
        for (std::size_t r = 1; r <= kRows; ++r) out[r] = in.ReadSingle();
    }
    return out;
}

std::array<double, kBarRowSlots + 1> ReadLevel2Urubon(int32_t type, int32_t floor, const fs::path& workDir) {
    std::array<double, kRows + 1> out{};
    if (const auto bytes = WeightFile(type, "-Level2Urubon_", floor, workDir, kRows * 8)) {
        RecordReader in(*bytes);
        for (std::size_t r = 1; r <= kRows; ++r) out[r] = in.ReadDouble();
    }
    return out;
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
    for (int32_t row : MemberTypePasses(type)) {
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

}  // namespace tesk
