#include "core/results/CheckTables.h"

#include <algorithm>
#include <cmath>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/RebarTotalsGrid.h"
#include "core/results/StockLengths.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

std::size_t At(int32_t v) { return static_cast<std::size_t>(v); }

std::string Pad(std::string_view text) { return LeftPad(text, 10); }
std::string Up2(double v) { return Pad(FloatToStrUp2(static_cast<float>(v))); }

int32_t Floors(const TCalcMenu& menu) { return std::clamp(menu.FloorCount, 0, 100); }

CheckTable Blank(CheckTableKind kind, int32_t columns, int32_t floors, std::vector<int32_t> spacers,
                 int32_t widthMargin, int32_t widthShare) {
    CheckTable t;
    t.Kind = kind;
    t.Cells.assign(At(floors + 8), std::vector<std::string>(At(columns)));
    t.Spacers = std::move(spacers);
    t.WidthMargin = widthMargin;
    t.WidthShare = widthShare;
    return t;
}

void Set(CheckTable& t, int32_t col, int32_t row, std::string text) {
    t.Cells[At(row)][At(col)] = std::move(text);
}

// The floor's name before its first "/", padded to 8, and its area.
void FloorHead(CheckTable& t, int32_t f) {
    const std::string& name = Building().FloorNames[At(f)];
    Set(t, 0, f + 2, LeftPad(name.substr(0, name.find('/')), 8));
    const float area = Building().FloorAreas[At(f)];
    if (area != 0) Set(t, 1, f + 2, FloatToStrUp2(area));
}

double AreaSum(int32_t floors) {
    double sum = 0;
    for (int32_t f = 1; f <= floors; ++f) sum += Building().FloorAreas[At(f)];
    return sum;
}

void KindNames(CheckTable& t, int32_t firstColumn) {
    for (int32_t b = 0; b < kReportRows; ++b)
        Set(t, firstColumn + b, 1, PartName(b, CalcVars().GBSeparate != 0, true));
}

}  // namespace

