#pragma once
// Reference faces of the member being worked on, the rotation of footings and columns, the
// slope input that spreads typed levels along streets into beam levels, and the renaming of
// the members of a floor copied to or from the foundation floor.

#include <cstdint>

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
