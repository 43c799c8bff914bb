#include "core/lists/TateguShapes.h"

#include <string>
#include <vector>

#include "core/base/Canvas.h"

namespace tesk {
namespace {

// The outline's box inside the picture and the depth of cut corners, slots and tabs.
constexpr int X0 = 12, X1 = 48, Y0 = 8, Y1 = 44, K = 14, S = 10;

struct Label {
    char letter;
    int x, y;
};

struct Picture {
    std::vector<CanvasPoint> outline;  // a polygon; empty for the arch and the circle
    std::vector<Label> labels;
};

// a along the bottom, b up the left side: every shape but the circle has them.
Label A() { return {'a', 28, Y1 + 1}; }
Label B() { return {'b', 3, 20}; }

Picture PictureOf(int shape) {
    switch (shape) {
        case 1:
            return {{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}, {A(), B()}};
        case 2:  // the lower-left corner missing
            return {
                {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0 + K, Y1}, {X0 + K, Y1 - K}, {X0, Y1 - K}},
                {{'a', 30, Y1 + 1}, {'b', 3, 14}, {'c', X0 + 2, Y1 - K + 1}, {'d', X0 + K + 2, Y1 - K + 2}}};
        case 3:
            return {{{X0, Y0}, {X1, Y0}, {X1, Y1 - K}, {X1 - K, Y1 - K}, {X1 - K, Y1}, {X0, Y1}},
                    {{'a', 22, Y1 + 1}, B(), {'c', X1 - K + 3, Y1 - K + 1}, {'d', X1 - K - 8, Y1 - K + 2}}};
        case 4:
            return {{{X0, Y0}, {X1 - K, Y0}, {X1 - K, Y0 + K}, {X1, Y0 + K}, {X1, Y1}, {X0, Y1}},
                    {A(), B(), {'c', X1 - K + 3, Y0 + K - 12}, {'d', X1 - K - 8, Y0 + 2}}};
        case 5:
            return {{{X0 + K, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}, {X0, Y0 + K}, {X0 + K, Y0 + K}},
                    {A(), {'b', 3, 28}, {'c', X0 + 2, Y0 + K - 12}, {'d', X0 + K + 2, Y0 + 2}}};
        case 6:  // a slot cut down from the top edge
            return {{{X0, Y0},
                     {X0 + S, Y0},
                     {X0 + S, Y0 + K},
                     {X0 + 2 * S, Y0 + K},
                     {X0 + 2 * S, Y0},
                     {X1, Y0},
                     {X1, Y1},
                     {X0, Y1}},
                    {A(),
                     B(),
                     {'c', X0 + S + 2, Y0 + K + 1},
                     {'d', X0 + 2 * S + 2, Y0 + 2},
                     {'e', X0 + 1, Y0 - 8}}};
        case 7:  // in from the right edge
            return {{{X0, Y0},
                     {X1, Y0},
                     {X1, Y0 + S},
                     {X1 - K, Y0 + S},
                     {X1 - K, Y0 + 2 * S},
                     {X1, Y0 + 2 * S},
                     {X1, Y1},
                     {X0, Y1}},
                    {A(),
                     B(),
                     {'c', X1 - K - 8, Y0 + S + 1},
                     {'d', X1 - K + 3, Y0 + 2 * S + 1},
                     {'e', X1 + 2, Y0}}};
        case 8:  // up from the bottom edge
            return {{{X0, Y0},
                     {X1, Y0},
                     {X1, Y1},
                     {X0 + 2 * S, Y1},
                     {X0 + 2 * S, Y1 - K},
                     {X0 + S, Y1 - K},
                     {X0 + S, Y1},
                     {X0, Y1}},
                    {{'a', 36, Y1 + 1},
                     B(),
                     {'c', X0 + S + 2, Y1 - K - 10},
                     {'d', X0 + 2 * S + 2, Y1 - K + 2},
                     {'e', X0 + 1, Y1 + 1}}};
        case 9:  // in from the left edge
            return {{{X0, Y0},
                     {X1, Y0},
                     {X1, Y1},
                     {X0, Y1},
                     {X0, Y0 + 2 * S},
                     {X0 + K, Y0 + 2 * S},
                     {X0 + K, Y0 + S},
                     {X0, Y0 + S}},
                    {A(),
                     {'b', 3, 32},
                     {'c', X0 + K + 2, Y0 + S + 1},
                     {'d', X0 + 2, Y0 + 2 * S + 1},
                     {'e', 3, Y0}}};
        case 10:  // a tab to the left of an upright bar
            return {{{X0 + K, Y0},
                     {X1, Y0},
                     {X1, Y1},
                     {X0 + K, Y1},
                     {X0 + K, Y0 + 2 * S},
                     {X0, Y0 + 2 * S},
                     {X0, Y0 + S},
                     {X0 + K, Y0 + S}},
                    {{'a', 32, Y1 + 1},
                     {'b', X1 + 3, 24},
                     {'c', X0 + 2, Y0 + 2 * S + 1},
                     {'d', 3, Y0 + S},
                     {'e', X0 + K - 8, Y0}}};
        case 11:  // a tab standing up from a lying bar
            return {{{X0, Y0 + K},
                     {X0 + S, Y0 + K},
                     {X0 + S, Y0},
                     {X0 + 2 * S, Y0},
                     {X0 + 2 * S, Y0 + K},
                     {X1, Y0 + K},
                     {X1, Y1},
                     {X0, Y1}},
                    {A(),
                     {'b', 3, 28},
                     {'c', X0 + S + 1, Y0 - 8},
                     {'d', X0 + 2 * S + 2, Y0 + 2},
                     {'e', X0 + 1, Y0 + 2}}};
        case 12:  // a tab to the right of an upright bar
            return {{{X0, Y0},
                     {X1 - K, Y0},
                     {X1 - K, Y0 + S},
                     {X1, Y0 + S},
                     {X1, Y0 + 2 * S},
                     {X1 - K, Y0 + 2 * S},
                     {X1 - K, Y1},
                     {X0, Y1}},
                    {{'a', 20, Y1 + 1},
                     B(),
                     {'c', X1 - K + 3, Y0 + 2 * S + 1},
                     {'d', X1 + 2, Y0 + S},
                     {'e', X1 - K + 3, Y0}}};
        case 13:  // a tab hanging down from a lying bar
            return {{{X0, Y0},
                     {X1, Y0},
                     {X1, Y1 - K},
                     {X0 + 2 * S, Y1 - K},
                     {X0 + 2 * S, Y1},
                     {X0 + S, Y1},
                     {X0 + S, Y1 - K},
                     {X0, Y1 - K}},
                    {{'a', 38, Y1 - K + 1},
                     {'b', 3, 14},
                     {'c', X0 + S + 1, Y1 + 1},
                     {'d', X0 + 2 * S + 2, Y1 - K + 2},
                     {'e', X0 + 1, Y1 - K + 2}}};
        case 14:  // an arch: straight sides under a rounded top
            return {{}, {A(), {'b', 3, 28}, {'c', 28, Y0 + 4}}};
        case 15:  // a circle, a from the centre to the edge
            return {{}, {{'a', 34, 16}}};
        default:  // 16, a triangle
            return {{{X0, Y1}, {X1, Y1}, {X0 + 18, Y0}}, {A(), B()}};
    }
}

}  // namespace

