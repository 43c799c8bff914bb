#pragma once
// The footings standing under a pressure slab, taken off the slab: in plan the footing's outline
// (rotated, offset, widened by its margins where it sits flush with the slab's bottom) is
// clipped against the slab's outline of straight and arc edges, and the overlap's area, with the
// height the footing and the slab share, becomes a negative concrete row or the area the slab's
// below-member and excavation rows leave out.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Geometry.h"
#include "core/calc/CalcMenu.h"

namespace tesk {

// The passes of the deduction (MemberWork::FootingDeductMode).
enum FootingDeductPass : int32_t {
    kFootingDeductConcrete = 0,    // concrete rows "F控除" + footing name
    kFootingDeductLevelling = 1,   // the area under the levelling concrete
    kFootingDeductGroundWork = 2,  // the area under the ground work and items 4..10
    kFootingDeductExcavation = 3,  // the area of the excavation (RecalcPass set)
};

inline constexpr int kFootingOutlineSlots = 12;
inline constexpr int kFootingOverlapPoints = 100;

inline constexpr const char* kFootingDeductFailedMessage = "で基礎控除に失敗しました";
inline constexpr const char* kFootingNotListedMessage = "基礎リストにない基礎は耐圧版から控除しません：";
inline constexpr const char* kFootingShapeMessage = "形状が１～５でない基礎は耐圧版から控除しません：";
inline constexpr const char* kFootingOverlapMessage = "重なりが複雑すぎる基礎は耐圧版から控除しません：";
inline constexpr const char* kFootingValuesMessage = "配置の値が正しくない基礎は耐圧版から控除しません：";
inline constexpr const char* kFootingRowsFullMessage = "耐圧版の行が多すぎるため基礎控除を省略しました：";

// The pressure slab the footings are deducted from, as its entry holds it.
struct RPlateFootingInputs {
    int32_t EdgeCount = 0;                             // edges in use, at most kOutlineSlots
    std::array<GeoPoint, kOutlineSlots> Vertex{};      // vertex i starts edge i; the last edge ends at 0
    std::array<int32_t, kOutlineSlots> EdgeKind{};     // 1 straight, any other an arc
    std::array<GeoArc, kOutlineSlots> EdgeArc{};       // an arc's centre and radius (sign ignored)
    std::array<uint8_t, kOutlineSlots> EdgeForward{};  // non-zero: the arc runs from vertex i to i + 1
    float SpanL = 0, SpanS = 0;
    float TopLevel = 0, Thickness = 0;  // its bottom is TopLevel - Thickness
    float BelowItemsDepth = 0;          // of the layers under it
    int32_t SlabIndex = 0;              // in the floor's pressure-slab list
    std::string SlabName;
    int32_t ConcreteKind = 0;
};

// One footing as the deduction sees it.
struct FootingDeductWork {
    // The outline: the first VertexCount slots, edge j from vertex j to j + 1, the last edge back
    // to vertex 0; counter-clockwise before the rotation.
    std::array<GeoPoint, kFootingOutlineSlots> Vertex{};
    int32_t VertexCount = kFootingOutlineSlots;
    int32_t Shape = 1;
    float A = 0, B = 0, A2 = 0;  // widened: along X, along Y, the trapezoid's top
    // Top-left X and Y, top-right X and Y, bottom-left X and Y, bottom-right X and Y.
    std::array<float, 8> Cut{};
    float H = 0, ListLevel = 0;
    float BottomLevel = 0;                            // z_b: the point's level, else the list's
    float BelowDepth = 0;                             // T_f, its layers' thickness
    float PlanBelowThickness = kPlanUnset;            // the point's rubble height
    float PlanArea = 0;                               // of the sizes, m2
    float LevellingMargin = 0, GroundWorkMargin = 0;  // per side, of its name page
    GeoPoint Offset{};                                // ex, ey
    bool Flush = false;                               // its bottom is the slab's
};

// The footings of a floor as a pass builds them before a slab's flush test; the same for every
// slab of the floor, so that a floor run builds them once per pass.
struct FootingFloorCache {
    struct Footing {
        int32_t Point = 0;  // in the floor's points
        std::string Name;
        const FootingLstRecord* Entry = nullptr;  // none: not listed
        bool Shaped = false;                      // the outline was built
        bool Finite = false;                      // of values that are numbers
        float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;     // the outline's box, for the slabs it may meet
        FootingDeductWork Work;
    };
    // By pass, then again by pass with RecalcPass set.
    std::array<std::optional<std::vector<Footing>>, 2 * (kFootingDeductExcavation + 1)> Passes;
};

// The footings of the store's CalcFloor under the slab, in the pass of FootingDeductMode: pass 0
// writes a concrete row of MemoWork from `concreteRow` on for each footing the slab's depth
// shares, advancing it; passes 1..3 leave the summed overlap in FootingDeductSum (0 in pass 0 and
// with the store's RMinusF off). A footing without a list entry, of a shape outside 1..5, of
// values that are no numbers or of an overlap beyond kFootingOverlapPoints points is left out,
// and named once on the floor; a footing of no plan area, or round the whole slab, takes nothing.
void DeductFootingOverlap(TCalcMenu& menu, const RPlateFootingInputs& slab, int32_t& concreteRow);
// The same on the footings `cache` holds of the floor, built there when first asked for.
void DeductFootingOverlap(TCalcMenu& menu, const RPlateFootingInputs& slab, int32_t& concreteRow,
                          FootingFloorCache& cache);

// The footing at plan point `point` of the store's CalcFloor (an index within its points) with
// its list entry; f.Flush chooses whether the margins widen it. False, and the outline not
// built, for a shape outside 1..5.
bool BuildFootingOutline(const TCalcMenu& menu, const FootingLstRecord& entry, int32_t point,
                         FootingDeductWork& f);
// The sizes, cut legs, levels, below-layer depth and plan area of the entry; f.BottomLevel and
// f.PlanBelowThickness hold the point's values.
bool LoadFootingPlanSize(const TCalcMenu& menu, const FootingLstRecord& entry, FootingDeductWork& f);
// The offset (ex, ey) of the footing's centre by the point's eccentricities, given the sizes
// across Y and across X.
GeoPoint FootingCentreOffsets(const TCalcMenu& menu, const FszPointRecord& p, const FootingDeductWork& f,
                              float acrossY, float acrossX);
// The levelling-concrete and ground-work margins of the footing's name page.
void FootingSideMargins(const TCalcMenu& menu, const std::string& name, FootingDeductWork& f);

// Whether the point lies inside the slab's outline, or the footing's: all four rays from it
// (+X, +Y of 4 L, -X, -Y of 10 L, L the slab's span L) cross an edge.
bool PointInRPlateOutline(const RPlateFootingInputs& slab, GeoPoint p);
bool PointInFootingOutline(const RPlateFootingInputs& slab, const FootingDeductWork& f, GeoPoint p);

}  // namespace tesk
