#include "core/options/Mice_Mouse.h"

namespace tesk {

void PaintSectionPictures(OptCalState&, Canvas&, int, int, Canvas*, int, int) {}
void DrawSectionLabels(OptCalState&, Canvas&, int, int) {}
bool HoverSectionPicture(OptCalState&, int, int) { return false; }
bool HoverRailPicture(OptCalState&, int, int) { return false; }

}  // namespace tesk
