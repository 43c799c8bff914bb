#include "support/GridFixture.h"

namespace tesk::test {

void BuildBaseGridFromSpans(GridEditor& ed, GridModel& m, const std::vector<const char*>& xs,
                            const std::vector<const char*>& ys) {
    SpanCells cells;
    for (std::size_t i = 0; i < xs.size(); ++i) cells[0][i + 1] = xs[i];
    for (std::size_t i = 0; i < ys.size(); ++i) cells[1][i + 1] = ys[i];
    m.AxisCountX = static_cast<int32_t>(xs.size()) + 1;
    m.AxisCountY = static_cast<int32_t>(ys.size()) + 1;
    ed.BaseGridDone = 0;
    ed.BuildBaseGrid(cells);
    ed.BaseGridDone = 1;
}

}  // namespace tesk::test
