#include "core/dbreport/ProjectListPage.h"

#include "core/base/ShiftJis.h"
#include "core/dbreport/ReportCells.h"

namespace tesk {

void NormalizeProjectList(const PrintProjectListRecord& source, ProjectListRecord& page) {
    page = ProjectListRecord{};
    page.Title = SjisCut(source.Title, 255);
    for (std::size_t i = 0; i < page.No.size(); ++i) {
        page.No[i] = SjisCut(source.No[i], 3);
        page.Name[i] = SjisCut(source.Name[i], 80);
        page.Folder[i] = SjisCut(source.Folder[i], 80);
    }
}

void PrintProjectList(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const ProjectListRecord& page, int32_t pageNumber) {
    const CellGrid grid{46, 25, 30, 44, 30};
    PrintCellPage(canvas, printableWidth, printableHeight, grid, LineWeightsOf(lineWeightSwitch != 0),
                  page.Title, pageNumber, [&](CellPage& p) {
                      p.Label(0, 1, 4, 2, "Ｎｏ");
                      p.Label(4, 1, 24, 2, "物件名称");
                      p.Label(24, 1, 44, 2, "フォルダー名称");
                      for (int i = 1; i <= kProjectListRows; ++i) {
                          const auto e = static_cast<std::size_t>(i - 1);
                          p.Label(0, i + 1, 4, i + 2, page.No[e]);
                          p.Text(4, i + 1, 24, i + 2, 12, 0, page.Name[e]);
                          p.Text(24, i + 1, 44, i + 2, 12, 0, page.Folder[e]);
                      }
                      const LineWeights& w = p.Weights();
                      p.Box(0, 1, 44, 22, w.ThickWidth);
                      p.Line(0, 2, 44, 2, w.ThickWidth);
                      for (int k = 3; k <= 21; ++k) p.Line(0, k, 44, k, w.ThinWidth);
                      p.Line(4, 1, 4, 22, w.ThinWidth);
                      p.Line(24, 1, 24, 22, w.ThinWidth, PenStyle::Dot);
                  });
}

}  // namespace tesk
