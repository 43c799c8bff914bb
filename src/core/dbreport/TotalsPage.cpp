#include "core/dbreport/ReportCells.h"
#include "core/dbreport/TotalsSheet.h"

namespace tesk {

namespace {

void TotalsHeadings(CellPage& p, const TotalsSheetRecord& s) {
    p.Label(0, 1, 2, 2, "名称");
    p.Label(2, 1, 5, 2, "ｺﾝｸﾘｰﾄ総計");
    p.Label(5, 1, 8, 2, "型枠総計");
    p.Label(8, 1, 29, 2, "鉄  筋  総  計");
    p.Label(29, 1, 33, 2, "圧接総計");
    p.Text(33, 1, 36, 2, 12, 1, "型枠  ");
    p.Text(33, 2, 36, 3, 32, 1, " ｺﾝｸﾘｰﾄ");
    p.Text(36, 1, 39, 2, 12, 1, "鉄筋  ");
    p.Text(36, 2, 39, 3, 32, 1, " ｺﾝｸﾘｰﾄ");
    p.Label(0, 2, 2, 3, "　");
    p.Label(2, 2, 4, 3, "小計");
    p.Label(4, 2, 5, 3, "％");
    p.Label(5, 2, 7, 3, "小計");
    p.Label(7, 2, 8, 3, "％");
    for (int c = 0; c <= 8; ++c) p.Label(2 * c + 8, 2, 2 * c + 10, 3, s.RebarNames[c]);
    p.Label(26, 2, 28, 3, "Kg計");
    p.Label(28, 2, 29, 3, "％");
    for (int c = 0; c <= 3; ++c) p.Label(c + 29, 2, c + 30, 3, s.WeldNames[c]);
}

void TotalsLabels(CellPage& p) {
    for (int r = 0; r < kKindCount; ++r) p.Label(0, r + 3, 2, r + 4, KindLabel(r));
    p.Label(0, 18, 2, 19, "タイプ別計");
    const char* const summary[] = {"ｺﾝｸﾘｰﾄ総量", "型枠総量", "鉄筋総重量", "圧接個所計"};
    const char* const units[] = {"m3", "m2", "t", "ヵ所"};
    for (int i = 0; i < 4; ++i) {
        p.Label(0, i + 19, 2, i + 20, summary[i]);
        p.Text(4, i + 19, 5, i + 20, 22, 0, units[i]);
    }
    const char* const rebar[] = {"単位重量(Kg)", "Net重量", "ロス率", "ロス込み", "計上重量(t)"};
    for (int i = 0; i < 5; ++i) p.Label(5, i + 19, 8, i + 20, rebar[i]);
    for (int c = 0; c <= 7; ++c) p.Value(2 * c + 9.6, 21, 2 * c + 10, 22, "％");
    for (int r = 0; r <= 15; ++r) {
        p.Value(35, r + 3, 36, r + 4, "m2/m3");
        p.Value(38, r + 3, 39, r + 4, "Kg/m3");
    }
}

void TotalsValues(CellPage& p, const TotalsSheetRecord& s) {
    for (int r = 0; r <= 20; ++r) {
        const int y = r + 3;
        const auto slot = static_cast<std::size_t>(r);
        p.Value(2, y, 4, y + 1, s.Concrete[slot]);
        p.Value(4, y, 5, y + 1, s.ConcreteShare[slot]);
        p.Value(5, y, 7, y + 1, s.Formwork[slot]);
        p.Value(7, y, 8, y + 1, s.FormworkShare[slot]);
        for (int c = 0; c <= 8; ++c) {
            const double inset = r == 18 ? 0.5 : 0;
            p.Value(2 * c + 8 + inset, y, 2 * c + 10 - inset, y + 1, s.Rebar[c][slot]);
        }
        p.Value(26, y, 28, y + 1, s.RebarKg[slot]);
        p.Value(28, y, 29, y + 1, s.RebarKgShare[slot]);
        for (int c = 0; c <= 3; ++c) p.Value(c + 29, y, c + 30, y + 1, s.Weld[c][slot]);
        p.Value(33, y, 35, y + 1, s.FormworkPerConcrete[slot]);
        p.Value(36, y, 38, y + 1, s.KgPerConcrete[slot]);
    }
}

void EarthworkTable(CellPage& p, const TotalsSheetRecord& s) {
    p.Label(0, 25, 2, 26, "名称");
    p.Label(0, 26, 2, 27, " ");
    for (int e = 0; e < kEarthworkColumns; ++e) {
        const int x = 3 * e + 2;
        p.Label(x, 25, x + 3, 26, kEarthworkNames[e]);
        p.Label(x, 26, x + 2, 27, "小計");
        p.Label(x + 2, 26, x + 3, 27, "％");
    }
    const char* const groups[] = {"基礎", "基礎柱", "耐圧版", "梁", "床", "壁", "その他", "土工事別計"};
    for (int g = 0; g < 8; ++g) {
        p.Label(0, g + 27, 2, g + 28, groups[g]);
        for (int e = 0; e < kEarthworkColumns; ++e) {
            const int x = 3 * e + 2;
            p.Value(x, g + 27, x + 2, g + 28, s.Earthwork[e][g]);
            p.Value(x + 2, g + 27, x + 3, g + 28, s.EarthworkShare[e][g]);
        }
    }
}

void SideBlocks(CellPage& p, const TotalsSheetRecord& s) {
    p.Label(34, 23, 39, 24, "  建築基礎データ  ");
    const char* const areas[] = {"建築面積", "延床面積", "施工面積"};
    for (int i = 0; i < 3; ++i) {
        p.Label(34, i + 24, 36, i + 25, areas[i]);
        p.Value(36, i + 24, 38, i + 25, s.Areas[i]);
        p.Text(38, i + 24, 39, i + 25, 22, 0, "m2");
    }
    p.Label(34, 28, 39, 29, "躯 体 比 率");
    const char* const ratios[] = {"ｺﾝｸﾘｰﾄ比率", "型枠比率", "型枠比率", "鉄筋比率", "鉄筋比率", "圧接比率"};
    const char* const units[] = {"m3/延", "m2/延", "m2/m3", "t/延", "t/m3", "ヵ所/t"};
    for (int i = 0; i < 6; ++i) {
        p.Label(34, i + 29, 36, i + 30, ratios[i]);
        p.Value(36, i + 29, 38, i + 30, s.Ratios[i]);
        p.Text(38, i + 29, 39, i + 30, 22, 0, units[i]);
    }
}

// The two lines from corner to corner of the cell.
void Cross(CellPage& p, double c1, double r1, double c2, double r2, int32_t width) {
    p.Line(c1, r1, c2, r2, width);
    p.Line(c1, r2, c2, r1, width);
}

void TotalsLines(CellPage& p) {
    const int32_t thick = p.Weights().ThickWidth, thin = p.Weights().ThinWidth;
    constexpr PenStyle dot = PenStyle::Dot;
    p.Box(0, 1, 39, 19, thick);
    p.Box(0, 19, 28, 23, thick);
    p.Box(5, 23, 28, 24, thick);
    p.Line(0, 2, 33, 2, thick);
    p.Line(0, 3, 39, 3, thick);
    for (int k = 4; k <= 17; ++k) p.Line(0, k, 39, k, thin);
    p.Line(0, 18, 39, 18, thick);
    for (int k = 20; k <= 22; ++k) p.Line(0, k, 28, k, thick);
    p.Line(2, 1, 2, 23, thick);
    p.Line(4, 2, 4, 23, thin, dot);
    p.Line(5, 1, 5, 23, thick);
    p.Line(7, 2, 7, 19, thin, dot);
    p.Line(8, 1, 8, 24, thick);
    for (int c = 0; c <= 7; ++c) p.Line(2 * c + 10, 2, 2 * c + 10, 24, thin);
    p.Line(26, 2, 26, 24, thick);
    p.Line(28, 2, 28, 19, thin, dot);
    p.Line(29, 1, 29, 19, thick);
    for (int k = 30; k <= 32; ++k) p.Line(k, 2, k, 19, thin);
    p.Line(33, 1, 33, 19, thick);
    p.Line(35, 3, 35, 19, thin, dot);
    p.Line(36, 1, 36, 19, thick);
    p.Line(38, 3, 38, 19, thin, dot);
    p.Line(33, 3, 36, 1, thin);
    p.Line(36, 3, 39, 1, thin);
    for (int row : {19, 21}) {
        Cross(p, 24, row, 26, row + 1, thin);
        Cross(p, 26, row, 28, row + 1, thin);
    }
    p.Box(0, 25, 32, 35, thick);
    for (int k : {26, 27}) p.Line(0, k, 32, k, thick);
    for (int k = 28; k <= 33; ++k) p.Line(0, k, 32, k, thin);
    p.Line(0, 34, 32, 34, thick);
    for (int e = 0; e < kEarthworkColumns; ++e) p.Line(3 * e + 2, 25, 3 * e + 2, 35, thick);
    for (int e = 0; e < kEarthworkColumns; ++e) p.Line(3 * e + 4, 26, 3 * e + 4, 35, thin, dot);
    p.Box(34, 23, 39, 27, thick);
    p.Line(34, 24, 39, 24, thick);
    for (int k : {25, 26}) p.Line(34, k, 39, k, thin);
    p.Line(36, 24, 36, 27, thick);
    p.Line(38, 24, 38, 27, thin, dot);
    p.Box(34, 28, 39, 35, thick);
    p.Line(34, 29, 39, 29, thick);
    for (int k : {30, 32, 34}) p.Line(34, k, 39, k, thin);
    for (int k : {31, 33}) p.Line(34, k, 39, k, thin, dot);
    p.Line(36, 29, 36, 35, thick);
    p.Line(38, 29, 38, 35, thin, dot);
}

}  // namespace

void PrintTotalsSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const TotalsSheetRecord& sheet, int32_t pageNumber) {
    const CellGrid grid{42, 37, 32, 39, 32};
    PrintCellPage(canvas, printableWidth, printableHeight, grid, LineWeightsOf(lineWeightSwitch != 0),
                  sheet.Title, pageNumber, [&](CellPage& p) {
                      TotalsHeadings(p, sheet);
                      TotalsLabels(p);
                      TotalsValues(p, sheet);
                      EarthworkTable(p, sheet);
                      SideBlocks(p, sheet);
                      TotalsLines(p);
                  });
}

}  // namespace tesk
