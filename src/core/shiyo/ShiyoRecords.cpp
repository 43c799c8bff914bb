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

template <class IO>
void ShiyoTypeRecord::Fields(IO& io) {
    io.ShortString(ConcreteNames, 6);
    io.ShortString(SpareName, 6);
    io.Field(SpareByte);
    io.Field(ConcreteType);
    io.Field(SpecNo);
}

void ShiyoTypeRecord::Read(RecordReader& in) {
    ReadFields(in, *this);
    for (const auto& kind : ConcreteType)
        for (auto v : kind) CheckIndex(v, kConcreteTypeCount - 1, "concrete type");
    for (const auto& kind : SpecNo)
        for (auto v : kind) CheckIndex(v, kShiyoSpecCount - 1, "shiyo");
}

void ShiyoTypeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

ShiyoNames ShiyoNames::Defaults() {
    ShiyoNames n;
    for (int i = 0; i < kShiyoSpecCount; ++i)
        n.Names[static_cast<std::size_t>(i)] = "仕様" + std::to_string(i + 1);
    return n;
}

template <class IO>
void ShiyoNames::Fields(IO& io) {
    io.ShortString(Names, 20);
}

void ShiyoNames::Read(RecordReader& in) { ReadFields(in, *this); }
void ShiyoNames::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ShiyoSymbolBlock::Fields(IO& io, ShiyoSymbolTable& table, ShiyoMarkerNames& markers) {
    for (int c = 0; c < kSymbolCount; ++c) {
        io.ShortString(table.Symbols[static_cast<std::size_t>(c)], kSymbolCapacity);
        io.ShortString(table.Values[static_cast<std::size_t>(c)], kSymbolValueCapacity);
    }
    io.ShortString(table.GradeRows, 10);
    io.ShortString(markers, kMarkerNameCapacity);
}

void ShiyoSymbolBlock::Read(RecordReader& in, ShiyoSymbolTable& table, ShiyoMarkerNames& markers) {
    FieldReader io(in);
    Fields(io, table, markers);
}

void ShiyoSymbolBlock::Write(RecordWriter& out, const ShiyoSymbolTable& table,
                             const ShiyoMarkerNames& markers) {
    FieldWriter io(out);
    Fields(io, const_cast<ShiyoSymbolTable&>(table), const_cast<ShiyoMarkerNames&>(markers));
}

template <class IO>
void ShiyoEGRecord::Fields(IO& io) {
    for (auto& r : Rows) {
        io.ShortString(r.Upper, 10);
        io.ShortString(r.Lower, 10);
        io.ShortString(r.Unused, 10);
        io.Field(r.Markers);
    }
}

void ShiyoEGRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ShiyoEGRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void JointBarGroup::Fields(IO& io) {
    io.Field(Dia1);
    io.Field(Dia2);
    io.Field(Number1);
    io.Field(Number2);
    io.Field(NumberKind);
    io.Field(PitchMode);
    io.ShortString(LengthFormula, 30);
}

void JointBarGroup::Read(RecordReader& in) {
    ReadFields(in, *this);
    CheckIndex(Dia1, 100, "joint bar diameter");
    CheckIndex(Dia2, 100, "joint bar diameter");
    CheckIndex(NumberKind, 2, "joint bar kind");
}

void JointBarGroup::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FootingJointRule::Fields(IO& io) {
    io.Field(Limit1);
    io.Field(Limit2);
    io.Field(Limit3);
    io.Field(GroupA1);
    io.Field(GroupA2);
    io.Field(GroupB2);
    io.Field(GroupC2);
}

void FootingJointRule::Read(RecordReader& in) { ReadFields(in, *this); }
void FootingJointRule::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void BigColumnFormulas::Fields(IO& io) {
    io.ShortString(GroundBeam, 12);
    io.ShortString(Beam, 12);
}

void BigColumnFormulas::Read(RecordReader& in) { ReadFields(in, *this); }
void BigColumnFormulas::Write(RecordWriter& out) const { WriteFields(out, *this); }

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
