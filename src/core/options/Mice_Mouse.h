#pragma once
// The pictures of the section-list page and their hover: the stair with its handrail, or the
// parapet, with the marks of the bar rows; the mark under the mouse is drawn red.

#include <cstdint>

#include "core/base/Canvas.h"
#include "core/options/OptCalSub.h"

namespace tesk {

// Picture 1 on `c` (w1 x h1) and, for stairs, the handrail picture on `rail` (w2 x h2); the
// mark anchors are recorded.
void PaintSectionPictures(OptCalState& s, Canvas& c, int w1, int h1, Canvas* rail, int w2, int h2);
// The marks alone (a hover redraws them over the picture): red the highlighted one.
void DrawSectionLabels(OptCalState& s, Canvas& c, int w1, int h1, Canvas* rail, int w2, int h2);
// The mouse at (x, y) of picture 1, or of the handrail picture: true when the highlighted mark
// changed (the pictures are to be painted anew).
bool HoverSectionPicture(OptCalState& s, int x, int y);
bool HoverRailPicture(OptCalState& s, int x, int y);

}  // namespace tesk
