#pragma once
// The formwork designation drawn over the plan of the composite window: the marker of the
// current region and the overlay that shows one work list of the designation engine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Canvas.h"
#include "core/composite/ComplexDraw.h"
#include "core/composite/FormworkRegions.h"

namespace tesk {

// "▼" in red over the first end point of the current region's first piece, while the
// elevation is shown; nothing without a current region or pieces.
void DrawRegionMarker(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool elevationShown);

// The overlay of the engine stage typed as `stageText`: 0 the region points, 1 the beam points,
// 2 the clipped points, 3 the traced pieces of the current region, 4 its working groups filled,
// 5 the trace, 6 the region's first piece, 7 the floor's beam outlines; other numbers draw
// nothing. The text the stage box then shows (the two counts and the number of clipped points);
// none after the entry check refused the text, with nothing drawn.
std::optional<std::string> ShowEngineStage(Canvas& canvas, const ComplexView& view, FormworkModel& model,
                                           const ComplexFloorData& floor, std::string_view stageText);

}  // namespace tesk
