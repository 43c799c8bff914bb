#include "support/TextExtents.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace tesk::test {
namespace {

struct Rule {
    int x, top, bottom;
};

void AddRule(std::vector<Rule>& rules, int x1, int y1, int x2, int y2) {
    if (x1 == x2) rules.push_back({x1, std::min(y1, y2), std::max(y1, y2)});
}

std::vector<Rule> VerticalRules(const std::vector<std::string>& calls) {
    std::vector<Rule> rules;
    for (const std::string& call : calls) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(call.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4)
            AddRule(rules, x1, y1, x2, y2);
        if (std::sscanf(call.c_str(), "rect %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4) {
            AddRule(rules, x1, y1, x1, y2);
            AddRule(rules, x2, y1, x2, y2);
        }
        if (call.rfind("polyline ", 0) != 0) continue;
        std::istringstream points(call.substr(9));
        std::vector<CanvasPoint> p;
        for (std::string point; points >> point && std::sscanf(point.c_str(), "%d,%d", &x1, &y1) == 2;)
            p.push_back({x1, y1});
        for (std::size_t i = 1; i < p.size(); ++i) AddRule(rules, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    }
    return rules;
}

}  // namespace

std::vector<std::string> TextsOnVerticalRules(const RecordingCanvas& canvas, int inset,
                                              const std::function<bool(const RecordedText&)>& which) {
    const std::vector<Rule> rules = VerticalRules(canvas.calls);
    std::vector<std::string> near;
    for (const RecordedText& t : canvas.textBoxes) {
        if (which && !which(t)) continue;
        const int middle = t.y + t.height / 2;
        const bool hit = std::any_of(rules.begin(), rules.end(), [&](const Rule& r) {
            if (r.top > middle || middle >= r.bottom) return false;
            if (r.x <= t.x) return t.x - r.x < inset;
            return t.x + t.width > r.x - std::max(inset, 1);
        });
        if (hit) near.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text);
    }
    return near;
}

bool IsFigure(const RecordedText& t) {
    static const std::regex figure(R"( *-?[0-9,]*[0-9](\.[0-9]+)?%?)");
    return std::regex_match(t.text, figure);
}

}  // namespace tesk::test
