#pragma once
// What the window draws of the current formwork region: its faces unfolded wall by wall along
// the outline with the beams' bands, and a name label for each beam clipped into it.

#include <cstdint>
#include <vector>

#include "core/composite/FormworkRegions.h"
#include "core/composite/Outline.h"

namespace tesk {

inline constexpr float kBeamBandDepth = 0.6f;

// The section view's scale and origin for the faces; scale 0 when there is nothing to draw.
struct FaceView {
    float FaceTotalLength = 0, FaceHeight = 0;
    float FaceScale = 0;  // pixels per mm
    int32_t FaceOriginX = 0, FaceOriginY = 0;
};

int32_t FaceColour(int32_t kind);

// Faces of the current region into `faces` (emptied first) for a section view of the size.
FaceView BuildFormworkFaces(const FormworkFloor& floor, FormworkModel& model,
                            std::vector<OutlineRecord>& faces, int32_t viewWidth, int32_t viewHeight);

void BuildBeamLabels(const FormworkFloor& floor, FormworkModel& model);

}  // namespace tesk
