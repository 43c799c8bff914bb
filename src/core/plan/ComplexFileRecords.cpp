#include "core/plan/ComplexFileRecords.h"

#include <bit>
#include <cstddef>
#include <type_traits>

#include "core/base/Files.h"

namespace tesk {

std::string ComplexObjectFileName(int floor) { return FloorFileName("Complex", floor); }
std::string ComplexVertexFileName(int floor) { return FloorFileName("ComplexPt", floor); }
std::string ComplexGridPointFileName(int floor) { return FloorFileName("ComplexGX", floor); }
std::string ComplexSpanFileName(int floor) { return FloorFileName("ComplexGL", floor); }
std::string ComplexObjectLocFileName(int floor) { return FloorFileName("ComplexPLoc", floor); }
std::string MashiconFileName(int floor) { return FloorFileName("ComplexMashiconGNew", floor); }
std::string RegSlitFileName(int floor) { return FloorFileName("ComplexRegSlit", floor); }

namespace {

// A floor holds tens of thousands of objects and hundreds of thousands of vertices: the records
// the build writes go out as the one block their fields make in memory, in file order and
// without gaps, as Fields writes them one by one.
static_assert(std::endian::native == std::endian::little);
template <class R>
void WriteImage(RecordWriter& out, const R& r) {
    static_assert(std::is_trivially_copyable_v<R> && sizeof(R) == R::Size);
    out.WriteBytes({reinterpret_cast<const char*>(&r), R::Size});
}

}  // namespace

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
    io.Field(Area);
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
static_assert(offsetof(ComplexObjectRecord, Name) == 12 && offsetof(ComplexObjectRecord, Place) == 28 &&
              offsetof(ComplexObjectRecord, FirstVertex) == 52 && offsetof(ComplexObjectRecord, Tail) == 60);
void ComplexObjectRecord::Write(RecordWriter& out) const { WriteImage(out, *this); }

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
    io.Field(Kind);
    io.Field(Mark);
}

void ComplexVertexRecord::Read(RecordReader& in) { ReadFields(in, *this); }
static_assert(offsetof(ComplexVertexRecord, EdgeType) == 4 && offsetof(ComplexVertexRecord, Corner) == 8 &&
              offsetof(ComplexVertexRecord, pad9) == 9 && offsetof(ComplexVertexRecord, X) == 12 &&
              offsetof(ComplexVertexRecord, ArcRadius) == 28 && offsetof(ComplexVertexRecord, Kind) == 32 &&
              offsetof(ComplexVertexRecord, Mark) == 36);
void ComplexVertexRecord::Write(RecordWriter& out) const { WriteImage(out, *this); }

std::string_view VertexListBytes(const std::vector<ComplexVertexRecord>& vertices) {
    return {reinterpret_cast<const char*>(vertices.data()), vertices.size() * ComplexVertexRecord::Size};
}

void WriteList(RecordWriter& out, const std::vector<ComplexVertexRecord>& vertices) {
    out.WriteInt32(static_cast<int32_t>(vertices.size()));
    out.WriteBytes(VertexListBytes(vertices));
}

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
void ComplexGridPointRecord::Write(RecordWriter& out) const { WriteImage(out, *this); }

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
static_assert(offsetof(ComplexSpanRecord, LineName) == 16 && offsetof(ComplexSpanRecord, StartPoint) == 24 &&
              offsetof(ComplexSpanRecord, ArcValues) == 32 && offsetof(ComplexSpanRecord, ArcCentreY) == 52);
void ComplexSpanRecord::Write(RecordWriter& out) const { WriteImage(out, *this); }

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
void ComplexObjectLocRecord::Write(RecordWriter& out) const { WriteImage(out, *this); }

template <class IO>
void MashiconRecord::Fields(IO& io) {
    io.Field(Status);
    io.Field(Shape);
    io.Field(ObjectIndex);
    io.Field(MemberKind);
    io.Field(Name);
    io.Field(pad29);
    io.Field(Street);
    io.Field(FirstSegment);
    io.Field(SegmentCount);
    io.Field(Level1);
    io.Field(Level2);
    io.Field(Colour);
    io.Field(StartOffset);
    io.Field(Length);
    io.Field(LengthText);
    io.Field(pad85);
    io.Field(Segment);
    io.Field(PolygonCounts);
    io.Field(PolygonX);
    io.Field(PolygonY);
    io.Field(pad480);
    io.Field(ArcCentreX);
    io.Field(ArcCentreY);
    io.Field(EdgeRadii);
    io.Field(RangeStartX);
    io.Field(RangeEndX);
    io.Field(pad680);
    io.Field(FaceCount);
    io.Field(FaceCodes);
    io.Field(FaceThickness);
    io.Field(DetailCounts);
    io.Field(DetailX);
    io.Field(DetailY);
    io.Field(pad1268);
    io.Field(AddDepth);
    io.Field(AddWidth);
    io.Field(ThickeningType);
    io.Field(Side);
    io.Field(EndMarker);
    io.Field(ConcreteKind);
    io.Field(FormworkKind);
    io.Field(ConcreteOn);
    io.Field(FormworkOn);
    io.Field(Byte1310);
    io.Field(pad1311);
    io.Field(Bars);
    io.Field(Texts);
    io.Field(ShortTexts);
    io.Field(Flags);
    io.Field(AddBarsTaken);
}

void MashiconRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MashiconRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void SlitRecord::Fields(IO& io) {
    io.Field(Reserved0);
    io.Field(Pattern);
    io.Field(TypeName);
    io.Field(WallName);
    io.Field(WallObject);
    io.Field(Reserved40);
    io.Field(Line);
    io.Field(FirstSpan);
    io.Field(Floor);
    io.Field(SelectedObject);
    io.Field(Position);
    io.Field(Reserved64);
    io.Field(Length);
    io.Field(X1);
    io.Field(Y1);
    io.Field(X2);
    io.Field(Y2);
    io.Field(LengthText);
    io.Field(reserved95);
    io.Field(PlanX);
    io.Field(PlanY);
}

void SlitRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SlitRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
