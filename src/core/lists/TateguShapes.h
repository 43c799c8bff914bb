#pragma once
// The 16 outline shapes of opening types as the window shows them above its grid: each a
// picture of kTateguShapeCell pixels square with the letters of the sizes it takes, captioned
// "(1)" to "(16)" below, in two rows of eight.

namespace tesk {

class Canvas;

inline constexpr int kTateguShapes = 16;
inline constexpr int kTateguShapeCell = 60;     // a picture is this square
inline constexpr int kTateguShapeCaption = 14;  // the caption's height under it
inline constexpr int kTateguShapesPerRow = 8;

// The size of the strip of all 16 pictures.
inline constexpr int kTateguShapeStripWidth = kTateguShapesPerRow * kTateguShapeCell;
inline constexpr int kTateguShapeStripHeight = 2 * (kTateguShapeCell + kTateguShapeCaption);

// Picture `shape` (1..16) with its top-left corner at (left, top) and its caption under it.
void DrawTateguShape(Canvas& canvas, int shape, int left, int top);
// All 16 from (0, 0).
void DrawTateguShapes(Canvas& canvas);

}  // namespace tesk
