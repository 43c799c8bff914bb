#include "core/composite/OpeningLabels.h"

#include <cstddef>
#include <string>

#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

constexpr Color kFuchsia = 0xFF00FF;
constexpr int32_t kSelected = 1;
constexpr int32_t kLastSideCode = 11;

// The label centred on the point at 6 pixels a Shift-JIS byte, whatever the font.
void PlanLabel(Canvas& canvas, const ComplexView& view, float x, float y, const std::string& text,
               bool selected) {
    canvas.font.size = 8;
    canvas.font.color = selected ? clWhite : kFuchsia;
    canvas.brush = {selected ? clRed : clWhite, BrushStyle::Solid};
    const double half = static_cast<double>(SjisLength(text)) * 6 / 2;
    canvas.TextOut(view.PlanX(x) - PixelRound(half), view.PlanY(y) - 4, text);
}

}  // namespace

void DrawOpeningLabel(Canvas& canvas, const ComplexView& view, const std::vector<FixRecord>& openings,
                      int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= openings.size()) return;
    const FixRecord& fix = openings[static_cast<std::size_t>(index)];
    PlanLabel(canvas, view, fix.X2, fix.Y2, fix.Name.Text(), fix.Reserved0 == kSelected);
}

void DrawOpeningLabels(Canvas& canvas, const ComplexView& view, const std::vector<FixRecord>& openings) {
    for (std::size_t k = 0; k < openings.size(); ++k)
        DrawOpeningLabel(canvas, view, openings, static_cast<int32_t>(k));
}

void DrawSlitLabel(Canvas& canvas, const ComplexView& view, const std::vector<SlitRecord>& slits,
                   int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slits.size()) return;
    const SlitRecord& slit = slits[static_cast<std::size_t>(index)];
    const bool known = slit.Position >= 0 && slit.Position <= kLastSideCode;
    const std::string text = !known ? "" : slit.Position % 2 == 1 ? "H" : "V";
    PlanLabel(canvas, view, slit.PlanX, slit.PlanY, text, slit.Reserved0 == kSelected);
}

void DrawSlitLabels(Canvas& canvas, const ComplexView& view, const std::vector<SlitRecord>& slits) {
    for (std::size_t k = 0; k < slits.size(); ++k)
        DrawSlitLabel(canvas, view, slits, static_cast<int32_t>(k));
}

void DrawThickSectionLine(Canvas& canvas, const ComplexView& view, bool flagged, float x1, float y1, float x2,
                          float y2, int32_t sectionEdgeCode) {
    canvas.pen.mode = PenMode::Copy;
    canvas.pen.color = flagged ? clRed : clGreen;
    int stepX = 0, stepY = 0;
    if (sectionEdgeCode >= 0 && sectionEdgeCode <= kLastSideCode) {
        static constexpr int kSteps[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        stepX = kSteps[sectionEdgeCode % 4][0];
        stepY = kSteps[sectionEdgeCode % 4][1];
    }
    for (int pass = 0; pass < 3; ++pass) {
        canvas.MoveTo(view.SectionX(x1) + pass * stepX, view.SectionY(y1) + pass * stepY);
        canvas.LineTo(view.SectionX(x2) + pass * stepX, view.SectionY(y2) + pass * stepY);
    }
}

}  // namespace tesk
