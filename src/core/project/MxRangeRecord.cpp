#include "core/project/MxRangeRecord.h"

namespace tesk {

template <class IO>
void MxRangeRecord::Fields(IO& io) {
    for (auto& s : DiaNames) io.ShortString(s, 4);
    io.Zeros(3);
    io.Field(UnitWeights);
    for (auto& s : KataNames) io.ShortString(s, 8);
    io.Zeros(3);
    io.Field(LeanConcreteThickness);
    io.Field(SubBaseThickness);
    io.Field(RubbleThickness);
    io.Field(WebBarFrom);
    io.Field(WebBarTo);
    io.Field(WebBarDia);
    io.Field(WebBarCount);
    io.Field(TieBarDia);
    io.Field(TieBarPitch);
    io.Field(JointFlags);
    io.Zeros(2);
}

void MxRangeRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MxRangeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void BelowLayerRecord::Fields(IO& io) {
    io.Field(Items);
    io.Field(Thickness);
}

void BelowLayerRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BelowLayerRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
