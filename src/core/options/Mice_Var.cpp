#include "core/options/Mice_Var.h"

namespace tesk {

template <class IO>
void SectionBarRow::Fields(IO& io) {
    io.Field(Dia1);
    io.Field(Dia2);
    io.Field(Count1);
    io.Field(Count2);
    io.Field(PitchMode);
    io.Field(pad17);
    io.Field(DiaCount);
    io.Field(Anchor1);
    io.Field(Anchor2);
}
void SectionBarRow::Read(RecordReader& in) { ReadFields(in, *this); }
void SectionBarRow::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void StepKindRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(StepSlabThick);
    io.Field(Tread);
    io.Field(Riser);
    io.Field(LandingThick);
    io.Field(Reserved24);
    io.Field(StairWidth);
    io.Field(LandingMainLen);
    io.Field(LandingDistLen);
    io.Field(Reserved40);
    io.Field(RailThick);
    io.Field(RailHeight);
    io.Field(RailLength);
    io.Field(StepCount);
    io.Field(StringerFaces);
    io.Field(Bars);
}
void StepKindRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void StepKindRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ParaKindRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(SizeA);
    io.Field(SizeB);
    io.Field(SizeC);
    io.Field(SizeD);
    io.Field(SizeE);
    io.Field(TotalLength);
    io.Field(Bars);
}
void ParaKindRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ParaKindRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void BalconyKindRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(Sizes);
    io.Field(WallLength);
    io.Field(FloorOpeningArea);
    io.Field(WallOpeningArea);
    io.Field(Bars);
}
void BalconyKindRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BalconyKindRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