std::optional<CheckTable> ShowQuantityTable(const TCalcMenu& menu, CheckTableKind kind) {
    const bool rebar = kind == CheckTableKind::Rebar;
    if (rebar && menu.Cond.KgOutput == 0) {
        Messages().Error(kRebarInMetresMessage);
        return std::nullopt;
    }
    const TotalTables& tt = *menu.Totals;
    const int32_t floors = Floors(menu);
    CheckTable t = Blank(kind, 24, floors, {2, 18, 20}, 30, 22);
    struct Texts {
        const char *head, *title, *unit, *ratio, *perArea, *percent, *perConcrete, *perConcreteUnit;
    };
    static constexpr std::array<Texts, 4> kTexts{{
        {"コンクリ", "コンクリ", "m3", "ｺﾝ比率", "m3/延", "％", "", ""},
        {"型枠", "型　枠", "m2", "型枠比率", "m2/延", "％", "型枠/ｺﾝ", "m2/m3"},
        {"鉄筋", "鉄　筋", "t", "鉄筋比率", "kg/延", "％", "鉄筋/ｺﾝ", "kg/m3"},
        {"圧接", "圧　接", "か所", "", "", "", "", ""},
    }};
    const int32_t k = static_cast<int32_t>(kind) - 1;
    const Texts& x = kTexts[At(k)];
    const int32_t totalRow = floors + 4, ratioRow = floors + 5;
    Set(t, 0, 0, x.head);
    Set(t, 0, ratioRow, x.title);
    Set(t, 19, 0, x.unit);
    Set(t, 21, 1, x.ratio);
    Set(t, 22, 1, x.ratio);
    Set(t, 21, 0, x.perArea);
    Set(t, 22, 0, x.percent);
    Set(t, 23, 1, x.perConcrete);
    Set(t, 23, 0, x.perConcreteUnit);
    Set(t, 1, 1, "延面積");
    KindNames(t, 3);
    Set(t, 19, 1, "合計");
    Set(t, 0, totalRow, "合　計");
    Set(t, 1, ratioRow, "比率％");

    const auto& K = k == 0   ? tt.ConcreteSumByTypeFloor
                    : k == 1 ? tt.FormworkSumByTypeFloor
                    : k == 2 ? tt.RebarSumByTypeFloor
                             : tt.WeldSumByTypeFloor;
    const auto& F = k == 0   ? tt.ConcreteSumByFloor
                    : k == 1 ? tt.FormworkSumByFloor
                    : k == 2 ? tt.RebarSumByFloor
                             : tt.WeldSumByFloor;
    const auto& T = k == 0   ? tt.ConcreteSumByType
                    : k == 1 ? tt.FormworkSumByType
                    : k == 2 ? tt.RebarSumByType
                             : tt.WeldSumByType;
    const TotalCell& G = k == 0   ? tt.ConcreteSum
                         : k == 1 ? tt.FormworkSum
                         : k == 2 ? tt.RebarSumTons
                                  : tt.WeldSum;
    const double GK = FigureValue(rebar ? tt.RebarSumKg.View() : G.View());
    const double C = FigureValue(tt.ConcreteSum.View());
    // A quantity as the table shows it: rebar in tons.
    auto shown = [rebar](std::string_view text) {
        return rebar ? DoubleToStrUp2(FigureValue(text) / 1000) : std::string(text);
    };
    const bool ratios = kind != CheckTableKind::Welds;
    const bool perConcrete = kind == CheckTableKind::Formwork || rebar;
    for (int32_t f = 1; f <= floors; ++f) {
        FloorHead(t, f);
        const int32_t row = f + 2;
        for (int32_t b = 0; b < kReportRows; ++b) {
            const std::string_view v = K[At(b)][At(f)].View();
            if (FigureValue(v) != 0) Set(t, 3 + b, row, Pad(shown(v)));
        }
        const double floorValue = FigureValue(F[At(f)].View());
        if (floorValue != 0) Set(t, 19, row, Pad(shown(F[At(f)].View())));
        if (!ratios) continue;
        const float area = Building().FloorAreas[At(f)];
        if (area != 0 && floorValue != 0) Set(t, 21, row, Up2(floorValue / area));
        if (GK != 0 && floorValue != 0) Set(t, 22, row, Up2(floorValue / GK * 100));
        const double c = FigureValue(tt.ConcreteSumByFloor[At(f)].View());
        if (perConcrete && c != 0 && floorValue != 0) Set(t, 23, row, Up2(floorValue / c));
    }
    const double areas = AreaSum(floors);
    if (areas != 0) Set(t, 1, totalRow, FloatToStrUp2(static_cast<float>(areas)));
    for (int32_t b = 0; b < kReportRows; ++b) {
        const double v = FigureValue(T[At(b)].View());
        if (v != 0) Set(t, 3 + b, totalRow, Pad(shown(T[At(b)].View())));
        if (v != 0 && GK != 0) Set(t, 3 + b, ratioRow, Up2(v / GK * 100));
    }
    if (FigureValue(G.View()) != 0) Set(t, 19, totalRow, Pad(G.View()));
    Set(t, 19, ratioRow, Pad("100") + "%");
    if (ratios) {
        if (areas != 0 && GK != 0) Set(t, 21, totalRow, Up2(GK / areas));
        Set(t, 22, totalRow, Pad("100"));
        if (perConcrete && C != 0) Set(t, 23, totalRow, Up2(GK / C));
        Set(t, 21, ratioRow, Pad(x.perArea));
        Set(t, 22, ratioRow, Pad("%"));
        Set(t, 23, ratioRow, Pad(x.perConcreteUnit));
    }
    return t;
}

