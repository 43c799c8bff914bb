#pragma once
// The spans of the plan lines as the framing plan exports them per floor.

#include <cstdint>

#include "core/base/RecordStream.h"
#include "core/plan/FszModel.h"

namespace tesk {

struct ComplexSpanRecord {
    static constexpr std::size_t Size = 56;
    int32_t First = 0;
    int32_t SpanType = 0;      // 2 arc
    int32_t LineIndex = 0;     // the plan line
    int32_t LinePosition = 0;  // of the span within its line, from 0
    FszStr<6> LineName;        // empty for an unnamed line
    RawBytes<1> pad23;
    int32_t StartPoint = 0, EndPoint = 0;  // grid points; a negative i stands for i + 10000
    float ArcValue1 = 0, ArcValue2 = 0, ArcValue3 = 0;
    float Radius = 0;  // signed; 0.001 or less straight
    float CentreX = 0, CentreY = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A span's grid point index with the negative rule applied.
inline int32_t SpanPointIndex(int32_t stored) { return stored < 0 ? stored + 10000 : stored; }

}  // namespace tesk
