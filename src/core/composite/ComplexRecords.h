#pragma once
// The composite records that the framing plan exports: member objects, their outline vertices,
// the grid points, the spans of the plan lines, the axes and the objects' reference locations.

#include <array>
#include <cstdint>

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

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
    int32_t Value0 = 0;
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
    RawBytes<4> Value8;
    int32_t Mark = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexGridPointRecord {
    static constexpr std::size_t Size = 24;
    int32_t State = 0;  // the composite window's mark: 0 none, 1 marked or moved
    int32_t Link = 0;
    float X = 0, Y = 0;
    float MoveX = 0, MoveY = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ComplexSpanRecord {
    static constexpr std::size_t Size = 56;
    int32_t Value0 = 0;
    int32_t SpanType = 0;  // 2: arc
    int32_t LineIndex = 0;
    int32_t PositionInLine = 0;  // from 0, in order along the line
    FszStr<6> LineName;          // empty for an unnamed line
    RawBytes<1> pad23;
    int32_t StartPoint = 0, EndPoint = 0;  // grid point indexes; a negative i stands for i + 10000
    std::array<float, 3> ArcValues{};
    float ArcRadius = 0;  // signed; 0.001 or less in magnitude: straight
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

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
