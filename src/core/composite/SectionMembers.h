#pragma once
// The stations of a picked plan line laid out along the vertical section, floor by floor: one
// for each span start and one for the line's far end, with a "setbk" twin where a grid point
// was moved along the line.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lists/LstFiles.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

// A span's grid point index with the negative rule applied.
inline int32_t SpanPointIndex(int32_t stored) { return stored < 0 ? stored + 10000 : stored; }

// What the section builders read of the composite store.
struct SectionSource {
    int32_t FloorCount = 1;
    int32_t CurrentFloor = 1;
    int32_t PickedLineIndex = 0;
    const PerFloor<ComplexSpanRecord>& Spans;
    const PerFloor<ComplexGridPointRecord>& GridPoints;
    std::span<const float> FloorHeights;  // of the project header, [f] floor f

    // The grid point of a span end; none for an index outside the floor's points.
    const ComplexGridPointRecord* Point(int32_t floor, int32_t stored) const;
    // H(f); 0 outside the table.
    float Height(int32_t floor) const;
    // The list position of the floor's first span on the line; none without one.
    std::optional<std::size_t> FirstSpanOf(int32_t floor, int32_t line) const;

    // Kept for one build: the spans do not change meanwhile.
    mutable std::array<std::optional<std::unordered_map<int32_t, std::size_t>>, kMaxFloors + 1> FirstSpans{};
};

inline constexpr const char* kSetbackLabel = "setbk";

struct SectionMemberRecord {
    int32_t Kind = 0;  // 0 a span start, 1 the far end of the line's last span
    float Position = 0;
    float Level = 0;
    float CentreX = 0, CentreY = 0;
    float Radius = 0;
    std::string Label;
    int32_t FromPoint = 0, ToPoint = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0;
};

// The picked line and the section origin, kept by the window between builds.
struct SectionLine {
    bool SectionLineNamed = false;
    std::string SectionLineName;
    std::string SectionLineKey;  // the name as the span files hold it, to compare with theirs
    float SectionOriginX = 9999, SectionOriginY = 9999;
    int32_t SectionOriginFloor = 1;
};

using SectionMemberLists = PerFloor<SectionMemberRecord>;

void ClearSectionMembers(SectionMemberLists& lists, int32_t floorCount);

// A named line runs through every floor, an unnamed one through the current floor only.
void BuildSectionMembers(const SectionSource& source, SectionLine& line, SectionMemberLists& lists);

// The signed length of the move's component along the line: negative when the moved point
// falls outside the segment.
float AlongLineShift(float x1, float y1, float x2, float y2, float dx, float dy);

// Whether a span of the floor belongs to the picked line (both ends on the floor's grid).
bool SpanOfLine(const SectionSource& source, const SectionLine& line, int32_t floor,
                const ComplexSpanRecord& span);

}  // namespace tesk
