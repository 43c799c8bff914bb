#include "core/plan/FszModel.h"

#include <algorithm>

namespace tesk {

template <class IO>
void FszPointRecord::Fields(IO& io) {
    io.Field(State);
    io.Field(NodeState);
    io.Field(X);
    io.Field(Y);
    io.Field(SetbackX);
    io.Field(SetbackY);
    io.Field(SetbackH);
    io.Field(ScreenX);
    io.Field(ScreenY);
    io.Field(ScreenOffsetX);
    io.Field(ScreenOffsetY);
    io.Field(Name);
    io.Field(Pad51);
    io.Field(EccModeX);
    io.Field(EccModeY);
    io.Field(EccX);
    io.Field(EccY);
    io.Field(RotationAxis);
    io.Field(RotationTurn);
    io.Field(Level);
    io.Field(GroundLevel);
}

void FszPointRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszPointRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FszIronRecord::Fields(IO& io) {
    io.Field(Dia1);
    io.Field(Dia2);
    io.Field(Count1);
    io.Field(Count2);
    io.Field(Reserved);
}

void FszIronRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszIronRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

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

template <class IO>
void FszSpanRecord::Fields(IO& io) {
    io.Field(BeamState);
    io.Field(SegType);
    io.Field(BeamStart);
    io.Field(BeamEnd);
    io.Field(ArcRise);
    io.Field(ArcApexX);
    io.Field(ArcApexY);
    io.Field(ArcRadius);
    io.Field(ArcCentreX);
    io.Field(ArcCentreY);
    io.Field(BeamArcStart);
    io.Field(BeamArcEnd);
    io.Field(BeamName);
    io.Field(Pad55);
    io.Field(BeamLevelStart);
    io.Field(BeamLevelEnd);
    io.Field(BeamEndCodeStart);
    io.Field(BeamEndCodeEnd);
    io.Field(BeamEccMode);
    io.Field(BeamEccValue);
    io.Field(WallState);
    io.Field(WallStart);
    io.Field(WallEnd);
    io.Field(WallName);
    io.Field(Pad95);
    io.Field(WallHeightStart);
    io.Field(WallHeightEnd);
    io.Field(WallEccMode);
    io.Field(WallEccValue);
    io.Field(WallArcStart);
    io.Field(WallArcEnd);
    io.Field(LegacyOpenings);
}

void FszSpanRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszSpanRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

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

template <class IO>
void FszSlabRecord::Fields(IO& io) {
    io.Field(State);
    io.Field(Reserved4);
    io.Field(Vertices);
    io.Field(EdgeStreets);
    io.Field(EdgeSegments);
    io.Field(LabelX);
    io.Field(LabelY);
    io.Field(Name);
    io.Field(Pad263);
    io.Field(Level);
    io.Field(OpeningCount);
    io.Field(OpeningPositions);
    io.Field(OpeningTexts);
    io.Field(Pad357);
    io.Field(OpeningCounts);
    io.Field(StepCount);
    io.Field(StepPositions);
    io.Field(StepTexts);
    io.Field(Pad469);
    io.Field(Reserved472);
    io.Field(BelowCode);
}

void FszSlabRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszSlabRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FszSRRecord::Fields(IO& io) {
    io.Field(Reserved);
    io.Field(Excluded);
}

void FszSRRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszSRRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FszSRDetailRecord::Fields(IO& io) {
    io.Field(OuterEnd);
    io.Field(Reserved1);
    io.Field(SlabTally);
    io.Field(Reserved9);
}

void FszSRDetailRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FszSRDetailRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FixRecord::Fields(IO& io) {
    io.Field(Reserved0);
    io.Field(Reserved4);
    io.Field(Name);
    io.Field(Pad21);
    io.Field(Position);
    io.Field(CompositeA);
    io.Field(CompositeB);
    io.Field(X);
    io.Field(Y);
    io.Field(WallObject);
    io.Field(Street);
    io.Field(Segment);
    io.Field(X2);
    io.Field(Y2);
    io.Field(Reserved64);
    io.Field(Count);
}

void FixRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FixRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

namespace {

// The bytes of the beam name appended to the opening's type.
std::size_t BeamBytes(const FixRecord& fix) {
    return fix.Position >= 100
               ? std::min<std::size_t>(fix.Name.Sjis().size(), static_cast<std::size_t>(fix.Position / 100))
               : 0;
}

}  // namespace

std::string OpeningTypeName(const FixRecord& fix) {
    std::string_view name = fix.Name.Sjis();
    name.remove_suffix(BeamBytes(fix));
    return SjisToUtf8(name);
}

std::string OpeningBeamName(const FixRecord& fix) {
    const std::string_view sjis = fix.Name.Sjis();
    return SjisToUtf8(sjis.substr(sjis.size() - BeamBytes(fix)));
}

void SetOpeningTypeName(FixRecord& fix, std::string_view name) {
    fix.Name.Set(std::string(name) + OpeningBeamName(fix));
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
