#include "core/state/MxRangeRecord.h"

namespace tesk {

void MxRangeRecord::Read(RecordReader& in) {
    for (auto& s : DiaNames) s = in.ReadShortString(DiaNameCapacity);
    in.Skip(3);
    for (auto& w : UnitWeights) w = in.ReadSingle();
    for (auto& s : KataNames) s = in.ReadShortString(8);
    in.Skip(3);
    for (auto& v : LeanConcreteThickness) v = in.ReadSingle();
    for (auto& v : SubBaseThickness) v = in.ReadSingle();
    RubbleThickness = in.ReadSingle();
    for (auto& v : WebBarFrom) v = in.ReadSingle();
    for (auto& v : WebBarTo) v = in.ReadSingle();
    for (auto& v : WebBarDia) v = in.ReadInt32();
    for (auto& v : WebBarCount) v = in.ReadInt32();
    TieBarDia = in.ReadInt32();
    TieBarPitch = in.ReadInt32();
    for (auto& f : JointFlags) f = in.ReadByte();
    in.Skip(2);
}

void MxRangeRecord::Write(RecordWriter& out) const {
    for (const auto& s : DiaNames) out.WriteShortString(s, DiaNameCapacity);
    out.WriteZeros(3);
    for (auto w : UnitWeights) out.WriteSingle(w);
    for (const auto& s : KataNames) out.WriteShortString(s, 8);
    out.WriteZeros(3);
    for (auto v : LeanConcreteThickness) out.WriteSingle(v);
    for (auto v : SubBaseThickness) out.WriteSingle(v);
    out.WriteSingle(RubbleThickness);
    for (auto v : WebBarFrom) out.WriteSingle(v);
    for (auto v : WebBarTo) out.WriteSingle(v);
    for (auto v : WebBarDia) out.WriteInt32(v);
    for (auto v : WebBarCount) out.WriteInt32(v);
    out.WriteInt32(TieBarDia);
    out.WriteInt32(TieBarPitch);
    for (auto f : JointFlags) out.WriteByte(f);
    out.WriteZeros(2);
}

void BelowLayerRecord::Read(RecordReader& in) {
    for (auto& v : Items) v = in.ReadInt32();
    for (auto& v : Thickness) v = in.ReadSingle();
}

void BelowLayerRecord::Write(RecordWriter& out) const {
    for (auto v : Items) out.WriteInt32(v);
    for (auto v : Thickness) out.WriteSingle(v);
}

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
