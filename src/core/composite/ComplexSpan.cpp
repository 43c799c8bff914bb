#include "core/composite/ComplexSpan.h"

namespace tesk {

template <class IO>
void ComplexSpanRecord::Fields(IO& io) {
    io.Field(First);
    io.Field(SpanType);
    io.Field(LineIndex);
    io.Field(LinePosition);
    io.Field(LineName);
    io.Field(pad23);
    io.Field(StartPoint);
    io.Field(EndPoint);
    io.Field(ArcValue1);
    io.Field(ArcValue2);
    io.Field(ArcValue3);
    io.Field(Radius);
    io.Field(CentreX);
    io.Field(CentreY);
}

void ComplexSpanRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexSpanRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
