#pragma once
// Openings and structural slits of a floor as small labels on the plan, and a slit as a line
// three pixels thick along the wall face it cuts in the section.

#include <cstdint>
#include <vector>

#include "core/base/Canvas.h"
#include "core/composite/ComplexDraw.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

// The opening's name at its plan label point: white on red when selected, else fuchsia on
// white. Nothing for an index outside the list.
void DrawOpeningLabel(Canvas& canvas, const ComplexView& view, const std::vector<FixRecord>& openings,
                      int32_t index);
void DrawOpeningLabels(Canvas& canvas, const ComplexView& view, const std::vector<FixRecord>& openings);

// "H" for a horizontal slit, "V" for a vertical one, nothing for a side code outside 0..11, in the
// colours of an opening's label.
void DrawSlitLabel(Canvas& canvas, const ComplexView& view, const std::vector<SlitRecord>& slits,
                   int32_t index);
void DrawSlitLabels(Canvas& canvas, const ComplexView& view, const std::vector<SlitRecord>& slits);

// The slit line on the section, red when `flagged`, else green, drawn three times, one pixel on
// each time towards the side the code names (code mod 4: 0 right, 1 up, 2 left, 3 down); a
// code outside 0..11 draws it three times in place.
void DrawThickSectionLine(Canvas& canvas, const ComplexView& view, bool flagged, float x1, float y1, float x2,
                          float y2, int32_t sectionEdgeCode);

}  // namespace tesk
