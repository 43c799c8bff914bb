#pragma once
// The grid of the project (通り芯): base axes from spans, intersections and streets made of
// segments, held in fixed tables, and its file Grid.tes. The framing plan shares the three
// record layouts.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/RecordStream.h"

namespace tesk {

inline constexpr int kGridMaxNodes = 5001;  // crossings and intersections
inline constexpr int kGridMaxStreets = 501;
inline constexpr int kGridMaxSegments = 101;      // per street
inline constexpr int kGridMaxAxisSlots = 501;     // spans and name slots per direction
inline constexpr std::size_t kGridNameBytes = 6;  // string[6]

inline constexpr const char* kGridFileName = "Grid.tes";
inline constexpr const char* kGridBrokenMessage = "通り芯データが壊れています。";

// Marks the editor puts on intersections and segments; drawn in the colours of GridVtoDraw.
inline constexpr int32_t kNodeMarkHover = -2;
inline constexpr int32_t kNodeMarkSelected = -90;
inline constexpr int32_t kNodeMarkSegmentStart = -100;
inline constexpr int32_t kNodeMarkSegmentEnd = -101;
inline constexpr int32_t kSegMarkHover = -99;
inline constexpr int32_t kSegMarkSelected = 99;
inline constexpr int32_t kSegMarkSelectedHover = 98;

inline constexpr int32_t kSegStraight = 0;
inline constexpr int32_t kSegArc = 2;
inline constexpr int32_t kSegHidden = -1;

struct GridCrossRecord {
    static constexpr std::size_t Size = 16;
    float X = 0, Y = 0;  // m
    int32_t ScreenX = 0, ScreenY = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct GridNodeRecord {
    static constexpr std::size_t Size = 40;
    int32_t Mark = 0;
    int32_t State = 0;           // negative: hidden, neither drawn nor picked
    float BaseX = 0, BaseY = 0;  // m
    float MoveX = 0, MoveY = 0;  // m, only base intersections move
    int32_t ScreenX = 0, ScreenY = 0;
    int32_t OffsetX = 0, OffsetY = 0;  // added to the screen position when drawn or picked

    float X() const { return BaseX + MoveX; }
    float Y() const { return BaseY + MoveY; }

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct StreetSegmentRecord {
    static constexpr std::size_t Size = 48;
    int32_t Mark = 0;
    int32_t Type = kSegStraight;  // kSegStraight, kSegArc, kSegHidden
    int32_t From = 0, To = 0;     // along the street
    float Rise = 0;               // arcs only from here on
    float ApexX = 0, ApexY = 0;
    float Radius = 0;
    float CentreX = 0, CentreY = 0;
    int32_t ArcStart = 0, ArcEnd = 0;  // the same two intersections, counter-clockwise

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct GridModel {
    int32_t AxisCountX = 0;
    int32_t AxisCountY = 0;
    std::array<GridCrossRecord, kGridMaxNodes> GridCrosses{};
    int32_t NodeCount = 0;
    std::array<GridNodeRecord, kGridMaxNodes> Nodes{};
    int32_t StreetCount = 0;
    std::array<int32_t, kGridMaxStreets> SegmentCounts{};
    std::array<std::array<StreetSegmentRecord, kGridMaxSegments>, kGridMaxStreets> Segments{};
    std::array<std::string, kGridMaxStreets> StreetNames;
    std::array<float, kGridMaxAxisSlots> AxisSpansX{};  // mm, [i] from axis i to i + 1
    std::array<float, kGridMaxAxisSlots> AxisSpansY{};
    std::array<std::string, kGridMaxAxisSlots> AxisNamesX;
    std::array<std::string, kGridMaxAxisSlots> AxisNamesY;

    int32_t BaseNodeCount() const { return AxisCountX * AxisCountY; }
};

// The streets of the grid or of a plan as Grid.tes and Fsz<floor>.tes keep them: the count,
// each street's segment count, the segments and the names.
template <class Model>
void WriteGridStreets(RecordWriter& out, const Model& m) {
    out.WriteInt32(m.StreetCount);
    for (int s = 0; s < m.StreetCount; ++s) out.WriteInt32(m.SegmentCounts[s]);
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) m.Segments[s][k].Write(out);
    for (int s = 0; s < m.StreetCount; ++s) out.WriteShortString(m.StreetNames[s], kGridNameBytes);
}

// Sections 10..15 of Fsz<floor>.tes, the grid part, of a plan or of the grid itself.
template <class Model>
void WriteGridPart(RecordWriter& out, const Model& m) {
    out.WriteInt32(m.NodeCount);
    for (int i = 0; i < m.NodeCount; ++i) m.Nodes[i].Write(out);
    WriteGridStreets(out, m);
}

// Everything to zero: every record, count, name and span.
void ClearGridModel(GridModel& m);

// The bytes of Grid.tes for the model.
std::string WriteGridBytes(const GridModel& m);
// Reads Grid.tes bytes into a cleared model; throws RecordError when a count is negative,
// passes the tables or promises more than the bytes hold (the model is then left cleared).
void ReadGridBytes(std::string_view bytes, GridModel& m);

// Grid.tes in the folder: a missing file leaves the model cleared and gives false; a broken
// one shows kGridBrokenMessage, leaves the model cleared and gives false.
bool LoadGridFile(const std::filesystem::path& dir, GridModel& m);
void SaveGridFile(const std::filesystem::path& dir, const GridModel& m);

// A name as the file keeps it: cut to six Shift-JIS bytes.
std::string GridName(std::string_view text);

}  // namespace tesk
