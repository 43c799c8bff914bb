#include "core/composite/ComplexRecords.h"

namespace tesk {

template <class IO>
void ObjectPlace::Fields(IO& io) {
    io.Field(PointOrLine);
    io.Field(FirstSpan);
    io.Field(SpanCount);
    io.Field(Level1);
    io.Field(Level2);
    io.Field(Colour);
}

void ObjectPlace::Read(RecordReader& in) { ReadFields(in, *this); }
void ObjectPlace::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ObjectTail::Fields(IO& io) {
    io.Field(Value0);
    io.Field(LabelX);
    io.Field(LabelY);
    io.Field(GroupMark);
    io.Field(Value4);
}

void ObjectTail::Read(RecordReader& in) { ReadFields(in, *this); }
void ObjectTail::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexObjectRecord::Fields(IO& io) {
    io.Field(First);
    io.Field(State);
    io.Field(Kind);
    io.Field(Name);
    io.Field(pad25);
    io.Field(Place);
    io.Field(FirstVertex);
    io.Field(EndVertex);
    io.Field(Tail);
}

void ComplexObjectRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexObjectRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexVertexRecord::Fields(IO& io) {
    io.Field(Taken);
    io.Field(EdgeType);
    io.Field(Corner);
    io.Field(pad9);
    io.Field(X);
    io.Field(Y);
    io.Field(ArcCentreX);
    io.Field(ArcCentreY);
    io.Field(ArcRadius);
    io.Field(Value8);
    io.Field(Mark);
}

void ComplexVertexRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexVertexRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexGridPointRecord::Fields(IO& io) {
    io.Field(State);
    io.Field(Link);
    io.Field(X);
    io.Field(Y);
    io.Field(MoveX);
    io.Field(MoveY);
}

void ComplexGridPointRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexGridPointRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexSpanRecord::Fields(IO& io) {
    io.Field(Value0);
    io.Field(SpanType);
    io.Field(LineIndex);
    io.Field(PositionInLine);
    io.Field(LineName);
    io.Field(pad23);
    io.Field(StartPoint);
    io.Field(EndPoint);
    io.Field(ArcValues);
    io.Field(ArcRadius);
    io.Field(ArcCentreX);
    io.Field(ArcCentreY);
}

void ComplexSpanRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexSpanRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexAxisRecord::Fields(IO& io) {
    io.Field(Value0);
    io.Field(Value1);
    io.Field(Name);
    io.Field(pad15);
    io.Field(X);
    io.Field(Y);
    io.Field(Value6);
}

void ComplexAxisRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexAxisRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ComplexObjectLocRecord::Fields(IO& io) {
    io.Field(Kind);
    io.Field(X1);
    io.Field(Y1);
    io.Field(X2);
    io.Field(Y2);
}

void ComplexObjectLocRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ComplexObjectLocRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
