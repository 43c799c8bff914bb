#include "core/dbreport/RebarSheet.h"
#include "core/dbreport/ReportCells.h"

namespace tesk {

namespace {

// Rebar columns past the twentieth (on the third part) are unused ones.
std::string_view RebarCell(const RebarSheetRecord& s, int n, int r) {
    if (n < kRebarColumns) return s.RebarText[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
    return r == 16 || r == 18 ? kRebarNoValue : "";
}

std::string_view RebarName(const RebarSheetRecord& s, int n) {
    return n < kRebarColumns ? std::string_view(s.RebarNames[static_cast<std::size_t>(n)]) : "";
}

std::string_view WeldCell(const RebarSheetRecord& s, int n, int r) {
    if (n >= kWeldColumns) return "";
    return s.WeldText[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
}

std::string_view WeldName(const RebarSheetRecord& s, int n) {
    return n < kWeldColumns ? std::string_view(s.WeldNames[static_cast<std::size_t>(n)]) : "";
}

void RebarTable(CellPage& p, const RebarSheetRecord& s, int part) {
    p.Label(0, 1, 22, 2, "");
    p.Label(22, 1, 25, 2, "鉄筋総計");
    p.Label(0, 2, 2, 3, "名称");
    for (int i = 0; i < kRebarColumnsPerPage; ++i)
        p.Label(2 * i + 2, 2, 2 * i + 4, 3, RebarName(s, kRebarColumnsPerPage * part + i));
    p.Label(22, 2, 24, 3, "Kg計");
    p.Label(24, 2, 25, 3, "％");
    for (int r = 0; r < kKindCount; ++r) p.Label(0, r + 3, 2, r + 4, KindLabel(r));
    const char* const weights[] = {"鉄筋総計", "単位重量(Kg)", "Net重量",
                                   "ロス率",   "ロス込み",     "計上重量(t)"};
    for (int i = 0; i < 6; ++i) p.Label(0, i + 18, 2, i + 19, weights[i]);
    for (int i = 0; i < kRebarColumnsPerPage; ++i) p.Value(2 * i + 3, 21, 2 * i + 4, 22, "％");
    for (int r = 0; r < kRebarSheetRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        for (int i = 0; i < kRebarColumnsPerPage; ++i)
            p.Value(2 * i + 2, r + 3, r == 18 ? 2 * i + 3.6 : 2 * i + 4, r + 4,
                    RebarCell(s, kRebarColumnsPerPage * part + i, r));
        p.Value(22, r + 3, 24, r + 4, s.RebarRowSumText[row]);
        if (r < kWeldSheetRows) p.Value(24, r + 3, 25, r + 4, s.RebarRowPctText[row]);
    }
}

void WeldTable(CellPage& p, const RebarSheetRecord& s, int part) {
    p.Text(0, 25, 10, 26, 12, 0, "圧接総計");
    p.Label(0, 26, 22, 27, "");
    p.Label(22, 26, 25, 27, "圧接総計");
    p.Label(0, 27, 2, 28, "名称");
    for (int i = 0; i < kWeldColumnsPerPage; ++i)
        p.Label(i + 2, 27, i + 3, 28, WeldName(s, kWeldColumnsPerPage * part + i));
    p.Label(22, 27, 24, 28, "小計");
    p.Label(24, 27, 25, 28, "％");
    for (int r = 0; r < kKindCount; ++r) p.Label(0, r + 28, 2, r + 29, KindLabel(r));
    p.Label(0, 43, 2, 44, "径別計");
    for (int r = 0; r < kWeldSheetRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        for (int i = 0; i < kWeldColumnsPerPage; ++i)
            p.Value(i + 2, r + 28, i + 3, r + 29, WeldCell(s, kWeldColumnsPerPage * part + i, r));
        p.Value(22, r + 28, 24, r + 29, s.WeldRowSumText[row]);
        p.Value(24, r + 28, 25, r + 29, s.WeldRowPctText[row]);
    }
}

void RebarLines(CellPage& p) {
    const int32_t thick = p.Weights().ThickWidth, thin = p.Weights().ThinWidth;
    p.Box(0, 1, 25, 19, thick);
    p.Box(0, 19, 24, 24, thick);
    p.Line(0, 2, 25, 2, thin);
    p.Line(0, 3, 25, 3, thick);
    for (int k = 4; k <= 17; ++k) p.Line(0, k, 25, k, thin);
    p.Line(0, 18, 25, 18, thick);
    for (int k = 20; k <= 23; ++k) p.Line(0, k, 24, k, thick);
    p.Line(2, 1, 2, 24, thick);
    for (int i = 0; i <= 8; ++i) p.Line(2 * i + 4, 1, 2 * i + 4, 24, thin);
    p.Line(22, 1, 22, 24, thick);
    p.Line(24, 2, 24, 19, thin, PenStyle::Dot);
    for (int row : {19, 21}) {
        p.Line(22, row, 24, row + 1, thin);
        p.Line(22, row + 1, 24, row, thin);
    }
    p.Box(0, 26, 25, 44, thick);
    p.Line(0, 27, 25, 27, thin);
    p.Line(0, 28, 25, 28, thick);
    for (int k = 29; k <= 42; ++k) p.Line(0, k, 25, k, thin);
    p.Line(0, 43, 25, 43, thick);
    p.Line(2, 26, 2, 44, thick);
    for (int i = 0; i < kWeldColumnsPerPage; ++i) p.Line(i + 2, 26, i + 2, 44, thin);
    p.Line(22, 26, 22, 44, thick);
    p.Line(24, 27, 24, 44, thin, PenStyle::Dot);
}

}  // namespace

int RebarSheetPart(int32_t mode) {
    if (mode == 1 || mode == 11) return 0;
    return mode == 3 || mode == 13 ? 2 : 1;
}

void PrintRebarSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight, int32_t mode,
                     const RebarSheetRecord& sheet, int32_t pageNumber) {
    const CellGrid grid{27, 46, 20, 25, 20};
    const int part = RebarSheetPart(mode);
    PrintCellPage(canvas, printableWidth, printableHeight, grid, LineWeightsOf(mode >= 10), sheet.Title,
                  pageNumber, [&](CellPage& p) {
                      RebarTable(p, sheet, part);
                      WeldTable(p, sheet, part);
                      RebarLines(p);
                  });
}

}  // namespace tesk
