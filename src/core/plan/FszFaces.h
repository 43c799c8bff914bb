#pragma once
// Reference faces of the member being worked on, the rotation of footings and columns, the
// slope input that spreads typed levels along streets into beam levels, and the renaming of
// the members of a floor copied to or from the foundation floor.

#include <cstdint>
#include <optional>

#include "core/base/Geometry.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr int32_t kSlopeBase = 10000;      // a point's State while the slope input runs
inline constexpr int32_t kSlopeMarked = 10002;    // above it: a crossing point of chosen streets
inline constexpr int32_t kSlopeComputed = 20000;  // level spread by the slope input
inline constexpr int32_t kSlopeStreet = -100;     // BeamState of a street's first span: chosen
inline constexpr int32_t kSlopeBeamSet = -101;    // BeamState: beam levels set by the slope input
inline constexpr int32_t kHorizontalAxis = 9999;  // axis candidate of the horizontal line
inline constexpr const char* kSlopeResetText = "初期化";

// The placing of a member at a reference face, done by the plan window.
class FszFacePlacer {
  public:
    virtual ~FszFacePlacer() = default;
    virtual void SetFCRefFace(int32_t point, int32_t facePos, int32_t direction) = 0;
    virtual void SetLineRefFace(int32_t street, int32_t span, int32_t facePos) = 0;
};

// Where the reference-face marker of a footing/column (direction 1: the face across X,
// 2: across Y) or of the beam/wall on [street][span] stands on the plan, in metres. None for
// a bad index, a point without an intersection (its name is emptied then) or a span neither
// straight nor an arc. The lookups leave their section values behind; UpperFloorMode is off.
std::optional<GeoPoint> FCRefFacePoint(FszPlan& plan, int32_t point, int32_t facePos, int32_t direction);
std::optional<GeoPoint> LineRefFacePoint(FszPlan& plan, int32_t street, int32_t span, int32_t facePos);

// A marker label over the plan, in pixels of the plan's scroll box.
struct FszFaceDot {
    bool placed = false;
    int32_t left = 0, top = 0, width = 0;
    GeoPoint at;  // the marker point in plan metres
};
inline constexpr int32_t kFaceDotWidth = 9;

// The placer of the plan window: Dot1 (red) for the first reference face, Dot2 (green) for
// the second, centred on the marker point. `shown` is the window's flag of the two labels:
// the first placing after it went off takes both old markers away and sets it.
class FszFaceMarkers final : public FszFacePlacer {
  public:
    FszFaceMarkers(FszPlan& plan, bool& shown) : plan_(plan), shown_(shown) {}
    void SetFCRefFace(int32_t point, int32_t facePos, int32_t direction) override;
    void SetLineRefFace(int32_t street, int32_t span, int32_t facePos) override;
    // The markers placed again with the plan's transform of now (after a zoom or a new fit).
    void Follow();

    int32_t PaintLeft = 0, PaintTop = 0;  // the paint box's scrolled position, 0 or negative
    FszFaceDot Dot1, Dot2;

  private:
    void Place(FszFaceDot& dot, GeoPoint at);
    // left and top of the dot at its point; false when the point falls off any screen.
    bool Locate(FszFaceDot& dot) const;
    FszPlan& plan_;
    bool& shown_;
};

// The next first (second) reference face, 1..3 in turn, of the footing/column at
// `currentPoint` or of the beam/wall on [street][segment].
void StepRefFace1(FszPlan& plan, FszFacePlacer& placer, int32_t currentPoint, int32_t street,
                  int32_t segment);
void StepRefFace2(FszPlan& plan, FszFacePlacer& placer, int32_t currentPoint);

// The next axis candidate of the point becomes its RotationAxis. Nothing for no point.
void NextRotationAxis(FszPlan& plan, int32_t currentPoint);
// A quarter turn more for the point, or for every chosen point (State -2) when currentPoint
// is kNoPoint; then these take their axis from the street held in AxisCandidateIndex.
void RotateQuarterTurn(FszPlan& plan, int32_t currentPoint);

// Slope input: marks the points where the chosen streets meet; the height typed for the point
// under the cursor (cbxSlantHigh; "初期化" or "*" clears it); the spreading of the levels along
// the streets into beam levels relative to the current floor's height.
void MarkSlopeNodes(FszPlan& plan);
bool ApplySlopeHeight(FszPlan& plan);
void FinishSlopeInput(FszPlan& plan);

// Member names of a floor copied from the foundation floor upward, and of one copied onto it.
void RenameForUpperFloor(FszPlan& plan);
void RenameForFoundation(FszPlan& plan);

}  // namespace tesk
