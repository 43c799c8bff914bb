#pragma once
// The records of the composite-member files of a floor, one codec each for the plan that
// writes them, the composite window and the calculation that read them: member objects, their
// outline vertices, the grid points, the spans of the plan lines, the axes, the objects'
// reference locations, the beam thickenings and the structural slits. Records keep every byte
// as read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

std::string ComplexObjectFileName(int floor);     // Complex<floor>.tes
std::string ComplexVertexFileName(int floor);     // ComplexPt<floor>.tes
std::string ComplexGridPointFileName(int floor);  // ComplexGX<floor>.tes
std::string ComplexSpanFileName(int floor);       // ComplexGL<floor>.tes
std::string ComplexObjectLocFileName(int floor);  // ComplexPLoc<floor>.tes
std::string MashiconFileName(int floor);          // ComplexMashiconGNew<floor>.tes
std::string RegSlitFileName(int floor);           // ComplexRegSlit<floor>.tes
inline constexpr const char* kComplexAxisXFile = "ComplexBGX.tes";
inline constexpr const char* kComplexAxisYFile = "ComplexBGY.tes";

// The six values of an object that follow its name; moved as one block.
struct ObjectPlace {
    int32_t PointOrLine = 0;  // grid point (footings, columns, point members) or plan line
    int32_t FirstSpan = 0, SpanCount = 0;
    float Level1 = 0, Level2 = 0;
    int32_t Colour = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The five last values of an object; moved as one block.
struct ObjectTail {
    float Area = 0;  // m2
    float LabelX = 0, LabelY = 0;
    float GroupMark = 0;  // 9999 while in the Shift+Click wall group
    int32_t Value4 = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexObjectRecord {
    static constexpr std::size_t Size = 80;
    int32_t First = 0;
    int32_t State = 0;  // -1 deleted, 0 straight, 2 or -2 on an arc line, 12 circular
    int32_t Kind = 0;
    FszStr<12> Name;
    RawBytes<3> pad25;
    ObjectPlace Place;
    int32_t FirstVertex = 0, EndVertex = 0;  // the outline: vertices [first, end)
    ObjectTail Tail;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexVertexRecord {
    static constexpr std::size_t Size = 40;
    int32_t Taken = 0;
    int32_t EdgeType = 0;  // 2: the edge from here is an arc
    uint8_t Corner = 0;
    RawBytes<3> pad9;
    float X = 0, Y = 0;
    float ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0;  // of the edge from here; 0 straight
    int32_t Kind = 0;  // the kind of the object whose corner, or of the one whose crossing, this is
    int32_t Mark = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The records of a vertex list as the one block they make in memory, the file's bytes after
// its count.
std::string_view VertexListBytes(const std::vector<ComplexVertexRecord>& vertices);
// The count and the records of a vertex list, the records as one block.
void WriteList(RecordWriter& out, const std::vector<ComplexVertexRecord>& vertices);

struct ComplexGridPointRecord {
    static constexpr std::size_t Size = 24;
    int32_t State = 0;  // the composite window's mark: 0 none, 1 marked or moved
    int32_t Link = 0;   // the plan point's node state
    float X = 0, Y = 0;
    float MoveX = 0, MoveY = 0;  // the plan point's setback

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexSpanRecord {
    static constexpr std::size_t Size = 56;
    int32_t Value0 = 0;    // the span's beam state
    int32_t SpanType = 0;  // 2: arc
    int32_t LineIndex = 0;
    int32_t PositionInLine = 0;  // from 0, in order along the line
    FszStr<6> LineName;          // empty for an unnamed line
    RawBytes<1> pad23;
    int32_t StartPoint = 0, EndPoint = 0;  // grid point indexes; a negative i stands for i + 10000
    std::array<float, 3> ArcValues{};      // the rise, the apex X and Y
    float ArcRadius = 0;                   // signed; 0.001 or less in magnitude: straight
    float ArcCentreX = 0, ArcCentreY = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexAxisRecord {
    static constexpr std::size_t Size = 32;
    int32_t Value0 = 0, Value1 = 0;
    FszStr<6> Name;
    RawBytes<1> pad15;
    float X = 0, Y = 0;
    RawBytes<8> Value6;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Where an object stood when the plan exported it: its kind and two points.
struct ComplexObjectLocRecord {
    static constexpr std::size_t Size = 20;
    int32_t Kind = 0;  // 1 or 1991 point member, 2 beam, 5 wall
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const ComplexObjectLocRecord&) const = default;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A beam thickening of ComplexMashiconGNew<floor>.tes.
struct MashiconRecord {
    static constexpr std::size_t Size = 2004;
    static constexpr std::size_t kPolygonPoints = 23;
    static constexpr int32_t kNoFace = 9999;
    int32_t Status = 0;
    int32_t Shape = 0;        // the beam object's shape: 0 straight, 2 on an arc line
    int32_t ObjectIndex = 0;  // the thickened beam in the floor's composite object list
    int32_t MemberKind = 0;
    ShortStr<12> Name;
    RawBytes<3> pad29;
    int32_t Street = 0, FirstSegment = 0, SegmentCount = 0;
    float Level1 = 0, Level2 = 0;  // the beam's levels at its start and end
    int32_t Colour = 0;
    float StartOffset = 0;    // m from the start node of the beam's first span
    float Length = 0;         // m
    ShortStr<20> LengthText;  // the thickening's length as a formula in the member's letters
    RawBytes<3> pad85;
    std::array<float, 4> Segment{};  // X1, Y1, X2, Y2 of the beam's line over the range
    std::array<int32_t, 2> PolygonCounts{};
    std::array<std::array<float, kPolygonPoints>, 2> PolygonX{}, PolygonY{};
    RawBytes<8> pad480;
    float ArcCentreX = 0, ArcCentreY = 0;
    std::array<std::array<float, kPolygonPoints - 1>, 2> EdgeRadii{};  // 0 a straight edge
    float RangeStartX = 0, RangeEndX = 0;                              // along the section view
    RawBytes<192> pad680;
    int32_t FaceCount = 0;
    std::array<int32_t, 2> FaceCodes{};  // 0 L, 1 B, 2 R, 3 T, kNoFace
    std::array<float, 2> FaceThickness{};
    std::array<int32_t, 2> DetailCounts{};
    std::array<std::array<float, kPolygonPoints>, 2> DetailX{}, DetailY{};
    RawBytes<12> pad1268;
    float AddDepth = 0, AddWidth = 0;  // m
    int32_t ThickeningType = 0;        // 1..5: 1 and 4 on the girder top, 2 and 5 under its bottom
    int32_t Side = 0;                  // 0 the L side, 2 the R side, -1 none
    float EndMarker = 0;               // 55555 the whole member, 11111 the start end, 22222 the end end
    int32_t ConcreteKind = 0, FormworkKind = 0;  // 0 the girder's own, n kind n - 1
    uint8_t ConcreteOn = 0, FormworkOn = 0, Byte1310 = 0;
    RawBytes<1> pad1311;
    std::array<IronRow, 5> Bars;  // corner, extra stirrups, extra web, additional 1 and 2
    std::array<ShortStr<100>, 5> Texts;
    std::array<ShortStr<20>, 2> ShortTexts;
    std::array<uint8_t, 3> Flags{};         // corner, extra stirrups, extra web bars follow the rules
    std::array<uint8_t, 2> AddBarsTaken{};  // additional bars 1 and 2

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A structural slit of ComplexRegSlit<floor>.tes.
struct SlitRecord {
    static constexpr std::size_t Size = 104;
    int32_t Reserved0 = 0;
    int32_t Pattern = 0;  // 0 pattern 1, 1 pattern 2
    FszStr<20> TypeName;
    FszStr<6> WallName;
    int32_t WallObject = 0;
    int32_t Reserved40 = 0;
    int32_t Line = 0, FirstSpan = 0, Floor = 0, SelectedObject = 0;
    int32_t Position = 0;  // 0..11: even vertical, odd horizontal
    int32_t Reserved64 = 0;
    float Length = 0;  // m
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    FszStr<6> LengthText;
    RawBytes<1> reserved95;
    float PlanX = 0, PlanY = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
