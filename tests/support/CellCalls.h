#pragma once
// The report pages of the merged tables drawn on the recording canvas at one logical unit a
// dot: a page of 18810 x 13810 dots gives the printable 18800 x 13800, of which the 18600 right
// of the left offset 200 are the logical width, so a logical (x, y) is the dot (x + 200, y). At
// 72 dpi a font of size s is s dots high and s / 2 wide per Shift-JIS byte. Lines drawn with a
// dotted pen are recorded with " dot" at their end.

#include <cstdio>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "support/RecordingCanvas.h"

namespace tesk::test {

inline constexpr int kCellPageWidth = 18810, kCellPageHeight = 13810, kCellLeft = 200;

class CellRecording final : public Canvas {
  public:
    RecordingCanvas rec{kCellPageWidth, kCellPageHeight, 72};
    std::vector<std::string>& calls = rec.calls;

    void MoveTo(int x, int y) override { rec.MoveTo(x, y); }
    void LineTo(int x, int y) override {
        Sync();
        rec.LineTo(x, y);
        if (pen.style == PenStyle::Dot) calls.back() += " dot";
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Sync();
        rec.Rectangle(x1, y1, x2, y2);
    }
    void FillRect(int x1, int y1, int x2, int y2) override {
        Sync();
        rec.FillRect(x1, y1, x2, y2);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Sync();
        rec.Ellipse(x1, y1, x2, y2);
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Sync();
        rec.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void Polygon(const std::vector<CanvasPoint>& p) override {
        Sync();
        rec.Polygon(p);
    }
    void Polyline(const std::vector<CanvasPoint>& p) override {
        Sync();
        rec.Polyline(p);
    }
    void TextOut(int x, int y, std::string_view text) override {
        Sync();
        rec.TextOut(x, y, text);
    }
    int TextWidth(std::string_view text) override {
        Sync();
        return rec.TextWidth(text);
    }
    int TextHeight(std::string_view text) override {
        Sync();
        return rec.TextHeight(text);
    }
    int PageWidth() const override { return rec.PageWidth(); }
    int PageHeight() const override { return rec.PageHeight(); }
    int PixelsPerInch() const override { return rec.PixelsPerInch(); }
    void NewPage() override { rec.NewPage(); }

  private:
    void Sync() {
        rec.pen = pen;
        rec.brush = brush;
        rec.font = font;
    }
};

// The recorded line between the logical points in the pen width.
inline std::string CellLineCall(int x1, int y1, int x2, int y2, int width, bool dotted = false) {
    return "line " + std::to_string(x1 + kCellLeft) + "," + std::to_string(y1) + " " +
           std::to_string(x2 + kCellLeft) + "," + std::to_string(y2) + " pen 000000 w" +
           std::to_string(width) + (dotted ? " dot" : "");
}

// The grey fill of the logical cell.
inline std::string CellShadeCall(int x1, int y1, int x2, int y2) {
    return "fill " + std::to_string(x1 + kCellLeft) + "," + std::to_string(y1) + " " +
           std::to_string(x2 + kCellLeft) + "," + std::to_string(y2) + " brush CFCFCF";
}

struct TextCallAt {
    int x = 0, y = 0, size = 0;
};

// Where the text was drawn (logical units), size 0 when it was not.
inline TextCallAt FindCellText(const std::vector<std::string>& calls, const std::string& text,
                               std::size_t from = 0) {
    const std::string quoted = " \"" + text + "\" font ";
    for (std::size_t i = from; i < calls.size(); ++i) {
        const std::string& c = calls[i];
        const std::size_t q = c.find(quoted);
        if (c.rfind("text ", 0) != 0 || q == std::string::npos) continue;
        TextCallAt at;
        if (std::sscanf(c.c_str(), "text %d,%d", &at.x, &at.y) != 2) continue;
        at.x -= kCellLeft;
        at.size = std::stoi(c.substr(q + quoted.size()));
        return at;
    }
    return {};
}

// Whether the text stands inside the logical cell, 50 units in from its sides.
inline bool TextInCell(const std::vector<std::string>& calls, const std::string& text, int x1, int y1, int x2,
                       int y2) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string quoted = " \"" + text + "\" font ";
        if (calls[i].rfind("text ", 0) != 0 || calls[i].find(quoted) == std::string::npos) continue;
        const TextCallAt at = FindCellText(calls, text, i);
        const int w = static_cast<int>(SjisLength(text)) * at.size / 2;
        if (at.size > 0 && at.x >= x1 + 50 && at.x + w <= x2 - 50 && at.y >= y1 && at.y + at.size <= y2)
            return true;
    }
    return false;
}

}  // namespace tesk::test
