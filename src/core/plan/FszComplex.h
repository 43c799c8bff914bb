#pragma once
// The composite-member input files of every floor, made from the outlines the plan draws:
// Complex<fl>.tes (one object per member outline), ComplexPt<fl>.tes (their vertices with the
// points where other outlines cross them), ComplexPLoc<fl>.tes (the reference positions by
// which the next build knows the same member), ComplexGX<fl>.tes, ComplexGL<fl>.tes and the
// building's axes ComplexBGX.tes/ComplexBGY.tes; the thickenings, slits and openings of the
// floor are tied to the new objects. The files the build alone makes are derived (written in
// place while the folder is marked unfinished, see DerivedFilesRun); the reference positions and
// the files tied to them, which the composite window edits, change together for every floor in
// one commit after them. The way back takes the composite editor's point moves into the plans
// and VEGrid.tes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Files.h"
#include "core/base/Geometry.h"
#include "core/base/RecordStream.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszModel.h"

namespace tesk {

class FszMain;
class OutlineCells;

inline constexpr int kOutlineVertexRoom = 99;     // vertices of one composite outline
inline constexpr int kOutlineCrossingRoom = 151;  // crossings recorded on one outline
inline constexpr int kOutlineTriangleRoom = 223;
// Vertices of a collected footing, column or band with the midpoints of its arcs.
inline constexpr std::size_t kCollectedVertexRoom = 12;
inline constexpr int32_t kComplexSlab = 4;
inline constexpr int32_t kComplexRPlate = 3;

inline constexpr const char* kComplexBrokenMessage = "複合部材のデータが壊れています。";

// One vertex of an outline with the edge that leaves it: an arc when |ArcRadius| > 0.001,
// negative when the edge runs along the arc from its end back to its start.
struct OutlineVertex {
    float X = 0, Y = 0;
    float ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0;
};

struct MemberOutlineRecord {
    int32_t State = 0;
    int32_t Shape = 0;  // 0 polygon or straight member, 2 on an arc, 12 circle
    int32_t Kind = 0;
    std::string Name;
    int32_t Index = 0, First = 0, SegmentCount = 0;
    float LevelStart = 0, LevelEnd = -1.0f;
    int32_t Colour = 0;
    std::vector<OutlineVertex> Vertices;  // at most kOutlineVertexRoom
    int32_t FirstVertex = 0, EndVertex = 0;
    float Area = 0, LabelX = 0, LabelY = 0;
};

struct OutlineTriangle {
    GeoPoint A, B, C;
};

// Area and label point of a collected outline; arc edges get their midpoints first (both
// halves keep the arc's centre and signed radius). Returns the area.
float FinishOutline(MemberOutlineRecord& outline);
// Ear clipping of the polygon into at most kOutlineTriangleRoom triangles.
std::vector<OutlineTriangle> TriangulateOutline(const std::vector<GeoPoint>& polygon);
float TriangleArea(GeoPoint a, GeoPoint b, GeoPoint c);
// The crossing of the medians from a and from b; false when they do not cross.
bool TriangleCentroid(GeoPoint a, GeoPoint b, GeoPoint c, GeoPoint& centroid);
// Whether (x, y) is inside: every ray of `ray` m, one per degree, meets an edge. A point on a
// vertex is inside unless testMode is above 9000, which also ignores crossings at the point.
bool PointInOutline(const std::vector<GeoPoint>& polygon, float ray, float x, float y, int32_t testMode = 0);

// The build of one floor: the drawing hands it the outlines while the collect flags are set.
class FszComplexBuild final : public FszOutlineHost {
  public:
    explicit FszComplexBuild(FszPlan& plan) : plan_(plan) {}

    void CollectMemberOutline(const FszCollectedOutline& outline) override;
    void DrawPointNames(int32_t) override {}
    void DrawSpanNames(int32_t, int32_t, int32_t, float) override {}

    // Replays the floor's drawing with collecting on: points, beams, walls, pressure slabs,
    // slabs.
    void CollectFloorOutlines();
    void BuildVertexList();
    // The object's vertices with the crossings of the outlines of kinds a, b, c inserted.
    void AddMemberVertices(std::size_t object, int32_t a, int32_t b, int32_t c);
    void AddSlabVertices(std::size_t object);

    // The per-floor files: those the build alone makes written at once as derived files; the
    // reference positions and the files of the composite window tied to the objects into `kept`
    // (written when the set is committed).
    void WriteComplexGX(const std::filesystem::path& dir, int floor) const;
    void WriteComplexAxes(const std::filesystem::path& dir) const;
    void WriteComplexGL(const std::filesystem::path& dir, int floor) const;
    void WriteComplexObjects(AtomicFileSet& kept, const std::filesystem::path& dir, int floor);
    void WriteFixAll(AtomicFileSet& kept, const std::filesystem::path& dir, int floor);

    std::vector<MemberOutlineRecord> OutlineObjects;
    std::vector<ComplexVertexRecord> OutlineVertices;  // as ComplexPt<fl>.tes holds them
    std::vector<ComplexObjectLocRecord> ObjectLocs;

  private:
    ComplexObjectLocRecord LocOf(const MemberOutlineRecord& object) const;
    void RelinkThickenings(AtomicFileSet& files, const std::filesystem::path& dir, int floor,
                           const std::vector<ComplexObjectLocRecord>& old);

    // AddMemberVertices with the floor's `cells`: over the outlines near the object only, or
    // over the whole list when `whole`.
    void AddCrossedVertices(std::size_t object, int32_t a, int32_t b, int32_t c, OutlineCells& cells,
                            bool whole);

    // An empty vertex list with room for `room` vertices, from the lists of the outlines
    // collected before when there are any.
    std::vector<OutlineVertex> VertexList(std::size_t room);

    FszPlan& plan_;
    std::vector<std::vector<OutlineVertex>> spareVertexLists_;
    std::array<OutlineVertex, kCollectedVertexRoom> gathered_;  // of the outline being collected
    // The image of each list file in turn, made in the room the one before left.
    mutable RecordWriter fileBytes_;
};

// Told "作成中 " and the floor's name (up to its "/") as the build of all floors reaches each
// floor; the main menu shows it on its composite button. Empty: nothing is told.
std::function<void(std::string_view)>& ComplexBuildProgress();

// Every floor's composite input files, the floor shown saved first. False (the message shown,
// the files of the floor that failed as they were) when a floor could not be read or written.
bool BuildComplexAllFloors(FszMain& window);
// The same pass after the composite-data button saved the floor shown.
bool ExportComplexFloors(FszMain& window);
// The composite editor's axes and points back into VEGrid.tes and every floor's plan; a floor
// whose files do not fit its plan keeps its plan (the message names it).
bool SyncPlanFromComplex(FszMain& window);

// The plan window's batch modes and composite-data button run the build above.
void InstallComplexSlots();

}  // namespace tesk
