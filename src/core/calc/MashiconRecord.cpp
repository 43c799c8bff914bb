#include "core/calc/MashiconRecord.h"

namespace tesk {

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

}  // namespace tesk
