#pragma once
// Everything the composite window holds while it is open: copies of the member lists, the
// composite data the framing plan exported for every floor, the editor's own records and the
// work records through which the editing routines hand one record to the next.
//
// A floor file refused as damaged leaves that floor's list empty and is never written back,
// so that a later save cannot replace the user's data by nothing.

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CompositeFiles.h"
#include "core/composite/Outline.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstRecords.h"
#include "core/lists/Tategu.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

// The member-list kinds the store loads.
enum ComplexListKind : int32_t {
    kComplexFootings = 1,
    kComplexColumns = 2,  // columns and base columns
    kComplexGirders = 3,  // girders and their continuous-footing names
    kComplexRPlates = 4,
    kComplexSlabs = 5,
    kComplexWalls = 6,
    kComplexOpeningTypes = 7,  // opening types and their wall beams
};

// Placed openings a floor may hold.
inline constexpr std::size_t kMaxFixPerFloor = 10001;

class ComplexStore {
  public:
    explicit ComplexStore(std::filesystem::path workDir);

    const std::filesystem::path& WorkDir() const { return workDir_; }

    // --- member-list copies ---
    SecNumTable ListCounts;
    std::vector<FootingLstRecord> FootingList;
    PerFloor<ColumnLstRecord> ColumnLists;  // floors 2..FloorCount
    PerFloor<BaseColumnLstRecord> BaseColumnLists;
    PerFloor<GirderLstRecord> GirderLists;
    PerFloor<NunoLstName> NunoLists;
    std::vector<RPlateLstRecord> RPlateList;
    std::vector<SlabLstRecord> SlabList;
    std::vector<WallLstRecord> WallList;
    std::vector<TategRecord> TategList;
    std::vector<TategWallGName> TategWallGList;
    FootingLstRecord WorkFooting;
    ColumnLstRecord WorkColumn;
    GirderLstRecord WorkGirder;
    WallLstRecord WorkWall;
    NunoLstName WorkNuno;

    // --- plan-built composite data ---
    PerFloor<ComplexSpanRecord> SpanLists;
    PerFloor<ComplexGridPointRecord> GridPointLists;
    std::vector<ComplexAxisRecord> AxisXList, AxisYList;  // all floors
    PerFloor<ComplexObjectRecord> ObjectLists;
    PerFloor<ComplexVertexRecord> VertexLists;
    std::vector<ComplexObjectLocRecord> ObjectLocList;  // of one floor at a time

    // --- the editor's own records ---
    std::vector<FixSizeRecord> FixSizeList;
    FixSizeRecord WorkFixSize;
    int32_t SavedTategCount = 0;  // opening types when ComplexFixSize.tes was written
    PerFloor<FixRecord> FixLists, FixKeepLists;
    PerFloor<SlitRecord> SlitLists, SlitKeepLists;
    std::vector<MashiconRecord> MashiconList;  // of the current floor
    MashiconRecord WorkMashicon;

    // --- outlines and work records ---
    std::vector<OutlineRecord> ExtraOutlineList, DetailOutlineList;
    OutlineRecord WorkOutline;
    WorkPolygon Polygon;
    std::vector<WorkTriangle> WorkTriangles;
    CircleCross CircleCrossing;

    // Reloads ListCounts, then replaces the lists of one kind; any other kind loads only the
    // counts. A damaged file shows its message and leaves that kind's lists empty; the result
    // is then false.
    bool LoadMemberList(int32_t kind);

    // Each replaces its lists of floors 1..FloorCount (the axes: both axis lists) from the
    // files; a missing file leaves its list empty, a damaged one shows kFszBrokenMessage, leaves
    // it empty and keeps that file from being written back. False when any file was refused. In
    // a folder marked for a build that did not end (RunUnfinished) these files of every floor
    // are refused.
    bool LoadGridPoints();
    bool LoadSpans();
    bool LoadObjects();  // the display colour of every object is cleared
    bool LoadVertices();
    bool LoadAxes();

    // Each writes its files of every floor as one set; refused floors are left as they are.
    // Throws FileError when a file cannot be written (nothing is replaced then).
    void SaveObjects();  // the objects with their vertices
    void SaveGridPoints();
    void SaveSpans();
    void SaveAxes();
    // The grid points and spans of the floors in LinesChanged, as one set; the marks are
    // cleared after the write. Throws FileError (the marks kept then).
    void SaveChangedLines();
    // The objects with their vertices and the changed lines, as one set: a member added on the
    // plan reaches the files with its line or not at all.
    void SaveObjectsAndLines();
    // Floors whose grid points or spans the window added to since they were last written.
    std::bitset<kMaxFloors + 1> LinesChanged;
    // The same files added to the caller's set (grid points with their marks written as 0).
    void AddObjectFiles(AtomicFileSet& set) const;
    void AddGridPointFiles(AtomicFileSet& set) const;
    void AddSpanFiles(AtomicFileSet& set) const;
    void AddAxisFiles(AtomicFileSet& set) const;
    void AddChangedLineFiles(AtomicFileSet& set) const;
    // True when the floor's objects or vertices were refused on loading.
    bool ObjectsRefused(int floor) const;

    // The opening sizes: rebuilt from the opening types, then the free openings of
    // ComplexFixSize.tes; saved without the stand-ins of unregistered openings.
    bool LoadFixSizes();
    void SaveFixSizes();

    // The thickenings of the current floor, then the slits and placed openings of every floor,
    // as one set; refused files are left as they are. Throws FileError.
    void SaveComplexData();
    void AddComplexDataFiles(AtomicFileSet& set) const;
    // The thickenings of the current floor, kept where their beam index fits its objects.
    bool LoadMashicon();
    // LoadMashicon, the placed openings of every floor (checked against the opening sizes,
    // whose outlines are then built), then the slits of every floor.
    bool LoadComplexData();

  private:
    void SaveWith(void (ComplexStore::*add)(AtomicFileSet&) const) const;
    enum RefusedFile {
        kRefusedObjects,
        kRefusedVertices,
        kRefusedGridPoints,
        kRefusedSpans,
        kRefusedSlits,
        kRefusedFixes,
        kRefusedFileKinds
    };
    std::filesystem::path workDir_;
    std::array<std::bitset<kMaxFloors + 1>, kRefusedFileKinds> refused_{};
    bool refusedAxes_ = false;
    bool refusedMashicon_ = false;  // of the current floor
    bool refusedFixSizes_ = false;
};

}  // namespace tesk
