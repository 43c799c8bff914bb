#include "core/results/ResultEditor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/results/LevelTotals.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/SpiralRequest.h"
#include "core/results/StockSettings.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

// Commas between the thousands of the whole part of a decimal text.
std::string Grouped(const std::string& text) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string out = text.substr(0, sign);
    for (std::size_t i = sign; i < point; ++i) {
        out += text[i];
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + text.substr(point);
}

double NumberOr0(std::string_view text) { return EditedNumber(text).value_or(0); }

std::string Ratio(double value, double reference) {
    if (reference == 0) return {};
    return LeftPad(FloatToStrUp2(static_cast<float>((value - reference) / reference * 100)) + "%", 12);
}

// The cells of each line of a file: the texts before its commas; what follows the last comma is
// not a cell. A line with an unclosed quote has no cells.
std::vector<std::vector<std::string>> FileCells(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    for (std::string_view line : SplitTextLines(text)) {
        std::optional<std::vector<std::string>> fields = SplitCsvLine(line);
        if (!fields) fields.emplace();
        if (!fields->empty()) fields->pop_back();
        lines.push_back(std::move(*fields));
    }
    return lines;
}

void AddCell(std::string& line, std::string_view cell) {
    line += CsvField(cell);
    line += ',';
}

std::string FileText(std::string_view projectName, const std::vector<std::string>& lines) {
    std::string out = CsvField(projectName) + "\r\n";
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

std::string& At(EditCells& g, int32_t row, int32_t col) {
    return g[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}
const std::string& At(const EditCells& g, int32_t row, int32_t col) {
    return g[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// The groups of the weld subtotals, by a letter of the part name; the last takes the parts
// holding none of the letters.
constexpr std::array<const char*, 3> kGroupLetters{"柱", "梁", "壁"};
constexpr std::array<const char*, 4> kGroupLabels{"(柱)", "(梁)", "(壁)", "(他)"};

bool InGroup(std::string_view part, std::size_t group) {
    if (group < kGroupLetters.size()) return part.find(kGroupLetters[group]) != std::string_view::npos;
    return std::none_of(kGroupLetters.begin(), kGroupLetters.end(),
                        [part](const char* l) { return part.find(l) != std::string_view::npos; });
}

std::size_t GroupOfLabel(std::string_view label) {
    for (std::size_t g = 0; g < kGroupLetters.size(); ++g)
        if (label.find(kGroupLetters[g]) != std::string_view::npos) return g;
    return kGroupLetters.size();
}

std::string WeldSum(double sum) { return FormatWeldCell(FloatToStrUp1(static_cast<float>(sum))); }

void WeldRowTotal(WeldGrid& g, int32_t row) {
    double sum = 0;
    for (int32_t q = 2; q < g.TotalColumn; ++q) sum += NumberOr0(At(g.Cells, row, q));
    At(g.Cells, row, g.TotalColumn) = WeldSum(sum);
}

double WeldColumnSum(const WeldGrid& g, int32_t col, std::optional<std::size_t> group) {
    double sum = 0;
    for (int32_t r = 3; r < g.TotalRow; ++r)
        if (!group || InGroup(At(g.Cells, r, 1), *group)) sum += NumberOr0(At(g.Cells, r, col));
    return sum;
}

// The part rows of the weld summary in the stock-length row order, the rows merged into the
// one before them (ground beams, beams) having none of their own.
struct WeldPart {
    int32_t Row;
    const char* Name;  // empty: a miscellaneous group's name
    bool MergesNext;
};
constexpr std::array<WeldPart, 13> kWeldParts{{{0, "基礎", false},
                                               {1, "基礎柱", false},
                                               {2, "耐圧版", false},
                                               {3, "地中梁", true},
                                               {5, "柱", false},
                                               {6, "梁", true},
                                               {8, "床", false},
                                               {9, "壁", false},
                                               {10, "階段", false},
                                               {11, "", false},
                                               {12, "", false},
                                               {13, "", false},
                                               {14, "土間スラブ", false}}};

}  // namespace

int32_t UsedStockColumns(const EditCells& g) {
    if (g.size() <= 2) return 1;
    const std::vector<std::string>& diameters = g[2];
    const auto end = static_cast<int32_t>(std::min<std::size_t>(diameters.size(), kStockColumns));
    int32_t c = 1;
    while (c < end && !diameters[static_cast<std::size_t>(c)].empty()) ++c;
    return c;
}

std::optional<double> EditedNumber(std::string_view text) {
    std::string t;
    for (char ch : text)
        if (ch != ',' && ch != ' ') t += ch;
    if (t.empty()) return 0.0;
    return ParseReal(t);
}

std::string StripCommas(std::string_view text) {
    if (text.empty()) return "0";
    std::string out;
    for (char ch : text)
        if (ch != ',') out += ch;
    return out;
}

std::string FormatTeiCell(std::string_view text, int32_t kind) {
    const std::optional<double> v = EditedNumber(text);
    if (!v) return LeftPad(text, 12);
    if (*v == 0) return {};
    return LeftPad(Grouped(kind == 1 ? DoubleToStr0(*v) : DoubleToStr3(*v)), 12);
}

std::string FormatWeldCell(std::string_view text) {
    const std::optional<double> v = EditedNumber(text);
    if (!v) return LeftPad(text, 9);
    if (*v == 0) return {};
    return LeftPad(WeldCountCut(Grouped(FloatToStrUp1(static_cast<float>(*v)))), 9);
}

EditCells StockGridOf(std::string_view fileUtf8) {
    EditCells g(kStockRows, std::vector<std::string>(kStockColumns));
    const std::vector<std::vector<std::string>> lines = FileCells(fileUtf8);
    for (std::size_t li = 1; li < lines.size() && li < static_cast<std::size_t>(kStockRows); ++li) {
        const auto row = static_cast<int32_t>(li);
        for (std::size_t ci = 0; ci < lines[li].size() && ci < static_cast<std::size_t>(kStockColumns);
             ++ci) {
            const std::string& text = lines[li][ci];
            std::string& cell = g[li][ci];
            if (row <= 3 || ci == 0) {
                cell = text;
                continue;
            }
            const std::string t = text.empty() ? "0" : text;
            const bool ratio = row == kStockRatioRow || row == kStockTotalRatioRow;
            if (row < kStockWeightRow)
                cell = FormatTeiCell(t, 1);
            else if (ratio)
                cell = LeftPad(t, 12);
            else
                cell = FormatTeiCell(t, 2);
            std::string bare;
            for (char ch : cell)
                if (ch != ' ') bare += ch;
            if ((!ratio && EditedNumber(cell) == 0.0) || bare == "0") cell.clear();
        }
    }
    return g;
}

bool StockEnter(EditCells& g, int32_t row, int32_t col) {
    if (row < 4 || row > 21 || col < 1 || col >= kStockColumns || At(g, kStockReferenceRow, col).empty())
        return false;
    const std::optional<double> v = EditedNumber(At(g, row, col));
    if (!v) return false;
    std::string& cell = At(g, row, col);
    cell = *v != 0 ? FormatTeiCell(cell, 1) : std::string();
    const double reference = NumberOr0(At(g, kStockReferenceRow, col));
    const double unitWeight = NumberOr0(At(g, 3, col));
    double kg = 0;
    for (int32_t i = 0; i < kStockCount; ++i)
        kg += std::trunc(NumberOr0(At(g, 4 + i, col))) * Defaults().TeiLengths[static_cast<std::size_t>(i)] *
              unitWeight;
    const double tons = kg / 1000;
    At(g, kStockWeightRow, col) = FormatTeiCell(DoubleToStr3(tons), 2);
    At(g, kStockRatioRow, col) = Ratio(tons, reference);
    // Every used column counts toward the grand total, however many there are.
    double total = 0;
    const int32_t used = UsedStockColumns(g);
    for (int32_t c = 1; c < used; ++c) total += NumberOr0(At(g, kStockWeightRow, c));
    At(g, kStockTotalRow, 1) = FormatTeiCell(FloatToStr3(static_cast<float>(total)), 2);
    At(g, kStockTotalRatioRow, 1) = Ratio(total, NumberOr0(At(g, kStockTotalReferenceRow, 1)));
    return true;
}

std::string StockGridFile(const EditCells& g, std::string_view projectName) {
    const int32_t used = UsedStockColumns(g);
    std::vector<std::string> lines;
    for (int32_t r = 1; r < kStockRows; ++r) {
        std::string line;
        for (int32_t c = 0; c < used; ++c) {
            const std::string cell = StripCommas(At(g, r, c));
            AddCell(line, cell == "0" ? std::string() : cell);
        }
        lines.push_back(std::move(line));
    }
    return FileText(projectName, lines);
}

WeldGrid WeldGridOf(std::string_view fileUtf8) {
    const std::vector<std::vector<std::string>> lines = FileCells(fileUtf8);
    WeldGrid g;
    g.Cells.assign(lines.size() + 10, std::vector<std::string>(kWeldColumns));
    for (std::size_t li = 1; li < lines.size(); ++li) {
        for (std::size_t ci = 0; ci < lines[li].size() && ci + 1 < static_cast<std::size_t>(kWeldColumns);
             ++ci)
            g.Cells[li][ci] = li <= 2 || ci <= 1 ? lines[li][ci] : FormatWeldCell(lines[li][ci]);
        if (!lines[li].empty()) g.TotalRow = static_cast<int32_t>(li);
    }
    int32_t h = 2;
    while (h < kWeldColumns - 1 && g.Cells.size() > 2 && !g.Cells[2][static_cast<std::size_t>(h)].empty() &&
           g.Cells[2][static_cast<std::size_t>(h)] != "計")
        ++h;
    g.TotalColumn = h;
    if (g.TotalRow < 3) return g;
    for (int32_t r = 3; r <= g.TotalRow; ++r) WeldRowTotal(g, r);
    At(g.Cells, 2, h) = "  計";
    for (int32_t q = 2; q <= h; ++q) At(g.Cells, g.TotalRow, q) = WeldSum(WeldColumnSum(g, q, std::nullopt));
    int32_t offset = 1;
    for (std::size_t group = 0; group < kGroupLabels.size(); ++group) {
        bool wrote = false;
        for (int32_t q = 2; q <= h; ++q) {
            const double sum = WeldColumnSum(g, q, group);
            if (sum == 0) continue;
            At(g.Cells, g.TotalRow + offset, q) = WeldSum(sum);
            wrote = true;
        }
        if (!wrote) continue;
        At(g.Cells, g.TotalRow + offset, 0) = kGroupLabels[group];
        ++offset;
    }
    return g;
}

bool WeldEnter(WeldGrid& g, int32_t row, int32_t col) {
    if (row < 3 || row >= g.TotalRow || col < 2 || col >= g.TotalColumn ||
        At(g.Cells, g.TotalRow, col).empty())
        return false;
    std::string& cell = At(g.Cells, row, col);
    if (!EditedNumber(cell)) return false;
    cell = FormatWeldCell(cell);
    WeldRowTotal(g, row);
    At(g.Cells, g.TotalRow, col) = WeldSum(WeldColumnSum(g, col, std::nullopt));
    WeldRowTotal(g, g.TotalRow);
    for (int32_t i = 1; i <= 4; ++i) {
        const std::string& label = At(g.Cells, g.TotalRow + i, 0);
        if (label.empty()) break;
        At(g.Cells, g.TotalRow + i, col) = WeldSum(WeldColumnSum(g, col, GroupOfLabel(label)));
        WeldRowTotal(g, g.TotalRow + i);
    }
    return true;
}

std::string WeldGridFile(const WeldGrid& g, std::string_view projectName) {
    std::vector<std::string> lines;
    for (int32_t r = 1; r <= g.TotalRow; ++r) {
        std::string line;
        for (int32_t c = 0; c < g.TotalColumn; ++c) {
            const std::string& cell = At(g.Cells, r, c);
            AddCell(line, r <= 2 || c <= 1 ? cell : StripCommas(cell));
        }
        lines.push_back(std::move(line));
    }
    return FileText(projectName, lines);
}

std::string SummaryName(std::string_view suffix) {
    return Building().ProjectHeader.Name + std::string(suffix);
}

std::string BuildStockSummary(ResultEditorContext& c) {
    const TCalcMenu& m = c.Menu;
    const std::array<float, 18>& lengths = Defaults().TeiLengths;
    const std::array<float, 101>& unitWeights = Defaults().MxRangeData.UnitWeights;
    std::array<double, kBarRowSlots + 1> weight{};
    TeiCountTable count{};
    for (int32_t f = 1; f <= m.FloorCount; ++f)
        for (int32_t t = 1; t <= kStockTypes; ++t) {
            ReadLevel2Tei(c.Tei, t, f, c.WorkDir);
            for (std::size_t r = 1; r <= kBarRowSlots; ++r)
                for (std::size_t i = 0; i < kStockCount; ++i) {
                    const int32_t n = c.Tei.TeiCounts[r][i];
                    count[r][i] += n;
                    weight[r] += static_cast<double>(n) * lengths[i] * unitWeights[r];
                }
        }
    double total = 0;
    std::vector<std::size_t> columns;
    for (std::size_t r = 1; r <= kBarRowSlots; ++r) {
        weight[r] /= 1000;
        total += weight[r];
        if (weight[r] != 0) columns.push_back(r);
    }
    std::vector<std::string> lines(27);
    const auto row = [&](std::size_t line, std::string_view label, auto cellOf) {
        std::string& out = lines[line - 2];
        AddCell(out, label);
        for (std::size_t r : columns) AddCell(out, cellOf(r));
    };
    row(2, "", [](std::size_t r) { return Defaults().BarGradeNames[r]; });
    row(3, "", [](std::size_t r) {
        std::string name;
        BarDiaName(static_cast<int32_t>(r), 0, name);
        return name;
    });
    row(4, "", [&](std::size_t r) { return FloatToStr3(unitWeights[r]); });
    for (std::size_t i = 0; i < kStockCount; ++i)
        row(5 + i, FloatToStrUp1(lengths[i]), [&](std::size_t r) { return std::to_string(count[r][i]); });
    row(23, "定尺重量t", [&](std::size_t r) { return DoubleToStr3(weight[r]); });
    row(24, "定尺重量/実", [&](std::size_t r) { return DoubleToStr3(weight[r]); });
    row(25, "比率％Up", [](std::size_t) { return std::string("0.00%"); });
    const auto one = [&](std::size_t line, std::string_view label, const std::string& value) {
        AddCell(lines[line - 2], label);
        AddCell(lines[line - 2], value);
    };
    one(26, "鉄筋総重量t", DoubleToStr3(total));
    one(27, "鉄筋総重量/実", DoubleToStr3(total));
    one(28, "比率％Up", total != 0 ? "0.00%" : "");
    std::string out = CsvField(c.Menu.Work->BukkenMainData.ProjectName.Text()) + ",\r\n";
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

std::string BuildWeldSummary(TCalcMenu& m) {
    TotalTables& t = *m.Totals;
    std::array<float, kWeldSlots> total{};
    for (int32_t f = 1; f <= m.FloorCount; ++f)
        for (std::size_t part = 0; part < kReportRows; ++part)
            for (std::size_t s = 0; s < kWeldSlots; ++s)
                total[s] += static_cast<float>(
                    NumberOr0(t.WeldByTypeFloor[part][static_cast<std::size_t>(f)][s].View()));
    std::vector<std::size_t> columns;
    for (std::size_t s = 0; s < kWeldSlots; ++s)
        if (total[s] != 0) columns.push_back(s);
    std::string out = CsvField(m.Work->BukkenMainData.ProjectName.Text()) + ",\r\n,,";
    for (std::size_t s : columns)
        if (s < 20) AddCell(out, Defaults().BarGradeNames[s + 1]);
    out += "\r\n,,";
    for (std::size_t s : columns) AddCell(out, m.GasStrings.Labels.Slots[s].Text());
    out += "\r\n";
    for (int32_t f = 1; f <= m.FloorCount; ++f) {
        bool first = true;
        for (const WeldPart& p : kWeldParts) {
            auto& cells = t.WeldByTypeFloor[static_cast<std::size_t>(p.Row)][static_cast<std::size_t>(f)];
            if (p.MergesNext) {
                auto& next =
                    t.WeldByTypeFloor[static_cast<std::size_t>(p.Row + 1)][static_cast<std::size_t>(f)];
                for (std::size_t s = 0; s < kWeldSlots; ++s)
                    cells[s] = FloatToStrUp1(
                        static_cast<float>(NumberOr0(cells[s].View()) + NumberOr0(next[s].View())));
            }
            if (std::all_of(cells.begin(), cells.end(),
                            [](const TotalCell& cell) { return NumberOr0(cell.View()) == 0; }))
                continue;
            const std::string name =
                *p.Name != '\0' ? p.Name : Defaults().ZatsuNames[static_cast<std::size_t>(p.Row - 11)];
            AddCell(out, first ? Building().FloorNames[static_cast<std::size_t>(f)] : std::string());
            AddCell(out, name);
            first = false;
            for (std::size_t s : columns)
                AddCell(out, NumberOr0(cells[s].View()) == 0 ? std::string_view() : cells[s].View());
            out += "\r\n";
        }
    }
    out += std::string(kWeldTotalLabel) + ",,";
    for (std::size_t s : columns) AddCell(out, FloatToStrUp1(total[s]));
    return out + "\r\n";
}

bool PrepareComparison(ResultEditorContext& c, int32_t specialIron, std::vector<std::string>& minusLines) {
    TCalcMenu& m = c.Menu;
    c.Tei.SpecialIronMode = specialIron;
    SetTeiLengths();
    CalcVars().YoboriFix = YoboriFixOf(c.WorkDir);
    if (!ReadRunConditions(c.WorkDir, kNotCalculatedMessage, kNotCalculatedMessage)) return false;
    MemoRunContext run{m, c.Tei, c.WorkDir, c.ProgDir, MemoPrint(), {}};
    std::optional<std::vector<std::string>> minus;
    try {
        minus =
            ConvertEveryFloor(run, MemoHooks()[static_cast<std::size_t>(MemoReport::ConvertToStockLengths)]);
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    if (!minus) return false;
    minusLines = std::move(*minus);
    CalcWork& w = *m.Work;
    return ReadBukkenMainIfPresent(w, c.WorkDir) && SumLevel2Totals(m, c.WorkDir) &&
           BuildSpiralRequest(m, MemoSpiralWeights(), c.WorkDir, c.ProgDir);
}

bool WriteEveryTeiLevel1Csv(ResultEditorContext& c) {
    SetTeiLengths();
    CalcWork& w = *c.Menu.Work;
    for (int32_t f = 1; f <= c.Menu.FloorCount; ++f)
        for (int32_t t = 1; t <= kStockTypes; ++t) {
            w.CalcFloor = f;
            w.CalcType = t;
            if (!WriteTeiLevel1Csv(c.Tei, w, c.WorkDir, c.ProgDir)) return false;
        }
    return true;
}

bool ArrangeSummaries(ResultEditorContext& c, int32_t mode, bool recalc) {
    c.Tei.SpecialIronMode = 2;
    SetTeiLengths();
    if (!ReadRunConditions(c.WorkDir, kNotCalculatedMessage, kNotCalculatedMessage)) return false;
    const std::string stockName = SummaryName(kStockSummarySuffix),
                      weldName = SummaryName(kWeldSummarySuffix);
    for (const std::string& name : {stockName, weldName})
        if (!FileInFolder(c.WorkDir, name)) {
            Messages().Error(std::string(kBadFileNameMessage) + "\r" + name);
            return false;
        }
    const bool stock = !FileExistsNoCase(c.WorkDir, stockName) || (mode == kStockGridMode && recalc);
    const bool weld = !FileExistsNoCase(c.WorkDir, weldName) || (mode == kWeldGridMode && recalc);
    CalcWork& w = *c.Menu.Work;
    try {
        if (stock) {
            c.Tei.NegativeBarFound = 0;
            ConvertBuildingToStockLengths(c.Tei, w, c.Menu.FloorCount, c.WorkDir, c.ProgDir);
            if (c.Tei.NegativeBarFound != 0) Messages().Error(kSummaryMinusMessage);
        }
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    if (!ReadBukkenMainIfPresent(w, c.WorkDir)) return false;
    if (stock && !WriteCsvFile(c.WorkDir, stockName, BuildStockSummary(c))) return false;
    if (weld && !(SumLevel2RebarTotals(c.Menu, c.WorkDir) &&
                  WriteCsvFile(c.WorkDir, weldName, BuildWeldSummary(c.Menu))))
        return false;
    return true;
}

}  // namespace tesk
