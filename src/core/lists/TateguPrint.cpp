#include "core/lists/TateguPrint.h"

#include <algorithm>
#include <string>

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"

namespace tesk {
namespace {

constexpr int kLeft = 200;
constexpr int kColumns = 18;  // nine a block
constexpr int kBlockColumns = 9;
constexpr int kPageRows = 32;
constexpr int kCellWidth = 8;  // texts are padded to this many bytes
constexpr const char* kHeaders[kBlockColumns] = {"No", "建具名称", "形状", "", "a", "b", "c", "d", "e"};

struct Layout {
    int W, H, T, col, R, B;
    explicit Layout(const Canvas& c)
        : W(c.PageWidth()),
          H(c.PageHeight()),
          T(H * 25 / 200),
          col((W - kLeft) / kColumns),
          R((H - T) / kPageRows),
          B(H - R) {}
    int Line(int k) const { return kLeft + k * col; }
};

std::string Cell(std::string_view text) { return LeftPad(text == "0.000" ? "..." : text, kCellWidth); }

void DrawFrame(Canvas& c, const Layout& l, std::string_view projectName) {
    c.Rectangle(kLeft, l.T, l.W - 1, l.B - 1);
    for (int k = 1; k < kColumns; ++k) {
        c.MoveTo(l.Line(k), l.T);
        c.LineTo(l.Line(k), l.B - 1);
    }
    for (int k = 1; k <= kTateguPrintRows; ++k) {
        c.MoveTo(kLeft, l.T + k * l.R);
        c.LineTo(l.W, l.T + k * l.R);
    }
    c.TextOut(210, l.T - l.T / 6, std::string(kTateguPrintTitle) + "　");
    c.TextOut(210, l.B + l.T / 75, projectName);
    c.TextOut(l.W / 5 * 4, l.B + l.T / 75, kTateguPrintTitle);
    for (int block = 0; block < 2; ++block)
        for (int k = 0; k < kBlockColumns; ++k)
            c.TextOut(l.Line(block * kBlockColumns + k) + 10, l.T + l.T / 30, kHeaders[k]);
}

}  // namespace

std::vector<TateguRow> TateguPrintList(const TateguRows& rows) {
    std::vector<TateguRow> list;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(list),
                 [](const TateguRow& r) { return !r.Type.Shape.empty(); });
    return list;
}

int TateguPageCount(std::size_t types) {
    return static_cast<int>((types + kTateguPrintPageTypes - 1) / kTateguPrintPageTypes);
}

void DrawTateguPage(Canvas& canvas, const std::vector<TateguRow>& types, int page,
                    std::string_view projectName) {
    const Layout l(canvas);
    canvas.font.size = 8;
    canvas.pen.width = 3;
    DrawFrame(canvas, l, projectName);
    const std::size_t first = static_cast<std::size_t>(page) * kTateguPrintPageTypes;
    const std::size_t end = std::min(types.size(), first + kTateguPrintPageTypes);
    for (std::size_t d = first; d < end; ++d) {
        const TateguRow& t = types[d];
        const int block = static_cast<int>(d / kTateguPrintRows % 2);
        const int y = l.T + (static_cast<int>(d % kTateguPrintRows) + 1) * l.R + l.T / 60;
        const std::string texts[kBlockColumns] = {std::to_string(d + 1), t.Type.Name,     t.Type.Shape,
                                                  t.WallBeam.Name,       t.Type.Sizes[0], t.Type.Sizes[1],
                                                  t.Type.Sizes[2],       t.Type.Sizes[3], t.Type.Sizes[4]};
        for (int k = 0; k < kBlockColumns; ++k)
            canvas.TextOut(l.Line(block * kBlockColumns + k) + 5, y, Cell(texts[k]));
    }
}

}  // namespace tesk
