#pragma once
// What lies under the mouse on the plan: the hovers of points, segments and runs, streets,
// slabs, split points and slope points. Each finds the thing under the cursor, highlights it by
// its mark state, records it, fills the info panel and builds its caption; what it changed is
// handed back for the window to redraw. The caller runs none of them while the panel is open.

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Geometry.h"
#include "core/plan/FszFaces.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr int32_t kHoverPointPixels = 5;  // points and labels: |dx| < 5 and |dy| < 5
inline constexpr int32_t kHoverLinePixels = 3;   // lines and arcs: a square of 3 pixels each way

// The hover bookkeeping of the plan's input.
struct FszHoverState {
    int32_t HoverPoint = kNoPoint;
    int32_t HoverSlab = kNoPoint;
    int32_t LabelStreet = kNoPoint;
    int32_t HoverRunFirst = 0, HoverRunLast = 0;
    int32_t HoverStartNode = kNoPoint, HoverEndNode = kNoPoint;
    int32_t HoverMouseX = 0, HoverMouseY = 0;
    uint8_t HitFound = 0, HoverLit = 0, SegmentLit = 0;
    uint8_t ArcSecondPicked = 0;  // the segment hover waits while it is set
    // Marked segments (-100) under the cursor: drawn lit over the picture, kept -100.
    std::vector<std::pair<int32_t, int32_t>> LitMarked;
};

// What a hover changed: the window redraws these as they are marked now and shows the panel
// when asked.
struct FszHoverOut {
    std::vector<int32_t> Points;                        // DrawPointMark, and DrawFCPoint outside kind 6
    std::vector<std::pair<int32_t, int32_t>> Segments;  // DrawSpanLine
    std::vector<std::pair<int32_t, int32_t>> Members;   // DrawMemberAtSpan
    std::vector<int32_t> SlabLabels;                    // DrawSlabLabel or DrawRPlateLabel
    bool ShowPanel = false;
    int32_t PanelX = 0, PanelY = 0;
    void PanelAt(int32_t x, int32_t y) {
        ShowPanel = true;
        PanelX = x;
        PanelY = y;
    }
    bool ComradeCycled = false;    // the same-member display was taken off and put on again
    int32_t Candidate = kNoPoint;  // a slope point drawn as the candidate under the cursor
    void Clear() {
        Points.clear();
        Segments.clear();
        Members.clear();
        SlabLabels.clear();
        ShowPanel = ComradeCycled = false;
        PanelX = PanelY = 0;
        Candidate = kNoPoint;
    }
};

// The start and end fields of a span for the kind (walls keep their own) and its type.
int32_t SpanStartField(const FszSpanRecord& s, bool wall);
int32_t SpanEndField(const FszSpanRecord& s, bool wall);
// The kind's state of a span: walls keep their own.
int32_t& KindState(FszPlan& plan, FszSpanRecord& s);

// The member one segment belongs to: its run and end points.
struct FszRunOnLine {
    int32_t first = 0, last = 0;
    int32_t start = kNoPoint, end = kNoPoint;
};
// Does one of the `n` cuts (plan metres) meet the chord or arc of the run through `seg`?
bool RunCrosses(const FszPlan& plan, const FszSpanRecord& seg, const FszRunOnLine& run,
                const GeoSegment* cuts, int n);

// A slab label's pixel.
int32_t SlabLabelX(const FszPlan& plan, const FszSlabRecord& slab);
int32_t SlabLabelY(const FszPlan& plan, const FszSlabRecord& slab);

// The first two streets, in street order, with a segment starting or ending at the point; a
// missing name is " ".
std::pair<std::string, std::string> StreetsThroughPoint(const FszPlan& plan, int32_t point);

// Captions.
std::string PointCaption(const FszPlan& plan, int32_t point);
// A run's: its street, then at each end the first other street whose member of the kind ends there.
std::string RunCaption(const FszPlan& plan, int32_t street, int32_t startPoint, int32_t endPoint,
                       float length);
std::string StreetCaption(const FszPlan& plan, int32_t street, int32_t segment);
std::string SlabCaption(FszKind kind, int32_t slab);
// The caption the segment hover gives the member run of the kind through [street][segment];
// empty for a segment outside the tables or in no run.
std::string MemberRunCaption(const FszPlan& plan, int32_t street, int32_t segment);

// The first live point (list order) above `minState` within the point distance of (x, y),
// kNoPoint for none.
int32_t PointAt(const FszPlan& plan, int32_t x, int32_t y, int32_t minState = INT32_MIN);

// Mouse moves, in paint-box pixels. The caption goes to Panel.InfoCaption. A run or street
// lit already stays as it is.
void ShowPointHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out,
                    FszFacePlacer* placer = nullptr);
void ShowSegmentHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out,
                      FszFacePlacer* placer = nullptr);
void ShowSlabHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out);
// The street hover of the span and street functions; of several streets under the mouse the
// last in street order stays highlighted.
void ShowStreetHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out);
// Step 22 of the slope input: the points shared by the chosen streets.
void ShowSlopePointHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out);
void ShowSplitPointHover(FszPlan& plan, FszHoverState& hover, int32_t x, int32_t y, FszHoverOut& out);

}  // namespace tesk
