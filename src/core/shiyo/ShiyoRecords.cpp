#include "core/shiyo/ShiyoRecords.h"

#include <algorithm>

#include "core/state/ProjectState.h"

namespace tesk {

namespace {

void CheckIndex(int32_t v, int32_t max, const char* what) {
    if (v < 0 || v > max)
        throw RecordError(std::string(what) + " " + std::to_string(v) + " outside 0.." + std::to_string(max));
}

}  // namespace

void ShiyoTypeRecord::Read(RecordReader& in) {
    for (auto& n : ConcreteNames) n = in.ReadShortString(6);
    SpareName = in.ReadShortString(6);
    SpareByte = in.ReadByte();
    for (auto& kind : ConcreteType)
        for (auto& v : kind) {
            v = in.ReadInt32();
            CheckIndex(v, kConcreteTypeCount - 1, "concrete type");
        }
    for (auto& kind : SpecNo)
        for (auto& v : kind) {
            v = in.ReadInt32();
            CheckIndex(v, kShiyoSpecCount - 1, "shiyo");
        }
}

void ShiyoTypeRecord::Write(RecordWriter& out) const {
    for (const auto& n : ConcreteNames) out.WriteShortString(n, 6);
    out.WriteShortString(SpareName, 6);
    out.WriteByte(SpareByte);
    for (const auto& kind : ConcreteType)
        for (auto v : kind) out.WriteInt32(v);
    for (const auto& kind : SpecNo)
        for (auto v : kind) out.WriteInt32(v);
}

ShiyoNames ShiyoNames::Defaults() {
    ShiyoNames n;
    for (int i = 0; i < kShiyoSpecCount; ++i) n.Names[static_cast<std::size_t>(i)] = "仕様" + std::to_string(i + 1);
    return n;
}

void ShiyoNames::Read(RecordReader& in) {
    for (auto& n : Names) n = in.ReadShortString(20);
}

void ShiyoNames::Write(RecordWriter& out) const {
    for (const auto& n : Names) out.WriteShortString(n, 20);
}

void ShiyoSymbolBlock::Read(RecordReader& in, ShiyoSymbolTable& table, ShiyoMarkerNames& markers) {
    for (int c = 0; c < kSymbolCount; ++c) {
        table.Symbols[static_cast<std::size_t>(c)] = in.ReadShortString(kSymbolCapacity);
        for (auto& v : table.Values[static_cast<std::size_t>(c)]) v = in.ReadShortString(kSymbolValueCapacity);
    }
    for (auto& g : table.GradeRows) g = in.ReadShortString(10);
    for (auto& m : markers) m = in.ReadShortString(kMarkerNameCapacity);
}

void ShiyoSymbolBlock::Write(RecordWriter& out, const ShiyoSymbolTable& table, const ShiyoMarkerNames& markers) {
    for (int c = 0; c < kSymbolCount; ++c) {
        out.WriteShortString(table.Symbols[static_cast<std::size_t>(c)], kSymbolCapacity);
        for (const auto& v : table.Values[static_cast<std::size_t>(c)]) out.WriteShortString(v, kSymbolValueCapacity);
    }
    for (const auto& g : table.GradeRows) out.WriteShortString(g, 10);
    for (const auto& m : markers) out.WriteShortString(m, kMarkerNameCapacity);
}

void ShiyoEGRecord::Read(RecordReader& in) {
    for (auto& r : Rows) {
        r.Upper = in.ReadShortString(10);
        r.Lower = in.ReadShortString(10);
        for (auto& u : r.Unused) u = in.ReadShortString(10);
        for (auto& m : r.Markers) m = in.ReadByte();
    }
}

void ShiyoEGRecord::Write(RecordWriter& out) const {
    for (const auto& r : Rows) {
        out.WriteShortString(r.Upper, 10);
        out.WriteShortString(r.Lower, 10);
        for (const auto& u : r.Unused) out.WriteShortString(u, 10);
        for (auto m : r.Markers) out.WriteByte(m);
    }
}

void JointBarGroup::Read(RecordReader& in) {
    Dia1 = in.ReadInt32();
    Dia2 = in.ReadInt32();
    Number1 = in.ReadInt32();
    Number2 = in.ReadInt32();
    NumberKind = in.ReadInt32();
    PitchMode = in.ReadByte();
    LengthFormula = in.ReadShortString(30);
    CheckIndex(Dia1, 100, "joint bar diameter");
    CheckIndex(Dia2, 100, "joint bar diameter");
    CheckIndex(NumberKind, 2, "joint bar kind");
}

void JointBarGroup::Write(RecordWriter& out) const {
    out.WriteInt32(Dia1);
    out.WriteInt32(Dia2);
    out.WriteInt32(Number1);
    out.WriteInt32(Number2);
    out.WriteInt32(NumberKind);
    out.WriteByte(PitchMode);
    out.WriteShortString(LengthFormula, 30);
}

void FootingJointRule::Read(RecordReader& in) {
    Limit1 = in.ReadSingle();
    Limit2 = in.ReadSingle();
    Limit3 = in.ReadSingle();
    GroupA1.Read(in);
    GroupA2.Read(in);
    GroupB2.Read(in);
    GroupC2.Read(in);
}

void FootingJointRule::Write(RecordWriter& out) const {
    out.WriteSingle(Limit1);
    out.WriteSingle(Limit2);
    out.WriteSingle(Limit3);
    GroupA1.Write(out);
    GroupA2.Write(out);
    GroupB2.Write(out);
    GroupC2.Write(out);
}

void BigColumnFormulas::Read(RecordReader& in) {
    for (auto& f : GroundBeam) f = in.ReadShortString(12);
    for (auto& f : Beam) f = in.ReadShortString(12);
}

void BigColumnFormulas::Write(RecordWriter& out) const {
    for (const auto& f : GroundBeam) out.WriteShortString(f, 12);
    for (const auto& f : Beam) out.WriteShortString(f, 12);
}

std::vector<std::string> ReadGradeList(RecordReader& in) {
    int32_t count = in.ReadInt32();
    if (count < 0) throw RecordError("negative grade count");
    auto taken = std::min<std::size_t>(static_cast<std::size_t>(count), kGradeListCapacity);
    in.CheckCount(static_cast<int64_t>(taken), kGradeListCapacity, 11);
    std::vector<std::string> names(taken);
    for (auto& n : names) n = in.ReadShortString(10);
    return names;
}

void WriteGradeList(RecordWriter& out, const std::vector<std::string>& names) {
    auto n = std::min(names.size(), kGradeListCapacity);
    out.WriteInt32(static_cast<int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) out.WriteShortString(names[i], 10);
}

}  // namespace tesk
