#include "core/dbreport/MemberSheet.h"
#include "core/dbreport/ReportCells.h"

namespace tesk {

namespace {

// A value group g: the quantity in columns 3g + 2 to 3g + 4, the share in 3g + 4 to 3g + 5.
void GroupHeading(CellPage& p, int g, double row) {
    const int x = 3 * g + 2;
    p.Label(x, row, x + 2, row + 1, "小計");
    p.Label(x + 2, row, x + 3, row + 1, "％");
}

void GroupValues(CellPage& p, int g, int firstRow, const MemberRowTexts& quantity,
                 const MemberRowTexts& share) {
    const int x = 3 * g + 2;
    for (int r = 0; r < kMemberRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        p.Value(x, firstRow + r, x + 2, firstRow + r + 1, quantity[i]);
        p.Value(x + 2, firstRow + r, x + 3, firstRow + r + 1, share[i]);
    }
}

void RowLabels(CellPage& p, int firstRow) {
    for (int r = 0; r < kKindCount; ++r) p.Label(0, firstRow + r, 2, firstRow + r + 1, KindLabel(r));
    p.Label(0, firstRow + kKindCount, 2, firstRow + kKindCount + 1, "タイプ別計");
}

// Box, heading rules and the rules between the rows (thin from row `thinFrom`) of a table from
// row `top` to `top` + 18 and columns 0 to `right`.
void TableRules(CellPage& p, int top, int right, int thinFrom) {
    const LineWeights& w = p.Weights();
    p.Box(0, top, right, top + 18, w.ThickWidth);
    p.Line(0, top + 1, right, top + 1, w.ThinWidth);
    p.Line(0, top + 2, right, top + 2, w.ThickWidth);
    for (int k = thinFrom; k <= top + 16; ++k) p.Line(0, k, right, k, w.ThinWidth);
    p.Line(0, top + 17, right, top + 17, w.ThickWidth);
    p.Line(2, top, 2, top + 18, w.ThickWidth);
}

void UpperTable(CellPage& p, const MemberSheetRecord& s) {
    p.Label(0, 1, 2, 2, "名称");
    for (int g = 0; g < kConcreteColumns; ++g) p.Label(3 * g + 2, 1, 3 * g + 5, 2, s.ConcreteNames[g]);
    p.Label(17, 1, 20, 2, "部材別計");
    for (int g = 0; g < kFormworkColumns; ++g) p.Label(3 * g + 20, 1, 3 * g + 23, 2, s.FormworkNames[g]);
    p.Label(35, 1, 38, 2, "部材別計");
    p.Label(0, 2, 2, 3, "　");
    for (int g = 0; g < 12; ++g) GroupHeading(p, g, 2);
    RowLabels(p, 3);
    for (int g = 0; g < kConcreteColumns; ++g) GroupValues(p, g, 3, s.ConcreteText[g], s.ConcretePctText[g]);
    GroupValues(p, 5, 3, s.ConcreteRowSumText, s.ConcreteRowPctText);
    for (int g = 0; g < kFormworkColumns; ++g)
        GroupValues(p, g + 6, 3, s.FormworkText[g], s.FormworkPctText[g]);
    GroupValues(p, 11, 3, s.FormworkRowSumText, s.FormworkRowPctText);

    const LineWeights& w = p.Weights();
    TableRules(p, 1, 38, 4);
    for (int g = 0; g < 12; ++g) p.Line(3 * g + 4, 2, 3 * g + 4, 19, w.ThinWidth, PenStyle::Dot);
    for (int g = 0; g < 5; ++g) p.Line(3 * g + 5, 1, 3 * g + 5, 19, w.ThinWidth);
    for (int g = 0; g < 5; ++g) p.Line(3 * g + 23, 1, 3 * g + 23, 19, w.ThinWidth);
    for (int x : {17, 20, 35}) p.Line(x, 1, x, 19, w.ThickWidth);
}

void LowerTable(CellPage& p, const MemberSheetRecord& s) {
    p.Label(0, 21, 2, 22, "名称");
    for (int g = 0; g < kEarthworkColumns; ++g) p.Label(3 * g + 2, 21, 3 * g + 5, 22, kEarthworkNames[g]);
    p.Label(0, 22, 2, 23, "　");
    for (int g = 0; g < kEarthworkColumns; ++g) GroupHeading(p, g, 22);
    RowLabels(p, 23);
    for (int g = 0; g < kEarthworkColumns; ++g)
        GroupValues(p, g, 23, s.EarthworkText[g], s.EarthworkPctText[g]);

    const LineWeights& w = p.Weights();
    TableRules(p, 21, 32, 23);
    for (int g = 0; g < kEarthworkColumns; ++g)
        p.Line(3 * g + 4, 22, 3 * g + 4, 39, w.ThinWidth, PenStyle::Dot);
    for (int g = 0; g <= 8; ++g) p.Line(3 * g + 5, 21, 3 * g + 5, 39, w.ThinWidth);
}

}  // namespace

void PrintMemberSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const MemberSheetRecord& sheet, int32_t pageNumber) {
    const CellGrid grid{40, 41, 32, 38, 32};
    PrintCellPage(canvas, printableWidth, printableHeight, grid, LineWeightsOf(lineWeightSwitch != 0),
                  sheet.Title, pageNumber, [&](CellPage& p) {
                      UpperTable(p, sheet);
                      LowerTable(p, sheet);
                  });
}

}  // namespace tesk