CheckTable ShowMemberCounts(const TCalcMenu& menu, const fs::path& workDir) {
    static constexpr std::array<const char*, kReportRows> kPrefixes{
        "F", "BC", "R", "FG", "FB", "C", "G", "B", "S", "Do", "W", "STR", "Z1", "Z2", "Z3"};
    const int32_t floors = Floors(menu);
    CheckTable t = Blank(CheckTableKind::MemberCounts, 21, floors, {2, 18, 20}, 30, 19);
    Set(t, 0, 0, "部材数");
    Set(t, 1, 1, "延面積");
    KindNames(t, 3);
    Set(t, 19, 1, "合計");
    std::array<int64_t, kReportRows> byKind{};
    int64_t all = 0;
    for (int32_t f = 1; f <= floors; ++f) {
        FloorHead(t, f);
        int64_t floorSum = 0;
        for (int32_t b = 0; b < kReportRows; ++b) {
            int64_t n = 0;
            const std::string name = FloorFileName(std::string(kPrefixes[At(b)]) + "Buzai_", f);
            if (const std::optional<std::string> bytes = ReadResultFile(workDir, name)) {
                try {
                    for (const Level2Record& r : ReadCountedRecords<Level2Record>(*bytes))
                        if (r.Q.Pieces < 90000) n += r.Q.Pieces;
                } catch (const RecordError&) {
                    Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
                }
            }
            if (n != 0) Set(t, 3 + b, f + 2, Pad(std::to_string(n)));
            floorSum += n;
            byKind[At(b)] += n;
        }
        Set(t, 19, f + 2, Pad(std::to_string(floorSum)));
        all += floorSum;
    }
    const int32_t totalRow = floors + 4;
    Set(t, 0, totalRow, "合　計");
    const double areas = AreaSum(floors);
    if (areas != 0) Set(t, 1, totalRow, FloatToStrUp2(static_cast<float>(areas)));
    for (int32_t b = 0; b < kReportRows; ++b)
        if (byKind[At(b)] != 0) Set(t, 3 + b, totalRow, Pad(std::to_string(byKind[At(b)])));
    Set(t, 19, totalRow, Pad(std::to_string(all)));
    t.Note = "階段以外の部位は、計算式のセクションで入力された部材は含まれません。";
    return t;
}

