#include "core/calc/MashiconRecord.h"

namespace tesk {

template <class IO>
void MashiconRecord::Fields(IO& io) {
    io.Field(Head);
    io.Field(ObjectIndex);
    io.Field(Word12);
    io.Field(Name);
    io.Field(pad29);
    io.Field(Street);
    io.Field(FirstSegment);
    io.Field(SegmentCount);
    io.Field(Words44);
    io.Field(LengthText);
    io.Field(pad85);
    io.Field(Words88);
    io.Field(AddDepth);
    io.Field(AddWidth);
    io.Field(ThickeningType);
    io.Field(Word1292);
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
    io.Field(pad2002);
}

void MashiconRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MashiconRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
