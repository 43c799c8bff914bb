#include "core/state/MxRangeRecord.h"

namespace tesk {

template <class IO>
void MxRangeRecord::Fields(IO& io) {
    for (auto& s : DiaNames) io.ShortString(s, DiaNameCapacity);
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

int32_t DiaRowOf(const std::array<std::string, 101>& diaNames, std::string_view name, DiaMatch match) {
    if (name.empty() && match != DiaMatch::LastOrBlank) return 0;
    int32_t row = 0;
    for (int32_t i = 1; i <= 100; ++i) {
        if (diaNames[static_cast<std::size_t>(i)] != name) continue;
        if (match == DiaMatch::First) return i;
        row = i;
    }
    return row;
}

}  // namespace tesk
