#pragma once
// A canvas that keeps every call as a line of text, for tests of drawing and report code.
// Text metrics are those of a fixed-pitch font: a Shift-JIS byte is half the point size wide.

#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"

namespace tesk::test {

// A text as it was drawn: its place, its extent in the font it was drawn in, that font's size and
// whether the brush's ground was painted behind it.
struct RecordedText {
    int x = 0, y = 0, width = 0, height = 0, size = 0;
    std::string text;
    bool grounded = false;
};

class RecordingCanvas : public Canvas {
  public:
    RecordingCanvas(int width = 1000, int height = 800, int ppi = 96)
        : width_(width), height_(height), ppi_(ppi) {}

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void FloodFill(int x, int y, Color border) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int PixelsPerInch() const override { return ppi_; }
    void NewPage() override;
    // Recorded as "begin doc portrait" or "begin doc landscape" and "end doc".
    void BeginDoc(bool portrait) override;
    void EndDoc() override;

    std::vector<std::string> calls;
    std::vector<std::string> texts;       // what TextOut wrote, in order
    std::vector<RecordedText> textBoxes;  // the same, with their extents
    int pages = 1;

  private:
    void Record(std::string call);
    int width_, height_, ppi_;
    int penX_ = 0, penY_ = 0;
};

}  // namespace tesk::test
