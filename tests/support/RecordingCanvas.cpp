#include "support/RecordingCanvas.h"

#include <cstdio>

#include "core/base/ShiftJis.h"

namespace tesk::test {
namespace {

std::string Hex(Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return b;
}

std::string Box(const char* op, int x1, int y1, int x2, int y2) {
    return std::string(op) + " " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
           "," + std::to_string(y2);
}

// The pen's mode as the recorded calls show it: nothing for the copy mode.
std::string Mode(PenMode mode) {
    switch (mode) {
        case PenMode::Copy:
            return {};
        case PenMode::Xor:
            return " xor";
        case PenMode::Not:
            return " not";
    }
    return {};
}

std::string Points(const char* op, const std::vector<CanvasPoint>& points) {
    std::string s = op;
    for (const auto& p : points) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

}  // namespace

void RecordingCanvas::Record(std::string call) { calls.push_back(std::move(call)); }

void RecordingCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
    Record(Box("line", penX_, penY_, x, y) + " pen " + Hex(pen.color) + " w" + std::to_string(pen.width) +
           Mode(pen.mode));
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record(Box("rect", x1, y1, x2, y2) + " pen " + Hex(pen.color) + " brush " + Hex(brush.color) +
           Mode(pen.mode));
}

void RecordingCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Record(Box("fill", x1, y1, x2, y2) + " brush " + Hex(brush.color));
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record(Box("ellipse", x1, y1, x2, y2) + " pen " + Hex(pen.color) + " brush " + Hex(brush.color) +
           Mode(pen.mode));
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Record(Box("arc", x1, y1, x2, y2) + " " + std::to_string(x3) + "," + std::to_string(y3) + " " +
           std::to_string(x4) + "," + std::to_string(y4) + " pen " + Hex(pen.color) + Mode(pen.mode));
}

void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Record(Box("pie", x1, y1, x2, y2) + " " + std::to_string(x3) + "," + std::to_string(y3) + " " +
           std::to_string(x4) + "," + std::to_string(y4) + " pen " + Hex(pen.color) + " brush " +
           Hex(brush.color) + Mode(pen.mode));
}

void RecordingCanvas::FloodFill(int x, int y, Color border) {
    Record("flood " + std::to_string(x) + "," + std::to_string(y) + " border " + Hex(border) + " brush " +
           Hex(brush.color));
}

void RecordingCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    Record(Points("polygon", points) + " pen " + Hex(pen.color) + " brush " + Hex(brush.color) +
           Mode(pen.mode));
}

void RecordingCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    Record(Points("polyline", points) + " pen " + Hex(pen.color) + Mode(pen.mode));
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    texts.emplace_back(text);
    textBoxes.push_back({x, y, TextWidth(text), TextHeight(text), font.size, std::string(text),
                         brush.style == BrushStyle::Solid});
    Record("text " + std::to_string(x) + "," + std::to_string(y) + " \"" + std::string(text) + "\" font " +
           std::to_string(font.size) + " " + Hex(font.color) +
           (font.escapement ? " esc " + std::to_string(font.escapement) : std::string()));
}

int RecordingCanvas::TextWidth(std::string_view text) {
    return static_cast<int>(SjisLength(text)) * font.size * ppi_ / 144;
}

int RecordingCanvas::TextHeight(std::string_view) { return font.size * ppi_ / 72; }

void RecordingCanvas::NewPage() {
    ++pages;
    Record("page");
}

void RecordingCanvas::BeginDoc(bool portrait) {
    Record(portrait ? "begin doc portrait" : "begin doc landscape");
}

void RecordingCanvas::EndDoc() { Record("end doc"); }

}  // namespace tesk::test