void DrawTateguShape(Canvas& canvas, int shape, int left, int top) {
    canvas.pen = CanvasPen{};
    canvas.brush = CanvasBrush{};
    canvas.FillRect(left, top, left + kTateguShapeCell, top + kTateguShapeCell);
    canvas.Rectangle(left, top, left + kTateguShapeCell, top + kTateguShapeCell);

    Picture p = PictureOf(shape);
    for (auto& point : p.outline) point = {left + point.x, top + point.y};
    if (shape == 14) {
        const int spring = top + Y0 + K;  // where the sides meet the rounded top
        canvas.Polyline(
            {{left + X0, spring}, {left + X0, top + Y1}, {left + X1, top + Y1}, {left + X1, spring}});
        canvas.Arc(left + X0, top + Y0, left + X1, top + Y0 + 2 * K, left + X1, spring, left + X0, spring);
    } else if (shape == 15) {
        canvas.Ellipse(left + X0, top + Y0, left + X1, top + Y1);
        const int cy = top + (Y0 + Y1) / 2;
        canvas.MoveTo(left + (X0 + X1) / 2, cy);
        canvas.LineTo(left + X1, cy);
    } else {
        canvas.Polygon(p.outline);
    }

    canvas.brush.style = BrushStyle::Clear;
    canvas.font.size = 7;
    canvas.font.color = clBlue;
    for (const Label& l : p.labels) canvas.TextOut(left + l.x, top + l.y, std::string(1, l.letter));
    canvas.font.color = clBlack;
    canvas.TextOut(left + 20, top + kTateguShapeCell + 1, "(" + std::to_string(shape) + ")");
}

void DrawTateguShapes(Canvas& canvas) {
    for (int shape = 1; shape <= kTateguShapes; ++shape) {
        const int i = shape - 1;
        DrawTateguShape(canvas, shape, i % kTateguShapesPerRow * kTateguShapeCell,
                        i / kTateguShapesPerRow * (kTateguShapeCell + kTateguShapeCaption));
    }
}

}  // namespace tesk
