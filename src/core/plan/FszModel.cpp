#include "core/plan/FszModel.h"

namespace tesk {
namespace {

template <std::size_t N>
void ReadRaw(RecordReader& in, std::array<uint8_t, N>& a) {
    std::memcpy(a.data(), in.ReadBytes(N).data(), N);
}

template <std::size_t N>
void WriteRaw(RecordWriter& out, const std::array<uint8_t, N>& a) {
    out.WriteBytes({reinterpret_cast<const char*>(a.data()), N});
}

template <std::size_t N>
void ReadInts(RecordReader& in, std::array<int32_t, N>& a) {
    for (auto& v : a) v = in.ReadInt32();
}

template <std::size_t N>
void WriteInts(RecordWriter& out, const std::array<int32_t, N>& a) {
    for (auto v : a) out.WriteInt32(v);
}

}  // namespace

void FszPointRecord::Read(RecordReader& in) {
    State = in.ReadInt32();
    NodeState = in.ReadInt32();
    X = in.ReadSingle();
    Y = in.ReadSingle();
    SetbackX = in.ReadSingle();
    SetbackY = in.ReadSingle();
    SetbackH = in.ReadSingle();
    ScreenX = in.ReadInt32();
    ScreenY = in.ReadInt32();
    ScreenOffsetX = in.ReadInt32();
    ScreenOffsetY = in.ReadInt32();
    Name.Read(in);
    Pad51 = in.ReadByte();
    EccModeX = in.ReadInt32();
    EccModeY = in.ReadInt32();
    EccX = in.ReadSingle();
    EccY = in.ReadSingle();
    RotationAxis = in.ReadSingle();
    RotationTurn = in.ReadSingle();
    Level = in.ReadSingle();
    GroundLevel = in.ReadSingle();
}

void FszPointRecord::Write(RecordWriter& out) const {
    out.WriteInt32(State);
    out.WriteInt32(NodeState);
    out.WriteSingle(X);
    out.WriteSingle(Y);
    out.WriteSingle(SetbackX);
    out.WriteSingle(SetbackY);
    out.WriteSingle(SetbackH);
    out.WriteInt32(ScreenX);
    out.WriteInt32(ScreenY);
    out.WriteInt32(ScreenOffsetX);
    out.WriteInt32(ScreenOffsetY);
    Name.Write(out);
    out.WriteByte(Pad51);
    out.WriteInt32(EccModeX);
    out.WriteInt32(EccModeY);
    out.WriteSingle(EccX);
    out.WriteSingle(EccY);
    out.WriteSingle(RotationAxis);
    out.WriteSingle(RotationTurn);
    out.WriteSingle(Level);
    out.WriteSingle(GroundLevel);
}

void FszIronRecord::Read(RecordReader& in) {
    Dia1 = in.ReadInt32();
    Dia2 = in.ReadInt32();
    Count1 = in.ReadInt32();
    Count2 = in.ReadInt32();
    ReadRaw(in, Reserved);
}

void FszIronRecord::Write(RecordWriter& out) const {
    out.WriteInt32(Dia1);
    out.WriteInt32(Dia2);
    out.WriteInt32(Count1);
    out.WriteInt32(Count2);
    WriteRaw(out, Reserved);
}

void FszSpanRecord::SetSegment(const StreetSegmentRecord& s) {
    SegType = s.Type;
    BeamStart = s.From;
    BeamEnd = s.To;
    ArcRise = s.Rise;
    ArcApexX = s.ApexX;
    ArcApexY = s.ApexY;
    ArcRadius = s.Radius;
    ArcCentreX = s.CentreX;
    ArcCentreY = s.CentreY;
    BeamArcStart = s.ArcStart;
    BeamArcEnd = s.ArcEnd;
}

StreetSegmentRecord FszSpanRecord::Segment() const {
    StreetSegmentRecord s;
    s.Type = SegType;
    s.From = BeamStart;
    s.To = BeamEnd;
    s.Rise = ArcRise;
    s.ApexX = ArcApexX;
    s.ApexY = ArcApexY;
    s.Radius = ArcRadius;
    s.CentreX = ArcCentreX;
    s.CentreY = ArcCentreY;
    s.ArcStart = BeamArcStart;
    s.ArcEnd = BeamArcEnd;
    return s;
}

void FszSpanRecord::Read(RecordReader& in) {
    BeamState = in.ReadInt32();
    SegType = in.ReadInt32();
    BeamStart = in.ReadInt32();
    BeamEnd = in.ReadInt32();
    ArcRise = in.ReadSingle();
    ArcApexX = in.ReadSingle();
    ArcApexY = in.ReadSingle();
    ArcRadius = in.ReadSingle();
    ArcCentreX = in.ReadSingle();
    ArcCentreY = in.ReadSingle();
    BeamArcStart = in.ReadInt32();
    BeamArcEnd = in.ReadInt32();
    BeamName.Read(in);
    Pad55 = in.ReadByte();
    BeamLevelStart = in.ReadSingle();
    BeamLevelEnd = in.ReadSingle();
    BeamEndCodeStart.Read(in);
    BeamEndCodeEnd.Read(in);
    BeamEccMode = in.ReadInt32();
    BeamEccValue = in.ReadSingle();
    WallState = in.ReadInt32();
    WallStart = in.ReadInt32();
    WallEnd = in.ReadInt32();
    WallName.Read(in);
    Pad95 = in.ReadByte();
    WallHeightStart = in.ReadSingle();
    WallHeightEnd = in.ReadSingle();
    WallEccMode = in.ReadInt32();
    WallEccValue = in.ReadSingle();
    WallArcStart = in.ReadInt32();
    WallArcEnd = in.ReadInt32();
    ReadRaw(in, LegacyOpenings);
}

void FszSpanRecord::Write(RecordWriter& out) const {
    out.WriteInt32(BeamState);
    out.WriteInt32(SegType);
    out.WriteInt32(BeamStart);
    out.WriteInt32(BeamEnd);
    out.WriteSingle(ArcRise);
    out.WriteSingle(ArcApexX);
    out.WriteSingle(ArcApexY);
    out.WriteSingle(ArcRadius);
    out.WriteSingle(ArcCentreX);
    out.WriteSingle(ArcCentreY);
    out.WriteInt32(BeamArcStart);
    out.WriteInt32(BeamArcEnd);
    BeamName.Write(out);
    out.WriteByte(Pad55);
    out.WriteSingle(BeamLevelStart);
    out.WriteSingle(BeamLevelEnd);
    BeamEndCodeStart.Write(out);
    BeamEndCodeEnd.Write(out);
    out.WriteInt32(BeamEccMode);
    out.WriteSingle(BeamEccValue);
    out.WriteInt32(WallState);
    out.WriteInt32(WallStart);
    out.WriteInt32(WallEnd);
    WallName.Write(out);
    out.WriteByte(Pad95);
    out.WriteSingle(WallHeightStart);
    out.WriteSingle(WallHeightEnd);
    out.WriteInt32(WallEccMode);
    out.WriteSingle(WallEccValue);
    out.WriteInt32(WallArcStart);
    out.WriteInt32(WallArcEnd);
    WriteRaw(out, LegacyOpenings);
}

int FszSlabRecord::VertexCount() const {
    int n = 0;
    while (n < kFszOutlineCorners && Vertices[n] != kNoPoint) ++n;
    return n;
}

int FszSlabRecord::EdgeCount() const {
    int n = 0;
    while (n < kFszOutlineCorners && EdgeStreets[n] <= kEdgeListEnd) ++n;
    return n;
}

void FszSlabRecord::Read(RecordReader& in) {
    State = in.ReadInt32();
    Reserved4 = in.ReadInt32();
    ReadInts(in, Vertices);
    ReadInts(in, EdgeStreets);
    ReadInts(in, EdgeSegments);
    LabelX = in.ReadSingle();
    LabelY = in.ReadSingle();
    Name.Read(in);
    Pad263 = in.ReadByte();
    Level = in.ReadSingle();
    OpeningCount = in.ReadInt32();
    ReadInts(in, OpeningPositions);
    for (auto& t : OpeningTexts) t.Read(in);
    ReadRaw(in, Pad357);
    ReadInts(in, OpeningCounts);
    StepCount = in.ReadInt32();
    ReadInts(in, StepPositions);
    for (auto& t : StepTexts) t.Read(in);
    ReadRaw(in, Pad469);
    ReadInts(in, Reserved472);
    BelowCode = in.ReadInt32();
}

void FszSlabRecord::Write(RecordWriter& out) const {
    out.WriteInt32(State);
    out.WriteInt32(Reserved4);
    WriteInts(out, Vertices);
    WriteInts(out, EdgeStreets);
    WriteInts(out, EdgeSegments);
    out.WriteSingle(LabelX);
    out.WriteSingle(LabelY);
    Name.Write(out);
    out.WriteByte(Pad263);
    out.WriteSingle(Level);
    out.WriteInt32(OpeningCount);
    WriteInts(out, OpeningPositions);
    for (const auto& t : OpeningTexts) t.Write(out);
    WriteRaw(out, Pad357);
    WriteInts(out, OpeningCounts);
    out.WriteInt32(StepCount);
    WriteInts(out, StepPositions);
    for (const auto& t : StepTexts) t.Write(out);
    WriteRaw(out, Pad469);
    WriteInts(out, Reserved472);
    out.WriteInt32(BelowCode);
}

void FszSRRecord::Read(RecordReader& in) {
    Reserved = in.ReadInt32();
    Excluded = in.ReadInt32();
}

void FszSRRecord::Write(RecordWriter& out) const {
    out.WriteInt32(Reserved);
    out.WriteInt32(Excluded);
}

void FszSRDetailRecord::Read(RecordReader& in) {
    OuterEnd = in.ReadByte();
    ReadRaw(in, Reserved1);
    SlabTally.Read(in);
    ReadRaw(in, Reserved9);
}

void FszSRDetailRecord::Write(RecordWriter& out) const {
    out.WriteByte(OuterEnd);
    WriteRaw(out, Reserved1);
    SlabTally.Write(out);
    WriteRaw(out, Reserved9);
}

void FixRecord::Read(RecordReader& in) {
    Reserved0 = in.ReadInt32();
    Reserved4 = in.ReadInt32();
    Name.Read(in);
    ReadRaw(in, Pad21);
    Position = in.ReadInt32();
    CompositeA = in.ReadSingle();
    CompositeB = in.ReadSingle();
    X = in.ReadSingle();
    Y = in.ReadSingle();
    WallObject = in.ReadInt32();
    Street = in.ReadInt32();
    Segment = in.ReadInt32();
    X2 = in.ReadSingle();
    Y2 = in.ReadSingle();
    Reserved64 = in.ReadSingle();
    Count = in.ReadInt32();
}

void FixRecord::Write(RecordWriter& out) const {
    out.WriteInt32(Reserved0);
    out.WriteInt32(Reserved4);
    Name.Write(out);
    WriteRaw(out, Pad21);
    out.WriteInt32(Position);
    out.WriteSingle(CompositeA);
    out.WriteSingle(CompositeB);
    out.WriteSingle(X);
    out.WriteSingle(Y);
    out.WriteInt32(WallObject);
    out.WriteInt32(Street);
    out.WriteInt32(Segment);
    out.WriteSingle(X2);
    out.WriteSingle(Y2);
    out.WriteSingle(Reserved64);
    out.WriteInt32(Count);
}

void ClearPoint(FszPointRecord& p) { p = FszPointRecord{}; }

void ClearSpan(FszSpanRecord& s) {
    FszSpanRecord c;
    c.BeamEndCodeStart = s.BeamEndCodeStart;
    c.BeamEndCodeEnd = s.BeamEndCodeEnd;
    c.LegacyOpenings = s.LegacyOpenings;
    s = c;
}

void ClearSlab(FszSlabRecord& s, FszKind kind) {
    s = FszSlabRecord{};
    s.Level = kSlabLevelUnset;
    s.BelowCode = kind == kFszRPlate ? kBelowRPlateDefault : kBelowFormwork;
}

}  // namespace tesk
