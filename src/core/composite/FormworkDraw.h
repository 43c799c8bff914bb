#pragma once
// The formwork designation drawn over the plan of the composite window: the marker of the
// current region, its frame, the frame guide lines, its dimensions and notes, and the overlay
// that shows one work list of the designation engine.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/composite/ComplexDraw.h"
#include "core/composite/FormworkRegions.h"
#include "core/composite/Outline.h"
#include "core/plan/FszModel.h"

namespace tesk {

// "▼" in red over the first end point of the current region's first piece, while the
// elevation is shown; nothing without a current region or pieces.
void DrawRegionMarker(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool elevationShown);

inline constexpr int32_t kFrameStraight = 0, kFrameArc = 2;

// A frame guide line; an arc runs round the centre by the sign of its radius.
struct FrameLineRecord {
    int32_t Kind = kFrameStraight;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float CentreX = 0, CentreY = 0, Radius = 0;
};

// Region `index` becomes the current one and is drawn: when it is to be filled and is the item
// chosen in the list, filled white (the pieces between its arcs and their chords too) and its
// beam groups light yellow; then its outline in black. Nothing for an index outside the list.
void DrawFormworkRegion(Canvas& canvas, const ComplexView& view, FormworkModel& model, int32_t index,
                        int32_t chosenItem);

// The band round the current region's outline, widened by the ends of its dimension lines
// with `withDimensions`, with a seventh of its larger side as margin; none without a current
// region or outline.
std::optional<PlanBand> SetRegionFrame(const ComplexView& view, FormworkModel& model, bool withDimensions);

// The frame guide lines in green.
void DrawFrameLines(Canvas& canvas, const ComplexView& view, std::span<const FrameLineRecord> lines);

// With `shown`, the dimension lines of the current region with their lengths in millimetres, and
// its notes: texts in black, room tags in blue in a circle. A range that leaves its list is not
// drawn.
void DrawRegionDimensions(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool shown);

// The overlay of the engine stage typed as `stageText`: 0 the region points, 1 the beam points,
// 2 the clipped points, 3 the traced pieces of the current region, 4 its working groups filled,
// 5 the trace, 6 the region's first piece, 7 the floor's beam outlines; other numbers draw
// nothing. The text the stage box then shows (the two counts and the number of clipped points);
// none after the entry check refused the text, with nothing drawn.
std::optional<std::string> ShowEngineStage(Canvas& canvas, const ComplexView& view, FormworkModel& model,
                                           const ComplexFloorData& floor, std::string_view stageText);

// What the elevation of the current region is drawn from.
struct FormworkSectionSource {
    const std::vector<OutlineRecord>& Faces;  // side by side, as the faces were built
    const FormworkFloor& Floor;
    const std::vector<FixRecord>& Openings;  // of the current floor
    const std::vector<FixSizeRecord>& Sizes;
    float FloorHeight;
    std::string CeilingText, FinishText;  // "FL+CH" and "SL+FL": metres from the slab below
    int Width, PaintHeight;               // of the view and of its paint box
    int DimensionPanelHeight, TextPanelWidth;
};

// The developed elevation of the current region: the slab levels, the boundaries of its column
// and wall faces on the dimension line, each face filled and outlined with the openings standing
// on its wall, and the ceiling and floor-finish lines (left out while their entry is no
// number). Openings on walls with arc sides, and those of a type not registered, are left out.
void DrawFormworkSection(Canvas& canvas, const ComplexView& view, const FormworkSectionSource& source);

}  // namespace tesk
