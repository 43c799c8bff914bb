#pragma once
// The picture of the grid on a canvas: the whole grid fitted into the paint box, its axes,
// intersections and segments in the colours of their marks, the two street bars, and the
// geometry of the info panel, the hit tests and the zoom that the grid window needs.

#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/grid/GridModel.h"

namespace tesk {

inline constexpr Color kGridAxisColor = 0x00E28A78;
inline constexpr Color kGridGuideColor = 0x00FF00FF;  // fuchsia
inline constexpr const char* kGridBarFontName = "ＭＳゴシック";

// Scale and origin of the last paint.
struct GridView {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // m
    float width = 0, height = 0;                   // m
    float scale = 0;                               // pixels per mm
    int originX = 0, originY = 0;

    int ToScreenX(float x) const;
    int ToScreenY(float y) const;
};

// The modes of the grid window, with the numbers the window has always used.
enum class GridMode {
    None = 0,
    BaseGrid = 1,
    PointMove = 2,
    PointOffLine = 3,
    PointOnLine = 4,
    Line = 5,
    Arc = 6,
    PointLineDelete = 7,
    LineDelete = 8,
    Street = 9,
    PointDelete = 10,
    Zoom = 11,
    StreetName = 19,  // the naming step of mode 9
    AnglePoint = 100,
};

// What of the window's state the picture depends on.
struct GridDrawState {
    GridMode mode = GridMode::None;
    bool arcPreview = false;  // an arc preview exists
    bool angleGuide = false;  // AnglePoint: the angle guide is on
    int angleBaseEnd = 0;     // 0: from the segment's from, 1: from its to
};

// Extent, scale and origin for a paint box of W x H pixels.
GridView FitGridView(const GridModel& m, int width, int height);
// Stores the screen positions of the crossings and intersections for the view.
void PlaceGrid(GridModel& m, const GridView& v);

// The paint of the grid view: fits, places, and draws the axes, every intersection and every
// segment. The bars are painted by their own boxes.
GridView DrawGrid(GridModel& m, Canvas& c, int width, int height, const GridDrawState& st);
void DrawNode(const GridModel& m, Canvas& c, int node);
void DrawSegment(const GridModel& m, const GridView& v, Canvas& c, int street, int seg,
                 const GridDrawState& st);
// The arc preview kept in street slot StreetCount, in yellow.
void DrawArcPreview(const GridModel& m, const GridView& v, Canvas& c);

// The bars above (X spans, streets running up and down) and at the left (Y spans, streets
// running across) of the grid view, in the grid view's screen coordinates.
void DrawStreetBarX(const GridModel& m, Canvas& c, int barWidth, Color background);
void DrawStreetBarY(const GridModel& m, Canvas& c, int barWidth, int barHeight, Color background);

// The drag rectangle of the zoom mode.
void DrawZoomFrame(Canvas& c, int x0, int y0, int x1, int y1);

// Hit tests on the positions of the last paint: the intersection of lowest index within 10
// pixels (-1 for none), and every visible segment crossed by the diagonals of the 20-pixel
// square round the cursor, in street and segment order.
int NodeAt(const GridModel& m, int x, int y);
struct SegmentRef {
    int street = 0, seg = 0;
};
std::vector<SegmentRef> SegmentsAt(const GridModel& m, const GridView& v, int x, int y);

// Texts of the info panel.
std::string NodeInfoText(const GridModel& m, int node);
std::string SegmentInfoText(const GridModel& m, int street, int seg);
std::string StreetInfoText(const GridModel& m, int street, int seg);
std::string NamingInfoText(const std::string& name);

// Place and size of the info panel; x, y in paint-box coordinates, paintLeft/paintTop the paint
// box's place in its scroll box. The panel is 108 pixels wide, wider when its text of
// `textWidth` pixels needs it (its frame and margins take kInfoPanelPadding of the width).
enum class InfoSubPanel { None, PointMove, OffLine, OnLine, Rise, Chain, StreetName, AnglePoint };
struct InfoPanelPlace {
    int left = 0, top = 0, width = 0, height = 0;
    InfoSubPanel panel = InfoSubPanel::None;
};
inline constexpr int kInfoPanelPadding = 6;
InfoPanelPlace PlaceInfoPanel(GridMode mode, int x, int y, int paintLeft, int paintTop, int boxWidth,
                              int boxHeight, int textWidth = 0);

// The zoom at mouse-up in the zoom mode.
struct ZoomInput {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // drag rectangle, paint-box coordinates
    bool leftButton = true;
    int mouseX = 0, mouseY = 0;       // last mouse point, paint-box coordinates
    int paintLeft = 0, paintTop = 0;  // paint box in its scroll box
    int paintWidth = 0, paintHeight = 0;
    int boxWidth = 0, boxHeight = 0;  // client size of the scroll box
};
struct ZoomResult {
    enum class Kind { Unchanged, Resize, Fit } kind = Kind::Unchanged;
    int width = 0, height = 0;     // new paint-box size (Resize)
    int scrollX = 0, scrollY = 0;  // new scroll positions (Resize)
};
ZoomResult ZoomGrid(const ZoomInput& in);

// Scroll steps of the auto-scroll timer: the cursor outside the box scrolls by 20 pixels
// toward it; (0, 0) inside.
struct ScrollStep {
    int dx = 0, dy = 0;
};
ScrollStep AutoScrollStep(int cursorX, int cursorY, int left, int top, int right, int bottom);

}  // namespace tesk