CheckTable ShowMemberSizes(const TCalcMenu& menu, bool innerLengths, const fs::path& workDir) {
    const int32_t floors = Floors(menu);
    const bool gb = CalcVars().GBSeparate != 0;
    CheckTable t = Blank(CheckTableKind::MemberSizes, 18, floors, {2, 4}, 20, 17);
    Set(t, 5, 0, "部材面積");
    for (int32_t c = 6; c <= 9; ++c) Set(t, c, 0, "←");
    Set(t, 11, 0, "部材長さ");
    for (int32_t c = 12; c <= 16; ++c) Set(t, c, 0, "←");
    Set(t, 1, 1, "延面積m2");
    Set(t, 3, 1, "階高m");
    const std::array<const char*, 12> heads{"耐圧版",
                                            "床",
                                            "土間",
                                            "壁",
                                            "壁(開口控除)",
                                            "",
                                            gb ? "地中大梁" : "地中梁",
                                            gb ? "地中小梁" : "＊＊＊",
                                            "柱",
                                            gb ? "大梁" : "梁",
                                            gb ? "小梁" : "＊＊＊",
                                            "壁"};
    for (int32_t i = 0; i < 12; ++i) Set(t, 5 + i, 1, heads[At(i)]);
    // The values of a per-floor totals file; zeros without it, and zeros after the message
    // naming it when it holds a value that is no number.
    auto values = [&workDir](const char* stem, int32_t f) {
        std::array<float, 4> v{};
        const std::string name = FloorFileName(stem, f);
        if (const std::optional<std::string> bytes = ReadResultFile(workDir, name)) {
            RecordReader in(*bytes);
            try {
                for (float& x : v)
                    if (in.Remaining() >= 4) x = in.ReadSingle();
            } catch (const RecordError&) {
                Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
                v = {};
            }
        }
        return v;
    };
    std::array<double, 12> sums{};
    double areas = 0, heights = 0;
    for (int32_t f = 1; f <= floors; ++f) {
        FloorHead(t, f);
        const float height = Building().ProjectHeader.FloorHeights[At(f)];
        if (height != 0) Set(t, 3, f + 2, FloatToStrUp2(height));
        areas += Building().FloorAreas[At(f)];
        heights += height;
        const auto wall = values("WAreaLen_", f);
        const std::size_t len = innerLengths ? 1 : 0;
        const std::array<float, 12> item{values("RAreaLen_", f)[0],
                                         values("SAreaLen_", f)[0],
                                         values("DoAreaLen_", f)[0],
                                         wall[0],
                                         wall[0] - wall[1],
                                         0,
                                         values("FGAreaLen_", f)[len],
                                         values("FBAreaLen_", f)[len],
                                         values("CAreaLen_", f)[0] + values("BCAreaLen_", f)[0],
                                         values("GAreaLen_", f)[len],
                                         values("BAreaLen_", f)[len],
                                         wall[innerLengths ? 3 : 2]};
        for (std::size_t i = 0; i < item.size(); ++i) {
            if (item[i] != 0) Set(t, 5 + static_cast<int32_t>(i), f + 2, Up2(item[i]));
            sums[i] += item[i];
        }
    }
    const int32_t totalRow = floors + 4;
    Set(t, 0, totalRow, "合　計");
    if (areas != 0) Set(t, 1, totalRow, FloatToStrUp2(static_cast<float>(areas)));
    if (heights != 0) Set(t, 3, totalRow, FloatToStrUp2(static_cast<float>(heights)));
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] != 0) Set(t, 5 + static_cast<int32_t>(i), totalRow, Up2(sums[i]));

    const TotalTables& tt = *menu.Totals;
    auto concrete = [&tt](int32_t b) { return std::string(tt.ConcreteSumByType[At(b)].View()); };
    auto concrete2 = [&tt](int32_t a, int32_t b) {
        return FloatToStrUp2(static_cast<float>(FigureValue(tt.ConcreteSumByType[At(a)].View()) +
                                                FigureValue(tt.ConcreteSumByType[At(b)].View())));
    };
    auto thickness = [](const std::string& c, double area) {
        const std::string a = FloatToStrUp2(static_cast<float>(area));
        const double av = FigureValue(a);
        const std::string v = av != 0 ? FloatToStr0(static_cast<float>(FigureValue(c) / av * 1000)) : "###";
        return v + "(mm)=" + c + "/" + a;
    };
    auto size = [](const std::string& c, double length) {
        const std::string l = FloatToStrUp2(static_cast<float>(length));
        const double lv = FigureValue(l);
        const std::string v =
            lv != 0 ? FloatToStr0(static_cast<float>(std::sqrt(FigureValue(c) / lv) * 1000)) : "###";
        return v + "角=√" + c + "/" + l;
    };
    t.Averages = {{{"平均ｽﾗﾌﾞ厚（ｺﾝｸﾘｰﾄ/ｽﾗﾌﾞ面積）", thickness(concrete(8), sums[1])},
                   {"平均壁厚（ｺﾝｸﾘｰﾄ/壁面積）", thickness(concrete(10), sums[4])},
                   {"平均柱ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/柱長)", size(concrete2(5, 1), sums[8])},
                   {"平均大梁ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/大梁長)", size(concrete2(3, 6), sums[6] + sums[9])},
                   {"平均小梁ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/小梁長)", size(concrete2(4, 7), sums[7] + sums[10])}}};
    t.Note = innerLengths
                 ? "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は内法で算出してあります。"
                 : "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は通り芯間の長さで算出してあり"
                   "ます。";
    return t;
}

}  // namespace tesk
