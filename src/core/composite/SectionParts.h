#pragma once
// The parts of the vertical section: the footings and columns standing on the picked line, the
// cuts of the beams and walls crossing it, markers at empty stations, and the beams and walls
// running along it, each a closed outline in section coordinates (X metres along the section,
// Y level), fitted to one another after every floor is made.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/composite/ComplexStore.h"
#include "core/composite/MemberLookup.h"
#include "core/composite/SectionMembers.h"

namespace tesk {

inline constexpr int32_t kCutOnLine = 0;
inline constexpr int32_t kCutCrossingBeam = 20;
inline constexpr int32_t kCutCrossingWall = 50;
inline constexpr int32_t kPartVertical = 1;
inline constexpr int32_t kPartBeam = 2;
inline constexpr int32_t kPartWall = 5;

inline constexpr int32_t kFootingPartColour = 0x808080;
inline constexpr int32_t kColumnPartColour = 0xC0C0C0;
inline constexpr int32_t kCutPartColour = 0xDFDDD5;
inline constexpr int32_t kMarkerPartColour = 0xE9DBB8;
inline constexpr int32_t kWallPartColour = 0xFFFFFF;
inline constexpr int32_t kSelectedColour = 0x00FFFF;
inline constexpr const char* kNodeMarkerName = "Dummy";

inline constexpr const char* kSectionFailedMessage = "断面を作成できませんでした。";

struct SectionPartRecord {
    int32_t CutKind = kCutOnLine;
    int32_t Crossing = 0;  // 1 for the cut of a crossing member
    int32_t Kind = kPartVertical;
    std::string Name;
    int32_t Ref = 0;  // grid point of a vertical part, plan line of the others
    int32_t FirstSpan = 0, SpanCount = 0;
    float Level1 = 0, Level2 = 0;
    int32_t Color = 0;
    int32_t FirstVertex = 0, EndVertex = 0;
};

struct SectionVertexRecord {
    int32_t Corner = 0;  // 0..3 on wall parts
    float X = 0, Y = 0;
    float Radius = 0;  // of the section arc, on beams along an arc section
};

struct SectionModel {
    SectionLine Line;
    PerFloor<SectionMemberRecord> SectionMemberLists;
    PerFloor<SectionPartRecord> SectionPartLists, SectionPartCopyLists;
    PerFloor<SectionVertexRecord> SectionVertexLists, SectionVertex2Lists, SectionVertexCopyLists;
    int32_t SelectedSectionPart = -1;
    SectionMemberValues Values;  // of the last member lookup
};

// The floors, heights and pick of the window with the store's spans and grid points.
SectionSource SectionSourceOf(const ComplexStore& store, int32_t floorCount, int32_t currentFloor,
                              int32_t pickedLineIndex, std::span<const float> floorHeights);

void ClearSectionParts(SectionModel& model, int32_t floorCount);
void ClearSectionVertices(SectionModel& model, int32_t floorCount);
void ClearSectionVertices2(SectionModel& model, int32_t floorCount);
void ClearSectionPartCopies(SectionModel& model, int32_t floorCount);
void ClearSectionVertexCopies(SectionModel& model, int32_t floorCount);
void CopySectionParts(SectionModel& model, int32_t floorCount);

// The name of the floor's first span on the line; empty when none.
std::string GetLineName(const SectionSource& source, int32_t floor, int32_t lineIndex);

// Floors a..b after BuildSectionMembers. False when a wall part lost its working outline: the
// section parts are then cleared (show kSectionFailedMessage).
bool BuildSectionParts(ComplexStore& store, const SectionSource& source, SectionModel& model, int32_t a,
                       int32_t b);

// The four fitting passes over floors a..b of parts already made; false (parts cleared) as above.
bool FitSectionParts(const SectionSource& source, SectionModel& model, int32_t a, int32_t b);

// The first vertical part of floor f - 1 (read from the copies) with an edge that spans the
// middle of the part's bottom; -9999 when none.
int32_t FindPartBelow(const SectionModel& model, int32_t floor, int32_t partIndex);

}  // namespace tesk
