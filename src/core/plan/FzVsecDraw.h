#pragma once
// The vertical section under the plan: one line of the floor unrolled into a straight base
// line, with the columns at its points, the beams as bands at their levels and depths, the
// walls from the floor line up to their heights and the wall openings. It only reads the plan.
//
// A section position (s metres along the line, h metres above the floor line) is drawn at
// x = OriginX + s x Scale and y = OriginY - h x Scale, halves to even.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/plan/FszModel.h"
#include "core/plan/FszRuns.h"

namespace tesk {

inline constexpr Color kSectionFramePen = 0x00C8976F;
inline constexpr Color kSectionWallFill = 0x00DDDAD5;
inline constexpr Color kSectionButtonFace = 0x00F0F0F0;
inline constexpr float kSectionColumnWidth = 0.5f;

// Modes of DrawSectionBeam and DrawSectionWall.
inline constexpr int32_t kSectionBeamOutline = kRunBeam;
inline constexpr int32_t kSectionBeamName = kRunBeamName;
inline constexpr int32_t kSectionWallOutline = 9999;
inline constexpr int32_t kSectionWallName = 5;

// A member of the section as a polygon of positions s and heights h.
struct FzSectionShape {
    int Count = 0;
    std::array<float, 6> S{}, H{};
};

// What the frame left for the members: the line's segment lengths and the view's transform.
struct FzSectionFrame {
    std::vector<float> SpanLengths;
    std::vector<float> NodePositions;  // the start of every segment, then the line's end
    float Scale = 0;
    int32_t OriginX = 0, OriginY = 0;
    float FloorHeight = 0;
    std::vector<std::size_t> LineFixes;  // the floor's openings on the line, in list order
};

class FzVsecDraw {
  public:
    // The section of street `line` in a view of width x height pixels. A line that is not one
    // of the floor's shows only the empty frame.
    FzVsecDraw(FszPlan& plan, Canvas& canvas, int32_t line, int32_t width, int32_t height);

    // The frame, then the walls, their names and openings, the beams and their names, the columns.
    void PaintSectionView();
    // Lengths, scale and origin from the plan as it is now; the members below are placed in
    // the frame drawn last.
    void DrawSectionFrame();
    const FzSectionFrame& Frame() const { return f_; }

    FzSectionShape SectionColumnRect(int32_t point, int32_t node) const;
    FzSectionShape SectionBeamRect(std::string_view name, int32_t first, int32_t last);
    FzSectionShape SectionWallRect(int32_t first, int32_t last) const;
    void DrawSectionColumn(std::string_view name, int32_t point, int32_t node);
    void DrawSectionBeam(std::string_view name, int32_t first, int32_t last, int32_t mode);
    void DrawSectionWall(std::string_view name, int32_t first, int32_t last, int32_t mode);
    // Every opening of the line on spans first..last, placed along the wall from its start.
    void DrawSectionOpenings(std::string_view name, int32_t first, int32_t last);
    // The opening's rectangle and the girder band above it (Q0..Q5), its name as written and
    // its girder; false when it is not drawn: off the run, of an unknown type, or a size that
    // is no number.
    bool SectionOpeningRect(const FixRecord& fix, int32_t first, int32_t last, FzSectionShape& shape,
                            std::string& text, std::string& girder);

  private:
    int32_t SpanCount() const;
    const FszSpanRecord& Span(int32_t k) const;
    int32_t X(float s) const;
    int32_t Y(float h) const;
    float Node(int32_t k) const;
    // Start and end of a run without the half columns at named points.
    float RunStart(int32_t first) const;
    float RunEnd(int32_t last) const;
    std::vector<CanvasPoint> Screen(const FzSectionShape& shape, int from, int count) const;
    // The closed outline in `border`, filled inside it when it is more than 2 pixels each way.
    void Outline(const std::vector<CanvasPoint>& points, Color border, Color fill, bool filled);
    void Name(int32_t x, int32_t y, std::string_view text);
    void Disc(int32_t x, int32_t y);
    void WallRuns(int32_t kind, const std::function<void(int32_t, int32_t)>& each);

    FszPlan& p_;
    Canvas& c_;
    int32_t line_, width_, height_;
    FzSectionFrame f_;
};

}  // namespace tesk
