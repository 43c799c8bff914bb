#pragma once
// The work outline of one composite member: copied out of a floor's objects and vertices,
// cut into triangles for filling and hit-tested; the label point of curved members, segment
// directions, the crossings of a circle with a segment and the clearing of point marks.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/Geometry.h"
#include "core/lists/LstFiles.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

inline constexpr int kOutlineVertices = 99;

struct OutlineRecord {
    int32_t First = 0;
    int32_t State = 0;  // -1 deleted
    int32_t Kind = 0;
    FszStr<12> Name;
    ObjectPlace Place;
    int32_t VertexCount = 0;
    int32_t FirstVertex = 0, EndVertex = 0;
    std::array<float, kOutlineVertices + 1> X{}, Y{};
    std::array<float, kOutlineVertices> ArcCentreX{}, ArcCentreY{}, ArcRadius{};
    std::array<int32_t, kOutlineVertices + 1> VertexKind{};
    std::array<int32_t, kOutlineVertices + 1> Mark{};
    ObjectTail Tail;
};

struct WorkPolygon {
    int32_t Count = 0;
    std::array<float, kOutlineVertices + 1> X{}, Y{};
};

struct WorkTriangle {
    std::array<float, 3> X{}, Y{};
};

// The point tests of the hover routines: a point on the boundary is outside, a vertex hit
// does not count.
inline constexpr int32_t kOutlineHoverTest = 9999;
// Longer than any building (m).
inline constexpr float kOutlineRay = 300.0f;

// The object with its vertices; false (and `work` unchanged) when its vertex range does not
// lie in the floor's vertices or holds more than kOutlineVertices.
bool CopyObjectToWork(const ComplexObjectRecord& object, std::span<const ComplexVertexRecord> vertices,
                      OutlineRecord& work);

// Cuts the outline into triangles by ear clipping; returns their number (0 for a deleted
// outline or fewer than three vertices). `polygon` keeps the polygon of the last pass.
int LoadOutlineWork(const OutlineRecord& outline, WorkPolygon& polygon, std::vector<WorkTriangle>& triangles);

// 1 when (x, y) lies inside the polygon or (below testMode 9000) on one of its vertices.
int PointInWorkPolygon(const WorkPolygon& polygon, float x, float y, float rayLength, int32_t testMode = 0);

// Puts the label point of a curved member at the middle of its axis; an outline with fewer
// than two curved edges keeps its label point.
void CurvedOutlineMidpoint(OutlineRecord& work);

// The direction of the segment as a fraction of a turn, -0.25 .. 0.25.
float SegmentAngle(float x1, float y1, float x2, float y2);

struct CircleCross {
    float X1 = 9999, Y1 = 9999, X2 = 9999, Y2 = 9999;  // 9999: no point
};

// Where the segment crosses the circle, found by probing tangents round it.
CircleCross CrossCircleWithSegment(float radius, float centreX, float centreY, const GeoSegment& segment);

void ClearFloorPointMarks(std::vector<ComplexGridPointRecord>& points);
void ClearAllPointMarks(PerFloor<ComplexGridPointRecord>& floors, int floorCount);

}  // namespace tesk
