#include "support/TextExtents.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sstream>

namespace tesk::test {
namespace {

struct Down {
    int x, top, bottom;
};

void AddDown(std::vector<Down>& lines, int x1, int y1, int x2, int y2) {
    if (x1 == x2) lines.push_back({x1, std::min(y1, y2), std::max(y1, y2)});
}

}  // namespace

std::vector<std::string> TextsOverColumnLines(const RecordingCanvas& canvas) {
    std::vector<Down> lines;
    for (const std::string& call : canvas.calls) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(call.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4)
            AddDown(lines, x1, y1, x2, y2);
        if (call.rfind("polyline ", 0) != 0) continue;
        std::istringstream points(call.substr(9));
        std::vector<CanvasPoint> p;
        for (std::string point; points >> point && std::sscanf(point.c_str(), "%d,%d", &x1, &y1) == 2;)
            p.push_back({x1, y1});
        for (std::size_t i = 1; i < p.size(); ++i) AddDown(lines, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    }
    RecordingCanvas measure = canvas;
    std::vector<std::string> over;
    for (const std::string& call : canvas.calls) {
        int x = 0, y = 0;
        const std::size_t open = call.find(" \""), close = call.rfind("\" font ");
        if (std::sscanf(call.c_str(), "text %d,%d", &x, &y) != 2 || open == std::string::npos ||
            close == std::string::npos || close < open)
            continue;
        const std::string text = call.substr(open + 2, close - open - 2);
        measure.font.size = std::stoi(call.substr(close + 7));
        int right = INT_MAX;
        for (const Down& d : lines)
            if (d.x > x && d.top <= y && y < d.bottom) right = std::min(right, d.x);
        if (right != INT_MAX && x + measure.TextWidth(text) >= right)
            over.push_back(std::to_string(x) + "," + std::to_string(y) + " " + text);
    }
    return over;
}

}  // namespace tesk::test
