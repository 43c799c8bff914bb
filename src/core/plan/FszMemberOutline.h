#pragma once
// True outlines of the plan's members and their drawing: footings and columns at points (with
// the column of the floor above), beams and walls as bands along their streets cut back to the
// column or the members met at each end. The outlines are plan metres in the plan's buffers;
// the drawing maps them to pixels of the paint box, and in collect mode hands them to the
// composite build instead.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/Geometry.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszModel.h"

namespace tesk {

// Collect kinds of a footing or column: this floor's member and the column of the floor above.
inline constexpr int32_t kCollectPointMember = 1;
inline constexpr int32_t kCollectUpperColumn = 1991;
inline constexpr int32_t kCollectRoundShape = 12;  // shape flag of a round column
inline constexpr float kCollectNoCentre = 9999.0f;

// One outline handed to the composite build. Its vertices are in the plan's buffers:
// FCOutlineX/FCOutlineY for points, SpanOutlineX/SpanOutlineY for beams and walls.
struct FszCollectedOutline {
    int32_t ShapeFlag = 0;  // points: 0 or kCollectRoundShape; members: the segment type
    int32_t Kind = 0;       // kCollectPointMember, kCollectUpperColumn, kFszBeam or kFszWall
    int32_t Index = 0;      // the point, or the street
    int32_t First = 0;      // points: 0 footing, 1 column, -1 the column above
    int32_t Last = 0;
    float LevelA = 0, LevelB = -1.0f;
    std::string Name;
    float Radius = 0;       // round column: its radius; curved member: the inner radius
    float OuterRadius = 0;  // curved member: minus the outer radius
    float CentreX = 0, CentreY = 0;
};

// What the plan window does beside the outlines: the composite build's store and the names.
class FszOutlineHost {
  public:
    virtual ~FszOutlineHost() = default;
    virtual void CollectMemberOutline(const FszCollectedOutline& outline) = 0;
    // The point's name at the label point.
    virtual void DrawPointNames(int32_t point) = 0;
    // The member's names at the label point, turned by `angle` (turns).
    virtual void DrawSpanNames(int32_t street, int32_t first, int32_t last, float angle) = 0;
};

inline constexpr int kCollectFootingColumn = 0;
inline constexpr int kCollectBeam = 1;
inline constexpr int kCollectWall = 2;

class FszMemberOutline final : public FszApplyPainter {
  public:
    FszMemberOutline(FszPlan& plan, Canvas& canvas, FszOutlineHost* host = nullptr);
    ~FszMemberOutline();

    // The outline of what stands at the point into FCOutlineX/FCOutlineY (12 vertices) with
    // its section values; the column of the floor above when UpperFloorDraw is set and the
    // point holds no column.
    void BuildFCOutline(int32_t point);
    void DrawFCPoint(int32_t point) override;

    // The outline of the beam (MemberKind kFszBeam) or wall (kFszWall) run into
    // SpanOutlineX/SpanOutlineY; false, with nothing computed, for indexes that are no run.
    bool BuildSpanOutline(int32_t street, int32_t first, int32_t last);
    void DrawLineMember(int32_t street, int32_t first, int32_t last) override;
    // The plan is printed by the print routines; the screen has nothing to do for them.
    void PrintLineMember(int32_t, int32_t, int32_t) override {}
    void PrintWallFixes(int32_t, int32_t, int32_t) override {}
    // The members met at run ends are looked up in one index of the pass.
    void BeginPass() override;
    void EndPass() override;
    // The points of the floor above sorted by X for the point lookups of a pass over a floor
    // that does not change meanwhile, each point's answer kept for its next lookup; without it
    // every lookup walks all of them. The pass also keeps what BuildFCOutline gives each point,
    // with and without UpperFloorDraw, to give it again.
    void IndexUpperPoints();

    // Window state read by the drawing.
    std::array<uint8_t, 5> CollectFlags{};  // footings and columns, beams, walls, ...
    bool ShowNames = false;                 // the 名 box
    bool PartShowsBeam = false;             // the part box shows 梁

    // Left by the outlines: the uncut band (B0, B3, B4, B7; for a curved member the probe
    // corners) and at index 8 the label point; the straight probe corners P0, P3, P4, P7.
    std::array<float, 9> SpanBodyX{}, SpanBodyY{};
    std::array<float, 8> SpanProbeX{}, SpanProbeY{};
    float CollectLevel = 0;
    float CollectBeamLevelA = 0, CollectBeamLevelB = 0;
    float CollectWallHeightA = 0, CollectWallHeightB = 0;

  private:
    struct Band;
    struct Scratch;
    struct FCBuilt;
    // The same with the run's name of MemberKind as the caller has it; empty: read from the run.
    bool BuildSpanOutline(int32_t street, int32_t first, int32_t last, std::string_view named);
    void CutCorners(Band& band, int32_t street, std::string_view name);
    // The first point of the floor above within kGeoTol of pos in X and Y, or kNoPoint.
    int32_t FindUpperPoint(GeoPoint pos) const;
    // The same for the point of this floor at pos, answered once per point of an indexed pass.
    int32_t UpperPointOver(int32_t point, GeoPoint pos);
    // BuildFCOutline's lookups and values for the point, noted in `built`; then taken again.
    void MakeFCOutline(int32_t point, FCBuilt& built);
    void TakeBuiltFC(const FCBuilt& built);
    // The outline's vertices of the section values in the plan about c, as the slot's last
    // outline when they are made of the same values.
    void OutlineFCVertices(std::size_t slot, bool column, GeoPoint c, float turnA, float turnB);
    // The shape memo of the point for the floor-above flag.
    std::size_t ShapeSlot(int32_t point) const;
    CanvasPoint Pixel(float x, float y) const;
    int PixelLength(float length) const;

    FszPlan& plan_;
    Canvas& canvas_;
    FszOutlineHost* host_;
    std::unique_ptr<FszNodeSpanIndex> passIndex_;
    struct UpperEntry {
        float x, y;
        int32_t index;
    };
    std::vector<UpperEntry> upperByX_;  // by X, then Y; finite points only: others never match
    std::vector<int32_t> upperOver_;    // by point of this floor: its point above, once looked up
    bool upperIndexed_ = false;
    // What the cutting of every band needs anew, kept from band to band against allocations.
    std::unique_ptr<Scratch> scratch_;
    // The last curved band: its centre and the radii of its two sides.
    GeoPoint curveCentre_{};
    float curveRi_ = 0, curveRo_ = 0;
};

}  // namespace tesk
